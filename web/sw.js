// The page's service worker: the page's files from the network while there is one (so a
// new build is taken at the next visit) and from its cache without one, each answer with
// the headers that isolate the page across origins, so that a static host that cannot
// send them still gives the page its threads (from the visit after the first).
'use strict';

const Cache = 'molekuele';
const Files = ['./', 'index.html', 'main.js', 'panel.js', 'storage.js', 'cloud.js',
               'scripting.js', 'bytes.js', 'worker.js', 'molekuele.js', 'molekuele.wasm', 'molekuele-mt.js',
               'molekuele-mt.wasm', 'molekuele-mt.worker.js', 'molekuele.css',
               'manifest.webmanifest', 'icons/192/molekuele.png', 'icons/512/molekuele.png', 'icons/molekuele.svg'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(Cache).then((c) => c.addAll(Files)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (e) => e.waitUntil(self.clients.claim()));

function isolated(response) {
  if (response.status === 0) return response;  // opaque: nothing to add
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

self.addEventListener('fetch', (e) => {
  const request = e.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  e.respondWith((async () => {
    try {
      const response = await fetch(request);
      if (response.ok) {
        const copy = response.clone();
        e.waitUntil(caches.open(Cache).then((c) => c.put(request, copy)));
      }
      return isolated(response);
    } catch (err) {
      const cached = await caches.match(request, { ignoreSearch: true });
      if (cached) return isolated(cached);
      throw err;
    }
  })());
});
