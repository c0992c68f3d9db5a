// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The floor for the time from a pointer motion to new pixels: a bare Qt window, of the size
// Brivane takes, that fills itself with another colour on each motion.

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace
{

class BareFill final : public QWidget
{
public:
    BareFill()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setWindowTitle(QStringLiteral("Bare fill"));
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override
    {
        m_dark = !m_dark;
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), m_dark ? QColor(250, 240, 220) : QColor(255, 251, 240));
    }

private:
    bool m_dark = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareFill window;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.setGeometry(screen.x(), screen.y(), screen.width(), screen.height() - 1);
    window.show();
    return QApplication::exec();
}
