// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/PageSteps.h"

#include "app/qt/MainWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <emscripten.h>
#include <emscripten/bind.h>

#ifndef Q_OS_WASM
#error "app/qt/PageSteps.cpp is the web page's own"
#endif

namespace
{

PageSteps* s_pageSteps = nullptr;

// The page's own control, pressed: from its script, through the module.
void pressPageStep(int index)
{
    if (s_pageSteps)
        s_pageSteps->step(index);
}

// clang-format off

// packaging/web/index.html.in draws the controls; what they say and where is the program's.
EM_JS(void, showPageSteps, (const char* mode, int top, bool back, bool forward,
                            const char* backName, const char* forwardName, const char* step), {
    globalThis.brivaneStep = index => Module.brivanePageStep(index);
    if (typeof globalThis.brivaneSteps === 'function')
        globalThis.brivaneSteps({ mode: UTF8ToString(mode), top, back, forward,
            backName: UTF8ToString(backName), forwardName: UTF8ToString(forwardName),
            step: UTF8ToString(step) });
});

// clang-format on

} // namespace

EMSCRIPTEN_BINDINGS(brivane_page_steps)
{
    emscripten::function("brivanePageStep", &pressPageStep);
}

PageSteps::PageSteps(MainWindow& window) : QObject(&window), m_window(window)
{
    s_pageSteps = this;
    m_window.installEventFilter(this);
    // What they show: the step buttons' visibility, the label's caption and the step number.
    for (const char* name : {"Picture1(0)", "Picture1(1)", "Label2", "LabelNuméro"}) {
        if (QWidget* widget = child(name))
            widget->installEventFilter(this);
    }
    // After the window's own: the page's new size is laid out already.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::geometryChanged, this, &PageSteps::followSoon);
}

PageSteps::~PageSteps()
{
    s_pageSteps = nullptr;
}

QWidget* PageSteps::child(const char* name) const
{
    return m_window.findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

void PageSteps::step(int index)
{
    m_window.form().Picture1_Click(static_cast<std::int16_t>(index));
}

bool PageSteps::eventFilter(QObject* watched, QEvent* event)
{
    // The window paints whenever any part of it does: its controls' own paints say more.
    if (watched == &m_window && event->type() == QEvent::Paint)
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::WindowStateChange:
        followSoon();
        break;
    default:
        break;
    }
    return false;
}

// A step or a new page changes several things at once: the page is told once they are done.
void PageSteps::followSoon()
{
    if (m_due)
        return;
    m_due = true;
    QTimer::singleShot(0, this, &PageSteps::follow);
}

void PageSteps::follow()
{
    m_due = false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int pageWidth = screen ? screen->geometry().width() : 0;
    const int pageHeight = screen ? screen->geometry().height() : 0;
    const QRect window = m_window.frameGeometry();
    const int top = window.bottom() + 1;
    const bool room = m_window.isVisible() && pageHeight - top >= kLeastRoom;
    const char* mode = !room ? "none" : pageWidth < kNarrowest ? "narrow" : "steps";

    QWidget* back = child("Picture1(1)");
    QWidget* forward = child("Picture1(0)");
    const Form1& form = m_window.form();
    QString said = form.Label2.Caption();
    if (form.LabelNuméro.Visible())
        said += u' ' + form.LabelNuméro.Caption().trimmed();
    showPageSteps(
        mode, top, back && back->isVisibleTo(&m_window), forward && forward->isVisibleTo(&m_window),
        back ? back->accessibleName().toUtf8().constData() : "",
        forward ? forward->accessibleName().toUtf8().constData() : "", said.toUtf8().constData());
}
