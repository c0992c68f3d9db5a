// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, through playwright-core over its DevTools protocol: a context of
// its own for each page, and that protocol for what only it reads (the accessibility tree,
// several fingers at once).
import { chromium } from 'playwright-core';

// The browser as playwright-core gives it (bench/web's measures take it so too).
export function bareChromium() {
    // playwright-core adds --headless itself, for headless: true.
    const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'];
    // Chromium's sandbox needs a user of its own: only root goes without it.
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    return chromium.launch({ executablePath: process.env.BRIVANE_CHROMIUM ?? '/usr/bin/chromium',
        headless: true, args });
}

export async function launch() {
    const browser = await bareChromium();
    return {
        version: `Chromium ${browser.version()}`,
        screen: { width: 1600, height: 1200 }, // headless: full screen keeps the page's size
        cannot: {},
        async newPage(width, height, scale, options = {}) {
            const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale,
                hasTouch: options.touch ?? false });
            return wrap(context, await context.newPage());
        },
        close: () => browser.close(),
    };
}

function wrap(context, page) {
    const errors = [];
    page.on('pageerror', error => errors.push(String(error)));
    page.on('console', message => { if (message.type() === 'error') errors.push(message.text()); });
    return {
        errors,
        goto: url => page.goto(url),
        reload: () => page.reload(),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        screenshot: () => page.screenshot(),
        async mouseDrag(from, to) {
            await page.mouse.move(from.x, from.y);
            await page.mouse.down();
            await page.mouse.move(to.x, to.y, { steps: 2 });
            await page.mouse.up();
        },
        click: at => page.mouse.click(at.x, at.y),
        press: key => page.keyboard.press(key),
        resize: (width, height) => page.setViewportSize({ width, height }),
        setOffline: offline => context.setOffline(offline),
        // Each finger from its place to its end, all at once, halfway first.
        async fingers(paths) {
            const cdp = await context.newCDPSession(page);
            const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
                type, touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id })) });
            const mid = ([p, q]) => ({ x: (p.x + q.x) / 2, y: (p.y + q.y) / 2 });
            await touch('touchStart', paths.map(([from]) => from));
            await touch('touchMove', paths.map(mid));
            await touch('touchMove', paths.map(([, to]) => to));
            await touch('touchEnd', []);
        },
        devTools: () => context.newCDPSession(page),
        close: () => context.close(),
    };
}
