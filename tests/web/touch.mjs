// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page under a finger, in Debian's Chromium emulating a phone (390 x 844 at scale 3) and a
// tablet (820 x 1180 at scale 2), upright and sideways: a tap just inside each edge of a
// button's target presses it, once, and one just outside presses nothing, with the targets
// where the desktop's model puts them (brivane-snapshot --page --targets); upright, the page's
// own step controls below the window step as the step buttons do, and a phone is asked to be
// turned; sideways, neither shows. The pictures of each view are left in the output folder.
//   node touch.mjs --web DIST/web --snapshot BRIVANE-SNAPSHOT --out DIR [--only SUBSTRING]
import { serve, launch, settled } from './lib.mjs';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

// A phone's or tablet's view in Chromium, with touch, the exercise loaded and painted: the
// engines' common face has no touch screen to emulate, so this one is playwright's own.
async function openExercise(browser, url, width, height, scale = 1, options = {}) {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale,
        hasTouch: options.touch ?? false, ...options.context });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', error => page.errors.push(String(error)));
    page.on('console', message => { if (message.type() === 'error') page.errors.push(message.text()); });
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.brivane === 'running', null, { timeout: 60000 });
    await settled(page);
    return { context, page };
}

const option = name => { const i = process.argv.indexOf(name); return i > 0 ? process.argv[i + 1] : undefined; };
const web = path.resolve(option('--web'));
const snapshotTool = path.resolve(option('--snapshot'));
const out = path.resolve(option('--out'));
const only = option('--only');
fs.mkdirSync(out, { recursive: true });

const views = {
    'phone upright': { width: 390, height: 844, scale: 3 },
    'phone sideways': { width: 844, height: 390, scale: 3 },
    'tablet upright': { width: 820, height: 1180, scale: 2 },
    'tablet sideways': { width: 1180, height: 820, scale: 2 },
};

// Each shown button's box and target in the window the page lays out, after the steps given.
function targets(view, steps = []) {
    const text = execFileSync(snapshotTool, ['--page', '--screen', `${view.width}x${view.height}`,
        ...steps.flatMap(step => ['--step', step]), '--targets', '--out', path.join(out, 'targets.png')],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] });
    const found = {};
    for (const line of text.trim().split('\n')) {
        const [name, ...numbers] = line.split(' ');
        const [x, y, width, height, left, top, targetWidth, targetHeight] = numbers.map(Number);
        found[name] = { box: { x, y, width, height },
            target: { left, top, right: left + targetWidth, bottom: top + targetHeight } };
    }
    return found;
}

async function open(browser, view) {
    const opened = await openExercise(browser, server.url + 'index.html', view.width, view.height,
        view.scale, { touch: true, context: { isMobile: true } });
    opened.tap = async at => {
        await opened.page.touchscreen.tap(at.x, at.y);
        await settled(opened.page);
    };
    return opened;
}

// What the observations' label says, with the step number once there is one.
const said = page => page.evaluate(() =>
    document.querySelector('#brivane-observations h2').textContent.replace(/\s+/g, ' ').trim());

async function expectSaid(page, wanted, what) {
    for (let attempt = 0; attempt < 50 && (await said(page)) !== wanted; ++attempt)
        await settled(page);
    const now = await said(page);
    if (now !== wanted)
        throw new Error(`${what}: the label says "${now}", not "${wanted}"`);
}

// Taps a little inside a target's edges, where a finger lands on it but not on the button.
const inset = 0.5;
const edges = t => ({
    left: { x: t.left + inset, y: (t.top + t.bottom) / 2 },
    right: { x: t.right - inset, y: (t.top + t.bottom) / 2 },
    top: { x: (t.left + t.right) / 2, y: t.top + inset },
    bottom: { x: (t.left + t.right) / 2, y: t.bottom - inset },
});

const tests = [];
const test = (name, body) => tests.push({ name, body });

const server = await serve(web);
const browser = await launch();

for (const [name, view] of Object.entries(views)) {
    test(`${name}: a tap at each edge of a step button's target steps once`, async () => {
        const at = targets(view);
        const { context, page, tap } = await open(browser, view);
        await page.screenshot({ path: path.join(out, `touch-${name.replace(' ', '-')}.png`) });
        if (at['Picture1(0)'].target.bottom <= at['Picture1(0)'].target.top) {
            // Below the window's bottom, as on a phone held upright: the page's own request
            // stands for it (below).
            const windowBottom = parseFloat(await page.evaluate(() =>
                document.getElementById('steps').style.top));
            if (at['Picture1(0)'].box.y < windowBottom)
                throw new Error('the step button has no target, though it lies in the window');
            await context.close();
            return;
        }
        const forward = edges(at['Picture1(0)'].target);
        const box = at['Picture1(0)'].box;
        // Just outside the left edge: the bare window, a mouse as before, no step.
        await tap({ x: forward.left.x - 2 * inset, y: forward.left.y });
        await expectSaid(page, 'Observations', 'a tap left of the target');
        let question = 1;
        const expected = [];
        for (const edge of ['left', 'right', 'top', 'bottom']) {
            const p = forward[edge];
            if (p.x >= box.x && p.x < box.x + box.width && p.y >= box.y && p.y < box.y + box.height)
                throw new Error(`the ${edge} edge's tap lies on the button itself`);
            await tap(p);
            // Forward from question k is answer k, from answer k question k + 1: once each tap.
            const wanted = expected.length % 2 === 0 ? `Réponse ${question}` : `Question ${++question}`;
            expected.push(wanted);
            await expectSaid(page, wanted, `a tap at the ${edge} edge of the forward target`);
        }
        // The back button is shown now: its target's left edge is the window's.
        const back = targets(view, ['forward', 'forward', 'forward', 'forward']);
        await tap(edges(back['Picture1(1)'].target).left);
        await expectSaid(page, expected[2], "a tap at the left edge of the back button's target");
        await context.close();
    });

    test(`${name}: maximize has the line it shares with close, close the rest`, async () => {
        const at = targets(view);
        const line = at.CommandAgrandir.target.right;
        if (Math.abs(line - at.CommandFin.target.left) > 1e-9)
            throw new Error(`maximize's target ends at ${line}, close's starts at ${at.CommandFin.target.left}`);
        const y = (at.CommandFin.target.top + at.CommandFin.target.bottom) / 2;
        {
            const { context, page, tap } = await open(browser, view);
            await tap({ x: line, y });
            await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 30000 });
            await context.close();
        }
        {
            const { context, page, tap } = await open(browser, view);
            // The far side of the line by a device pixel, and close's edge at the page's top.
            await tap({ x: line + 1 / view.scale, y: at.CommandFin.target.top + inset });
            await page.getByText('L’exercice est terminé.').waitFor({ state: 'visible', timeout: 30000 });
            await context.close();
        }
    });
}

