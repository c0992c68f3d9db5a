// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's Chromium, held to the desktop's offscreen pictures of the same size
// (brivane-snapshot): at start, after drags by mouse and by several fingers, after the step
// buttons and Page Down/Up, after the browser's resize; the window buttons as a page has them;
// the accessibility tree; the installed page offline. Every wait is on a condition.
//   node run.mjs --web DIST/web --single DIST/brivane.html --snapshot BRIVANE-SNAPSHOT --out DIR
//                [--only SUBSTRING]
import { serve, launch, openExercise, settled } from './lib.mjs';
import { differingPixels } from './compare.mjs';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const option = name => { const i = process.argv.indexOf(name); return i > 0 ? process.argv[i + 1] : undefined; };
const web = path.resolve(option('--web'));
const single = path.resolve(option('--single'));
const snapshotTool = path.resolve(option('--snapshot'));
const out = path.resolve(option('--out'));
const only = option('--only');
fs.mkdirSync(out, { recursive: true });

// At most 0.1 % of the pixels may differ by more than 3 % of full scale in a channel.
const kShare = 0.001;

const tests = [];
const test = (name, body) => tests.push({ name, body });

const references = new Map();
// The desktop's picture of the window for a screen (the page) of this size, after the options.
function reference(width, height, scale, options = []) {
    const key = [width, height, scale, ...options].join(' ');
    if (!references.has(key)) {
        const file = path.join(out, `reference-${references.size}.png`);
        execFileSync(snapshotTool, ['--page', '--screen', `${width}x${height}`, '--dpr', String(scale),
            ...options, '--out', file], { stdio: ['ignore', 'ignore', 'inherit'] });
        references.set(key, file);
    }
    return references.get(key);
}

// Where points and controls stand in the desktop's window after the options, in pixels.
function where(width, height, names, options = []) {
    const text = execFileSync(snapshotTool, ['--page', '--screen', `${width}x${height}`, ...options,
        ...names.flatMap(name => ['--where', name]), '--out', path.join(out, 'where.png')],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] });
    const at = {};
    for (const line of text.trim().split('\n')) {
        const [name, x, y] = line.split(' ');
        at[name] = { x: Number(x), y: Number(y) };
    }
    return at;
}

async function expectPicture(browser, page, name, width, height, scale, options = []) {
    await settled(page);
    const shot = await page.screenshot();
    fs.writeFileSync(path.join(out, `${name}.png`), shot);
    const r = await differingPixels(browser, shot, reference(width, height, scale, options));
    const line = `${name}: ${r.beyond} of ${r.total} pixels (${r.size}) beyond 3 %, ${r.differing} differ at all`;
    console.log(`  ${line}`);
    if (r.beyond > kShare * r.total)
        throw new Error(line);
}

// A picture that must not be the one before: the action did something (a step changes only
// a label and a few words, some 1700 pixels at 1600 x 1200; alike pictures differ in none).
async function expectChanged(browser, page, width, height, options) {
    const r = await differingPixels(browser, await page.screenshot(), reference(width, height, 1, options));
    if (r.beyond < 100)
        throw new Error(`the page looks as before (${options.join(' ') || 'at start'}): ${r.beyond} pixels differ`);
}

async function waitFor(page, predicate, arg, what) {
    try {
        await page.waitForFunction(predicate, arg, { timeout: 30000 });
    } catch (error) {
        throw new Error(`never came: ${what}`);
    }
}

const round = p => ({ x: Math.round(p.x), y: Math.round(p.y) });

async function mouseDrag(page, from, to) {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps: 2 });
    await page.mouse.up();
}

async function click(page, at) {
    await page.mouse.click(at.x, at.y);
    await settled(page);
}

const server = await serve(web);
const browser = await launch();
const hosted = server.url + 'index.html';
const file = pathToFileURL(single).href;

for (const [width, height] of [[1600, 1200], [1024, 768]]) {
    for (const scale of [1, 2]) {
        for (const [kind, url] of [['hosted', hosted], ['file', file]]) {
            test(`picture ${kind} ${width}x${height} scale ${scale}`, async () => {
                const { context, page } = await openExercise(browser, url, width, height, scale);
                await expectPicture(browser, page, `start-${kind}-${width}x${height}-${scale}`,
                    width, height, scale);
                if (page.errors.length)
                    throw new Error(`the page said: ${page.errors.join(' | ')}`);
                // The window's caption and icon are the page's.
                const [title, icon] = await page.evaluate(() =>
                    [document.title, document.querySelector('link[rel="icon"]')?.href ?? '']);
                if (title !== 'Brivane (1)' || !icon.startsWith('data:image/png;base64,'))
                    throw new Error(`the page's title "${title}" and icon "${icon.slice(0, 40)}"`);
                await context.close();
            });
        }
    }
}

