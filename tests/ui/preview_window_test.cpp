/*
 * These tests cover the preview window. They check its fixed tool-window flags and size, which
 * strip bands its two-band box shows for each PreviewCounter value, and that its timer runs only
 * while the window is shown. They also check that every way of closing reports once and allows
 * deferred deletion, and that a reopened window rebuilds its strip from the current arrows and
 * keeps the counter. The CentredOver and KeptOnScreen placement helpers are tested too. RenderBox
 * and RowsShowBand let tests compare rendered box rows with strip bands byte for byte.
 */
#include "ui/preview_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>
#include <cstring>
#include <vector>

#include "preview/preview_strip.h"
#include "tests/preview/preview_fixture.h"
#include "tests/support/fixtures.h"

namespace zantle {
namespace {

// The image is filled with magenta before rendering, so any pixel the bands widget leaves
// unpainted stays magenta and fails the row comparison.
QImage RenderBox(const PreviewWindow& window) {
  QImage image(kStripWidth, 2 * kBandHeight, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  window.Bands()->render(&image);
  return image;
}

// Box rows firstRow..firstRow+31 against strip band `band`.
::testing::AssertionResult RowsShowBand(const QImage& box, int firstRow, const QImage& strip,
                                        int band) {
  // Whole scanlines are compared with memcmp, so box and strip must share width and RGB32 format;
  // band b starts at strip row kBandHeight * b.
  for (int y = 0; y < kBandHeight; ++y) {
    if (std::memcmp(box.constScanLine(firstRow + y), strip.constScanLine(kBandHeight * band + y),
                    box.bytesPerLine()) != 0) {
      return ::testing::AssertionFailure()
             << "box row " << firstRow + y << " is not row " << y << " of band " << band;
    }
  }
  return ::testing::AssertionSuccess();
}

class PreviewWindowTest : public ::testing::Test {
 protected:
  // Filling the tables and fixture arrows gives the strip bands distinct contents, which the band
  // comparisons depend on.
  void SetUp() override {
    testing::FillPreviewTables(*state_);
    testing::FillFixtureArrows(*state_);
  }

  std::unique_ptr<AppState> state_ = testing::MakeState();
  // This counts calls of the onClosed callback in the close tests.
  int closed_ = 0;
};

TEST_F(PreviewWindowTest, IsAFixedToolWindowWithCloseButtonOnly) {
  PreviewWindow window(*state_, [] {});
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("プレビュー"));
  EXPECT_EQ(window.minimumSize(), QSize(256, 64));
  EXPECT_EQ(window.maximumSize(), QSize(256, 64));
  EXPECT_EQ(window.Bands()->geometry(), QRect(0, 0, 256, 64));
  EXPECT_EQ(window.Strip().size(), QSize(256, 576));
  EXPECT_EQ(window.Strip().format(), QImage::Format_RGB32);
  EXPECT_EQ(window.Timer().interval(), 110);
  EXPECT_EQ(window.Timer().timerType(), Qt::PreciseTimer);
  EXPECT_FALSE(window.Timer().isActive());
}

TEST_F(PreviewWindowTest, BoxShowsTopAndLowerBandOfEveryCounter) {
  PreviewWindow window(*state_, [] {});
  // If bands 0 and 1 were alike, the top-band check below would pass whatever the counter chose.
  ASSERT_FALSE(RowsShowBand(window.Strip(), 0, window.Strip(), 1)) << "bands 0 and 1 look alike";
  for (int n = 0; n < 16; ++n) {
    state_->PreviewCounter = n;
    const QImage box = RenderBox(window);
    // The top band is 1 when the counter is a multiple of 4 and 0 otherwise; the lower band is 2 +
    // n, so counter 5 shows bands 0 and 7, and counter 15 shows band 17, the last of the 576 / 32
    // = 18 bands.
    EXPECT_TRUE(RowsShowBand(box, 0, window.Strip(), n % 4 == 0 ? 1 : 0)) << "counter " << n;
    EXPECT_TRUE(RowsShowBand(box, 32, window.Strip(), 2 + n)) << "counter " << n;
  }
}

TEST_F(PreviewWindowTest, TickAfterFifteenShowsFrameZeroUnderFrameFiftyOne) {
  PreviewWindow window(*state_, [] {});
  state_->PreviewCounter = 15;
  // A tick at counter 15 wraps it to 0, so the box shows the counter-0 bands 1 and 2.
  window.Tick();
  EXPECT_EQ(state_->PreviewCounter, 0);
  const QImage box = RenderBox(window);
  EXPECT_TRUE(RowsShowBand(box, 0, window.Strip(), 1));
  EXPECT_TRUE(RowsShowBand(box, 32, window.Strip(), 2));
}

TEST_F(PreviewWindowTest, TimerAnimatesOnlyWhileShown) {
  PreviewWindow window(*state_, [] {});
  window.show();
  EXPECT_TRUE(window.Timer().isActive());
  QElapsedTimer clock;
  clock.start();
  while (state_->PreviewCounter == 0 && clock.elapsed() < 3000) QApplication::processEvents();
  EXPECT_NE(state_->PreviewCounter, 0) << "no tick within 3 s";
  window.close();
  EXPECT_FALSE(window.Timer().isActive());
}

enum class CloseWay { Close, EscapeKey, WindowSystem };

class PreviewCloseTest : public PreviewWindowTest,
                         public ::testing::WithParamInterface<CloseWay> {};

// The main window deletes the preview later from inside onClosed.
TEST_P(PreviewCloseTest, StopsTimerHidesAndReportsOnceThenCanBeDeletedLater) {
  PreviewWindow* window = nullptr;
  // The lambda captures window by reference, so it sees the pointer assigned here by the time
  // close calls it.
  window = new PreviewWindow(*state_, [&] {
    ++closed_;
    window->deleteLater();
  });
  QPointer<PreviewWindow> alive(window);
  window->show();
  ASSERT_TRUE(window->Timer().isActive());
  switch (GetParam()) {
    case CloseWay::Close:
      window->close();
      break;
    case CloseWay::EscapeKey: {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(window, &press);
      break;
    }
    case CloseWay::WindowSystem:
      window->windowHandle()->close();
      break;
  }
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->Timer().isActive());
  // Closing the already hidden window must not call the callback a second time.
  window->close();
  EXPECT_EQ(closed_, 1) << "a second close of the hidden window reported again";
  // Delivering the posted DeferredDelete events makes the QPointer null once deleteLater has run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

INSTANTIATE_TEST_SUITE_P(Ways, PreviewCloseTest,
                         ::testing::Values(CloseWay::Close, CloseWay::EscapeKey,
                                           CloseWay::WindowSystem));

TEST_F(PreviewWindowTest, ReopeningRendersCurrentArrowsAndGoesOnFromTheCounter) {
  state_->PreviewCounter = 7;
  QImage firstStrip;
  {
    PreviewWindow first(*state_, [] {});
    first.show();
    // Two ticks take the counter from 7 to 9, and the counter lives in AppState, so it outlasts
    // this window.
    first.Tick();
    first.Tick();
    first.close();
    firstStrip = first.Strip();
  }
  EXPECT_EQ(state_->PreviewCounter, 9);

  // Refilling slot 3 makes the rebuilt strip differ from the first one. Rgb carries no alpha, so
  // each expected pixel gets 0xFF000000 added.
  state_->Arrows[3].fill(5);
  PreviewWindow second(*state_, [] {});
  EXPECT_EQ(state_->PreviewCounter, 9);
  std::vector<Rgb> fresh(kStripWidth * kStripHeight);
  BuildPreviewStrip(*state_, fresh.data());
  for (int y = 0; y < kStripHeight; ++y)
    for (int x = 0; x < kStripWidth; ++x)
      ASSERT_EQ(second.Strip().pixel(x, y), 0xFF000000u | fresh[x + kStripWidth * y])
          << x << "," << y;
  EXPECT_NE(second.Strip(), firstStrip);
  // At counter 9 the lower band is 2 + 9 = 11.
  EXPECT_TRUE(RowsShowBand(RenderBox(second), 32, second.Strip(), 11));
}

TEST(CentredOver, PlacesThePreviewOuterRectangleOverTheMainWindow) {
  const struct {
    QRect main;
    QSize preview;
    QPoint want;
  } cases[] = {
      {QRect(100, 50, 500, 400), QSize(262, 90), QPoint(219, 205)},
      {QRect(0, 0, 501, 401), QSize(262, 90), QPoint(119, 155)},         // odd: halves truncated
      {QRect(-1200, 30, 480, 300), QSize(262, 90), QPoint(-1091, 135)},  // left-hand screen
      {QRect(10, 10, 200, 60), QSize(262, 90), QPoint(-21, -5)},         // preview the larger
  };
  // The result is the main window's centre minus half the preview, with truncated halves; for
  // example, 100 + 500/2 - 262/2 = 219 and 50 + 400/2 - 90/2 = 205.
  for (const auto& c : cases) EXPECT_EQ(CentredOver(c.main, c.preview), c.want) << c.main.x();
}

TEST(KeptOnScreen, MovesAnEnlargedPreviewOnlyAsFarAsTheScreenNeeds) {
  const QRect screen(0, 24, 1024, 744);  // a panel above
  const struct {
    QPoint place;
    QSize outer;
    QPoint want;
  } cases[] = {
      {{100, 200}, {774, 218}, {100, 200}},  // inside: unchanged
      {{-151, 136}, {774, 218}, {0, 136}},   // off the left edge
      {{400, 700}, {774, 218}, {250, 550}},  // off the right and bottom edges
      {{-50, 0}, {1030, 800}, {0, 24}},      // larger than the screen: top-left on it
      {{-1300, 100}, {774, 218}, {0, 100}},  // on no screen at all
  };
  for (const auto& c : cases) {
    // For (400, 700) with 774x218 the right edge 1174 passes 1024, so x = 1024 - 774 = 250; the
    // bottom 918 passes 768, so y = 768 - 218 = 550.
    EXPECT_EQ(KeptOnScreen(c.place, c.outer, screen), c.want) << c.place.x() << "," << c.place.y();
  }
  // A screen left of the primary one.
  EXPECT_EQ(KeptOnScreen({-1500, 100}, {774, 218}, QRect(-1280, 0, 1280, 1024)),
            QPoint(-1280, 100));
}

}  // namespace
}  // namespace zantle
