// SPDX-License-Identifier: MIT
// Keeps the page's files so that, once visited over http(s), it opens with
// no network: each request goes to the network first (so that a new build
// is seen at once) and to the copy kept when the network fails.
'use strict';
const cacheName = 'tarnwick-@PROJECT_VERSION@';
const files = ['./', 'index.html', 'style.css', 'tarnwick.js', 'icon.svg', 'icon-192.png', 'icon-512.png',
    'manifest.webmanifest'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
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
    event.respondWith(fetch(request).then((response) => {
        if (response.ok) {
            const copy = response.clone();
            caches.open(cacheName).then((cache) => cache.put(request, copy));
        }
        return response;
    }).catch(() => caches.match(request, {ignoreSearch: true}).then((kept) =>
        kept || (request.mode === 'navigate' ? caches.match('index.html') : Response.error()))));
});
