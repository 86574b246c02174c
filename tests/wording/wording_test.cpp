/*
 * Checks that Word turns Words into display text: empty and literal words, arrow-slot names and
 * their bitmask joins, line lists, a Question worded field by field, and every phrase of five
 * phrase books. The last check fills each phrase with nine values and makes sure no "%digit"
 * placeholder is left over.
 */
#include "wording/wording.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <vector>

#include "adapter/adapter_phrases.h"
#include "arrows/arrow_phrases.h"
#include "canvas/canvas_phrases.h"
#include "core/core_phrases.h"
#include "preview/preview_phrases.h"

namespace zantle {
namespace {

TEST(WordingTest, CommonPhrases) {
  // Each case pairs built words with the text Word must give. Slot(8) and Slots(0) give empty
  // text. Slots(0b10010001u) sets bits 0, 4 and 7 and expects them joined in that ascending order.
  const struct {
    Words words;
    const char* shown;
  } cases[] = {
      {Words(), ""},
      {Words(QStringLiteral("a%1b")), "a%1b"},
      {Words::Slot(0), "←(1P)"},
      {Words::Slot(7), "→(2P)"},
      {Words::Slot(8), ""},
      {Words::Slots(0b10010001u), "←(1P)・←(2P)・→(2P)"},
      {Words::Slots(0), ""},
      {Words::Lines({QStringLiteral("one"), Words(), QStringLiteral(""), Words::Slot(1)}),
       "one\n↓(1P)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QString::fromUtf8(c.shown), Word(c.words));
  }
}

TEST(WordingTest, QuestionsAreWordedFieldByField) {
  Question question;
  question.Title = QStringLiteral("t");
  question.Text = Words::Lines({Words::Slot(2), QStringLiteral("x")});
  question.WithCancel = true;
  question.Default = Answer::Cancel;
  const WordedQuestion shown = Word(question);
  EXPECT_EQ(QStringLiteral("t"), shown.Title);
  // Slot(2) reads "↑(1P)", and Lines joins its parts with "\n".
  EXPECT_EQ(QString::fromUtf8("↑(1P)\nx"), shown.Text);
  EXPECT_TRUE(shown.WithCancel);
  EXPECT_EQ(Answer::Cancel, shown.Default);
  // YesText is never set, so it must come out empty.
  EXPECT_TRUE(shown.YesText.isEmpty());
}

// Every phrase of a book, from its first to `last`, reads as some text, and a
// phrase given all the values it could take leaves no placeholder unfilled.
template <typename E>
void ExpectEveryPhraseWorded(E last) {
  // Nine values cover placeholders %1 to %9, so any placeholder still present after filling was
  // not reached by the values.
  const std::vector<Words> values(9, Words(QStringLiteral("v")));
  const QRegularExpression placeholder(QStringLiteral("%\\d"));
  // Ids run from 0 to `last`, so each phrase enum must be contiguous, with `last` as its final
  // member.
  for (int id = 0; id <= static_cast<int>(last); ++id) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Word(Words(static_cast<E>(id))).isEmpty());
    const QString filled = Word(Words(static_cast<E>(id), values));
    EXPECT_FALSE(filled.contains(placeholder)) << filled.toStdString();
  }
}

// Each argument is the last member of its phrase book.
TEST(WordingTest, EveryModelPhraseHasItsText) {
  ExpectEveryPhraseWorded(CorePhrase::TemplateNoPaint);
  ExpectEveryPhraseWorded(CanvasPhrase::ColourRainbow);
  ExpectEveryPhraseWorded(PreviewPhrase::PaletteNumberOutside);
  ExpectEveryPhraseWorded(AdapterPhrase::Cancelled);
  ExpectEveryPhraseWorded(ArrowPhrase::SetImported);
}

}  // namespace
}  // namespace zantle
