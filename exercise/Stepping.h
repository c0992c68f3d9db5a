// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// The question/answer counter: -k shows question k, +k the answer to question k, k = 1..7.
inline constexpr std::int16_t kLastQuestion = 7;

enum class StepDirection : std::int16_t { Forward = 0, Back = 1 };

// Where a step button leads from `etape`; the same value where it leads nowhere (forward on the
// last answer, back on the first question).
std::int16_t stepFrom(std::int16_t etape, StepDirection direction);

// The caption of the observation label for a state: "Question" or "Réponse".
QString stepCaption(std::int16_t etape);

// The forward button's tooltip for a state.
QString forwardToolTip(std::int16_t etape);

// The step number as the window shows it beside the label: " 3 ".
QString stepNumberText(std::int16_t etape);
