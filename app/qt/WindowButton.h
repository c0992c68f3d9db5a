// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Control.h"

#include <QAbstractButton>

class CommandButton;

// One of the three window buttons. Its caption is a single letter that the window's handlers
// read and set ("r", "1", "2", "0"); the button draws the window symbol that letter stands for.
class WindowButton final : public QAbstractButton, private ControlObserver
{
    Q_OBJECT
public:
    WindowButton(CommandButton& button, QWidget* parent);
    ~WindowButton() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void geometryChanged() override;
    void appearanceChanged() override;
    void focusRequested() override;

    CommandButton& m_button;
};
