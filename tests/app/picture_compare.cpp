// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Compares a picture of the window on Windows with the Linux one of the same window, as
// wine_window.sh takes them:
//   brivane-picture-compare GOT.png WANT.png LAYOUT RATIO
// LAYOUT is what brivane-layout prints for that window (device-independent pixels), RATIO the
// screen's pixel ratio. Windows' font engine hints and antialiases each glyph its own way, so
// the text is held to where it stands, not to its pixels:
// - outside the text panes, the labels, the logo and the figure, no pixel may differ;
// - in the figure only the points' names may: every island of differing pixels fits in a
//   name's box, 24 pixels square, and there are a few for each of the eight names at most;
// - in each pane, label and the logo, the text's lines are the same rows, and each line
//   starts and ends at the same column, to a pixel (two at most, for a glyph's edge): a word
//   that moved, wrapped elsewhere or went missing fails it.
// Prints what differs and where; exits 0 when the pictures agree so, 1 when not, 2 on bad input.

#include <QFile>
#include <QImage>
#include <QRect>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace
{

struct Band {
    int top, bottom, left, right;
};

bool differs(QRgb a, QRgb b)
{
    return (a & 0xffffff) != (b & 0xffffff);
}

// The lines of text in a control: bands of rows with ink, and how far each reaches.
std::vector<Band> lines(const QImage& image, const QRect& area)
{
    const QRgb paper = image.pixel(area.topLeft());
    const auto ink = [paper](QRgb c) {
        return std::abs(qGray(c) - qGray(paper)) > 96 ||
               std::abs(qRed(c) - qRed(paper)) + std::abs(qBlue(c) - qBlue(paper)) > 192;
    };
    std::vector<Band> bands;
    bool open = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int left = -1, right = -1;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (ink(image.pixel(x, y))) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        if (left < 0) {
            open = false;
            continue;
        }
        if (!open)
            bands.push_back({y, y, left, right});
        Band& b = bands.back();
        b.bottom = y;
        b.left = std::min(b.left, left);
        b.right = std::max(b.right, right);
        open = true;
    }
    return bands;
}

// Islands of differing pixels (8-connected) in an area: their bounding boxes.
std::vector<QRect> islands(const QImage& got, const QImage& want, const QRect& area)
{
    std::vector<char> seen(std::size_t(area.width()) * area.height(), 0);
    const auto at = [&](int x, int y) -> char& {
        return seen[std::size_t(y - area.top()) * area.width() + (x - area.left())];
    };
    std::vector<QRect> found;
    std::vector<QPoint> stack;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (at(x, y) || !differs(got.pixel(x, y), want.pixel(x, y)))
                continue;
            QRect box(x, y, 1, 1);
            stack = {{x, y}};
            at(x, y) = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                box |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (!area.contains(q) || at(q.x(), q.y()) ||
                            !differs(got.pixel(q), want.pixel(q)))
                            continue;
                        at(q.x(), q.y()) = 1;
                        stack.push_back(q);
                    }
            }
            found.push_back(box);
        }
    return found;
}

