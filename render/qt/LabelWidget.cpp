// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/LabelWidget.h"

#include "render/Label.h"
#include "render/qt/ControlGeometry.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/QtColour.h"

#include <QAccessible>
#include <QPainter>

LabelWidget::LabelWidget(Label& label, FaceLibrary& faces, QWidget* parent)
    : QWidget(parent), m_label(label), m_faces(faces)
{
    setObjectName(label.name());
    m_label.setObserver(this);
    geometryChanged();
    appearanceChanged();
}

LabelWidget::~LabelWidget()
{
    m_label.setObserver(nullptr);
}

void LabelWidget::geometryChanged()
{
    followGeometry(*this, m_label);
}

void LabelWidget::appearanceChanged()
{
    followAppearance(*this, m_label);
    const QString caption = m_label.Caption().trimmed();
    //: The step notice a screen reader reads out: the caption of the label it follows, then
    //: the step number ("Réponse 1").
    const QString name = m_lead && !caption.isEmpty()
                             ? tr("%1 %2").arg(m_lead->Caption().trimmed(), caption)
                             : caption;
    if (name != m_name) {
        m_name = name;
        setAccessibleName(name);
        if (m_buddy) {
            QAccessibleEvent renamed(m_buddy.data(), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
        // Shown again in the eyes of assistive technology, which then reads it out; the first
        // time the label really is shown, and Qt says so itself.
        if (m_lead && isVisible()) {
            QAccessibleEvent shown(this, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    }
    update();
}

LabelWidget* LabelWidget::labelOf(const QWidget* widget)
{
    if (!widget || !widget->parentWidget())
        return nullptr;
    const auto labels =
        widget->parentWidget()->findChildren<LabelWidget*>(Qt::FindDirectChildrenOnly);
    for (LabelWidget* label : labels) {
        if (label->buddy() == widget)
            return label;
    }
    return nullptr;
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_label.BackColor()));
    painter.setRenderHint(QPainter::Antialiasing);
    m_faces.drawLine(painter, m_label.font(), QPointF(0, 0), m_label.Caption(),
                     toQColor(m_label.ForeColor()));
}
