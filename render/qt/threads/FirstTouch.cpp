// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/threads/FirstTouch.h"

#include "render/qt/threads/RasterInternals.h"

#include <algorithm>

namespace
{

// The smallest page the kernels we run on map; a larger one is touched more than once.
constexpr qsizetype kPage = 4096;

} // namespace

bool FirstTouch::ahead(QPainter& painter, BandPool& pool)
{
    QImage* image = rasterinternals::imageOf(painter);
    if (!image)
        return false;
    uchar* bytes = rasterinternals::memoryOf(*image);
    const qsizetype size = image->sizeInBytes();
    for (const Touched& t : m_touched) {
        if (t.bits == bytes && t.bytes == size)
            return false;
    }
    m_touched[size_t(m_next)] = {bytes, size};
    m_next = (m_next + 1) % kRemembered;
    const int parts = std::clamp(pool.threads(), 1, kMostThreads);
    const qsizetype pages = (size + kPage - 1) / kPage;
    auto touch = [&](int part) {
        for (qsizetype page = pages * part / parts; page < pages * (part + 1) / parts; ++page) {
            volatile uchar* at = bytes + page * kPage;
            *at = *at;
        }
    };
    pool.run(parts, touch);
    return true;
}
