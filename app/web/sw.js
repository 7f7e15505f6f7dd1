// The game's files for offline play. One cache per build: a build's files are fetched together at
// install and served only from that build's cache, so a page never runs with parts of two builds.
"use strict";
const VERSION = "@VERSION@";
const CACHE = "parapet-" + VERSION;
const FILES = @FILES@;

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith("parapet-") && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }));
});

// The page asks a waiting build to take over when it starts and nothing has run yet.
self.addEventListener("message", function (event) {
  if (event.data === "activate") self.skipWaiting();
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // Every navigation is the game's page (the history entry the back gesture keeps ahead included).
  const key = request.mode === "navigate" ? "./" : request;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(key).then(function (hit) { return hit || fetch(request); });
  }));
});
