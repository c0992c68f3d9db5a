// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/LabelWidget.h"

#include "render/Label.h"
#include "render/qt/ControlGeometry.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/QtColour.h"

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
    setAccessibleName(m_label.Caption().trimmed());
    update();
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_label.BackColor()));
    painter.setRenderHint(QPainter::Antialiasing);
    m_faces.drawLine(painter, m_label.font(), QPointF(0, 0), m_label.Caption(),
                     toQColor(m_label.ForeColor()));
}