test('drags of E and A move what the desktop drags', async () => {
    const at = where(1600, 1200, ['E']);
    const e = round(at.E), e2 = { x: e.x - 60, y: e.y + 45 };
    const a = round(where(1600, 1200, ['A'], ['--mouse-drag', e.x, e.y, e2.x, e2.y]).A);
    const a2 = { x: a.x + 70, y: a.y - 35 };
    const { context, page } = await openExercise(browser, hosted, 1600, 1200);
    await mouseDrag(page, e, e2);
    await expectPicture(browser, page, 'drag-E', 1600, 1200, 1, ['--mouse-drag', e.x, e.y, e2.x, e2.y]);
    await expectChanged(browser, page, 1600, 1200, []);
    await mouseDrag(page, a, a2);
    await expectPicture(browser, page, 'drag-E-A', 1600, 1200, 1,
        ['--mouse-drag', e.x, e.y, e2.x, e2.y, '--mouse-drag', a.x, a.y, a2.x, a2.y]);
    await expectChanged(browser, page, 1600, 1200, ['--mouse-drag', e.x, e.y, e2.x, e2.y]);
    await context.close();
});

test('several fingers drag several points at once', async () => {
    const at = where(1600, 1200, ['E', 'A']);
    const e = round(at.E), e2 = { x: e.x + 50, y: e.y - 40 };
    const a = round(at.A), a2 = { x: a.x - 80, y: a.y + 30 };
    const { context, page } = await openExercise(browser, hosted, 1600, 1200, 1, { touch: true });
    const cdp = await context.newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
        type, touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id })) });
    const mid = (p, q) => ({ x: (p.x + q.x) / 2, y: (p.y + q.y) / 2 });
    await touch('touchStart', [e, a]);
    await touch('touchMove', [mid(e, e2), mid(a, a2)]);
    await touch('touchMove', [e2, a2]);
    await touch('touchEnd', []);
    await expectPicture(browser, page, 'touch-E-A', 1600, 1200, 1,
        ['--mouse-drag', e.x, e.y, e2.x, e2.y, '--mouse-drag', a.x, a.y, a2.x, a2.y]);
    // Each finger moved its own point: with either alone the picture is another.
    await expectChanged(browser, page, 1600, 1200, ['--mouse-drag', e.x, e.y, e2.x, e2.y]);
    await expectChanged(browser, page, 1600, 1200, ['--mouse-drag', a.x, a.y, a2.x, a2.y]);
    await context.close();
});

test('step buttons and Page Down, Page Up step as on the desktop', async () => {
    const { context, page } = await openExercise(browser, hosted, 1600, 1200);
    const forward = round(where(1600, 1200, ['Picture1(0)'])['Picture1(0)']);
    await click(page, forward);
    await expectPicture(browser, page, 'step-forward', 1600, 1200, 1, ['--step', 'forward']);
    await expectChanged(browser, page, 1600, 1200, []);
    await page.keyboard.press('PageDown');
    await expectPicture(browser, page, 'step-pagedown', 1600, 1200, 1,
        ['--step', 'forward', '--step', 'forward']);
    await page.keyboard.press('PageUp');
    await expectPicture(browser, page, 'step-pageup', 1600, 1200, 1,
        ['--step', 'forward', '--step', 'forward', '--step', 'back']);
    const back = round(where(1600, 1200, ['Picture1(1)'],
        ['--step', 'forward', '--step', 'forward', '--step', 'back'])['Picture1(1)']);
    await click(page, back);
    await expectPicture(browser, page, 'step-back', 1600, 1200, 1,
        ['--step', 'forward', '--step', 'forward', '--step', 'back', '--step', 'back']);
    await context.close();
});

test("the browser's resize lays the window out for the new page", async () => {
    const { context, page } = await openExercise(browser, hosted, 1600, 1200);
    await page.setViewportSize({ width: 1024, height: 768 });
    await expectPicture(browser, page, 'resized-1024x768', 1024, 768, 1);
    await page.setViewportSize({ width: 1600, height: 1200 });
    await expectPicture(browser, page, 'resized-back-1600x1200', 1600, 1200, 1);
    await context.close();
});

// Waits until the page's accessibility tree (what a screen reader is given) matches.
async function expectInTree(page, pattern, what) {
    const cdp = await page.context().newCDPSession(page);
    let said = '';
    for (let attempt = 0; attempt < 100; ++attempt) {
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        said = nodes.filter(n => !n.ignored).map(n => `${n.role?.value ?? ''}: ${n.name?.value ?? ''}`).join('\n');
        if (pattern.test(said))
            return said;
        await settled(page);
    }
    throw new Error(`${what}: nothing in the accessibility tree matches ${pattern}`);
}

