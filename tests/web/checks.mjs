// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the cases hold the page to: the desktop's offscreen pictures of the same size
// (brivane-snapshot --page), and where the desktop's window has its points and controls.
import { settled } from './lib.mjs';
import { differingPixels } from './compare.mjs';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// At most 0.1 % of the pixels may differ by more than 3 % of full scale in a channel.
export const kShare = 0.001;

let snapshotTool, out, env;
export function configure(options) {
    ({ snapshotTool, out } = options);
    fs.mkdirSync(out, { recursive: true });
    // Qt wants a runtime folder of the user's own, and says so on every start without one.
    const runtime = fs.mkdtempSync(path.join(os.tmpdir(), 'brivane-web-runtime-'));
    env = { ...process.env, XDG_RUNTIME_DIR: runtime };
}

const references = new Map();
// The desktop's picture of the window for a screen (the page) of this size, after the options.
export function reference(width, height, scale, options = []) {
    const key = [width, height, scale, ...options].join(' ');
    if (!references.has(key)) {
        const file = path.join(out, `reference-${references.size}.png`);
        execFileSync(snapshotTool, ['--page', '--screen', `${width}x${height}`, '--dpr', String(scale),
            ...options, '--out', file], { stdio: ['ignore', 'ignore', 'inherit'], env });
        references.set(key, file);
    }
    return references.get(key);
}

const places = new Map();
// Where points and controls stand in the desktop's window after the options, in pixels.
export function where(width, height, names, options = []) {
    const key = [width, height, ...names, '|', ...options].join(' ');
    if (!places.has(key))
        places.set(key, placesNow(width, height, names, options));
    return places.get(key);
}

function placesNow(width, height, names, options) {
    const text = execFileSync(snapshotTool, ['--page', '--screen', `${width}x${height}`, ...options,
        ...names.flatMap(name => ['--where', name]), '--out', path.join(out, 'where.png')],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'], env });
    const at = {};
    for (const line of text.trim().split('\n')) {
        const [name, x, y] = line.split(' ');
        at[name] = { x: Math.round(Number(x)), y: Math.round(Number(y)) };
    }
    return at;
}

// The page's picture, kept beside the references under the case's name.
export async function shoot(t, page, name) {
    await settled(page);
    const shot = await page.screenshot();
    fs.writeFileSync(path.join(out, `${t.engine}-${name}.png`), shot);
    return shot;
}

export async function expectPicture(t, page, name, width, height, scale, options = []) {
    const r = differingPixels(await shoot(t, page, name), reference(width, height, scale, options));
    const line = `${name}: ${r.beyond} of ${r.total} pixels (${r.size}) beyond 3 %, ${r.differing} differ at all`;
    t.say(line);
    if (r.beyond > kShare * r.total)
        throw new Error(line);
}

// A picture that must not be the one before: the action did something (a step changes only
// a label and a few words, some 1700 pixels at 1600 x 1200; alike pictures differ in none).
export async function expectChanged(page, width, height, options) {
    const r = differingPixels(await page.screenshot(), reference(width, height, 1, options));
    if (r.beyond < 100)
        throw new Error(`the page looks as before (${options.join(' ') || 'at start'}): ${r.beyond} pixels differ`);
}

export async function expectNoErrors(t, page) {
    if (!page.errors) {
        t.say(`the console not read: ${t.browser.cannot.console}`);
        return;
    }
    if (page.errors.length)
        throw new Error(`the page said: ${page.errors.join(' | ')}`);
}
