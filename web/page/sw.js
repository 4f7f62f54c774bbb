// Keeps the game playable offline. The page fills this build's cache from the files it fetched
// (see keepOffline in page.js) and then installs this worker, whose install checks every file
// against the build's size and fetches only what is missing or wrong, so a first visit moves each
// file once. It serves from the cache, a file whose size is wrong never (it is dropped and
// fetched anew), and once active drops the caches of older builds, so a new build replaces the
// old one as a whole. The build step fills in the version and the files with their sizes.
'use strict';

var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'veka-tolmik-' + VERSION;

function urlOf(name) {
  return new URL(name, self.registration.scope).href;
}

// Whether a cached answer is the whole file of this build.
function isWhole(name, response) {
  if (!response || !response.ok) return Promise.resolve(false);
  return response.clone().blob().then(function (body) {
    return body.size === FILES[name];
  }, function () {
    return false;
  });
}

// The cached answer for `name` when it is right; a wrong one is removed.
function keptCopy(cache, name) {
  var url = urlOf(name);
  return cache.match(url).then(function (hit) {
    return isWhole(name, hit).then(function (whole) {
      if (whole) return hit;
      return hit ? cache.delete(url).then(function () { return null; }) : null;
    });
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches.open(CACHE).then(function (cache) {
      return Promise.all(Object.keys(FILES).map(function (name) {
        return keptCopy(cache, name).then(function (hit) {
          if (hit) return null;
          // Straight from the server, never from the HTTP cache: the files must be this build's.
          return fetch(new Request(urlOf(name), { cache: 'reload' })).then(function (response) {
            return isWhole(name, response).then(function (whole) {
              if (!whole) throw new Error(name + ' does not match this build');
              return cache.put(urlOf(name), response);
            });
          });
        });
      }));
    }).then(function () {
      return self.skipWaiting();
    }, function (error) {
      // Half a copy is no copy: the next visit tries again from the start.
      return caches.delete(CACHE).then(function () { throw error; });
    })
  );
});

self.addEventListener('activate', function (event) {
  event.waitUntil(
    caches.keys().then(function (names) {
      return Promise.all(names.filter(function (name) {
        return name.indexOf('veka-tolmik-') === 0 && name !== CACHE;
      }).map(function (name) {
        return caches.delete(name);
      }));
    }).then(function () {
      return self.clients.claim();
    })
  );
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) {
    return;
  }
  // The page's own address, with or without its test flags, is index.html.
  var scope = new URL(self.registration.scope);
  var name = request.mode === 'navigate' ? './' : url.pathname.slice(scope.pathname.length);
  if (!Object.prototype.hasOwnProperty.call(FILES, name)) {
    return;
  }
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return keptCopy(cache, name).then(function (hit) {
        return hit || fetch(request);
      });
    }, function () {
      return fetch(request);
    })
  );
});
