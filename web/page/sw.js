// SPDX-License-Identifier: MIT
// The served page's service worker: keeps every file of the page in the browser, so that after
// the first visit the page opens and converts with no network.
//
// The build writes into this file the page's files and a digest of their bytes (the two
// placeholders below): a changed page is a changed worker, which the browser notices on the next
// visit when online. The new worker fetches the new files into a cache of its own while the old
// one still serves the open page; once no page of the old version is open, the new one takes
// over (the next visit shows the new version) and the old cache is dropped. A page thus never
// mixes the files of two versions.
'use strict';

const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'velorin-' + VERSION;

self.addEventListener('install', (event) => {
  // Straight from the server, not from the browser's HTTP cache, which may hold older files.
  event.waitUntil(caches.open(CACHE).then(
      (cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith('velorin-') && name !== CACHE)
          .map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The folder itself is the page.
  const key = url.pathname === new URL(self.registration.scope).pathname
      ? new URL('index.html', self.registration.scope).href
      : request;
  event.respondWith(caches.open(CACHE)
      .then((cache) => cache.match(key, {ignoreSearch: true}))
      .then((kept) => kept || fetch(request)));
});
