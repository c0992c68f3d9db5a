// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: the embedded faces behind a recorder, the base of their test
// classes, a window system that does what it is told and writes it down (support/), and a way
// to see the whole window at once.

#include "app/Form1.h"
#include "render/TextMetrics.h"
#include "render/qt/FaceLibrary.h"
#include "support/FakeWindowSystem.h"

#include <QStringList>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Measures with the program's own faces and remembers every font it was asked to measure in.
class RecordingMetrics final : public TextMetrics
{
public:
    float lineWidth(const FontSpec& font, QStringView line) override
    {
        asked.push_back(font);
        return faces.lineWidth(font, line);
    }
    float lineHeight(const FontSpec& font) override
    {
        asked.push_back(font);
        return faces.lineHeight(font);
    }

    // The sizes asked for in one face, each once, in the order first asked.
    std::vector<float> sizesIn(const QString& face) const
    {
        std::vector<float> sizes;
        for (const FontSpec& f : asked) {
            if (f.face == face && (sizes.empty() || sizes.back() != f.size))
                sizes.push_back(f.size);
        }
        return sizes;
    }

    FaceLibrary faces;
    std::vector<FontSpec> asked;
};

// The base of the window's headless tests: the program's own faces, behind a recorder, made
// once for all the test functions of a class.
class FormTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<RecordingMetrics> m_metrics;

private slots:
    void initTestCase()
    {
        m_metrics = std::make_unique<RecordingMetrics>();
        // Without the embedded faces every text would measure 0 and the numbers mean nothing.
        QVERIFY(m_metrics->faces.isComplete());
    }
};

// Counts what happens to one control: notifications, focus requests, and, for a pane, how often
// its image was cleared.
class ControlProbe final : public ControlObserver
{
public:
    explicit ControlProbe(Control& control)
        : m_control(control), m_pane(dynamic_cast<const PictureBox*>(&control))
    {
        control.setObserver(this);
    }
    ~ControlProbe() override { m_control.setObserver(nullptr); }
    ControlProbe(const ControlProbe&) = delete;
    ControlProbe& operator=(const ControlProbe&) = delete;

    void geometryChanged() override
    {
        ++geometry;
        changed();
    }
    void appearanceChanged() override
    {
        ++appearance;
        changed();
    }
    void imageChanged() override
    {
        ++image;
        // A clear leaves the image holding that one operation.
        if (m_pane && m_pane->image().ops().size() == 1 &&
            m_pane->image().ops().front().kind == DrawOp::Kind::Clear)
            ++clears;
        changed();
    }
    void focusRequested() override
    {
        ++focus;
        changed();
    }
    int total() const { return geometry + appearance + image + focus; }
    const Control& control() const { return m_control; }

    int geometry = 0;
    int appearance = 0;
    int image = 0;
    int clears = 0;
    int focus = 0;
    // Called after every notification, with the count already up.
    std::function<void()> onChange;

private:
    void changed()
    {
        if (onChange)
            onChange();
    }

    Control& m_control;
    const PictureBox* m_pane = nullptr;
};

// A probe on every control of the window.
class FormProbes
{
public:
    explicit FormProbes(Form1& form)
    {
        for (Control* c : form.controls())
            m_probes.push_back(std::make_unique<ControlProbe>(*c));
    }

    ControlProbe& of(const Control& control)
    {
        for (const auto& p : m_probes) {
            if (&p->control() == &control)
                return *p;
        }
        qFatal("no probe on %s", qPrintable(control.name()));
    }
    int total() const
    {
        int n = 0;
        for (const auto& p : m_probes)
            n += p->total();
        return n;
    }

private:
    std::vector<std::unique_ptr<ControlProbe>> m_probes;
};

Q_DECLARE_METATYPE(ScreenSize)
Q_DECLARE_METATYPE(TwipRect)
Q_DECLARE_METATYPE(FrameMargins)

// Lets QCOMPARE show a font that differs.
inline char* toString(const FontSpec& f)
{
    return QTest::toString(QStringLiteral("'%1' %2pt").arg(f.face).arg(f.size));
}

inline const QString kComicSans = QStringLiteral("Comic Sans MS");
inline const QString kArial = QStringLiteral("Arial");

