# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What bench/pupil.sh and bench/settle.sh share in reading their rounds (alternate_lib.sh's
variant_rounds): "ROUND NAME FIGURES..." lines, the floor's among them."""
import statistics


def load(path, figures):
    """{name: {round: [figure, ...]}} from the lines of `figures` figures."""
    by = {}
    for line in open(path):
        f = line.split()
        if len(f) == 2 + figures:
            by.setdefault(f[1], {})[int(f[0])] = [float(x) for x in f[2:]]
    return by


def quart(v):
    """First quartile, median, third quartile; NaN for no value."""
    v = list(v)
    if not v:
        return float('nan'), float('nan'), float('nan')
    q = statistics.quantiles(v, n=4) if len(v) > 1 else [v[0]] * 3
    return q[0], statistics.median(v), q[2]


def gains(first, other):
    """1 - first/other, paired round by round ({round: ratio} each)."""
    return [1 - first[r] / other[r] for r in other if r in first]
