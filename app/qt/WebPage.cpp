// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/WebPage.h"

#include "app/qt/MainWindow.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>

#include <emscripten.h>

#ifndef Q_OS_WASM
#error "app/qt/WebPage.cpp is the web page's own"
#endif

namespace
{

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
// pressed here, the layer describes the window from the start.
EM_JS(void, pressAccessibilityButtons, (), {
    for (const button of document.querySelectorAll('button.hidden-visually-read-by-screen-reader'))
        button.click();
});

// The page's own (packaging/web/index.html.in) says that the exercise has ended.
EM_JS(void, sayEnded, (), {
    if (typeof globalThis.brivaneEnded === 'function')
        globalThis.brivaneEnded();
});

} // namespace

WebPage::WebPage(MainWindow& window) : QObject(&window), m_window(window)
{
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
}

bool WebPage::eventFilter(QObject* watched, QEvent* event)
{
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
