// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two pictures compared in the browser itself, decoded without colour management: how many
// pixels of the reference's size differ by more than a share of full scale in a channel.
import fs from 'node:fs';

export async function differingPixels(browser, pagePng, referenceFile, tolerance = 0.03) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const result = await page.evaluate(async ({ a, b, tolerance }) => {
        const decode = async base64 => {
            const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
            const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext('2d', { colorSpace: 'srgb' });
            context.drawImage(bitmap, 0, 0);
            return { width: bitmap.width, height: bitmap.height,
                     data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
        };
        const page = await decode(a);
        const reference = await decode(b);
        if (page.width < reference.width || page.height < reference.height)
            return { error: `the page is ${page.width}x${page.height}, smaller than ` +
                            `${reference.width}x${reference.height}` };
        const limit = Math.round(255 * tolerance);
        let beyond = 0, differing = 0;
        for (let y = 0; y < reference.height; ++y) {
            for (let x = 0; x < reference.width; ++x) {
                const i = (y * page.width + x) * 4, j = (y * reference.width + x) * 4;
                let worst = 0;
                for (let c = 0; c < 3; ++c)
                    worst = Math.max(worst, Math.abs(page.data[i + c] - reference.data[j + c]));
                if (worst > 0) ++differing;
                if (worst > limit) ++beyond;
            }
        }
        return { beyond, differing, total: reference.width * reference.height,
                 size: `${reference.width}x${reference.height}` };
    }, { a: pagePng.toString('base64'), b: fs.readFileSync(referenceFile).toString('base64'), tolerance });
    await context.close();
    if (result.error)
        throw new Error(result.error);
    return result;
}
