// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse and the keyboard in the page do what they do on the desktop: drags of points, the
// step buttons and a presenter's Page Down and Page Up, and Tab round the controls.
import { settled } from '../lib.mjs';
import { differingPixels } from '../compare.mjs';
import { expectPicture, expectChanged, expectNoErrors, shoot, where } from '../checks.mjs';

async function click(page, at) {
    await page.click(at);
    await settled(page);
}

// The controls that take the keyboard in the page, in their order from the figure's, which has
// it at start (the minimize button and the back step button are not there then).
const tabOrder = ['PictHypo', 'CommandAgrandir', 'CommandFin', 'PictDonc', 'Picture1(0)', 'Figure'];

const inside = (box, at) => box && box.left <= at.x && at.x <= box.right && box.top <= at.y && at.y <= box.bottom;

export default [
    {
        name: 'drags of E and A move what the desktop drags',
        async run(t) {
            const e = where(1600, 1200, ['E']).E, e2 = { x: e.x - 60, y: e.y + 45 };
            const dragE = ['--mouse-drag', e.x, e.y, e2.x, e2.y];
            const a = where(1600, 1200, ['A'], dragE).A, a2 = { x: a.x + 70, y: a.y - 35 };
            const page = await t.open(t.hosted, 1600, 1200);
            await page.mouseDrag(e, e2);
            await expectPicture(t, page, 'drag-E', 1600, 1200, 1, dragE);
            await expectChanged(page, 1600, 1200, []);
            await page.mouseDrag(a, a2);
            await expectPicture(t, page, 'drag-E-A', 1600, 1200, 1,
                [...dragE, '--mouse-drag', a.x, a.y, a2.x, a2.y]);
            await expectChanged(page, 1600, 1200, dragE);
            await expectNoErrors(t, page);
        },
    },
    {
        name: 'step buttons and Page Down, Page Up step as on the desktop',
        async run(t) {
            const page = await t.open(t.hosted, 1600, 1200);
            await click(page, where(1600, 1200, ['Picture1(0)'])['Picture1(0)']);
            await expectPicture(t, page, 'step-forward', 1600, 1200, 1, ['--step', 'forward']);
            await expectChanged(page, 1600, 1200, []);
            await page.press('PageDown');
            await expectPicture(t, page, 'step-pagedown', 1600, 1200, 1,
                ['--step', 'forward', '--step', 'forward']);
            await page.press('PageUp');
            const threeSteps = ['--step', 'forward', '--step', 'forward', '--step', 'back'];
            await expectPicture(t, page, 'step-pageup', 1600, 1200, 1, threeSteps);
            await click(page, where(1600, 1200, ['Picture1(1)'], threeSteps)['Picture1(1)']);
            await expectPicture(t, page, 'step-back', 1600, 1200, 1, [...threeSteps, '--step', 'back']);
            await expectNoErrors(t, page);
        },
    },
    {
        name: 'Tab goes round the six controls, Space presses the step button',
        async run(t) {
            const at = where(1600, 1200, tabOrder);
            const page = await t.open(t.hosted, 1600, 1200);
            // Each Tab moves the focus mark from one control to the next: what changes spans both.
            let before = await shoot(t, page, 'tab-0');
            const round = [];
            for (const [i, name] of tabOrder.entries()) {
                await page.press('Tab');
                const shot = await shoot(t, page, `tab-${i + 1}`);
                const { box } = differingPixels(shot, before);
                const previous = tabOrder[i - 1];
                if (!inside(box, at[name]) || (previous && !inside(box, at[previous])))
                    throw new Error(`Tab ${i + 1}: the change (${JSON.stringify(box)}) does not span ` +
                        `${name}${previous ? ` and ${previous}` : ''}`);
                round.push(shot);
                before = shot;
            }
            // The round is closed: one more Tab is the first one's picture to the pixel.
            await page.press('Tab');
            const again = differingPixels(await shoot(t, page, 'tab-7'), round[0]);
            if (again.beyond)
                throw new Error(`Tab 7 is not Tab 1: ${again.beyond} pixels differ`);
            for (let i = 0; i < tabOrder.indexOf('Picture1(0)'); ++i)
                await page.press('Tab');
            await page.press('Space');
            await expectPicture(t, page, 'tab-space', 1600, 1200, 1, ['--step', 'forward']);
            await expectNoErrors(t, page);
        },
    },
    {
        name: "the browser's resize lays the window out for the new page",
        async run(t) {
            const page = await t.open(t.hosted, 1600, 1200);
            await page.resize(1024, 768);
            await expectPicture(t, page, 'resized-1024x768', 1024, 768, 1);
            await page.resize(1600, 1200);
            await expectPicture(t, page, 'resized-back-1600x1200', 1600, 1200, 1);
        },
    },
];
