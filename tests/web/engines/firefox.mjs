// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Firefox ESR, headless, through puppeteer-core over WebDriver BiDi (no browser of
// puppeteer's own, no geckodriver): a browser context of its own for each page.
import puppeteer from 'puppeteer-core';

// The largest page tried: the screen a full-screen page takes.
const screen = { width: 1600, height: 1200 };

export async function launch() {
    // Headless Firefox's screen, which full screen takes, is 1366 x 768 unless told.
    const browser = await puppeteer.launch({ browser: 'firefox', headless: true,
        executablePath: process.env.BRIVANE_FIREFOX ?? '/usr/bin/firefox-esr',
        env: { ...process.env, MOZ_HEADLESS_WIDTH: String(screen.width), MOZ_HEADLESS_HEIGHT: String(screen.height) } });
    return {
        version: `Firefox ${(await browser.version()).replace(/^firefox\//, '')}`,
        screen,
        cannot: {
            accessibilityTree: 'only Chromium\'s DevTools give the accessibility tree',
        },
        async newPage(width, height, scale) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            await page.setViewport({ width, height, deviceScaleFactor: scale });
            return wrap(context, page);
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
        screenshot: async () => Buffer.from(await page.screenshot()),
        async mouseDrag(from, to) {
            await page.mouse.move(from.x, from.y);
            await page.mouse.down();
            await page.mouse.move(to.x, to.y, { steps: 2 });
            await page.mouse.up();
        },
        click: at => page.mouse.click(at.x, at.y),
        press: key => page.keyboard.press(key === 'Space' ? ' ' : key),
        // Each finger from its place to its end, all at once, halfway first.
        async fingers(paths) {
            const mid = ([p, q]) => ({ x: (p.x + q.x) / 2, y: (p.y + q.y) / 2 });
            const touches = [];
            for (const [from] of paths)
                touches.push(await page.touchscreen.touchStart(from.x, from.y));
            for (const [i, path] of paths.entries())
                await touches[i].move(mid(path).x, mid(path).y);
            for (const [i, [, to]] of paths.entries())
                await touches[i].move(to.x, to.y);
            for (const touch of touches)
                await touch.end();
        },
        resize: (width, height) => page.setViewport({ width, height, deviceScaleFactor: 1 }),
        close: () => context.close(),
    };
}
