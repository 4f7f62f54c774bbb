// Keeps the game playable offline: on install it caches every file of this build under the
// build's version, serves them from there, and once active drops the caches of older builds, so
// a new build replaces the old one as a whole. The build step fills in the version and the files.
'use strict';

var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'veka-tolmik-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches.open(CACHE).then(function (cache) {
      // Straight from the server, never from the HTTP cache: the files must be this build's.
      return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'reload' }); }));
    }).then(function () {
      return self.skipWaiting();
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
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  // The page's own address, with or without its test flags, is index.html.
  var url = new URL(request.url);
  var key = request.mode === 'navigate' ? new URL('./', self.registration.scope).href : url.origin + url.pathname;
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return cache.match(key).then(function (hit) {
        return hit || fetch(request);
      });
    })
  );
});
