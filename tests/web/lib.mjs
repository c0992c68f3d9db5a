// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: a small static server (with the pre-compressed files, as a
// site serves them), waits on conditions, the exercise opened in a page of any engine's
// (engines/*.mjs give each one face), and Debian's Chromium as playwright-core gives it.
import http from 'node:http';
export { bareChromium as launch } from './engines/chromium.mjs';
import fs from 'node:fs';
import path from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
    '.txt': 'text/plain; charset=utf-8', '.md': 'text/plain; charset=utf-8',
};

// Serves `root` on a free port of localhost; a .br file beside the one asked for is sent to a
// browser that takes brotli. Counts the bytes sent, for the size figures.
export async function serve(root) {
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://localhost');
        if (server.extra.has(url.pathname)) {
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(server.extra.get(url.pathname));
            return;
        }
        let file = path.join(root, decodeURIComponent(url.pathname));
        if (!file.startsWith(root)) { response.writeHead(403).end(); return; }
        if (fs.existsSync(file) && fs.statSync(file).isDirectory())
            file = path.join(file, 'index.html');
        if (!fs.existsSync(file)) { response.writeHead(404).end(); return; }
        const headers = { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                          'Cache-Control': 'no-cache' };
        let body = file;
        if (/\bbr\b/.test(request.headers['accept-encoding'] ?? '') && fs.existsSync(file + '.br')) {
            body = file + '.br';
            headers['Content-Encoding'] = 'br';
        }
        const data = fs.readFileSync(body);
        server.bytesSent += data.length;
        headers['Content-Length'] = data.length;
        response.writeHead(200, headers).end(data);
    });
    server.bytesSent = 0;
    server.extra = new Map(); // pages of a test's own, by path
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    server.url = `http://127.0.0.1:${server.address().port}/`;
    server.stop = () => { server.close(); server.closeAllConnections?.(); };
    return server;
}

const pause = ms => new Promise(resolve => setTimeout(resolve, ms));

// Asks the page until the condition holds: every engine's driver can evaluate, not every one
// can wait in the page.
export async function waitFor(page, predicate, arg, what, timeout = 30000) {
    const end = Date.now() + timeout;
    let last;
    for (;;) {
        try {
            if (await page.evaluate(predicate, arg))
                return;
        } catch (error) {
            last = error; // a page between two documents answers nothing
        }
        if (Date.now() > end)
            throw new Error(`never came: ${what}${last ? ` (${last.message.split('\n')[0]})` : ''}`);
        await pause(50);
    }
}

export const running = () => document.body?.dataset.brivane === 'running';

// A page of the given size and device scale, the exercise loaded and painted: the page says
// it runs, and the window has been drawn (two animation frames after the program's first).
export async function openExercise(browser, url, width, height, scale = 1, options = {}) {
    const page = await browser.newPage(width, height, scale, options);
    await page.goto(url);
    // Generous for a browser on two loaded cores.
    await waitFor(page, running, null, `the exercise running at ${url}`, 120000);
    await settled(page);
    return page;
}

// Waits until the page has painted everything asked of it: Qt paints on animation frames, so
// two frames with nothing new asked is the end of a burst of updates.
export async function settled(page) {
    await page.evaluate(() => new Promise(resolve =>
        requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 0)))));
    await page.evaluate(() => new Promise(resolve =>
        requestAnimationFrame(() => requestAnimationFrame(resolve))));
}
