'use strict';
// Keeps the site's own files, so that once loaded the program starts without a network. A new
// build has a new version, which replaces the old files at its first visit.
const version = 'kalandra-amorine-@VERSION@';
const files = ['./', 'index.html', 'page.js', 'kalandra-amorine.js', 'kalandra-amorine.wasm',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(version).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== version).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's files from the cache first; anything else (there is nothing else) from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin) return;
  event.respondWith(caches.open(version).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
