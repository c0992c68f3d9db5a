// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures beside its floors, in one run of Debian's Chromium (bench/web.sh).
import { serve, launch } from '../../tests/web/lib.mjs';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const option = name => { const i = process.argv.indexOf(name); return i > 0 ? process.argv[i + 1] : undefined; };
const runs = Number(option('--runs') ?? 11);
const median = values => { const s = [...values].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// Records, from navigation, when the program's window is first painted whole: the second
// animation frame after the loader says the program runs (Qt paints on animation frames).
// Every canvas update is recorded too, for the drag step.
const recorder = () => {
    globalThis.__puts = [];
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        put.apply(this, args);
        globalThis.__puts.push(performance.now());
    };
    globalThis.__motions = [];
    addEventListener('pointermove', event => globalThis.__motions.push(event.timeStamp), true);
    new MutationObserver(() => {
        if (document.body?.dataset.brivane === 'running' && globalThis.__painted === undefined) {
            globalThis.__painted = null;
            requestAnimationFrame(() => requestAnimationFrame(() => { globalThis.__painted = performance.now(); }));
        }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-brivane'] });
};

async function firstPaint(browser, url, width = 1600, height = 1200) {
    const times = [];
    for (let i = 0; i < runs; ++i) {
        const context = await browser.newContext({ viewport: { width, height } });
        const page = await context.newPage();
        await page.addInitScript(recorder);
        await page.goto(url);
        await page.waitForFunction(() => typeof globalThis.__painted === 'number', null, { timeout: 60000 });
        times.push(await page.evaluate(() => globalThis.__painted));
        await context.close();
    }
    return median(times);
}

// From a pointer motion's dispatch to the end of the canvas update it causes, over 100 motions.
async function dragStep(browser, url, from, to) {
    const context = await browser.newContext({ viewport: { width: 3840, height: 2160 } });
    const page = await context.newPage();
    await page.addInitScript(recorder);
    await page.goto(url);
    await page.waitForFunction(() => typeof globalThis.__painted === 'number', null, { timeout: 60000 });
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    const steps = [];
    for (let i = 1; i <= 100; ++i) {
        const before = await page.evaluate(() => globalThis.__puts.length);
        const t = i / 100;
        await page.mouse.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        await page.waitForFunction(n => globalThis.__puts.length > n, before, { timeout: 10000, polling: 'raf' });
        steps.push(await page.evaluate(() => globalThis.__puts.at(-1) - globalThis.__motions.at(-1)));
    }
    await page.mouse.up();
    await context.close();
    return median(steps);
}

const bytes = (dir, names) => names.reduce((sum, name) => sum + fs.statSync(path.join(dir, name + '.br')).size, 0);

const browser = await launch();
const web = await serve(option('--web'));
const label = await serve(option('--label'));
const fill = await serve(option('--fill'));
const single = pathToFileURL(option('--single')).href;

const paint = {
    floor: await firstPaint(browser, label.url + 'index.html'),
    hosted: await firstPaint(browser, web.url + 'index.html'),
    single: await firstPaint(browser, single),
};
const size = {
    floor: bytes(option('--label'), ['qtloader.js', 'brivane-floor-label.js', 'brivane-floor-label.wasm']),
    page: bytes(option('--web'), ['qtloader.js', 'brivane.js', 'brivane.wasm']),
};
// E's place at 3840 x 2160, dragged 400 pixels right and 300 down; the floor is moved alike.
const e = JSON.parse(option('--e') ?? '{"x":1070,"y":830}');
const drag = {
    floor: await dragStep(browser, fill.url + 'index.html', e, { x: e.x + 400, y: e.y + 300 }),
    page: await dragStep(browser, web.url + 'index.html', e, { x: e.x + 400, y: e.y + 300 }),
};
await browser.close();
for (const s of [web, label, fill]) { s.close(); s.closeAllConnections?.(); }

const ms = v => `${v.toFixed(1)} ms`;
console.log(`first whole paint, median of ${runs}: floor ${ms(paint.floor)}, page ${ms(paint.hosted)} ` +
    `(${(paint.hosted / paint.floor).toFixed(2)} x the floor, at most 1.10), single file ${ms(paint.single)} ` +
    `(${(paint.single / paint.hosted).toFixed(2)} x the page, at most 2)`);
console.log(`downloaded with brotli: floor ${size.floor} bytes, page ${size.page} bytes ` +
    `(${(size.page / size.floor).toFixed(2)} x the floor, at most 1.2)`);
console.log(`drag step at 3840 x 2160, median of 100 motions: floor ${ms(drag.floor)}, page ${ms(drag.page)} ` +
    `(${(drag.page / drag.floor).toFixed(2)} x the floor, at most 1.5)`);
