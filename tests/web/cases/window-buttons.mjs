// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window buttons as a page has them: maximize takes full screen, or stays in the page where
// full screen is refused; close ends the exercise and the page offers it again.
import { settled, running, waitFor } from '../lib.mjs';
import { expectPicture, expectNoErrors, where } from '../checks.mjs';

const fullScreen = () => document.fullscreenElement !== null;
const notFullScreen = () => document.fullscreenElement === null;

async function click(page, at) {
    await page.click(at);
    await settled(page);
}

export default [
    {
        name: 'maximize enters full screen, restore leaves it, leaving otherwise keeps it maximized',
        needs: ['fullScreen'],
        async run(t) {
            const page = await t.open(t.hosted, 1600, 1200);
            const maximize = where(1600, 1200, ['CommandAgrandir']).CommandAgrandir;
            await click(page, maximize);
            await waitFor(page, fullScreen, null, 'full screen');
            // Full screen takes the browser's screen, which may be taller than the page was.
            const { width, height } = t.browser.screen;
            await waitFor(page, ([w, h]) => innerWidth === w && innerHeight === h, [width, height],
                `a page of the screen's size, ${width}x${height}`);
            await expectPicture(t, page, 'maximized', width, height, 1, ['--maximized']);
            await click(page, where(width, height, ['CommandAgrandir'], ['--maximized']).CommandAgrandir);
            await waitFor(page, notFullScreen, null, 'full screen left');
            await expectPicture(t, page, 'restored', 1600, 1200, 1, ['--maximized', '--maximized']);
            // Full screen left otherwise (Esc, F11) is a new page: the window stays maximized in it.
            await click(page, maximize);
            await waitFor(page, fullScreen, null, 'full screen again');
            await waitFor(page, ([w, h]) => innerWidth === w && innerHeight === h, [width, height],
                'the screen\'s size again');
            await page.evaluate(() => document.exitFullscreen());
            await waitFor(page, notFullScreen, null, 'full screen left by the page');
            await expectPicture(t, page, 'maximized-after-leaving', 1600, 1200, 1, ['--maximized']);
            await expectNoErrors(t, page);
        },
    },
    {
        name: 'with full screen refused the window is maximized in the page',
        async run(t) {
            // A frame that does not allow full screen, as a school's workspace may embed the page.
            t.server.extra.set('/test-frame.html', '<!doctype html><html><body style="margin:0">' +
                '<iframe src="index.html" allow="fullscreen \'none\'" ' +
                'style="border:0;width:100vw;height:100vh;display:block"></iframe></body></html>');
            const page = await t.newPage(1600, 1200, 1);
            await page.goto(t.server.url + 'test-frame.html');
            const inFrame = () => document.querySelector('iframe')?.contentDocument?.body?.dataset.brivane === 'running';
            await waitFor(page, inFrame, null, 'the exercise running in the frame', 60000);
            await settled(page);
            await click(page, where(1600, 1200, ['CommandAgrandir']).CommandAgrandir);
            await expectPicture(t, page, 'maximized-in-frame', 1600, 1200, 1, ['--maximized']);
            if (await page.evaluate(() => document.querySelector('iframe').contentDocument.fullscreenElement !== null ||
                                          document.fullscreenElement !== null))
                throw new Error('the frame went full screen without the permission');
        },
    },
    {
        name: 'close ends the exercise and the page starts it again',
        async run(t) {
            const page = await t.open(t.hosted, 1600, 1200);
            await click(page, where(1600, 1200, ['CommandFin']).CommandFin);
            const offered = () => {
                const again = document.getElementById('again');
                return document.getElementById('message-text').textContent === 'L’exercice est terminé.' &&
                    again.checkVisibility() && document.activeElement === again &&
                    again.textContent === 'Recommencer l’exercice';
            };
            await waitFor(page, offered, null, '"L’exercice est terminé." and its button, focused');
            const button = await page.evaluate(() => {
                const r = document.getElementById('again').getBoundingClientRect();
                return { x: Math.round(r.x + r.width / 2), y: Math.round(r.y + r.height / 2) };
            });
            // The ended page says it ran too: the new one is told apart by what it lacks.
            await page.evaluate(() => { globalThis.brivaneBeforeAgain = true; });
            await page.click(button);
            await waitFor(page, () => !globalThis.brivaneBeforeAgain && document.body?.dataset.brivane === 'running',
                null, 'the exercise running again', 60000);
            await settled(page);
            await expectPicture(t, page, 'started-again', 1600, 1200, 1);
            await expectNoErrors(t, page);
        },
    },
];