test('maximize enters full screen, restore leaves it, Esc leaves it maximized', async () => {
    const { context, page } = await openExercise(browser, hosted, 1600, 1200);
    const at = where(1600, 1200, ['CommandAgrandir']);
    await click(page, round(at.CommandAgrandir));
    await waitFor(page, () => document.fullscreenElement !== null, null, 'full screen');
    await expectPicture(browser, page, 'maximized', 1600, 1200, 1, ['--maximized']);
    // The button's tooltip follows the state with no mouse move over the window.
    await expectInTree(page, /button: Restaurer/, 'maximized');
    const restore = where(1600, 1200, ['CommandAgrandir'], ['--maximized']);
    await click(page, round(restore.CommandAgrandir));
    await waitFor(page, () => document.fullscreenElement === null, null, 'full screen left');
    await expectPicture(browser, page, 'restored', 1600, 1200, 1, ['--maximized', '--maximized']);
    await expectInTree(page, /button: Agrandir/, 'restored');
    // Full screen left otherwise (Esc, F11) is a new page: the window stays maximized in it.
    await click(page, round(at.CommandAgrandir));
    await waitFor(page, () => document.fullscreenElement !== null, null, 'full screen again');
    await page.evaluate(() => document.exitFullscreen());
    await waitFor(page, () => document.fullscreenElement === null, null, 'full screen left by Esc');
    await expectPicture(browser, page, 'maximized-after-esc', 1600, 1200, 1, ['--maximized']);
    await expectInTree(page, /button: Restaurer/, 'maximized after Esc');
    await context.close();
});

test('with full screen refused the window is maximized in the page', async () => {
    // A frame that does not allow full screen, as a school's workspace may embed the page.
    server.extra.set('/test-frame.html', '<!doctype html><html><body style="margin:0">' +
        '<iframe src="index.html" allow="fullscreen \'none\'" ' +
        'style="border:0;width:100vw;height:100vh;display:block"></iframe></body></html>');
    const context = await browser.newContext({ viewport: { width: 1600, height: 1200 } });
    const page = await context.newPage();
    await page.goto(server.url + 'test-frame.html');
    const inner = page.frames()[1] ?? (await page.waitForEvent('frameattached'));
    await inner.waitForFunction(() => document.body.dataset.brivane === 'running', null, { timeout: 60000 });
    await settled(page);
    const at = where(1600, 1200, ['CommandAgrandir']);
    await click(page, round(at.CommandAgrandir));
    await expectPicture(browser, page, 'maximized-in-frame', 1600, 1200, 1, ['--maximized']);
    if (await inner.evaluate(() => document.fullscreenElement !== null))
        throw new Error('the frame went full screen without the permission');
    await context.close();
});

test('close ends the exercise and the page says so', async () => {
    const { context, page } = await openExercise(browser, hosted, 1600, 1200);
    const at = where(1600, 1200, ['CommandFin']);
    await click(page, round(at.CommandFin));
    await page.getByText('L’exercice est terminé.').waitFor({ state: 'visible', timeout: 30000 });
    await page.getByRole('button', { name: 'Recommencer l’exercice' }).click();
    await page.waitForFunction(() => document.body.dataset.brivane === 'running', null, { timeout: 60000 });
    await context.close();
});

test('the accessibility tree holds both texts and the step buttons', async () => {
    const { context, page } = await openExercise(browser, hosted, 1600, 1200);
    const cdp = await context.newCDPSession(page);
    const wanted = ['On se donne un quadrilatère ABCD', "Si le quadrilatère n'est pas croisé"];
    let said = '';
    // The layer fills in after the first paint: asked again until it is there.
    for (let attempt = 0; attempt < 100; ++attempt) {
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        said = nodes.filter(n => !n.ignored).map(n =>
            `${n.role?.value ?? ''}: ${n.name?.value ?? ''} ${n.value?.value ?? ''}`).join('\n');
        if (wanted.every(w => said.includes(w)) && /button: Suivant/.test(said))
            break;
        await settled(page);
    }
    fs.writeFileSync(path.join(out, 'accessibility-tree.txt'), said);
    for (const w of wanted)
        if (!said.includes(w)) throw new Error(`no "${w}" in the tree (${out}/accessibility-tree.txt)`);
    if (!/button: Suivant/.test(said))
        throw new Error('no step button "Suivant" in the tree');
    // A page cannot be minimized: its button is neither shown nor offered.
    if (/Réduire/.test(said))
        throw new Error('the minimize button is in the tree');
    // A step is announced: the observations' heading names it.
    await page.keyboard.press('PageDown');
    for (let attempt = 0; attempt < 100; ++attempt) {
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        said = nodes.filter(n => !n.ignored).map(n => `${n.role?.value ?? ''}: ${n.name?.value ?? ''}`).join('\n');
        if (/heading: (Question|Réponse) 1/.test(said))
            break;
        await settled(page);
    }
    if (!/heading: (Question|Réponse) 1/.test(said))
        throw new Error('Page Down: no heading "Question 1" or "Réponse 1" in the tree');
    await context.close();
});

test('the installed page opens offline', async () => {
    const own = await serve(web);
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    await page.goto(own.url + 'index.html');
    await page.waitForFunction(() => document.body.dataset.brivane === 'running', null, { timeout: 60000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    own.close();
    own.closeAllConnections?.();
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.brivane === 'running', null, { timeout: 60000 });
    await context.close();
});

let failed = 0;
for (const { name, body } of tests) {
    if (only && !name.includes(only))
        continue;
    const start = Date.now();
    try {
        await body();
        console.log(`PASS ${name} (${Date.now() - start} ms)`);
    } catch (error) {
        ++failed;
        console.log(`FAIL ${name}: ${error.message}`);
    }
}
await browser.close();
server.close();
server.closeAllConnections?.();
console.log(failed ? `${failed} failed` : 'all passed');
process.exit(failed ? 1 : 0);
