// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two pictures compared as their PNG files hold them (no colour management, no browser): how
// many pixels of the second's size differ by more than a share of full scale in a channel, and
// where.
import fs from 'node:fs';
import pngjs from 'pngjs';

const decode = data => pngjs.PNG.sync.read(Buffer.isBuffer(data) ? data : fs.readFileSync(data));

// `shot` is a PNG's bytes, `reference` a PNG's bytes or file; `box` spans the pixels beyond.
export function differingPixels(shot, reference, tolerance = 0.03) {
    const page = decode(shot), ref = decode(reference);
    if (page.width < ref.width || page.height < ref.height)
        throw new Error(`the page is ${page.width}x${page.height}, smaller than ${ref.width}x${ref.height}`);
    const limit = Math.round(255 * tolerance);
    let beyond = 0, differing = 0;
    const box = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity };
    for (let y = 0; y < ref.height; ++y) {
        for (let x = 0; x < ref.width; ++x) {
            const i = (y * page.width + x) * 4, j = (y * ref.width + x) * 4;
            let worst = 0;
            for (let c = 0; c < 3; ++c)
                worst = Math.max(worst, Math.abs(page.data[i + c] - ref.data[j + c]));
            if (worst > 0) ++differing;
            if (worst > limit) {
                ++beyond;
                box.left = Math.min(box.left, x);
                box.top = Math.min(box.top, y);
                box.right = Math.max(box.right, x);
                box.bottom = Math.max(box.bottom, y);
            }
        }
    }
    return { beyond, differing, total: ref.width * ref.height, size: `${ref.width}x${ref.height}`,
             box: beyond ? box : null };
}
