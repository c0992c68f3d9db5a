// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/qt/FigureAccessible.h"

#include "figure/qt/FigureView.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace
{

// The point selected and where it is, as a notice that the view shows again each time it
// changes: screen readers read a notice that shows, while a description that changes reaches
// some of them garbled.
class SelectionNotice final : public QAccessibleInterface
{
public:
    // The figure's interface is both the parent and the source of window and rectangle, so it has
    // to outlive the notice.
    SelectionNotice(FigureView* view, QAccessibleInterface* figure) : m_view(view), m_figure(figure)
    {
    }

    // The QPointer turns null when the view is destroyed, and the notice then reports itself
    // invalid.
    bool isValid() const override { return !m_view.isNull(); }
    // No QObject stands behind the notice; it is reached through its registered id or as the
    // figure's child.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_figure->window(); }
    QAccessibleInterface* parent() const override { return m_figure; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_view ? m_view->selectionInWords() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_figure->rect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // The null test comes first, as the other two read the view. The notice shows only while a
        // point is selected in a visible view.
        s.invisible = !m_view || m_view->selectedPoint().isEmpty() || !m_view->isVisible();
        return s;
    }

private:
    QPointer<FigureView> m_view;
    QAccessibleInterface* m_figure;
};

class FigureAccessible final : public QAccessibleWidget
{
public:
    explicit FigureAccessible(FigureView* view)
        : QAccessibleWidget(view, QAccessible::Graphic), m_notice(new SelectionNotice(view, this))
    {
        // Registering gives the notice an id of its own and hands it to Qt's accessibility cache.
        m_noticeId = QAccessible::registerAccessibleInterface(m_notice);
    }
    // Removing the id also deletes the notice, so m_notice must not be deleted separately.
    ~FigureAccessible() override { QAccessible::deleteAccessibleInterface(m_noticeId); }

    // The tooltip stays the tooltip; the description is what the figure shows.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<FigureView*>(widget())->description();
        return QAccessibleWidget::text(t);
    }

    // The count, child() and indexOfChild() have to agree: one child, at index 0.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? m_notice : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child == m_notice ? 0 : -1;
    }
    // The notice has the figure's own rectangle, so finding it by position would hide the figure
    // behind it.
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    SelectionNotice* m_notice;
    QAccessible::Id m_noticeId = 0;
};

} // namespace

// The class name is checked before the cast, which relies on it. Null leaves other objects to
// other factories.
QAccessibleInterface* figureAccessibleFactory(const QString& className, QObject* object)
{
    if (className == u"FigureView" && object && object->isWidgetType())
        return new FigureAccessible(static_cast<FigureView*>(object));
    return nullptr;
}
