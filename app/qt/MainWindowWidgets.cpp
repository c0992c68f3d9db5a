// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow's widgets: one for each control of Form1, in its tab order, and the keys of a
// presenter's remote.
#include "app/qt/MainWindow.h"

#include "app/qt/FigureViewFactory.h"
#include "app/qt/WindowButton.h"
#include "render/qt/ControlFollower.h"
#include "render/qt/LabelWidget.h"
#include "render/qt/PaneWidget.h"

#include <QShortcut>

#include <algorithm>
#include <utility>
#include <vector>

void MainWindow::buildWidgets()
{
    Form1& f = *m_form;
    // The widgets that take the keyboard, with their controls' places in the tab order.
    std::vector<std::pair<int, QWidget*>> tabStops;
    auto tabStop = [&tabStops](QWidget* widget, const Control& control) {
        tabStops.emplace_back(control.TabIndex(), widget);
    };

    //: What a screen reader calls the forward step button (to the answer, or the next question).
    const QString forward = tr("Suivant");
    //: What a screen reader calls the back step button.
    const QString back = tr("Précédent");
    // In creation order, so that later controls lie above earlier ones.
    for (int i : {1, 0}) {
        auto* step = new PaneWidget(f.Picture1(i), m_faces, this);
        step->setFocusPolicy(Qt::TabFocus);
        step->setClickable(true);
        step->setAccessibleName(i == 0 ? forward : back);
        connect(step, &PaneWidget::clicked, this,
                [this, i] { m_form->Picture1_Click(static_cast<std::int16_t>(i)); });
        tabStop(step, f.Picture1(i));
    }
    auto* donc = new PaneWidget(f.PictDonc, m_faces, this);
    //: What a screen reader calls the observation pane; the label's caption beside it takes over.
    donc->setAccessibleName(tr("Observations"));
    donc->setFocusPolicy(Qt::TabFocus);
    tabStop(donc, f.PictDonc);
    auto* logo = new PaneWidget(f.PictLogo, m_faces, this);
    //: What a screen reader calls the pane with the logo in the lower right corner.
    logo->setAccessibleName(tr("Logo"));
    logo->setFocusPolicy(Qt::ClickFocus);

    struct ButtonSlot {
        CommandButton& model;
        void (Form1::*handler)();
    };
    for (const ButtonSlot& b : {ButtonSlot{f.CommandFin, &Form1::CommandFin_Click},
                                ButtonSlot{f.CommandAgrandir, &Form1::CommandAgrandir_Click},
                                ButtonSlot{f.CommandRéduire, &Form1::CommandRéduire_Click}}) {
        auto* button = new WindowButton(b.model, this);
        tabStop(button, b.model);
        connect(button, &QAbstractButton::clicked, this,
                [this, handler = b.handler] { (m_form.get()->*handler)(); });
    }

    auto* hypo = new PaneWidget(f.PictHypo, m_faces, this);
    //: What a screen reader calls the construction pane; the label's caption beside it takes
    //: over.
    hypo->setAccessibleName(tr("Construction"));
    hypo->setFocusPolicy(Qt::TabFocus);
    tabStop(hypo, f.PictHypo);

    m_figureView = createFigureView(this, &m_bands);
    m_figureView->setObjectName(QStringLiteral("Figure"));
    m_figureFollower = std::make_unique<ControlFollower>(f.Figure, *m_figureView);
    tabStop(m_figureView, f.Figure);

    (new LabelWidget(f.Label2, m_faces, this))->setBuddy(donc);
    (new LabelWidget(f.Label1, m_faces, this))->setBuddy(hypo);
    (new LabelWidget(f.LabelNuméro, m_faces, this))->announceAfter(f.Label2);

    buildStepKeys();

    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
}

// A presenter's remote sends Page Down and Page Up: from anywhere in the window they do what a
// click on the forward or back step button does, through the same handler, also when that
// button is hidden.
void MainWindow::buildStepKeys()
{
    for (const auto& [key, index] : {std::pair{Qt::Key_PageDown, std::int16_t{0}},
                                     std::pair{Qt::Key_PageUp, std::int16_t{1}}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, index = index] { m_form->Picture1_Click(index); });
    }
}
