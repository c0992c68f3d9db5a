// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first script of the pages the figures are taken on (bench/web/measure.mjs puts it in
// copies of them, as an engine driven over WebDriver can run nothing before a page's own).
// Records, from navigation, when the program's window is first painted whole: the second
// animation frame after the loader says the program runs (Qt paints on animation frames).
// Every canvas update and pointer motion is recorded too, for the drag step.
'use strict';
(() => {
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
})();
