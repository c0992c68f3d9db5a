// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Control.h"

#include <QPointer>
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

    // The widget this label names for assistive technology: the pane beside it, which then
    // takes the label's caption as its name.
    void setBuddy(QWidget* buddy) { m_buddy = buddy; }
    QWidget* buddy() const { return m_buddy; }
    // The label that names `widget`, among its siblings; null when none does.
    static LabelWidget* labelOf(const QWidget* widget);

    // A label that tells assistive technology of each new caption, read after the caption of
    // `lead`: the step number, heard as "Réponse 1" once a step is taken.
    void announceAfter(const Label& lead) { m_lead = &lead; }
    bool announces() const { return m_lead != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void geometryChanged() override;
    void appearanceChanged() override;

    Label& m_label;
    FaceLibrary& m_faces;
    QPointer<QWidget> m_buddy;
    const Label* m_lead = nullptr;
    QString m_name; // as last told to assistive technology
};