test('tablet upright: the page steps below the window as the step buttons do', async () => {
    const view = views['tablet upright'];
    const { context, page, tap } = await open(browser, view);
    const steps = page.locator('#steps');
    await steps.waitFor({ state: 'visible', timeout: 30000 });
    const forward = steps.getByRole('button', { name: 'Suivant' });
    const back = page.locator('#step-back');
    // Below the window, which stands as the layout has it: 820 x 614.
    const bar = await steps.boundingBox();
    if (bar.y < 614)
        throw new Error(`the controls start at ${bar.y}, inside the window`);
    const size = await forward.boundingBox();
    if (size.width < 44 || size.height < 44)
        throw new Error(`the forward control is ${size.width} x ${size.height}`);
    if (await back.isVisible())
        throw new Error('the back control shows on question 1');
    const showing = () => page.locator('#step-said').textContent();
    if ((await showing()) !== 'Observations')
        throw new Error(`the controls say "${await showing()}" at start`);

    await tap({ x: size.x + size.width / 2, y: size.y + size.height / 2 });
    await expectSaid(page, 'Réponse 1', 'the page\'s forward control');
    await back.waitFor({ state: 'visible', timeout: 30000 });
    if ((await showing()) !== 'Réponse 1')
        throw new Error(`the controls say "${await showing()}" after a step`);
    await steps.getByRole('button', { name: 'Précédent' }).waitFor({ timeout: 30000 });
    // The window keeps the keyboard: a presenter's Page Down still steps.
    await page.keyboard.press('PageDown');
    await expectSaid(page, 'Question 2', 'Page Down after a tap on the page\'s control');
    const b = await back.boundingBox();
    await tap({ x: b.x + b.width / 2, y: b.y + b.height / 2 });
    await expectSaid(page, 'Réponse 1', 'the page\'s back control');
    // On the last answer the forward control goes, as the forward button does.
    for (let i = 0; i < 12; ++i)
        await page.keyboard.press('PageDown');
    await expectSaid(page, 'Réponse 7', 'twelve Page Downs later');
    for (let attempt = 0; attempt < 50 && (await forward.isVisible()); ++attempt)
        await settled(page);
    if (await forward.isVisible())
        throw new Error('the forward control shows on the last answer');
    await page.screenshot({ path: path.join(out, 'touch-tablet-upright-answer-7.png') });
    await context.close();
});

test('phone upright: the page asks to be turned, and turned offers nothing more', async () => {
    const view = views['phone upright'];
    const { context, page } = await open(browser, view);
    const narrow = page.locator('#narrow');
    await narrow.waitFor({ state: 'visible', timeout: 30000 });
    const text = await narrow.textContent();
    if (!/tourne l’appareil/.test(text) || !/écran plus grand/.test(text))
        throw new Error(`the page says "${text}"`);
    if ((await narrow.boundingBox()).y < 292)
        throw new Error('the request stands over the window');
    if (await page.locator('#steps').isVisible())
        throw new Error('the step controls show on a page too narrow to read');
    // Turned: the window takes the page's height, with the step buttons in it.
    await page.setViewportSize({ width: 844, height: 390 });
    await narrow.waitFor({ state: 'hidden', timeout: 30000 });
    if (await page.locator('#steps').isVisible())
        throw new Error('the step controls show on a page held sideways');
    await context.close();
});

test('tablet: turned sideways the controls go, upright again they come back', async () => {
    const { context, page } = await open(browser, views['tablet upright']);
    const steps = page.locator('#steps');
    await steps.waitFor({ state: 'visible', timeout: 30000 });
    await page.setViewportSize({ width: 1180, height: 820 });
    await steps.waitFor({ state: 'hidden', timeout: 30000 });
    if (await page.locator('#narrow').isVisible())
        throw new Error('the request to turn shows on a tablet held sideways');
    await page.setViewportSize({ width: 820, height: 1180 });
    await steps.waitFor({ state: 'visible', timeout: 30000 });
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
