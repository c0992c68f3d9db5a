// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/FigureAccessible.h"

#include "figure/FigureView.h"

#include <QAccessibleWidget>

namespace
{

class FigureAccessible final : public QAccessibleWidget
{
public:
    explicit FigureAccessible(FigureView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    // The tooltip stays the tooltip; the description is what the figure shows.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<FigureView*>(widget())->description();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QAccessibleInterface* figureAccessibleFactory(const QString& className, QObject* object)
{
    if (className == u"FigureView" && object && object->isWidgetType())
        return new FigureAccessible(static_cast<FigureView*>(object));
    return nullptr;
}
