// The page around the game: checks that the browser can run it, loads its files with a progress
// line, keeps the canvas over the whole viewport, turns the browser's back button into the game's
// back key, keeps the game to one tab (store.js), wakes the game's paused loop when something
// happens, and keeps the game playable offline.
//
// Loading, for a slow phone: the scripts come inside index.html, the game's as vtGameScript; the
// .wasm (compiled while it downloads) and the title's assets are asked for at once (index.html
// preloads them); the other assets follow after the first frame. Once those are in, the page puts every file it fetched into the offline copy
// itself and only then installs the service worker, so no file crosses the network twice.
//
// Test flags in the address (used by the browser tests and benchmarks): seed=N (seeded
// randomness), start=SCREEN, today=YYYY-MM-DD (the date the puzzle of the day goes by), driver
// (window.vtDriver runs driver commands that take no time).
(function () {
  'use strict';

  // Filled in when the page is put together (web/tools/assemble.mjs): the build's version, every
  // file's size, and where each asset lies in its part.
  var build = /*@BUILD@*/{};
  var wasmFile = 'veka-tolmik.wasm';
  var firstAssets = 'veka-tolmik.data';
  var laterAssets = 'veka-tolmik-more.data';
  var cachePrefix = 'veka-tolmik-';
  var statusBox = document.getElementById('status');
  var statusText = statusBox.querySelector('.text');
  var statusFill = statusBox.querySelector('.fill');
  var messageBox = document.getElementById('message');
  var canvas = document.getElementById('canvas');
  var params = new URLSearchParams(location.search);
  var ended = false;

  function showMessage(text, action) {
    statusBox.style.display = 'none';
    canvas.style.visibility = 'hidden';
    messageBox.querySelector('.text').textContent = text;
    var old = messageBox.querySelector('button');
    if (old) old.remove();
    if (action) {
      var button = document.createElement('button');
      button.textContent = action.label;
      button.addEventListener('click', action.run);
      messageBox.appendChild(button);
    }
    messageBox.style.display = 'flex';
  }

  function hideMessage() {
    messageBox.style.display = 'none';
    canvas.style.visibility = '';
    if (!gameRunning) statusBox.style.display = '';
  }

  // The game's drawing surface is made here, while the game downloads, with the attributes the
  // game asks for (SDL through emscripten's EGL: no alpha, a depth buffer, no stencil, no
  // antialiasing) and every extension emscripten turns on: the game's own request then finds
  // it made, which a slow phone would otherwise spend some 60 ms on at the start. Should the
  // game ever ask for other attributes, it gets this surface all the same, and the page says so.
  var surfaceAttributes = { alpha: false, depth: true, stencil: false, antialias: false };

  function makeDrawingSurface() {
    var gl = null;
    try {
      gl = canvas.getContext('webgl', surfaceAttributes);
    } catch (e) {
      return false;
    }
    if (!gl) return false;
    (gl.getSupportedExtensions() || []).forEach(function (name) {
      if (name.indexOf('lose_context') < 0 && name.indexOf('debug') < 0) gl.getExtension(name);
    });
    var made = gl.getContextAttributes() || {};
    var getContext = canvas.getContext;
    canvas.getContext = function (kind, asked) {
      if (kind === 'webgl' && asked) {
        Object.keys(asked).forEach(function (name) {
          if (name in made && made[name] !== asked[name]) {
            console.warn('PAGE: the game asks for a drawing surface with ' + name + ' ' + asked[name] +
                         '; the page made it with ' + made[name]);
          }
        });
      }
      return getContext.apply(this, arguments);
    };
    return true;
  }

  // The game's sound context, made while the game downloads too: SDL takes the one it finds in
  // Module.SDL2 rather than making one at the start (some 40 ms on a slow phone). Like SDL's, it
  // waits for the player's first touch to sound (resumeAudio below).
  function makeSoundContext() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return undefined;
    try {
      return new Context();
    } catch (e) {
      return undefined;
    }
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showMessage('Veka Tolmik needs WebAssembly, which this browser does not offer (or has turned off). ' +
                'Please open the game in a current browser.');
    return;
  }

  // --- Downloads --------------------------------------------------------------------------------
  // Started before anything else, so the network is busy from the first moment.
  var loaded = {};
  var loadFiles = [wasmFile, firstAssets];

  function sizeOf(name) {
    return (build.files && build.files[name]) || 0;
  }

  function showProgress() {
    var total = 0;
    var done = 0;
    loadFiles.forEach(function (name) {
      total += sizeOf(name);
      done += Math.min(loaded[name] || 0, sizeOf(name));
    });
    var fraction = total > 0 ? done / total : 0;
    statusText.textContent = 'Loading Veka Tolmik… ' + Math.round(fraction * 100) + ' %';
    statusFill.style.width = (fraction * 100).toFixed(1) + '%';
  }

  // A file of this build arrived cut short or grown (a rebuild under way, a broken kept copy).
  function checkSize(name, length) {
    if (sizeOf(name) && length !== sizeOf(name)) {
      throw new Error(name + ' arrived with ' + length + ' bytes instead of ' + sizeOf(name));
    }
  }

  // The response's body passed on as it arrives, counted for the progress line and checked
  // against the build's size at its end.
  function counted(name, response) {
    if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
    if (!response.body || !response.body.getReader || typeof ReadableStream !== 'function') return response;
    var reader = response.body.getReader();
    var length = 0;
    var stream = new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (part) {
          if (part.done) {
            try {
              checkSize(name, length);
            } catch (error) {
              controller.error(error);
              return;
            }
            controller.close();
            return;
          }
          length += part.value.length;
          loaded[name] = length;
          showProgress();
          controller.enqueue(part.value);
        });
      },
    });
    return new Response(stream, { headers: { 'content-type': response.headers.get('content-type') || '' } });
  }

  function fetchBytes(name) {
    return fetch(name).then(function (response) {
      return counted(name, response).arrayBuffer();
    }).then(function (buffer) {
      checkSize(name, buffer.byteLength);
      loaded[name] = buffer.byteLength;
      return new Uint8Array(buffer);
    });
  }

  // The .wasm: compiled while it downloads where the browser can, from the response itself (so the
  // browser may keep the compiled code with a cached copy); a copy of the bytes is counted,
  // checked and kept for the offline copy.
  var wasmBytes = null;
  var wasmModule = fetch(wasmFile).then(function (response) {
    if (!response.ok) throw new Error(wasmFile + ': HTTP ' + response.status);
    var streams = typeof WebAssembly.compileStreaming === 'function' && response.body && response.clone;
    var copy = counted(wasmFile, streams ? response.clone() : response);
    var bytes = copy.arrayBuffer().then(function (buffer) {
      checkSize(wasmFile, buffer.byteLength);
      wasmBytes = new Uint8Array(buffer);
      return buffer;
    });
    if (streams) {
      return Promise.all([WebAssembly.compileStreaming(response), bytes]).then(function (both) { return both[0]; });
    }
    return bytes.then(function (buffer) { return WebAssembly.compile(buffer); });
  });
  var firstBytes = fetchBytes(firstAssets);
  // Failures surface where they are used; these keep the console free of unhandled rejections.
  wasmModule.catch(function () {});
  firstBytes.catch(function () {});

  if (!makeDrawingSurface()) {
    showMessage('Veka Tolmik needs WebGL to draw, which this browser does not offer (or has turned off). ' +
                'Turn on hardware acceleration, or open the game in another browser.');
    return;
  }

  // No zooming by pinch or double tap, no long-press menu, no page scrolling on the game.
  ['gesturestart', 'gesturechange', 'dblclick', 'contextmenu', 'selectstart'].forEach(function (type) {
    document.addEventListener(type, function (event) { event.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (event) { event.preventDefault(); }, { passive: false });

  // --- A still game sleeps ----------------------------------------------------------------------
  // The game stops asking for animation frames while nothing on its screen can change before its
  // next timer (the engine sets that timer itself). Anything the player or the browser does
  // wakes it at once.
  function wake() {
    if (gameRunning && !ended) Module['_vt_page_wake']();
  }
  ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'touchstart', 'touchmove', 'touchend', 'touchcancel',
   'mousedown', 'mousemove', 'mouseup', 'wheel', 'keydown', 'keyup', 'resize', 'orientationchange', 'focus',
   'pageshow'].forEach(function (type) {
    window.addEventListener(type, wake, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', wake);

  // --- One tab at a time ------------------------------------------------------------------------
  // The store holds the game for this tab and reads the settings while the game downloads; the
  // game starts once it has (Module.vtStoreReady).
  var otherTab = 'Veka Tolmik is open in another tab';
  var storeReady = window.vtStore ? window.vtStore.start({
    heldElsewhere: function (takeOver) {
      showMessage(otherTab, { label: 'Play here', run: function () { hideMessage(); takeOver(); } });
    },
    // Another tab took the game: what this one shows is stored, then it stops.
    takenOver: function () {
      if (!ended && gameRunning) {
        Module['_vt_page_store_now']();
        Module.pauseMainLoop();
      }
      ended = true;
      showMessage(otherTab, { label: 'Play here', run: function () {
        try {
          sessionStorage.setItem('vt-take-over', '1');
        } catch (e) {
          // asked again after the reload
        }
        location.reload();
      } });
    },
  }) : Promise.resolve();

  // --- Back button ------------------------------------------------------------------------------
  // One history entry of our own sits above the page's: the browser's back button takes it, and
  // the game hears its back key; the entry is then put back. On the title screen the game ends,
  // and leaving goes back past both entries. Chrome and WebKit skip entries made without a user
  // activation, and a touchstart or pointerdown is none, so the entry is first made when a touch
  // or click ends, or on a key.
  var trapArmed = false;
  var gameRunning = false;

  function armTrap() {
    if (trapArmed || ended || !gameRunning) return;
    history.pushState({ vekaTolmik: 'back' }, '');
    trapArmed = true;
  }

  ['pointerup', 'touchend', 'click', 'keydown'].forEach(function (type) {
    window.addEventListener(type, armTrap, { capture: true, passive: true });
  });

  window.addEventListener('popstate', function () {
    if (!trapArmed || ended) return;
    trapArmed = false;
    armTrap();
    Module['_vt_page_back_pressed']();
    wake();
  });

  // --- Sharing ----------------------------------------------------------------------------------
  // A page may share (navigator.share) or write the clipboard only while it handles the player's
  // own gesture, and the game hears a press only at its next frame. So the game arms this with
  // its text when a press goes down on its share control, and the lift of that press shares it
  // here, in the lift's own handler. When the lift came before the game could arm (a tap within
  // one frame), the game fires at once as it hears the lift, still inside the gesture's
  // activation. States, as the game reads them: 0 idle, 1 armed, 2 sharing, 3 shared, 4 copied,
  // 5 failed.
  var share = {
    state: 0,
    text: null,
    // Copies outside a share sheet; false when the browser has no clipboard to write to.
    copy: function (text) {
      var written = copyText(text);
      if (!written) return false;
      written.catch(function (error) { console.warn('PAGE: cannot copy: ' + error); });
      return true;
    },
    arm: function (text) {
      share.text = text;
      share.state = 1;
    },
    disarm: function () {
      if (share.state === 1) {
        share.text = null;
        share.state = 0;
      }
    },
    fire: function () {
      if (share.state === 1) runShare();
      return share.state;
    },
  };

  // The clipboard's promise; null without one. The old copy command, where writeText is missing.
  function copyText(text) {
    if (navigator.clipboard && navigator.clipboard.writeText) return navigator.clipboard.writeText(text);
    var area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.appendChild(area);
    area.select();
    var copied = false;
    try {
      copied = document.execCommand('copy');
    } catch (error) {
      copied = false;
    }
    area.remove();
    return copied ? Promise.resolve() : null;
  }

  function runShare() {
    var text = share.text;
    share.text = null;
    share.state = 2;
    function copied() { share.state = 4; }
    function failed(error) {
      console.warn('PAGE: cannot share: ' + error);
      share.state = 5;
    }
    function toClipboard() {
      var written = copyText(text);
      if (written) written.then(copied, failed);
      else failed('no clipboard');
    }
    if (navigator.share) {
      navigator.share({ text: text }).then(function () { share.state = 3; }, function (error) {
        // The player closed the sheet: nothing to say. Any other refusal falls back to copying.
        if (error && error.name === 'AbortError') share.state = 0;
        else toClipboard();
      });
    } else {
      toClipboard();
    }
  }

  ['pointerup', 'touchend', 'click', 'keyup'].forEach(function (type) {
    window.addEventListener(type, function () {
      if (share.state === 1) runShare();
    }, { capture: true, passive: true });
  });

  // --- Sound ------------------------------------------------------------------------------------
  // A browser lets a page sound only after a user activation: a touchend, pointerup, click or key,
  // never a touchstart. The runtime's own resume listens once each for touchstart (refused, and
  // then gone), mousedown (which a touch the game takes never sends) and keydown, so on a
  // touch-only phone the game stayed silent. Every activation asks again until the context runs
  // (and again after the phone has interrupted it); the game plays its effects once it runs.
  function resumeAudio() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running' && context.state !== 'closed') {
      context.resume().catch(function () {});
    }
  }

  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });

  // --- Lost drawing surface ---------------------------------------------------------------------
  // A browser may take the WebGL context back (memory pressure, a GPU reset); the game's pictures
  // lived in it, so it cannot draw on. It stores what it shows, and a reload brings the game back
  // where its store has it.
  canvas.addEventListener('webglcontextlost', function () {
    if (ended) return;
    if (gameRunning) Module['_vt_page_store_now']();
    ended = true;
    showMessage('Veka Tolmik lost its drawing surface (the browser took the graphics memory back). ' +
                'Reload to play on: your coins and saved puzzles are kept.',
                { label: 'Reload', run: function () { location.reload(); } });
  });

  // --- Offline copy -----------------------------------------------------------------------------
  // Dropped whole when a start failed: what it holds may be why, and the reload must fetch anew.
  function dropOfflineCopy() {
    if (!window.caches) return Promise.resolve();
    return caches.keys().then(function (names) {
      return Promise.all(names.filter(function (name) { return name.indexOf(cachePrefix) === 0; })
        .map(function (name) { return caches.delete(name); }));
    }).catch(function () {});
  }

  function reloadAfresh() {
    dropOfflineCopy().then(function () { location.reload(); });
  }

  function failed(error) {
    if (ended) return;
    ended = true;
    showMessage('Veka Tolmik could not be loaded: ' + (error && error.message ? error.message : error) +
                '. Check the connection and try again.', { label: 'Try again', run: reloadAfresh });
  }

  // --- The game's assets ------------------------------------------------------------------------
  // Each part is one download; its files go under /assets where the game reads them.
  function writeAssets(part, bytes) {
    (build.assets[part] || []).forEach(function (entry) {
      var path = '/assets/' + entry[0];
      var folder = path.slice(0, path.lastIndexOf('/'));
      Module['FS'].mkdirTree(folder);
      // The file is the downloaded bytes themselves, not a copy of them.
      Module['FS'].writeFile(path, bytes.subarray(entry[1], entry[2]), { canOwn: true });
    });
  }

  // Arguments for the game from the test flags.
  var args = [];
  if (params.has('seed')) args.push('--seed', params.get('seed'));
  if (params.has('start')) args.push('--start', params.get('start'));
  if (params.has('today')) args.push('--today', params.get('today'));
  var withDriver = params.has('driver');
  if (withDriver) args.push('--page-driver');

  var frameTimes = [];
  var frameStart = 0;
  var frames = 0;
  var kept = {};

  var Module = window.Module = {
    arguments: args,
    canvas: canvas,
    SDL2: { audioContext: makeSoundContext() },
    vtShare: share,
    vtStoreReady: storeReady,
    vtPage: {
      // Where the settings' "rate" button leads: the address the build names, else this page.
      rateAddress: function () {
        return build.rateUrl || location.origin + location.pathname;
      },
      leave: function () {
        ended = true;
        showMessage('Veka Tolmik has closed.', { label: 'Play again', run: function () { location.replace(location.href); } });
        history.go(trapArmed ? -2 : -1);
      },
    },
    preRun: [function () {
      Module.addRunDependency('vt-assets');
      firstBytes.then(function (bytes) {
        writeAssets(firstAssets, bytes);
        kept[firstAssets] = bytes;
        Module.removeRunDependency('vt-assets');
      }).catch(failed);
    }],
    instantiateWasm: function (imports, receive) {
      wasmModule.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          kept[wasmFile] = wasmBytes;
          receive(instance, module);
        });
      }).catch(failed);
      return {};
    },
    preMainLoop: function () {
      frameStart = performance.now();
    },
    postMainLoop: function () {
      var now = performance.now();
      // A frame may draw nothing (one waiting for the store, say): the first one drawn shows.
      if (!gameRunning && Module['_vt_page_drawn_frames']() > 0) {
        // The first frame is drawn: the game takes over the screen.
        performance.mark('vt-first-frame');
        statusBox.style.display = 'none';
        gameRunning = true;
        // Taken over by another tab before it could start: it never plays here.
        if (ended) Module.pauseMainLoop();
        // A touch while the game loaded came before its audio context and trap were there.
        if (navigator.userActivation && navigator.userActivation.hasBeenActive) {
          armTrap();
          resumeAudio();
        }
        setTimeout(loadTheRest, 0);
      }
      frames += 1;
      if (withDriver) {
        frameTimes.push(now - frameStart);
        if (frameTimes.length > 2000) frameTimes.splice(0, 1000);
      }
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) {
      if (ended) return;
      ended = true;
      showMessage('Veka Tolmik stopped with an error (' + what + '). Reload the page to play again.',
                  { label: 'Reload', run: reloadAfresh });
    },
  };

  // After the first frame: the tab's icon, the other pictures and the sounds (a screen shown
  // before they came draws them when they do), then the offline copy.
  function loadTheRest() {
    var placeholder = document.querySelector('link[rel="icon"]');
    if (placeholder) placeholder.remove();
    [['icon', 'icons/icon-192.png'], ['apple-touch-icon', 'icons/icon-192.png']].forEach(function (link) {
      var icon = document.createElement('link');
      icon.rel = link[0];
      icon.href = link[1];
      if (link[0] === 'icon') icon.type = 'image/png';
      document.head.appendChild(icon);
    });
    fetchBytes(laterAssets).then(function (bytes) {
      writeAssets(laterAssets, bytes);
      kept[laterAssets] = bytes;
      Module['_vt_page_assets_arrived']();
      wake();
      return keepOffline();
    }).catch(function (error) {
      console.warn('PAGE: the rest of the game did not load: ' + error);
    });
  }

  if (withDriver) {
    // Runs one driver command that takes no time; returns its output, throws why it failed. A
    // test asking is something happening: the loop wakes, so the game's clock goes on.
    window.vtDriver = function (line) {
      wake();
      var answer = Module.ccall('vt_page_driver', 'string', ['string'], [line]);
      if (answer.indexOf('error: ') === 0) throw new Error(answer.slice(7));
      return answer;
    };
    window.vtFrames = {
      count: function () { wake(); return frames; },
      // Milliseconds each recent frame spent in the game, oldest first.
      times: function () { return frameTimes.slice(); },
      clear: function () { frameTimes.length = 0; },
    };
  }

  showProgress();
  // The game's script came with the page: it starts the game on this Module.
  window.vtGameScript(Module);

  // The game stores what it shows when the page may be going away while still shown, as when it
  // is hidden: a reload or a closed tab keeps the clock as it stood.
  function storeBeforeLeaving() {
    if (gameRunning && !ended && document.visibilityState === 'visible') Module['_vt_page_store_now']();
  }
  window.addEventListener('pagehide', storeBeforeLeaving);
  window.addEventListener('beforeunload', storeBeforeLeaving);

  // Service workers run only on https and localhost; elsewhere the game simply needs the network.
  // The page fills the build's cache from what it has (the files it fetched itself, the others
  // from the browser's HTTP cache), each checked against the build's size; the worker installed
  // then finds them there and fetches only what is still missing.
  var typeOf = { '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
    '.html': 'text/html', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
  function contentType(name) {
    var dot = name.lastIndexOf('.');
    return (dot >= 0 && typeOf[name.slice(dot)]) || (name === './' ? 'text/html' : 'application/octet-stream');
  }

  function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext || !window.caches || !build.kept) return Promise.resolve();
    var base = new URL('./', location.href);
    return caches.open(cachePrefix + build.version).then(function (cache) {
      return Promise.all(Object.keys(build.kept).map(function (name) {
        var url = new URL(name, base).href;
        var bytes = kept[name];
        // The page itself is in the HTTP cache under the address it was opened at (test flags
        // and all); the server answers every address of its folder with the same page.
        var cached = name === './' ? location.href.split('#')[0] : url;
        var response = bytes
          ? Promise.resolve(new Response(bytes, { headers: { 'content-type': contentType(name) } }))
          : fetch(cached, { cache: 'force-cache' });
        return response.then(function (answer) {
          return answer.ok ? answer.clone().arrayBuffer().then(function (body) {
            // The worker checks every file again when it installs; the page's own script
            // cannot know its size.
            if (!build.kept[name] || body.byteLength === build.kept[name]) return cache.put(url, answer);
          }) : null;
        }).catch(function () {});
      }));
    }).then(function () {
      kept = {};
      return navigator.serviceWorker.register('sw.js');
    }).catch(function (error) {
      console.warn('PAGE: no offline copy: ' + error);
    });
  }
})();
