// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stored figure under any sequence of what the pupil and the window can do to it: drags
// from and to any position, far outside the view too, all free points piled on one spot, sides
// crossed, views of any size and any part of them shown, and the key R. What the view does
// with a press, a move and a release is done here the same way, through the drag controller
// and the mapping, and every step is painted into a device that checks what reaches it:
// - no coordinate that reaches the painter is infinite or not a number;
// - a dragged point stays inside the part of the view the window shows;
// - R gives back the starting coordinates of every object, bit for bit.

#include "figure/FigureGeometry.h"
#include "figure/FigureReader.h"
#include "figure/FreePointDrag.h"
#include "figure/StoredDescription.h"
#include "figure/ViewMapping.h"
#include "figure/qt/FigurePainter.h"
#include "fuzz/FuzzInput.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace
{

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "figure fuzzer: %s\n", what);
        std::abort();
    }
}

bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool finite(const QRectF& r)
{
    return finite(r.topLeft()) && finite(r.bottomRight());
}

// A paint engine that draws nothing and aborts on the first coordinate that is not finite.
class CheckingEngine final : public QPaintEngine
{
public:
    CheckingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform) {
            const QTransform t = state.transform();
            require(std::isfinite(t.m11()) && std::isfinite(t.m22()) && std::isfinite(t.dx()) &&
                        std::isfinite(t.dy()),
                    "a transform that is not finite");
        }
    }
    Type type() const override { return QPaintEngine::User; }

    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            require(finite(rects[i]), "a rectangle that is not finite");
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            require(finite(lines[i].p1()) && finite(lines[i].p2()), "a line that is not finite");
    }
    void drawEllipse(const QRectF& r) override { require(finite(r), "an ellipse not finite"); }
    void drawPath(const QPainterPath& path) override
    {
        for (int i = 0; i < path.elementCount(); ++i)
            require(finite(QPointF(path.elementAt(i))), "a path that is not finite");
    }
    void drawPoints(const QPointF* points, int count) override
    {
        for (int i = 0; i < count; ++i)
            require(finite(points[i]), "a point that is not finite");
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        for (int i = 0; i < count; ++i)
            require(finite(points[i]), "a polygon that is not finite");
    }
    void drawTextItem(const QPointF& p, const QTextItem&) override
    {
        require(finite(p), "a name at a place that is not finite");
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override
    {
        require(finite(r), "a pixmap that is not finite");
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        require(finite(r), "an image that is not finite");
    }
};

class CheckingDevice final : public QPaintDevice
{
public:
    QSize size{900, 600};
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        case PdmWidthMM:
            return size.width() * 254 / 960;
        case PdmHeightMM:
            return size.height() * 254 / 960;
        default:
            return 0;
        }
    }

private:
    mutable CheckingEngine m_engine;
};

struct Figures {
    Figures()
    {
        ReadResult read = readFigure(storedFigureDescription());
        require(std::holds_alternative<Figure>(read), "the stored figure does not read");
        figure = std::get<Figure>(std::move(read));
        for (int i = 0; i < figure.objects.size(); ++i)
            if (figure.objects[i].isFree() && !figure.objects[i].style.hidden)
                freePoints.push_back(i);
    }
    Figure figure;
    std::vector<int> freePoints;
};

const Figures& stored()
{
    static const Figures figures;
    return figures;
}

// A view position: inside, near an edge, far outside, or any double at all.
QPointF position(FuzzInput& in, const QRectF& view)
{
    const std::uint8_t kind = in.byte();
    const double u = in.word() / 65535.0, v = in.word() / 65535.0;
    switch (kind % 6) {
    case 0:
    case 1:
        return QPointF(view.left() + u * view.width(), view.top() + v * view.height());
    case 2:
        return QPointF((u - 0.5) * 1e6, (v - 0.5) * 1e6);
    case 3:
        return QPointF((u - 0.5) * 1e300, (v - 0.5) * 1e300);
    case 4:
        return QPointF(in.raw(), in.raw()); // infinities and NaNs too
    default:
        return view.center() + QPointF((u - 0.5) * 4, (v - 0.5) * 4);
    }
}

struct View {
    QSizeF size{900, 600};
    QRectF shown{0, 0, 900, 600};
    ViewMapping mapping() const { return ViewMapping(stored().figure.frame, shown); }
    // As the view keeps a dragged point: its whole thick mark inside the part shown.
    QRectF bounds() const
    {
        const double margin = FigurePainter::metricsFor(shown.size()).thickMark;
        return shown.adjusted(margin, margin, -margin, -margin);
    }
    double grabRadius() const
    {
        return std::max(24.0, FigurePainter::metricsFor(shown.size()).thickMark + 16);
    }
};

