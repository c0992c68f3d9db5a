// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed page opens again with its site gone: the service worker serves it.
import { serve, running, waitFor } from '../lib.mjs';

export default [
    {
        name: 'the installed page opens offline',
        async run(t) {
            const own = await serve(t.web);
            const page = await t.newPage(1024, 768, 1);
            await page.goto(own.url + 'index.html');
            await waitFor(page, running, null, 'the exercise running', 60000);
            await waitFor(page, () => navigator.serviceWorker.ready.then(r => r.active?.state === 'activated'),
                null, 'the service worker active');
            own.stop();
            // Chromium's driver also takes the whole browser offline; elsewhere the site is gone.
            await page.setOffline?.(true);
            await page.evaluate(() => { globalThis.brivaneBeforeReload = true; });
            await page.reload();
            await waitFor(page, () => !globalThis.brivaneBeforeReload && document.body?.dataset.brivane === 'running',
                null, 'the exercise running offline', 60000);
        },
    },
];
