// The one place where what the model says becomes the text the user reads.
#pragma once

#include <QString>
#include <array>

#include "core/shell.h"
#include "core/words.h"

namespace zantle {

// `words` as the window shows it. Each %1, %2, ... of the phrase takes its argument,
// worded in turn, in one pass: a "%1" inside an argument (a file name, say) stays
// as it is.
QString Word(const Words& words);

// A question box as the user reads it.
struct WordedQuestion {
  QString Title;
  QString Text;
  bool WithCancel = false;
  Answer Default = Answer::Yes;
  QString YesText = {};  // empty: the standard caption
  QString NoText = {};
};
WordedQuestion Word(const Question& question);

// The question that picks a direction, as the user reads it.
struct WordedDirectionQuestion {
  QString Title;
  QString Text;
  std::array<QString, 4> Choices;
  std::array<QString, 4> Slots;
  std::array<std::array<Picture, 4>, 4> Results{};
  int Preselected = 0;
  QString YesText;
};
WordedDirectionQuestion Word(const DirectionQuestion& question);

}  // namespace zantle
