// The settings store's side in the page (web/page/store.js) as the engine's browser store
// (engine/src/sdl/web/WebSettingsStore.cpp) calls it. Linked into the game's script with
// --js-library. Each call is short and never blocks.
mergeInto(LibraryManager.library, {
  vt_store_persistent: function () {
    var store = window['vtStore'];
    return store && store['isPersistent']() ? 1 : 0;
  },

  vt_store_lost_values: function () {
    var store = window['vtStore'];
    return store && store['lostSomeValues']() ? 1 : 0;
  },

  // Every stored value in the form serialize() in store.js describes, in memory the caller frees.
  vt_store_read_all__deps: ['malloc'],
  vt_store_read_all: function (lengthOut) {
    var store = window['vtStore'];
    var bytes = store ? store['serialize']() : new Uint8Array(0);
    var buffer = _malloc(Math.max(1, bytes.length));
    if (!buffer) return 0;
    HEAPU8.set(bytes, buffer);
    HEAPU32[lengthOut >> 2] = bytes.length;
    return buffer;
  },

  // One write to go with the next commit; kind 0 an int, 1 a bool, 2 a string of UTF-8 bytes.
  vt_store_put: function (key, keyLength, kind, number, text, textLength) {
    var store = window['vtStore'];
    if (!store) return;
    var decoder = new TextDecoder();
    var name = decoder.decode(HEAPU8.subarray(key, key + keyLength));
    var value = kind === 0 ? number : kind === 1 ? number !== 0 : decoder.decode(HEAPU8.subarray(text, text + textLength));
    store['put'](name, value);
  },

  vt_store_commit: function () {
    var store = window['vtStore'];
    if (store) store['commit']();
  },

  // Whether a write is still on its way to disk, so the frame should not show it yet.
  vt_store_saving: function () {
    var store = window['vtStore'];
    return store && store['isSaving']() ? 1 : 0;
  },
});