void paint(FigurePainter& painter, const FigureGeometry& geometry, const View& view)
{
    static CheckingDevice device;
    device.size =
        QSize(int(std::min(view.size.width(), 1e6)), int(std::min(view.size.height(), 1e6)));
    QPainter p(&device);
    p.translate(view.shown.topLeft());
    painter.paint(p, view.shown.size(), geometry,
                  ViewMapping(stored().figure.frame, QRectF(QPointF(), view.shown.size())));
}

// One drag as the view does it: catch on press, follow each move, let go.
void drag(FigureGeometry& geometry, const View& view, QPointF from,
          const std::vector<QPointF>& path)
{
    const Figure& figure = stored().figure;
    const ViewMapping mapping = view.mapping();
    FreePointDrag controller;
    const int caught = FreePointDrag::pointAt(figure, geometry, mapping, from, view.grabRadius());
    if (caught < 0)
        return;
    controller.begin(caught, from, geometry, mapping);
    const QRectF bounds = view.bounds();
    for (QPointF to : path) {
        const QPointF before = geometry.position(caught);
        controller.moveTo(to, bounds, mapping, geometry);
        require(finite(geometry.position(caught)), "a dragged point that is not finite");
        if (!finite(to)) {
            // A pointer with no place moves nothing.
            require(geometry.position(caught) == before, "a pointer with no place moved the point");
            continue;
        }
        const QPointF p = mapping.toView(geometry.position(caught));
        const double slack = 1e-6 * std::max(1.0, std::max(std::abs(p.x()), std::abs(p.y())));
        require(bounds.isValid() ? bounds.adjusted(-slack, -slack, slack, slack).contains(p)
                                 : std::abs(p.x() - bounds.center().x()) <= slack &&
                                       std::abs(p.y() - bounds.center().y()) <= slack,
                "a dragged point left the view");
    }
    controller.end();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    stored();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Figures& figures = stored();
    const Figure& figure = figures.figure;
    FuzzInput in(data, size);
    FigureGeometry geometry(figure);
    FigurePainter painter(figure);
    const std::vector<QPointF> start = [&] {
        std::vector<QPointF> positions;
        for (int i = 0; i < geometry.size(); ++i)
            positions.push_back(geometry.position(i));
        return positions;
    }();
    View view;
    paint(painter, geometry, view);

    for (int events = 0; events < 32 && !in.done(); ++events) {
        switch (in.byte() % 6) {
        case 0: { // a drag from a point's own place
            const int point = figures.freePoints[in.byte() % figures.freePoints.size()];
            const QPointF from = view.mapping().toView(geometry.position(point));
            std::vector<QPointF> path;
            for (int steps = 1 + in.byte() % 4; steps > 0; --steps)
                path.push_back(position(in, view.shown));
            drag(geometry, view, from, path);
            break;
        }
        case 1: { // a press anywhere
            const QPointF from = position(in, view.shown);
            drag(geometry, view, from, {position(in, view.shown)});
            break;
        }
        case 2: { // every free point onto one spot
            const QPointF spot = position(in, view.shown);
            for (int point : figures.freePoints)
                drag(geometry, view, view.mapping().toView(geometry.position(point)), {spot});
            break;
        }
        case 3: { // two points swapped: the sides cross
            const int a = figures.freePoints[in.byte() % figures.freePoints.size()];
            const int b = figures.freePoints[in.byte() % figures.freePoints.size()];
            const QPointF pa = view.mapping().toView(geometry.position(a));
            const QPointF pb = view.mapping().toView(geometry.position(b));
            drag(geometry, view, pa, {pb + QPointF(1, 1)});
            drag(geometry, view, pb, {pa});
            break;
        }
        case 4: { // the window lays the view out again, and shows some part of it
            const double w = in.word() % 2 ? in.word() / 16.0 : in.word() * 8.0;
            const double h = in.word() % 2 ? in.word() / 16.0 : in.word() * 8.0;
            view.size = QSizeF(w, h);
            const double x = (in.byte() / 255.0) * w, y = (in.byte() / 255.0) * h;
            view.shown = QRectF(QPointF(x, y), QSizeF(w - x, h - y) * (in.byte() / 255.0));
            if (view.shown.isEmpty())
                view.shown = QRectF(QPointF(), view.size);
            break;
        }
        default: // the key R
            geometry.runMemorisedPosition(*figure.memorisedPosition);
            for (int i = 0; i < geometry.size(); ++i) {
                const QPointF now = geometry.position(i);
                require(std::memcmp(&start[size_t(i)], &now, sizeof now) == 0,
                        "R did not give back the starting coordinates");
            }
            break;
        }
        paint(painter, geometry, view);
    }
    return 0;
}
