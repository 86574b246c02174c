#include "wording/wording.h"

#include <gtest/gtest.h>

namespace zantle {
namespace {

TEST(WordingTest, CommonPhrases) {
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
  EXPECT_EQ(QString::fromUtf8("↑(1P)\nx"), shown.Text);
  EXPECT_TRUE(shown.WithCancel);
  EXPECT_EQ(Answer::Cancel, shown.Default);
  EXPECT_TRUE(shown.YesText.isEmpty());
}

}  // namespace
}  // namespace zantle
