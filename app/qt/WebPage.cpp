// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/WebPage.h"

#include "app/qt/MainWindow.h"
#include "app/qt/PageSteps.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QBuffer>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>

#include <emscripten.h>

#ifndef Q_OS_WASM
#error "app/qt/WebPage.cpp is the web page's own"
#endif

namespace
{

// The page's side, in JavaScript: clang-format would break it.
// clang-format off

// A click is a user's gesture, which full screen needs; a frame that does not allow it, or a
// browser without it, refuses, and the window stays maximized in the page.
EM_JS(void, enterFullScreen, (), {
    const page = document.documentElement;
    if (document.fullscreenEnabled && page.requestFullscreen && !document.fullscreenElement)
        page.requestFullscreen().catch(() => {});
});

EM_JS(void, leaveFullScreen, (), {
    if (document.fullscreenElement)
        document.exitFullscreen().catch(() => {});
});

EM_JS(void, setPageTitle, (const char* title), { document.title = UTF8ToString(title); });

EM_JS(void, setPageIcon, (const char* url), {
    let link = document.querySelector('link[rel="icon"]');
    if (!link) {
        link = document.createElement('link');
        link.rel = 'icon';
        document.head.appendChild(link);
    }
    link.type = 'image/png';
    link.href = UTF8ToString(url);
});

// Qt's page offers screen readers only a hidden button that turns its accessibility layer on;
// pressed here, the layer describes the window from the start. Once the window is painted:
// the layer's first description of every control would hold back the first picture.
EM_JS(void, pressAccessibilityButtons, (), {
    requestAnimationFrame(() => requestAnimationFrame(() => {
        // Qt's windows stand in its screen's shadow tree.
        const roots = [document];
        for (const element of document.querySelectorAll('*')) {
            if (element.shadowRoot)
                roots.push(element.shadowRoot);
        }
        for (const root of roots) {
            for (const button of root.querySelectorAll('button.hidden-visually-read-by-screen-reader'))
                button.click();
        }
    }));
});

// Qt's layer gives a screen reader the panes' texts in nothing it reads: a text pane is an
// <input type="text">, its text put in the element's innerHTML (QWasmAccessibility::
// setHtmlElementTextNameLE), which an input does not show, and its name in a "name" attribute,
// which names nothing. The page's own text, out of sight, follows the panes instead; the
// observations and the step are read out as they change.
EM_JS(void, makeReaderText, (), {
    const reader = document.createElement('div');
    reader.id = 'brivane-reader';
    reader.style.cssText = 'position:absolute;left:0;top:0;width:1px;height:1px;overflow:hidden;' +
        'clip-path:inset(50%);white-space:pre-wrap';
    reader.innerHTML = '<section id="brivane-construction"><h2></h2><p></p></section>' +
        '<section id="brivane-observations"><h2 aria-live="polite"></h2><p aria-live="polite"></p></section>';
    document.body.appendChild(reader);
});

EM_JS(void, setReaderText, (const char* which, const char* heading, const char* text), {
    const section = document.getElementById(UTF8ToString(which));
    if (!section)
        return;
    section.setAttribute('aria-label', UTF8ToString(heading));
    const newHeading = UTF8ToString(heading), newText = UTF8ToString(text);
    const [h, p] = [section.querySelector('h2'), section.querySelector('p')];
    if (h.textContent !== newHeading)
        h.textContent = newHeading;
    if (p.textContent !== newText)
        p.textContent = newText;
});

// The page's own (packaging/web/index.html.in) says that the exercise has ended.
EM_JS(void, sayEnded, (), {
    if (typeof globalThis.brivaneEnded === 'function')
        globalThis.brivaneEnded();
});

// clang-format on

} // namespace

WebPage::WebPage(MainWindow& window) : QObject(&window), m_window(window)
{
    // Qt's accessibility layer warns, once it is on, that the application object has no window
    // (it never has): on a page that goes to the console as an error.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.accessibility.warning=false"));
    // The page is the screen and draws no frame: Qt's own title bar would stand in the page.
    m_window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    Form1& form = m_window.form();
    form.takeThePageAsScreen();
    m_window.installEventFilter(this);
    showTitle();
    showIcon();

    // After the window's own handler: the click has maximized or restored the window already.
    if (auto* maximize = m_window.findChild<QAbstractButton*>(QStringLiteral("CommandAgrandir")))
        connect(maximize, &QAbstractButton::clicked, this, &WebPage::followMaximizeButton);
    // After the window's own: the page's new size is laid out already.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::geometryChanged, this,
                [this] { m_window.form().showTheWindowState(); });
    connect(&m_window, &MainWindow::programEnded, this, &WebPage::showEnded);

    new PageSteps(m_window); // below the window, on a page held upright

    makeReaderText();
    for (const char* name : {"PictHypo", "PictDonc"}) {
        if (QWidget* pane = m_window.findChild<QWidget*>(QLatin1String(name)))
            pane->installEventFilter(this);
    }
}

bool WebPage::eventFilter(QObject* watched, QEvent* event)
{
    // A pane paints what it was given to show: its text may have changed.
    if (watched != &m_window && event->type() == QEvent::Paint && !m_readerDue) {
        m_readerDue = true;
        QTimer::singleShot(0, this, &WebPage::followPanes);
    }
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
            showTitle();
            break;
        case QEvent::WindowIconChange:
            showIcon();
            break;
        case QEvent::WindowStateChange:
            m_window.form().showTheWindowState();
            break;
        case QEvent::Show:
            // Once Qt's platform window, and its hidden button, exist.
            QTimer::singleShot(0, this, &WebPage::turnOnAccessibility);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WebPage::showTitle()
{
    setPageTitle(m_window.windowTitle().toUtf8().constData());
}

void WebPage::showIcon()
{
    const QIcon icon = m_window.windowIcon();
    if (icon.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.pixmap(QSize(32, 32), 1.0).toImage().save(&buffer, "PNG");
    setPageIcon(("data:image/png;base64," + png.toBase64()).constData());
}

// Maximized in the page, the window asks for full screen too, a whiteboard's best use;
// restored, it leaves full screen. Either way the page's new size comes back as a new screen.
void WebPage::followMaximizeButton()
{
    if (m_window.form().window().WindowState() == kMaximized)
        enterFullScreen();
    else
        leaveFullScreen();
    m_window.form().showTheWindowState();
}

void WebPage::followPanes()
{
    m_readerDue = false;
    const Form1& form = m_window.form();
    const auto paneText = [this](const char* name) {
        QWidget* pane = m_window.findChild<QWidget*>(QLatin1String(name));
        QAccessibleInterface* a = pane ? QAccessible::queryAccessibleInterface(pane) : nullptr;
        QAccessibleTextInterface* text = a ? a->textInterface() : nullptr;
        return text ? text->text(0, text->characterCount()) : QString();
    };
    setReaderText("brivane-construction", form.Label1.Caption().toUtf8().constData(),
                  paneText("PictHypo").toUtf8().constData());
    QString observations = form.Label2.Caption();
    if (form.LabelNuméro.Visible())
        observations += u' ' + form.LabelNuméro.Caption();
    setReaderText("brivane-observations", observations.toUtf8().constData(),
                  paneText("PictDonc").toUtf8().constData());
}

void WebPage::turnOnAccessibility()
{
    pressAccessibilityButtons();
}

void WebPage::showEnded()
{
    leaveFullScreen();
    m_window.hide();
    sayEnded();
}
