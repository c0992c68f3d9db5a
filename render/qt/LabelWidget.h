// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Control.h"

#include <QWidget>

class FaceLibrary;
class Label;

// Shows a label: its caption, in its own face and colour, on its back colour.
class LabelWidget final : public QWidget, private ControlObserver
{
    Q_OBJECT
public:
    LabelWidget(Label& label, FaceLibrary& faces, QWidget* parent);
    ~LabelWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void geometryChanged() override;
    void appearanceChanged() override;

    Label& m_label;
    FaceLibrary& m_faces;
};
