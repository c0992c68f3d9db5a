// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages of a new image are touched on the pool's threads once, before anything is painted,
// and the picture is left as it was.

#include "render/qt/threads/FirstTouch.h"

#include <QPicture>
#include <QTest>

#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace
{

QImage patterned(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(x * 7, y * 13, x ^ y);
    }
    return image;
}

#ifdef Q_OS_LINUX
// How many of the pages under [bytes, bytes + size) are mapped.
qsizetype residentPages(const uchar* bytes, qsizetype size)
{
    const auto page = qsizetype(sysconf(_SC_PAGESIZE));
    auto* start = reinterpret_cast<uchar*>(reinterpret_cast<quintptr>(bytes) & ~quintptr(page - 1));
    const qsizetype length = bytes + size - start;
    std::vector<unsigned char> resident(size_t((length + page - 1) / page));
    if (mincore(start, size_t(length), resident.data()) != 0)
        return -1;
    qsizetype count = 0;
    for (unsigned char r : resident)
        count += r & 1;
    return count;
}
#endif

} // namespace

class TestFirstTouch : public QObject
{
    Q_OBJECT

private slots:
    void touchesANewImageOnceAndChangesNoPixel_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("one thread") << 1;
        QTest::newRow("as many as touch at once") << FirstTouch::kMostThreads;
        QTest::newRow("more than touch at once") << FirstTouch::kMostThreads + 3;
    }

    void touchesANewImageOnceAndChangesNoPixel()
    {
        QFETCH(int, threads);
        BandPool pool(threads);
        FirstTouch touch;
        // Of an odd size, so that the last page is only partly the image's.
        QImage image = patterned(QSize(1001, 777));
        const QImage before = image.copy();
        {
            QPainter painter(&image);
            QVERIFY(touch.ahead(painter, pool));
            // The same image again: nothing to touch.
            QVERIFY(!touch.ahead(painter, pool));
        }
        QVERIFY(image == before);
        // Another image, as a resize makes: touched again.
        QImage larger = patterned(QSize(1600, 1200));
        QPainter painter(&larger);
        QVERIFY(touch.ahead(painter, pool));
    }

    // Buffers painted in turn, as Wayland's are: each is touched the first time only.
    void touchesBuffersInTurnOnce()
    {
        BandPool pool(3);
        FirstTouch touch;
        std::vector<QImage> buffers;
        for (int i = 0; i < FirstTouch::kRemembered; ++i)
            buffers.emplace_back(QSize(64, 64), QImage::Format_RGB32);
        for (int round = 0; round < 3; ++round) {
            for (QImage& buffer : buffers) {
                QPainter painter(&buffer);
                QCOMPARE(touch.ahead(painter, pool), round == 0);
            }
        }
    }

#ifdef Q_OS_LINUX
    // What it is for: memory just mapped has none of its pages until they are touched.
    void mapsEveryPageOfFreshMemory()
    {
        const QSize size(1920, 1080);
        const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
        void* memory =
            mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        QVERIFY(memory != MAP_FAILED);
        auto* bits = static_cast<uchar*>(memory);
        QCOMPARE(residentPages(bits, bytes), 0);
        {
            QImage image(bits, size.width(), size.height(), size.width() * 4, QImage::Format_RGB32);
            BandPool pool(4);
            FirstTouch touch;
            QPainter painter(&image);
            QVERIFY(touch.ahead(painter, pool));
        }
        const qsizetype pages = (bytes + sysconf(_SC_PAGESIZE) - 1) / sysconf(_SC_PAGESIZE);
        QCOMPARE(residentPages(bits, bytes), pages);
        munmap(memory, size_t(bytes));
    }
#endif

    // A painter that paints into no image has nothing to touch.
    void leavesOtherDevicesAlone()
    {
        BandPool pool(2);
        FirstTouch touch;
        QPicture picture;
        QPainter painter(&picture);
        QVERIFY(!touch.ahead(painter, pool));
        QPainter none;
        QVERIFY(!touch.ahead(none, pool));
    }
};

QTEST_MAIN(TestFirstTouch)
#include "tst_first_touch.moc"
