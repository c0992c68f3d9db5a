#pragma once

#include <QString>
#include <array>

// What the construction pane says was built: two sentences, a carriage return between them.
const QString& constructionText();

// What the observation pane says, in the three parts it is drawn in; the first ends in mid
// sentence and the third begins with a carriage return.
const std::array<QString, 3>& observationTexts();
