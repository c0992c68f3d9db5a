// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/ThreadFaces.h"

#include <QImage>
#include <QPainter>

ThreadFaces::ThreadFaces(BandPool& pool, FaceLibrary& own)
    : m_pool(pool), m_own(own), m_workers(size_t(pool.threads() - 1))
{
    // Qt makes the table that blends antialiased text the first time it draws some, with no
    // lock: drawn here first, on this thread, before any worker draws text.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    m_own.drawLine(painter, FontSpec{}, QPointF(), u"x", Qt::black);
}

ThreadFaces::~ThreadFaces()
{
    auto letGo = [this](int part) {
        if (part > 0)
            m_workers[size_t(part - 1)].reset();
    };
    m_pool.run(m_pool.threads(), letGo);
}

FaceLibrary& ThreadFaces::forPart(int part)
{
    if (part == 0)
        return m_own;
    std::unique_ptr<FaceLibrary>& faces = m_workers[size_t(part - 1)];
    if (!faces)
        faces = std::make_unique<FaceLibrary>(FaceLibrary::Reading::OnFirstUse);
    return *faces;
}
