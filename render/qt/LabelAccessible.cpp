// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/LabelAccessible.h"

#include "render/qt/LabelWidget.h"

#include <QAccessibleWidget>

namespace
{

// Answers accessibility queries from the label's current state: the factory wraps a LabelWidget,
// and role and relations are read from that widget at each call, so nothing is cached here.
class LabelAccessible final : public QAccessibleWidget
{
public:
    explicit LabelAccessible(LabelWidget* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override
    {
        return label()->announces() ? QAccessible::Notification : QAccessible::StaticText;
    }

    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        // `match` is a set of flags, so a query for other relations skips the buddy lookup.
        if ((match & QAccessible::Labelled) && label()->buddy()) {
            if (QAccessibleInterface* buddy =
                    QAccessible::queryAccessibleInterface(label()->buddy()))
                found.append({buddy, QAccessible::Labelled});
        }
        return found;
    }

private:
    // The cast holds because the constructor accepts nothing but a LabelWidget.
    LabelWidget* label() const { return static_cast<LabelWidget*>(widget()); }
};

} // namespace

QAccessibleInterface* labelAccessibleFactory(const QString& className, QObject* object)
{
    // The name is tested first because the cast is unchecked; null leaves the object to other
    // factories.
    if (className == u"LabelWidget" && object && object->isWidgetType())
        return new LabelAccessible(static_cast<LabelWidget*>(object));
    return nullptr;
}
