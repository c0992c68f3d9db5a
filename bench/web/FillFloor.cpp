// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of a drag step in the page: a bare window that fills the whole of itself again on
// each motion of the pointer, the least a page that redraws everything can do.

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace
{

class FillOnMotion final : public QWidget
{
public:
    FillOnMotion()
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override
    {
        m_light = !m_light;
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), m_light ? QColor(255, 251, 240) : QColor(255, 255, 128));
    }

private:
    bool m_light = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FillOnMotion window;
    window.show();
    return QApplication::exec();
}