// Screens in twips, 15 to the pixel.
inline constexpr ScreenSize kScreen4by3{24000, 18000};  // 1600 x 1200
inline constexpr ScreenSize kScreen16by9{28800, 16200}; // 1920 x 1080
inline constexpr ScreenSize kScreen5by4{19200, 15360};  // 1280 x 1024
inline constexpr ScreenSize kScreenWide{38400, 16200};  // 2560 x 1080
inline constexpr ScreenSize kScreen1024{15360, 11520};  // 1024 x 768

// Puts the window at the given place and size (and frame) without running a pass, as start-up
// leaves it: loading finished, question 1 shown. The next size change runs the layout.
inline void placeWindow(Form1& form, TwipRect outer, FrameMargins frame = {})
{
    form.ChargementFini = 0;
    Window& w = form.window();
    w.setLeft(outer.left);
    w.setTop(outer.top);
    w.setWidth(outer.width);
    w.setHeight(outer.height);
    w.systemGeometryChanged(outer, frame);
    form.ChargementFini = 1;
    form.Etape = -1;
}

inline QString rectText(float l, float t, float w, float h)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(l).arg(t).arg(w).arg(h);
}

// Every text a pane's image printed, run together in the order printed.
inline QString printedText(const DisplayList& image)
{
    QString out;
    for (const DrawOp& op : image.ops()) {
        if (op.kind == DrawOp::Kind::Text)
            out += op.text;
    }
    return out;
}

inline QString describeOps(const DisplayList& image)
{
    QStringList out;
    for (const DrawOp& op : image.ops()) {
        QStringList fields{QString::number(int(op.kind))};
        for (float v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end, op.font.size})
            fields << QString::number(v);
        fields << op.text << op.font.face << QString::number(op.colour, 16)
               << QString::number(op.widthPx);
        out << fields.join(u' ');
    }
    return out.join(u'|');
}

// Everything a user could see of the window: its frame and state, and every control's place,
// size, visibility, tooltip, caption and font; with `images`, what each pane holds as well.
inline QStringList describe(const Form1& form, bool images = true)
{
    QStringList out;
    const Window& w = form.window();
    out << QStringLiteral("window %1 state %2")
               .arg(rectText(w.Left(), w.Top(), w.Width(), w.Height()))
               .arg(w.WindowState());
    auto control = [&out](const Control& c, const QString& extra) {
        out << QStringLiteral("%1 %2 %3 tip '%4' %5")
                   .arg(c.name(), rectText(c.Left(), c.Top(), c.Width(), c.Height()))
                   .arg(c.Visible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                   .arg(c.ToolTipText(), extra);
    };
    auto pane = [&](const PictureBox& p) {
        QString extra = QStringLiteral("font %1 %2pt border %3 cursor %4,%5")
                            .arg(p.font().face)
                            .arg(p.FontSize())
                            .arg(p.BorderStyle())
                            .arg(p.CurrentX())
                            .arg(p.CurrentY());
        if (images)
            extra += QStringLiteral(" image ") + describeOps(p.image());
        control(p, extra);
    };
    auto button = [&](const CommandButton& b) {
        control(b, QStringLiteral("'%1' %2pt").arg(b.Caption()).arg(b.FontSize()));
    };
    auto label = [&](const Label& l) {
        control(l, QStringLiteral("'%1' %2pt").arg(l.Caption()).arg(l.FontSize()));
    };
    for (const Control* c : std::as_const(form).controls()) {
        if (const auto* p = dynamic_cast<const PictureBox*>(c))
            pane(*p);
        else if (const auto* b = dynamic_cast<const CommandButton*>(c))
            button(*b);
        else if (const auto* l = dynamic_cast<const Label*>(c))
            label(*l);
        else
            control(*c, QString());
    }
    return out;
}

// Lengths in twips agree to well under a pixel's worth of rounding.
#define COMPARE_TWIPS(actual, expected)                                                            \
    do {                                                                                           \
        const double a_ = (actual);                                                                \
        const double e_ = (expected);                                                              \
        QVERIFY2(std::abs(a_ - e_) < 0.01, qPrintable(QStringLiteral("%1 is %2, expected %3 (%4)") \
                                                          .arg(QStringLiteral(#actual))            \
                                                          .arg(a_, 0, 'f', 4)                      \
                                                          .arg(e_, 0, 'f', 4)                      \
                                                          .arg(QStringLiteral(#expected))));       \
    } while (false)
