// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's Chromium, Firefox ESR and WebKitGTK, every case of cases/*.mjs in each
// engine that can be driven to it; a case an engine cannot run is named with the reason.
// Every wait is on a condition.
//   node run.mjs --web DIST/web --single DIST/brivane.html --snapshot BRIVANE-SNAPSHOT --out DIR
//                [--engine NAME[,NAME]] [--only SUBSTRING]
// A case is { name, needs?: [what an engine may lack], run: async t => ... }, with t.engine,
// t.browser, t.hosted (the page's address), t.file (the single file's), t.server, t.web,
// t.say(line), t.open(url, width, height, scale, options) (lib.mjs's openExercise) and
// t.newPage(width, height, scale, options), whose pages are closed after the case whatever
// came of it; an engine's `cannot` gives, for what it lacks, the reason.
import { serve, openExercise } from './lib.mjs';
import { configure } from './checks.mjs';
import * as chromium from './engines/chromium.mjs';
import * as firefox from './engines/firefox.mjs';
import * as webkit from './engines/webkit.mjs';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const engines = [
    { name: 'chromium', launch: chromium.launch },
    { name: 'firefox', launch: firefox.launch },
    { name: 'webkit', launch: webkit.launch },
];

const option = name => { const i = process.argv.indexOf(name); return i > 0 ? process.argv[i + 1] : undefined; };
const web = path.resolve(option('--web'));
const single = path.resolve(option('--single'));
const only = option('--only');
const chosen = option('--engine')?.split(',');
configure({ snapshotTool: path.resolve(option('--snapshot')), out: path.resolve(option('--out')) });
for (const name of chosen ?? [])
    if (!engines.some(e => e.name === name)) throw new Error(`no engine ${name}`);

const here = path.dirname(fileURLToPath(import.meta.url));
const cases = [];
for (const file of fs.readdirSync(path.join(here, 'cases')).filter(f => f.endsWith('.mjs')).sort())
    cases.push(...(await import(pathToFileURL(path.join(here, 'cases', file)).href)).default);

const server = await serve(web);
const count = { passed: 0, failed: 0, skipped: 0 };
for (const engine of engines) {
    if (chosen && !chosen.includes(engine.name))
        continue;
    const mine = cases.filter(c => !only || `${engine.name}: ${c.name}`.includes(only));
    if (!mine.length)
        continue;
    const began = Date.now();
    let browser;
    try {
        browser = await engine.launch();
    } catch (error) {
        ++count.failed;
        console.log(`FAIL ${engine.name}: the browser did not start: ${error.message}`);
        continue;
    }
    console.log(`== ${engine.name}: ${browser.version}`);
    for (const c of mine) {
        const lacking = (c.needs ?? []).filter(what => browser.cannot[what]);
        if (lacking.length) {
            ++count.skipped;
            console.log(`NOT TRIED ${engine.name}: ${c.name}: ${lacking.map(what => browser.cannot[what]).join('; ')}`);
            continue;
        }
        const pages = [];
        const keep = async page => { pages.push(await page); return page; };
        const t = { engine: engine.name, browser, server, web, hosted: server.url + 'index.html',
                    file: pathToFileURL(single).href, say: line => console.log(`  ${line}`),
                    open: (...a) => keep(openExercise(browser, ...a)),
                    newPage: (...a) => keep(browser.newPage(...a)) };
        const start = Date.now();
        try {
            await c.run(t);
            ++count.passed;
            console.log(`PASS ${engine.name}: ${c.name} (${Date.now() - start} ms)`);
        } catch (error) {
            ++count.failed;
            console.log(`FAIL ${engine.name}: ${c.name}: ${error.message}`);
        }
        for (const page of pages)
            await page.close().catch(() => {}); // a case's own close came first
    }
    await browser.close();
    console.log(`== ${engine.name}: ${Math.round((Date.now() - began) / 1000)} s`);
}
server.stop();
console.log(`web: ${count.passed} passed, ${count.failed} failed, ${count.skipped} skipped`);
process.exit(count.failed || !count.passed ? 1 : 0);
