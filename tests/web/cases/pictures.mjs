// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page at start, hosted and as the single file, at two sizes and two device scales: the
// desktop's picture, no error said, and the window's caption and icon as the page's.
import { expectPicture, expectNoErrors } from '../checks.mjs';

const cases = [];
for (const [width, height] of [[1600, 1200], [1024, 768]]) {
    for (const scale of [1, 2]) {
        for (const kind of ['hosted', 'file']) {
            const first = width === 1600 && scale === 1;
            cases.push({
                name: `picture ${kind} ${width}x${height} scale ${scale}`,
                needs: kind === 'file' && !first ? ['quickSingleFile'] : [],
                async run(t) {
                    const page = await t.open(t[kind], width, height, scale);
                    await expectPicture(t, page, `start-${kind}-${width}x${height}-${scale}`,
                        width, height, scale);
                    await expectNoErrors(t, page);
                    const [title, icon] = await page.evaluate(() =>
                        [document.title, document.querySelector('link[rel="icon"]')?.href ?? '']);
                    if (title !== 'Brivane (1)' || !icon.startsWith('data:image/png;base64,'))
                        throw new Error(`the page's title "${title}" and icon "${icon.slice(0, 40)}"`);
                },
            });
        }
    }
}
export default cases;
