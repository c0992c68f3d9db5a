// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Several fingers at once each drag the point they touch.
import { expectPicture, expectChanged, where } from '../checks.mjs';

export default [
    {
        name: 'several fingers drag several points at once',
        needs: ['fingers'],
        async run(t) {
            const at = where(1600, 1200, ['E', 'A']);
            const e = at.E, e2 = { x: e.x + 50, y: e.y - 40 };
            const a = at.A, a2 = { x: a.x - 80, y: a.y + 30 };
            const page = await t.open(t.hosted, 1600, 1200, 1, { touch: true });
            await page.fingers([[e, e2], [a, a2]]);
            await expectPicture(t, page, 'touch-E-A', 1600, 1200, 1,
                ['--mouse-drag', e.x, e.y, e2.x, e2.y, '--mouse-drag', a.x, a.y, a2.x, a2.y]);
            // Each finger moved its own point: with either alone the picture is another.
            await expectChanged(page, 1600, 1200, ['--mouse-drag', e.x, e.y, e2.x, e2.y]);
            await expectChanged(page, 1600, 1200, ['--mouse-drag', a.x, a.y, a2.x, a2.y]);
        },
    },
];
