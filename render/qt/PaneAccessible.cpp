// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/PaneAccessible.h"

#include "render/qt/LabelWidget.h"
#include "render/qt/PaneTextAccessible.h"
#include "render/qt/PaneWidget.h"

#include <QAccessibleWidget>

namespace
{

class PaneAccessible final : public QAccessibleWidget, public PaneTextAccessible
{
public:
    explicit PaneAccessible(PaneWidget* pane) : QAccessibleWidget(pane), PaneTextAccessible(pane) {}

    // Asked each time: the window makes a pane a button after the pane is made. A text pane
    // reads as a text that can't be changed, like a read-only text edit.
    QAccessible::Role role() const override
    {
        return pane()->isClickable() ? QAccessible::Button : QAccessible::EditableText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!pane()->isClickable()) {
            s.readOnly = true;
            s.multiLine = true;
            s.selectableText = true;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface && !pane()->isClickable())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    using PaneTextAccessible::text; // the text by offsets, besides the name and the rest

    // A pane with a label beside it is named by the label's caption as it stands.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && !pane()->isClickable())
            return pane()->plainText();
        if (t == QAccessible::Name) {
            if (const LabelWidget* label = LabelWidget::labelOf(pane()))
                return label->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }

    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label) {
            if (LabelWidget* label = LabelWidget::labelOf(pane())) {
                if (QAccessibleInterface* by = QAccessible::queryAccessibleInterface(label))
                    found.append({by, QAccessible::Label});
            }
        }
        return found;
    }

    QStringList actionNames() const override
    {
        return pane()->isClickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && pane()->isClickable() && pane()->isVisible())
            emit pane()->clicked();
    }

private:
    PaneWidget* pane() const { return static_cast<PaneWidget*>(widget()); }
};

} // namespace

QAccessibleInterface* paneAccessibleFactory(const QString& className, QObject* object)
{
    if (className == u"PaneWidget" && object && object->isWidgetType())
        return new PaneAccessible(static_cast<PaneWidget*>(object));
    return nullptr;
}
