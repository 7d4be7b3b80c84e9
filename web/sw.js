// Keeps the site for offline use. The build writes the version (a hash of every file's content)
// and the list of files; a new version replaces the old cache whole once it is installed.
const VERSION = 'amorine-__VERSION__';
const FILES = __FILES__;

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      // On the first install the page has just fetched these files: take them from the HTTP
      // cache rather than sending them twice. An update fetches them afresh.
      const first = (await caches.keys()).length === 0;
      const cache = await caches.open(VERSION);
      await cache.addAll(
        FILES.map((url) => new Request(url, { cache: first ? 'force-cache' : 'no-cache' })),
      );
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const key of await caches.keys()) if (key !== VERSION) await caches.delete(key);
      await self.clients.claim();
    })(),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(VERSION);
      const key = request.mode === 'navigate' ? './' : request;
      return (await cache.match(key, { ignoreSearch: true })) ?? fetch(request);
    })(),
  );
});
