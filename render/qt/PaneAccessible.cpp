// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/PaneAccessible.h"

#include "render/qt/PaneWidget.h"

#include <QAccessibleWidget>

namespace
{

class PaneAccessible final : public QAccessibleWidget
{
public:
    explicit PaneAccessible(PaneWidget* pane) : QAccessibleWidget(pane) {}

    // Asked each time: the window makes a pane a button after the pane is made.
    QAccessible::Role role() const override
    {
        return static_cast<PaneWidget*>(widget())->isClickable() ? QAccessible::Button
                                                                 : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        auto* pane = static_cast<PaneWidget*>(widget());
        if (t == QAccessible::Value && !pane->isClickable())
            return pane->plainText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        auto* pane = static_cast<PaneWidget*>(widget());
        return pane->isClickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        auto* pane = static_cast<PaneWidget*>(widget());
        if (action == pressAction() && pane->isClickable() && pane->isVisible())
            emit pane->clicked();
    }
};

} // namespace

QAccessibleInterface* paneAccessibleFactory(const QString& className, QObject* object)
{
    if (className == u"PaneWidget" && object && object->isWidgetType())
        return new PaneAccessible(static_cast<PaneWidget*>(object));
    return nullptr;
}
