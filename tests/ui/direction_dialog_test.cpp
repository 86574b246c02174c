// The direction question of "4方向を作成" as the user sees it: the preselected
// direction checked with its four results shown, another choice redrawing them,
// the write button the default, Esc cancelling.
#include "ui/direction_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/raster_images.h"

namespace zantle::testing {
namespace {

// A question whose results are told apart by one pixel: choice c, slot d.
DirectionQuestion MakeQuestion() {
  DirectionQuestion q;
  q.Title = QStringLiteral("4方向を作成");
  q.Text = QStringLiteral("向きを選んでください。");
  q.Choices = {QStringLiteral("← 左"), QStringLiteral("↓ 下"), QStringLiteral("↑ 上"),
               QStringLiteral("→ 右")};
  q.Slots = {QStringLiteral("←(2P)"), QStringLiteral("↓(2P)"), QStringLiteral("↑(2P)"),
             QStringLiteral("→(2P)")};
  for (int c = 0; c < 4; ++c) {
    for (int d = 0; d < 4; ++d) q.Results[c][d][PixelIndex(c, d)] = 5;
  }
  q.Preselected = 1;
  q.YesText = QStringLiteral("作成");
  return q;
}

// Pixel (2x, 2y) of the preview of slot d: the picture at twice its size.
bool PreviewShows(QDialog* dialog, int d, const Picture& picture) {
  const auto* label = dialog->findChild<QLabel*>(QStringLiteral("picResult%1").arg(d));
  if (label == nullptr) return false;
  const QImage shown = label->pixmap().toImage();
  const QImage want = PictureImage(picture);
  if (shown.size() != want.size() * 2) return false;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (shown.pixel(2 * x + 1, 2 * y + 1) != want.pixel(x, y)) return false;
    }
  }
  return true;
}

TEST(DirectionDialog, ShowsTheResultsOfTheChoiceAndAnswersIt) {
  const DirectionQuestion q = MakeQuestion();
  const struct {
    const char* what;
    int click;  // the radio button clicked first, -1: none
    Qt::Key key;
    std::optional<int> answer;
  } cases[] = {
      {"Enter takes the preselected", -1, Qt::Key_Return, 1},
      {"another choice", 3, Qt::Key_Return, 3},
      {"Esc cancels", 0, Qt::Key_Escape, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool seen = false;
    std::function<void()> answer = [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return QTimer::singleShot(10, answer);
      seen = true;
      EXPECT_EQ(dialog->windowTitle(), q.Title);
      auto* preselected = dialog->findChild<QRadioButton*>(QStringLiteral("optDirection1"));
      ASSERT_NE(preselected, nullptr);
      EXPECT_TRUE(preselected->isChecked());
      EXPECT_EQ(preselected->text(), q.Choices[1]);
      for (int d = 0; d < 4; ++d) EXPECT_TRUE(PreviewShows(dialog, d, q.Results[1][d])) << d;
      if (c.click >= 0) {
        auto* other =
            dialog->findChild<QRadioButton*>(QStringLiteral("optDirection%1").arg(c.click));
        other->click();
        for (int d = 0; d < 4; ++d) {
          EXPECT_TRUE(PreviewShows(dialog, d, q.Results[c.click][d])) << d;
        }
      }
      for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isDefault()) {
          EXPECT_EQ(button->text(), q.YesText);
        }
      }
      QTest::keyClick(dialog, c.key);
    };
    QTimer::singleShot(0, answer);
    EXPECT_EQ(AskDirection(nullptr, Word(q)), c.answer);
    EXPECT_TRUE(seen);
  }
}

}  // namespace
}  // namespace zantle::testing
