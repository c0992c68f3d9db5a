// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files, so that the exercise opens with no network after the first visit (an
// installed Chromebook app, a pupil at home). The version is the build's: a new build fills a
// new cache and drops the old one.
'use strict';
const cacheName = 'brivane-@VERSION@';
const files = [@FILES@];

self.addEventListener('install', event => {
    event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name !== cacheName).map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page's own files from the cache first; anything else from the network as usual.
self.addEventListener('fetch', event => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(caches.open(cacheName).then(cache =>
        cache.match(event.request, { ignoreSearch: true }).then(hit => hit || fetch(event.request))));
});
