// The game's settings in the browser: one IndexedDB record per key (the key, and its int, bool or
// string value), read whole before the game starts and written through as the game writes, each
// write or batch of writes in one transaction. It also keeps the game to one tab at a time.
//
// - One tab holds the game (a Web Lock). Another tab opened meanwhile waits a moment (a reload
//   overlaps the page it replaces), then asks the page to say "Veka Tolmik is open in another
//   tab"; taking the game over asks the holding tab, over a BroadcastChannel, to store what it
//   shows and let go, and takes the lock by force when it does not answer.
// - A transaction that fails or aborts (storage full, say) keeps its changes: they go again with
//   the later ones after a growing pause, and a small notice says progress is not being saved
//   until a write succeeds. One transaction is under way at a time, so what reaches the disk is
//   always the store as it stood after some write.
// - Until a write has reached the disk the store is saving (isSaving), and the game draws no
//   frame, so nothing the player sees runs ahead of what is stored. A write still under way after
//   SAVING_HOLDS_AT_MOST_MS, and every write while the store fails or has not kept up since,
//   holds nothing: the game goes on drawing rather than freeze.
// - Records that are not the game's (keys that are not strings) are left alone; a key whose value
//   is not an int, bool or string is moved to the "set-aside" object store and the game is told
//   some progress could not be read. Nothing disables the store.
// - On the first start of this build, the settings of the earlier build's store (an SQLite file
//   kept by emscripten's IDBFS in the "/persist" database) are copied in once; that database is
//   only read, never changed.
//
// page.js starts it at once, so the lock and the reads overlap the game's download; the game's
// start waits for it (web/glue/storage.js) and reads the values through web/glue/store-library.js.
(function () {
  'use strict';

  var DATABASE = 'veka-tolmik';
  var VERSION = 1;
  var SETTINGS = 'settings';
  var SET_ASIDE = 'set-aside';
  var META = 'meta';
  var MIGRATION = 'migration';
  var LOCK = 'veka-tolmik';
  var TAKE_OVER = 'take-over';
  var OLD_DATABASE = '/persist';
  var OLD_FILES = 'FILE_DATA';
  var OLD_STORE = '/persist/vekatolmik/veka-tolmik/settings.sqlite';
  var OLD_STORE_READER = 'old-store.js';
  // A new page waits this long for the lock before it says another tab has the game: a reload's
  // new page starts before the old one has let go.
  var WAIT_FOR_LOCK_MS = 1000;
  // How long a take-over waits for the holding tab to hand over before taking the lock anyway
  // (a frozen background tab never answers).
  var HAND_OVER_WAIT_MS = 3000;
  // How long a tab handing over waits for its last writes to land.
  var LAST_WRITES_WAIT_MS = 2000;
  // How long a write may keep the game's next frame waiting: a commit takes a few milliseconds.
  var SAVING_HOLDS_AT_MOST_MS = 500;
  var RETRY_FIRST_MS = 500;
  var RETRY_MOST_MS = 30000;
  var INT_MIN = -2147483648;
  var INT_MAX = 2147483647;

  var db = null;
  var values = new Map();
  var lostSomeValues = false;
  var hooks = {};

  function log(text) {
    console.warn('STORAGE: ' + text);
  }

  // A request as a promise; a failed request does not abort its transaction.
  function ask(request) {
    return new Promise(function (resolve, reject) {
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function (event) {
        event.preventDefault();
        reject(request.error);
      };
    });
  }

  function finished(transaction) {
    return new Promise(function (resolve, reject) {
      transaction.oncomplete = function () { resolve(); };
      transaction.onabort = function () { reject(transaction.error || new Error('aborted')); };
    });
  }

  function isSettingValue(value) {
    return typeof value === 'boolean' || typeof value === 'string' ||
      (typeof value === 'number' && Number.isInteger(value) && value >= INT_MIN && value <= INT_MAX);
  }

  // --- One tab at a time ------------------------------------------------------------------------
  var holding = false;
  var heldOnce = false;
  var release = null;
  var channel = null;
  var waiting = null;
  var stealTimer = 0;

  function holdTheGame() {
    if (!navigator.locks || typeof navigator.locks.request !== 'function') {
      log('this browser cannot keep the game to one tab');
      return Promise.resolve();
    }
    if (typeof BroadcastChannel === 'function') {
      channel = new BroadcastChannel(LOCK);
      channel.onmessage = function (event) {
        if (event.data && event.data.type === TAKE_OVER && holding) handOver();
      };
    }
    var takeOverAtOnce = false;
    try {
      takeOverAtOnce = sessionStorage.getItem('vt-take-over') === '1';
      sessionStorage.removeItem('vt-take-over');
    } catch (e) {
      // no session storage: ask as usual
    }
    return new Promise(function (granted) {
      function hold() {
        if (heldOnce) return null;
        heldOnce = true;
        holding = true;
        clearTimeout(stealTimer);
        granted();
        return new Promise(function (done) { release = done; });
      }
      // Taken by force by another tab while this one held it.
      function ended() {
        if (!holding) return;
        holding = false;
        log('another tab took the game');
        stopWriting();
        if (hooks.takenOver) hooks.takenOver();
      }
      function request(options) {
        // Only the request that holds the lock can lose it; one called off while waiting has
        // nothing to give up.
        var held = false;
        navigator.locks.request(LOCK, options, function () {
          var until = hold();
          held = until !== null;
          return until;
        }).then(function () {}, function () {
          if (held) ended();
        });
      }
      function steal() {
        if (holding || heldOnce) return;
        log('the tab that has the game did not hand it over: taking it');
        if (waiting) waiting.abort();
        request({ steal: true });
      }
      function takeOver() {
        if (holding || heldOnce) return;
        if (channel) channel.postMessage({ type: TAKE_OVER });
        waiting = typeof AbortController === 'function' ? new AbortController() : null;
        request(waiting ? { signal: waiting.signal } : {});
        clearTimeout(stealTimer);
        stealTimer = setTimeout(steal, channel ? HAND_OVER_WAIT_MS : 0);
      }
      if (takeOverAtOnce) {
        takeOver();
        return;
      }
      waiting = typeof AbortController === 'function' ? new AbortController() : null;
      request(waiting ? { signal: waiting.signal } : {});
      setTimeout(function () {
        if (holding || heldOnce) return;
        // Only the tab whose player asks takes the game next, not whichever waited longest.
        if (waiting) waiting.abort();
        if (hooks.heldElsewhere) hooks.heldElsewhere(takeOver); else takeOver();
      }, WAIT_FOR_LOCK_MS);
    });
  }

  // Another tab asked for the game: the page stores what it shows, then the lock goes once the
  // last writes have landed.
  function handOver() {
    holding = false;
    if (hooks.takenOver) hooks.takenOver();
    var letGo = function () {
      stopWriting();
      if (release) release();
      release = null;
    };
    var deadline = setTimeout(letGo, LAST_WRITES_WAIT_MS);
    whenSettled(function () {
      clearTimeout(deadline);
      letGo();
    });
  }

  // --- Reading ----------------------------------------------------------------------------------
  function openDatabase() {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open(DATABASE, VERSION);
      request.onupgradeneeded = function () {
        var opened = request.result;
        [SETTINGS, META].forEach(function (name) {
          if (!opened.objectStoreNames.contains(name)) opened.createObjectStore(name);
        });
        if (!opened.objectStoreNames.contains(SET_ASIDE)) opened.createObjectStore(SET_ASIDE, { autoIncrement: true });
      };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function (event) {
        event.preventDefault();
        reject(request.error);
      };
      request.onblocked = function () { reject(new Error('blocked by an older page')); };
    });
  }

  // Every record as [key, value, readable]; one that cannot be read at all comes back unreadable.
  function readRecords() {
    var store = db.transaction(SETTINGS, 'readonly').objectStore(SETTINGS);
    return Promise.all([ask(store.getAllKeys()), ask(store.getAll())]).then(function (both) {
      return both[0].map(function (key, i) { return [key, both[1][i], true]; });
    }, function () {
      // Some record cannot be read: one by one, so the others still are.
      var single = db.transaction(SETTINGS, 'readonly').objectStore(SETTINGS);
      return ask(single.getAllKeys()).then(function (keys) {
        return Promise.all(keys.map(function (key) {
          return ask(single.get(key)).then(function (value) { return [key, value, true]; },
            function () { return [key, undefined, false]; });
        }));
      });
    });
  }

  function readSettings() {
    return readRecords().then(function (records) {
      var ignored = 0;
      var odd = [];
      var unreadable = 0;
      records.forEach(function (record) {
        if (typeof record[0] !== 'string') {
          ignored += 1;
        } else if (!record[2]) {
          unreadable += 1;
        } else if (isSettingValue(record[1])) {
          values.set(record[0], record[1]);
        } else {
          odd.push(record);
        }
      });
      if (ignored > 0) log(ignored + ' records that are not settings were left alone');
      if (unreadable > 0) log(unreadable + ' settings could not be read and were left where they are');
      lostSomeValues = lostSomeValues || odd.length > 0 || unreadable > 0;
      return setAside(odd);
    });
  }

  // Settings whose values are of no kind the game stores go where they can do no harm, as they were.
  function setAside(records) {
    if (records.length === 0) return Promise.resolve();
    var transaction = db.transaction([SETTINGS, SET_ASIDE], 'readwrite');
    records.forEach(function (record) {
      transaction.objectStore(SET_ASIDE).add({ key: record[0], value: record[1], at: Date.now() });
      transaction.objectStore(SETTINGS).delete(record[0]);
    });
    return finished(transaction).then(function () {
      log(records.length + ' settings that could not be read were set aside: ' +
          records.map(function (record) { return record[0]; }).join(', '));
    }, function (error) {
      log(records.length + ' settings that could not be read are left as they were (' + error + ')');
    });
  }

  // --- The earlier build's store, once ------------------------------------------------------------
  function openOldDatabase() {
    return new Promise(function (resolve) {
      var request;
      try {
        request = indexedDB.open(OLD_DATABASE);
      } catch (e) {
        resolve(null);
        return;
      }
      // Asked without a version, it is only made new when it is not there: then the making is
      // called off, so looking leaves nothing behind.
      request.onupgradeneeded = function (event) {
        if (event.oldVersion === 0) request.transaction.abort();
      };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function (event) {
        event.preventDefault();
        resolve(null);
      };
    });
  }

  function loadOldStoreReader() {
    if (window.vtOldStore) return Promise.resolve(window.vtOldStore);
    return new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = OLD_STORE_READER;
      script.onload = function () { resolve(window.vtOldStore); };
      script.onerror = function () { reject(new Error(OLD_STORE_READER + ' did not load')); };
      document.head.appendChild(script);
    });
  }

  // The earlier store's settings as [key, value] pairs, or null when there is none.
  function readOldStore() {
    return openOldDatabase().then(function (old) {
      if (!old) return null;
      if (!old.objectStoreNames.contains(OLD_FILES)) {
        old.close();
        return null;
      }
      var files = old.transaction(OLD_FILES, 'readonly').objectStore(OLD_FILES);
      return ask(files.get(OLD_STORE)).then(function (record) {
        old.close();
        if (record === undefined) return null;
        var contents = record && record.contents;
        if (!ArrayBuffer.isView(contents)) {
          log('the earlier store ' + OLD_STORE + ' has no contents to read');
          return { entries: [], lost: true };
        }
        var bytes = new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
        return loadOldStoreReader().then(function (reader) {
          try {
            var table = reader.readSettings(bytes);
            if (table.skipped > 0) log(table.skipped + ' rows of the earlier store are of no known type');
            return { entries: table.entries, lost: false };
          } catch (e) {
            log('cannot read the earlier store ' + OLD_STORE + ' (' + e.message + '): it is kept as it was');
            return { entries: [], lost: true };
          }
        });
      }, function (error) {
        old.close();
        log('cannot read the earlier store ' + OLD_STORE + ' (' + error + '): it is kept as it was');
        return { entries: [], lost: true };
      });
    });
  }

  function migrateOnce() {
    var meta = db.transaction(META, 'readonly').objectStore(META);
    return ask(meta.get(MIGRATION)).then(function (done) {
      if (done) return null;
      return readOldStore().then(function (found) {
        var transaction = db.transaction([SETTINGS, META], 'readwrite');
        var copied = 0;
        if (found) {
          found.entries.forEach(function (entry) {
            if (values.has(entry[0]) || !isSettingValue(entry[1])) return;
            transaction.objectStore(SETTINGS).put(entry[1], entry[0]);
            values.set(entry[0], entry[1]);
            copied += 1;
          });
          lostSomeValues = lostSomeValues || found.lost;
        }
        transaction.objectStore(META).put({ from: found ? OLD_STORE : null, copied: copied, at: Date.now() }, MIGRATION);
        return finished(transaction).then(function () {
          if (found) log('copied ' + copied + ' settings from the earlier store ' + OLD_STORE + ', which is kept');
        });
      });
    }).catch(function (error) {
      // Tried again at the next start; the values read are served meanwhile.
      log('the earlier store was not copied (' + error + ')');
    });
  }

  // --- Writing ----------------------------------------------------------------------------------
  // Set when the browser closed the connection (it does after a write fails for want of space):
  // the next write opens it again first.
  var connectionLost = false;

  function adopt(opened) {
    db = opened;
    connectionLost = false;
    db.onclose = function () { connectionLost = true; };
    db.onversionchange = function () {
      // A newer build's page wants the database: this page writes no more.
      db.close();
      db = null;
      log('a newer page took the store');
    };
  }

  var pending = new Map();
  var inFlight = null;
  var retryTimer = 0;
  var retryDelay = RETRY_FIRST_MS;
  var writing = true;
  var settledWaiters = [];
  var failing = false;
  var notice = null;
  // When the oldest change of `pending`, and of `inFlight`, was made (performance.now()); 0 for none.
  var pendingSince = 0;
  var inFlightSince = 0;
  // False from a write that outlasted SAVING_HOLDS_AT_MOST_MS to the next one that did not.
  var keepingUp = true;

  function isBusy() {
    return pending.size > 0 || inFlight !== null;
  }

  function earliest(first, second) {
    return first && second ? Math.min(first, second) : first || second;
  }

  // Whether a change is on its way to disk and may still keep the game's frame waiting.
  function isSaving() {
    if (!writing || !db || failing || !keepingUp) return false;
    var since = inFlight !== null ? inFlightSince : pendingSince;
    return since > 0 && performance.now() - since < SAVING_HOLDS_AT_MOST_MS;
  }

  function whenSettled(callback) {
    if (!isBusy() || !db) callback(); else settledWaiters.push(callback);
  }

  function settled() {
    if (isBusy()) return;
    var waiters = settledWaiters;
    settledWaiters = [];
    waiters.forEach(function (callback) { callback(); });
  }

  function stopWriting() {
    writing = false;
    pending.clear();
    pendingSince = 0;
    clearTimeout(retryTimer);
    retryTimer = 0;
    settled();
  }

  function put(key, value) {
    if (!writing || !db) return;
    if (!pendingSince) pendingSince = performance.now();
    pending.set(key, value);
  }

  function commit() {
    if (writing && db && inFlight === null && retryTimer === 0 && pending.size > 0) send();
  }

  function send() {
    var changes = pending;
    pending = new Map();
    inFlight = changes;
    inFlightSince = pendingSince;
    pendingSince = 0;
    if (connectionLost) {
      openDatabase().then(function (opened) {
        if (!db) return;
        adopt(opened);
        inFlight = null;
        requeue(changes);
        send();
      }, function (error) {
        failed(changes, error);
      });
      return;
    }
    var transaction;
    try {
      // Strict: on disk when it completes, not only handed to the system.
      transaction = db.transaction(SETTINGS, 'readwrite', { durability: 'strict' });
      var store = transaction.objectStore(SETTINGS);
      changes.forEach(function (value, key) { store.put(value, key); });
    } catch (error) {
      if (error && error.name === 'InvalidStateError') connectionLost = true;
      failed(changes, error);
      return;
    }
    transaction.oncomplete = function () {
      var took = performance.now() - inFlightSince;
      var keptUp = took < SAVING_HOLDS_AT_MOST_MS;
      if (keepingUp && !keptUp) {
        log('a write took ' + Math.round(took) + ' ms: the game no longer waits for the store to draw');
      } else if (!keepingUp && keptUp) {
        log('the store keeps up again: the game waits for it to draw');
      }
      keepingUp = keptUp;
      inFlight = null;
      inFlightSince = 0;
      retryDelay = RETRY_FIRST_MS;
      if (failing) log('the store is written again');
      failing = false;
      hideNotice();
      if (pending.size > 0 && writing) send(); else settled();
    };
    transaction.onabort = function () {
      failed(changes, transaction.error);
    };
    // Committed now rather than when this frame's task ends.
    if (typeof transaction.commit === 'function') transaction.commit();
  }

  // Later writes of the same keys win; the rest go again with them, in one transaction.
  function requeue(changes) {
    var merged = new Map(changes);
    pending.forEach(function (value, key) { merged.set(key, value); });
    pending = merged;
    pendingSince = earliest(pendingSince, inFlightSince);
    inFlightSince = 0;
  }

  function failed(changes, error) {
    inFlight = null;
    if (!writing) {
      inFlightSince = 0;
      settled();
      return;
    }
    requeue(changes);
    var name = error && error.name ? error.name : String(error);
    var message = error && error.message ? error.message : '';
    if (!failing) {
      failing = true;
      log('cannot write the store (' + name + (message ? ': ' + message : '') + '): trying again');
    }
    if (name === 'QuotaExceededError' || /quota|no.?space|disk.*full|storage.*full/i.test(message)) {
      showNotice('Progress is not being saved: storage is full');
    } else if (!connectionLost || !notice || notice.style.display === 'none') {
      // A connection closed by the failure before says nothing new of its cause.
      showNotice('Progress is not being saved: the browser refused to store it');
    }
    retryTimer = setTimeout(function () {
      retryTimer = 0;
      if (writing && pending.size > 0) send(); else settled();
    }, retryDelay);
    retryDelay = Math.min(retryDelay * 2, RETRY_MOST_MS);
  }

  function showNotice(text) {
    if (!notice) {
      notice = document.createElement('div');
      notice.id = 'store-notice';
      notice.setAttribute('role', 'status');
      // Low on the screen, over the banner's strip rather than the coins and the clock.
      notice.style.cssText = 'position:fixed;left:0;right:0;bottom:calc(env(safe-area-inset-bottom, 0px) + 6px);' +
        'margin:0 auto;width:fit-content;max-width:88%;box-sizing:border-box;padding:6px 12px;border-radius:6px;' +
        'background:rgba(21,26,69,0.92);color:#E8E4D8;font:13px/1.35 sans-serif;text-align:center;' +
        'pointer-events:none;z-index:10';
      document.body.appendChild(notice);
    }
    notice.textContent = text;
    notice.style.display = 'block';
  }

  function hideNotice() {
    if (notice) notice.style.display = 'none';
  }

  // --- What the game reads ------------------------------------------------------------------------
  var KIND_INT = 0;
  var KIND_BOOL = 1;
  var KIND_STRING = 2;

  // Every value as the game's side reads it: per entry a kind byte, the key's UTF-8 length (32 bits,
  // little-endian) and bytes, then the value (an int's 32 bits, a bool's byte, or a string's
  // length and bytes).
  function serialize() {
    var encoder = new TextEncoder();
    var parts = [];
    var size = 0;
    values.forEach(function (value, key) {
      var keyBytes = encoder.encode(key);
      var part;
      if (typeof value === 'string') {
        var text = encoder.encode(value);
        part = new Uint8Array(9 + keyBytes.length + text.length);
        part[0] = KIND_STRING;
        new DataView(part.buffer).setUint32(5 + keyBytes.length, text.length, true);
        part.set(text, 9 + keyBytes.length);
      } else if (typeof value === 'boolean') {
        part = new Uint8Array(6 + keyBytes.length);
        part[0] = KIND_BOOL;
        part[5 + keyBytes.length] = value ? 1 : 0;
      } else {
        part = new Uint8Array(9 + keyBytes.length);
        part[0] = KIND_INT;
        new DataView(part.buffer).setInt32(5 + keyBytes.length, value, true);
      }
      new DataView(part.buffer).setUint32(1, keyBytes.length, true);
      part.set(keyBytes, 5);
      parts.push(part);
      size += part.length;
    });
    var all = new Uint8Array(size);
    var at = 0;
    parts.forEach(function (part) {
      all.set(part, at);
      at += part.length;
    });
    return all;
  }

  var started = null;

  window.vtStore = {
    // Holds the game for this tab, then reads the store; resolves once the game may start.
    // hooks.heldElsewhere(takeOver): another tab has the game; takeOver() asks for it.
    // hooks.takenOver(): another tab took the game from this one.
    start: function (givenHooks) {
      if (started) return started;
      hooks = givenHooks || {};
      started = holdTheGame().then(function () {
        if (typeof indexedDB === 'undefined' || !indexedDB) {
          log('no IndexedDB in this browser');
          return null;
        }
        return openDatabase().then(function (opened) {
          adopt(opened);
          return readSettings().then(migrateOnce);
        });
      }).catch(function (error) {
        db = null;
        values = new Map();
        log('cannot open the store (' + error + ')');
      });
      return started;
    },
    isPersistent: function () { return db !== null; },
    lostSomeValues: function () { return lostSomeValues; },
    serialize: serialize,
    put: put,
    commit: commit,
    // Whether a change has not reached IndexedDB yet.
    isBusy: isBusy,
    // Whether the game should hold its next frame until a change has reached the disk.
    isSaving: isSaving,
  };
})();
