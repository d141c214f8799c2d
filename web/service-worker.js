// SPDX-License-Identifier: MIT
// Keeps the page's files so that, once visited over http(s), it opens with
// no network, and from its own copies, without waiting for a server. The
// copies are taken when the worker is installed; the build names them by a
// digest of the files, so that a new build is a new worker: the browser,
// which looks for one whenever the page is opened, installs it with its own
// copies and drops the old ones, and the page opened next is the new build.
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
    // A file that is not kept (none the page asks for) from the network.
    event.respondWith(caches.match(request, {ignoreSearch: true}).then((kept) => kept || fetch(request)));
});
