// SPDX-License-Identifier: MIT
// Keeps the page's files so that, once visited over http(s), it opens with
// no network. Each request goes to the network first (so that a new build
// is seen at once) and to the copy kept when the network fails. The copies
// are taken once, when the worker is installed: the build names the cache
// by a digest of these files, so that a build with other files is another
// worker, installed with its own copies, and a page load writes nothing.
'use strict';
const cacheName = 'tarnwick-@PROJECT_VERSION@-@TARNWICK_SITE_DIGEST@';
const files = ['./', 'index.html', 'style.css', 'tarnwick.js', 'icon.svg', 'icon-192.png', 'icon-512.png',
    'manifest.webmanifest'];

self.addEventListener('install', (event) => {
    // From the server, never from the browser's own cache of an earlier build.
    event.waitUntil(caches.open(cacheName)
        .then((cache) => cache.addAll(files.map((file) => new Request(file, {cache: 'reload'}))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    event.respondWith(fetch(request).catch(() => caches.match(request, {ignoreSearch: true}).then((kept) =>
        kept || (request.mode === 'navigate' ? caches.match('index.html') : Response.error()))));
});