QString text(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fputs("usage: brivane-picture-compare GOT.png WANT.png LAYOUT RATIO\n", stderr);
        return 2;
    }
    const QImage got =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage want =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const double ratio = QString::fromLocal8Bit(argv[4]).toDouble();
    QFile layout(QString::fromLocal8Bit(argv[3]));
    if (got.isNull() || want.isNull() || ratio <= 0 || !layout.open(QIODevice::ReadOnly)) {
        std::fputs("brivane-picture-compare: cannot read the pictures, the layout or the ratio\n",
                   stderr);
        return 2;
    }
    if (got.size() != want.size()) {
        std::printf("the pictures differ in size: %dx%d, not %dx%d\n", got.width(), got.height(),
                    want.width(), want.height());
        return 1;
    }

    // Control rectangles in the picture's pixels, outward to whole pixels.
    std::map<QString, QRect> controls;
    for (const QByteArray& line : layout.readAll().split('\n')) {
        const QStringList f = QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts);
        if (f.size() != 5)
            continue;
        const double l = f[1].toDouble() * ratio, t = f[2].toDouble() * ratio;
        const double r = (f[1].toDouble() + f[3].toDouble()) * ratio;
        const double b = (f[2].toDouble() + f[4].toDouble()) * ratio;
        controls[f[0]] = QRect(QPoint(int(std::floor(l)), int(std::floor(t))),
                               QPoint(int(std::ceil(r)) - 1, int(std::ceil(b)) - 1)) &
                         got.rect();
    }
    std::vector<QRect> texts;
    for (const auto& [name, rect] : controls)
        if (name.startsWith(u"PictHypo") || name.startsWith(u"PictDonc") ||
            name.startsWith(u"Label") || name.startsWith(u"PictLogo"))
            texts.push_back(rect);
    if (!controls.count(QStringLiteral("Figure")) || texts.size() < 5) {
        std::fputs("brivane-picture-compare: the layout lacks the figure or the texts\n", stderr);
        return 2;
    }
    const QRect figure = controls[QStringLiteral("Figure")];

    bool ok = true;
    long inText = 0, inFigure = 0, elsewhere = 0;
    QPoint firstElsewhere(-1, -1);
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            if (!differs(got.pixel(x, y), want.pixel(x, y)))
                continue;
            const QPoint p(x, y);
            bool text = false;
            for (const QRect& r : texts)
                text = text || r.contains(p);
            if (text)
                ++inText;
            else if (figure.contains(p))
                ++inFigure;
            else if (elsewhere++ == 0)
                firstElsewhere = p;
        }
    if (elsewhere) {
        std::printf("%ld pixels differ outside the texts and the figure, the first at (%d, %d)\n",
                    elsewhere, firstElsewhere.x(), firstElsewhere.y());
        ok = false;
    }

    const int nameBox = int(std::ceil(24 * ratio));
    int names = 0;
    for (const QRect& island : islands(got, want, figure)) {
        ++names;
        if (island.width() > nameBox || island.height() > nameBox) {
            std::printf("the figure differs beyond a point's name: %s\n", qPrintable(text(island)));
            ok = false;
        }
    }

    if (names > 32) {
        std::printf("%d islands of differing pixels in the figure, more than its names make\n",
                    names);
        ok = false;
    }

    const int rows = int(std::ceil(ratio)), columns = int(std::ceil(2 * ratio));
    for (const QRect& area : texts) {
        const std::vector<Band> a = lines(got, area), b = lines(want, area);
        if (a.size() != b.size()) {
            std::printf("%d lines of text in %s, not %d\n", int(a.size()), qPrintable(text(area)),
                        int(b.size()));
            ok = false;
            continue;
        }
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i].top - b[i].top) > rows ||
                std::abs(a[i].bottom - b[i].bottom) > rows ||
                std::abs(a[i].left - b[i].left) > columns ||
                std::abs(a[i].right - b[i].right) > columns) {
                std::printf(
                    "line %d of %s stands at %s, not %s\n", int(i + 1), qPrintable(text(area)),
                    qPrintable(
                        text(QRect(QPoint(a[i].left, a[i].top), QPoint(a[i].right, a[i].bottom)))),
                    qPrintable(
                        text(QRect(QPoint(b[i].left, b[i].top), QPoint(b[i].right, b[i].bottom)))));
                ok = false;
            }
    }
    const double all = double(got.width()) * got.height();
    std::printf("%ld pixels differ (%.2f %%): %ld in the texts, %ld in %d islands of the "
                "figure's names, %ld elsewhere\n",
                inText + inFigure + elsewhere, 100 * (inText + inFigure + elsewhere) / all, inText,
                inFigure, names, elsewhere);
    return ok ? 0 : 1;
}
