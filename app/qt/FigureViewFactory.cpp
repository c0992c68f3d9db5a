#include "app/qt/FigureViewFactory.h"

#include <QWidget>

QWidget* createFigureView(QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, QColor(255, 251, 240));
    view->setPalette(palette);
    return view;
}
