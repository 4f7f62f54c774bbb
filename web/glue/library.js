// What the engine's browser code asks of the page (engine/sdl/src/web/WebPage.cpp). Linked into
// the game's script with --js-library; Module.vtPage comes from page.js.
mergeInto(LibraryManager.library, {
  vt_page_open_url: function (url) {
    // noopener: the store page gets no handle on the game's page (and window.open says nothing).
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },

  vt_page_rate_address: function () {
    return allocateUTF8(Module['vtPage'].rateAddress());
  },

  vt_page_leave: function () {
    if (Module['vtPage']) {
      Module['vtPage'].leave();
    }
  },

  vt_page_matches_media: function (query) {
    return window.matchMedia && window.matchMedia(UTF8ToString(query)).matches ? 1 : 0;
  },

  // The accessibility mirror and live region (web/page/access.js).
  vt_page_access_publish: function (json) {
    if (window.vtAccess) window.vtAccess.publish(UTF8ToString(json));
  },

  vt_page_access_announce: function (text) {
    if (window.vtAccess) window.vtAccess.announce(UTF8ToString(text));
  },

  vt_page_clipboard_write: function (text) {
    return Module['vtShare'].copy(UTF8ToString(text)) ? 1 : 0;
  },

  vt_page_share_arm: function (text) {
    Module['vtShare'].arm(UTF8ToString(text));
  },

  vt_page_share_disarm: function () {
    Module['vtShare'].disarm();
  },

  vt_page_share_fire: function () {
    return Module['vtShare'].fire();
  },

  vt_page_share_state: function () {
    return Module['vtShare'].state;
  },

  // SDL's audio code expects these from the runtime (its context's resume, which page.js asks
  // for again on every user activation until the context runs, and calls back into the game
  // through dynCall).
  vt_page_audio_unlocked__deps: ['$autoResumeAudioContext', '$dynCall'],
  vt_page_audio_unlocked: function () {
    var sdl = Module['SDL2'];
    return sdl && sdl.audioContext && sdl.audioContext.state === 'running' ? 1 : 0;
  },
});
