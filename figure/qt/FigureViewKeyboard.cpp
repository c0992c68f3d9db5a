// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figure from the keyboard: the letter of a free point selects it, the arrows move it along
// the path of a drag, Escape lets it go, R puts the figure back; and what assistive technology
// is told of it.

#include "figure/FigureInWords.h"
#include "figure/KeyboardMove.h"
#include "figure/qt/FigureViewModel.h"
#include "render/qt/FocusMark.h"

#include <QAccessible>
#include <QKeyEvent>

#include <optional>

void FigureView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_keyboardFocus = focusCameByKeyboard(*event);
    update();
}

void FigureView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_keyboardFocus = false;
    update();
}

QString FigureView::selectedPoint() const
{
    return m_model && m_model->selected >= 0 ? m_model->figure.objects[m_model->selected].name
                                             : QString();
}

void FigureView::selectObject(int object)
{
    if (m_model->selected == object)
        return;
    m_model->selected = object;
    update();
    descriptionChanged();
}

QString FigureView::description() const
{
    if (!m_model)
        return m_error ? m_error->toString() : QString();
    return describeFigure(m_model->figure, m_model->geometry, m_model->selected);
}

quint64 FigureView::computations() const
{
    return m_model ? m_model->geometry.computations() : 0;
}

QString FigureView::selectionInWords() const
{
    if (!m_model || m_model->selected < 0)
        return {};
    return describeSelection(m_model->figure, m_model->geometry, m_model->selected);
}

void FigureView::descriptionChanged()
{
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    if (!QAccessible::isActive() || !m_model || m_model->selected < 0)
        return;
    // The notice of the point selected, shown again so that a screen reader reads it out.
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface* notice =
            figure && figure->childCount() > 0 ? figure->child(0) : nullptr) {
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

bool FigureView::handleKeyboardMove(const QKeyEvent& event)
{
    using Arrow = KeyboardMove::Arrow;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        if (m_model->selected < 0)
            return false;
        selectObject(-1);
        return true;
    }
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z &&
        (mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
        const int object =
            KeyboardMove::pointForLetter(m_model->figure, QChar(char16_t(event.key())));
        if (object < 0)
            return false;
        selectObject(object);
        return true;
    }
    Arrow arrow;
    switch (event.key()) {
    case Qt::Key_Left:
        arrow = Arrow::Left;
        break;
    case Qt::Key_Right:
        arrow = Arrow::Right;
        break;
    case Qt::Key_Up:
        arrow = Arrow::Up;
        break;
    case Qt::Key_Down:
        arrow = Arrow::Down;
        break;
    default:
        return false;
    }
    if (m_model->selected < 0 || m_model->touch.holds(m_model->selected) ||
        m_model->drag.object() == m_model->selected)
        return false;
    const auto precision = mods == Qt::ShiftModifier     ? KeyboardMove::Precision::Fine
                           : mods == Qt::ControlModifier ? KeyboardMove::Precision::Coarse
                           : mods == Qt::NoModifier      ? KeyboardMove::Precision::Normal
                                                         : std::optional<KeyboardMove::Precision>();
    if (!precision)
        return false;
    // The very path of a drag from the point to where the key sends it, clamped alike.
    const ViewMapping map = mapping();
    const QPointF from = m_model->geometry.position(m_model->selected);
    const QPointF at = map.toView(from);
    FreePointDrag drag;
    drag.begin(m_model->selected, at, m_model->geometry, map);
    drag.moveTo(map.toView(from + KeyboardMove::step(arrow, *precision)), dragBounds(), map,
                m_model->geometry);
    update();
    descriptionChanged();
    return true;
}

void FigureView::keyPressEvent(QKeyEvent* event)
{
    if (!m_keyboardFocus) {
        m_keyboardFocus = true;
        update();
    }
    // Qt gives the same key for r and R; Ctrl+R and the like are left to others.
    const Qt::KeyboardModifiers others =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (m_model && m_model->figure.memorisedPosition && others == Qt::NoModifier &&
        event->key() == int(m_model->figure.memorisedPosition->key.unicode())) {
        runMemorisedPosition();
        if (m_model->drag.isActive() == false)
            unsetCursor();
        event->accept();
        return;
    }
    if (m_model && handleKeyboardMove(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
