// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures beside its floors (bench/web.sh): the first whole paint in each engine
// asked for, the single file, the hosted page and the bare page taken in turn, each in a fresh
// context; then, in Chromium, the bytes downloaded and the drag step.
//   node measure.mjs --web DIR --single FILE --label DIR --fill DIR --out DIR [--runs N]
//                    [--engines chromium,firefox,webkit] [--paint-only]
import { serve, launch } from '../../tests/web/lib.mjs';
import { engines } from './engines.mjs';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const option = name => { const i = process.argv.indexOf(name); return i > 0 ? process.argv[i + 1] : undefined; };
const runs = Number(option('--runs') ?? 11);
const asked = (option('--engines') ?? 'chromium,firefox,webkit').split(',');
for (const name of asked)
    if (!(name in engines))
        throw new Error(`no engine ${name}: chromium, firefox or webkit`);
const out = path.resolve(option('--out'));
// Linear between the two nearest of the sorted values.
const quantile = (values, q) => {
    const s = [...values].sort((a, b) => a - b);
    const at = (s.length - 1) * q;
    return s[Math.floor(at)] + (s[Math.ceil(at)] - s[Math.floor(at)]) * (at - Math.floor(at));
};
const median = values => quantile(values, 0.5);

// Copies of the pages with the recorder as their first script; a folder's index.html is then
// sent as it is, the other files still pre-compressed.
const recorder = `<script>\n${fs.readFileSync(new URL('recorder.js', import.meta.url), 'utf8')}</script>`;
const withRecorder = text => text.replace('<meta charset="utf-8">', match => match + '\n' + recorder);
function recordedFolder(dir, name) {
    const copy = path.join(out, name);
    fs.rmSync(copy, { recursive: true, force: true });
    fs.cpSync(dir, copy, { recursive: true });
    const index = path.join(copy, 'index.html');
    fs.writeFileSync(index, withRecorder(fs.readFileSync(index, 'utf8')));
    fs.rmSync(index + '.br', { force: true });
    fs.rmSync(index + '.gz', { force: true });
    return copy;
}
fs.mkdirSync(out, { recursive: true });
const dirs = { web: recordedFolder(option('--web'), 'web'), label: recordedFolder(option('--label'), 'floor-label'),
    fill: recordedFolder(option('--fill'), 'floor-fill') };
const singleCopy = path.join(out, 'brivane.html');
fs.writeFileSync(singleCopy, withRecorder(fs.readFileSync(option('--single'), 'utf8')));

async function firstPaint(engine, url, width = 1600, height = 1200) {
    const page = await engine.openFresh(url, width, height);
    try {
        const end = Date.now() + 120000;
        for (;;) {
            const painted = await page.evaluate("typeof globalThis.__painted === 'number' ? globalThis.__painted : null");
            if (painted !== null)
                return painted;
            if (Date.now() > end)
                throw new Error(`${engine.name}: ${url} never painted`);
            await new Promise(resolve => setTimeout(resolve, 25));
        }
    } finally {
        await page.close();
    }
}

// From a pointer motion's dispatch to the end of the canvas update it causes, over 100 motions.
async function dragStep(browser, url, from, to) {
    const context = await browser.newContext({ viewport: { width: 3840, height: 2160 } });
    const page = await context.newPage();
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

const servers = { web: await serve(dirs.web), label: await serve(dirs.label), fill: await serve(dirs.fill) };
const urls = { single: pathToFileURL(singleCopy).href, hosted: servers.web.url + 'index.html',
    floor: servers.label.url + 'index.html' };
const ms = v => `${v.toFixed(1)} ms`;
const spread = values => `${ms(median(values))} [${quantile(values, 0.25).toFixed(1)}, ${quantile(values, 0.75).toFixed(1)}]`;

for (const name of asked) {
    const engine = await engines[name]();
    const times = { single: [], hosted: [], floor: [] };
    // In turn, so that the machine's load weighs on each page alike.
    for (let i = 0; i < runs; ++i)
        for (const page of ['single', 'hosted', 'floor'])
            times[page].push(await firstPaint(engine, urls[page]));
    await engine.close();
    console.log(`${engine.name} ${engine.version}: first whole paint, median [quartiles] of ${runs}, in turn: ` +
        `single file ${spread(times.single)}, hosted page ${spread(times.hosted)}, floor ${spread(times.floor)}; ` +
        `single file ${(median(times.single) / median(times.hosted)).toFixed(2)} x the hosted page (at most 2), ` +
        `hosted page ${(median(times.hosted) / median(times.floor)).toFixed(2)} x the floor (at most 1.10)`);
    if (process.env.BRIVANE_BENCH_TIMES)
        console.log(JSON.stringify({ engine: engine.name, ...times }));
}

if (!process.argv.includes('--paint-only')) {
    const size = {
        floor: bytes(dirs.label, ['qtloader.js', 'brivane-floor-label.js', 'brivane-floor-label.wasm']),
        page: bytes(dirs.web, ['qtloader.js', 'brivane.js', 'brivane.wasm']),
    };
    console.log(`downloaded with brotli: floor ${size.floor} bytes, page ${size.page} bytes ` +
        `(${(size.page / size.floor).toFixed(2)} x the floor, at most 1.2); ` +
        `single file ${fs.statSync(option('--single')).size} bytes`);
    // E's place at 3840 x 2160, dragged 400 pixels right and 300 down; the floor is moved alike.
    const e = JSON.parse(option('--e') ?? '{"x":1070,"y":830}');
    const browser = await launch();
    const drag = {
        floor: await dragStep(browser, servers.fill.url + 'index.html', e, { x: e.x + 400, y: e.y + 300 }),
        page: await dragStep(browser, servers.web.url + 'index.html', e, { x: e.x + 400, y: e.y + 300 }),
    };
    await browser.close();
    console.log(`drag step at 3840 x 2160, median of 100 motions: floor ${ms(drag.floor)}, page ${ms(drag.page)} ` +
        `(${(drag.page / drag.floor).toFixed(2)} x the floor, at most 1.5)`);
}
for (const s of Object.values(servers)) { s.close(); s.closeAllConnections?.(); }
