// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given: the page's own text out of sight, which follows the panes and
// has the observations and the step read out as they change, in every engine; and, in
// Chromium, whose DevTools give it, the accessibility tree itself.
import { settled, waitFor } from '../lib.mjs';
import { where } from '../checks.mjs';

const construction = 'On se donne un quadrilatère ABCD';
const observations = "Si le quadrilatère n'est pas croisé";

// The reader text's two sections as a screen reader meets them: heading, text, what is live.
const readerText = () => [...document.querySelectorAll('#brivane-reader section')].map(section => ({
    label: section.getAttribute('aria-label'),
    heading: section.querySelector('h2').textContent,
    text: section.querySelector('p').textContent,
    live: [...section.querySelectorAll('[aria-live="polite"]')].map(e => e.tagName).join(' '),
}));

async function expectInTree(page, cdp, pattern, what) {
    let said = '';
    for (let attempt = 0; attempt < 100; ++attempt) {
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        said = nodes.filter(n => !n.ignored).map(n =>
            `${n.role?.value ?? ''}: ${n.name?.value ?? ''} ${n.value?.value ?? ''}`).join('\n');
        if (pattern.test(said))
            return said;
        await settled(page);
    }
    throw new Error(`${what}: nothing in the accessibility tree matches ${pattern}`);
}

export default [
    {
        name: 'the reader text follows the panes and announces each step',
        async run(t) {
            const page = await t.open(t.hosted, 1600, 1200);
            await waitFor(page, ([c, o]) => {
                const p = document.querySelectorAll('#brivane-reader p');
                return p.length === 2 && p[0].textContent.startsWith(c) && p[1].textContent.startsWith(o);
            }, [construction, observations], 'both texts in the reader text');
            const [c, o] = await page.evaluate(readerText);
            if (c.heading !== 'Construction' || o.heading !== 'Observations' || c.live || o.live !== 'H2 P')
                throw new Error(`the reader text's sections: ${JSON.stringify([c, o])}`);
            // Out of sight, but not hidden from a screen reader.
            const shown = await page.evaluate(() => {
                const reader = document.getElementById('brivane-reader');
                const box = reader.getBoundingClientRect();
                return { area: box.width * box.height, hidden: reader.closest('[aria-hidden="true"],[hidden]') !== null,
                         display: getComputedStyle(reader).display };
            });
            if (shown.area > 1 || shown.hidden || shown.display === 'none')
                throw new Error(`the reader text is ${JSON.stringify(shown)}`);
            // Each step rewrites the live heading; the texts stay as they were.
            // (The label's caption and the number's stand side by side, spaces and all.)
            for (const [key, heading] of [['PageDown', /^\s*Réponse\s+1\s*$/], ['PageDown', /^\s*Question\s+2\s*$/],
                                          ['PageUp', /^\s*Réponse\s+1\s*$/]]) {
                await page.press(key);
                await waitFor(page, source => new RegExp(source).test(
                    document.querySelector('#brivane-observations h2').textContent), heading.source,
                    `after ${key}, the heading ${heading}`);
            }
            const [, after] = await page.evaluate(readerText);
            if (after.text !== o.text)
                throw new Error(`a step changed the observations' text to "${after.text.slice(0, 60)}"`);
        },
    },
    {
        name: 'the accessibility tree holds both texts and the step buttons',
        needs: ['accessibilityTree'],
        async run(t) {
            const page = await t.open(t.hosted, 1600, 1200);
            const cdp = await page.devTools();
            // The layer fills in after the first paint: asked again until it is there.
            const said = await expectInTree(page, cdp, new RegExp(`${construction}[^]*${observations}|` +
                `${observations}[^]*${construction}`), 'both texts');
            await expectInTree(page, cdp, /button: Suivant/, 'the step button');
            // A page cannot be minimized: its button is neither shown nor offered.
            if (/Réduire/.test(said))
                throw new Error('the minimize button is in the tree');
            // A step is announced: the observations' heading names it.
            await page.press('PageDown');
            await expectInTree(page, cdp, /heading: (Question|Réponse) 1/, 'Page Down');
            // The tooltip of maximize follows the state with no mouse move over the window.
            await page.click(where(1600, 1200, ['CommandAgrandir']).CommandAgrandir);
            await expectInTree(page, cdp, /button: Restaurer/, 'maximized');
        },
    },
];
