// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// What the construction pane says was built: two sentences, a carriage return between them.
const QString& constructionText();

// What the observation pane says, in the three parts it is drawn in; the first ends in mid
// sentence and the third begins with a carriage return.
const std::array<QString, 3>& observationTexts();
