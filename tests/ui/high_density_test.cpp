// The windows on dense screens. Whatever the device pixel ratio (ctest runs these
// tests at 1, at 1.5 and 2 through QT_SCALE_FACTOR, and on a screen that itself
// reports a ratio of 2), the grabbed window shows every canvas cell, thumbnail pixel
// and preview pixel as a sharp block of device pixels, the toolbox pictures and the
// About box's icon drawn for the screen, and every text whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <functional>

#include "arrows/arrow_slots.h"
#include "canvas/colour_table.h"
#include "preview/preview_strip.h"
#include "tests/ui/window_fixture.h"
#include "ui/about_box.h"
#include "ui/picture_box.h"
#include "ui/preview_window.h"
#include "ui/tool_pictures.h"

namespace zantle::testing {
namespace {

// The device pixels of a shown top-level window, painted by its widgets at the
// window's device pixel ratio. (The headless platform's own screen grab copies only
// the window's size in device pixels, a corner of the window at a ratio above 1.)
QImage GrabWindow(QWidget* window) {
  QCoreApplication::processEvents();
  const QPixmap shot = window->grab();
  EXPECT_DOUBLE_EQ(shot.devicePixelRatio(), window->devicePixelRatioF());
  return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

// Checks that the logical rectangle `area` of a window, a picture of `cell` x `cell`
// logical pixels per picture pixel whose colour `expected(x, y)` gives, shows in
// `shot` (device pixels at `ratio`) as sharp blocks: every device pixel is exactly
// the colour of the picture pixel under its centre, or, where the device pixel
// straddles the edge of two picture pixels, of the one across that edge. A smoothed
// (blended) pixel matches neither and fails. Each block is as wide and high as
// `cell` x `ratio` rounded down or up.
void ExpectSharpBlocks(const QImage& shot, qreal ratio, const QRect& area, int cell,
                       const std::function<QRgb(int x, int y)>& expected) {
  const int left = std::ceil(area.left() * ratio);
  const int top = std::ceil(area.top() * ratio);
  const int right = std::floor((area.left() + area.width()) * ratio);
  const int bottom = std::floor((area.top() + area.height()) * ratio);
  ASSERT_LE(right, shot.width());
  ASSERT_LE(bottom, shot.height());
  const int columns = area.width() / cell;
  const int rows = area.height() / cell;
  // The picture pixels a device coordinate may show: the one under its centre, and
  // its neighbour when the device pixel reaches over their common edge.
  auto candidates = [&](int device, int origin, int count) {
    const qreal centre = (device + 0.5) / ratio - origin;
    const qreal half = 0.5 / ratio;
    QList<int> found;
    for (qreal at : {centre, centre - half + 1e-9, centre + half - 1e-9}) {
      const int index = std::clamp(static_cast<int>(std::floor(at / cell)), 0, count - 1);
      if (!found.contains(index)) found << index;
    }
    return found;
  };
  int wrong = 0;
  for (int py = top; py < bottom && wrong < 5; ++py) {
    const QList<int> ys = candidates(py, area.top(), rows);
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(py));
    for (int px = left; px < right && wrong < 5; ++px) {
      const QList<int> xs = candidates(px, area.left(), columns);
      const QRgb got = line[px] & 0xFFFFFFu;
      bool ok = false;
      for (int y : ys) {
        for (int x : xs) ok = ok || got == (expected(x, y) & 0xFFFFFFu);
      }
      if (!ok) {
        ++wrong;
        ADD_FAILURE() << "device pixel (" << px << ", " << py << ") is #" << std::hex << got
                      << std::dec << ", no picture pixel under it has that colour";
      }
    }
  }
  // Block sizes, along the picture row with the most changes of colour: each run of
  // one colour there, L picture pixels long, is L blocks of `cell` x `ratio` device
  // pixels rounded down or up. (The outer runs may be cut by the rounding of the
  // rectangle.)
  int row = 0;
  int most = -1;
  for (int y = 0; y < rows; ++y) {
    int changes = 0;
    for (int x = 0; x + 1 < columns; ++x) changes += expected(x, y) != expected(x + 1, y) ? 1 : 0;
    if (changes > most) {
      most = changes;
      row = y;
    }
  }
  QList<int> pictureRuns;
  for (int x = 0, run = 0; x < columns; ++x) {
    ++run;
    if (x + 1 == columns || expected(x + 1, row) != expected(x, row)) {
      pictureRuns << run;
      run = 0;
    }
  }
  const int py = static_cast<int>((area.top() + (row + 0.5) * cell) * ratio);
  const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(py));
  QList<int> deviceRuns;
  for (int px = left, run = 0; px < right; ++px) {
    ++run;
    if (px + 1 == right || line[px + 1] != line[px]) {
      deviceRuns << run;
      run = 0;
    }
  }
  ASSERT_EQ(deviceRuns.size(), pictureRuns.size()) << "picture row " << row;
  const int small = std::floor(cell * ratio);
  const int large = std::ceil(cell * ratio);
  for (int i = 1; i + 1 < deviceRuns.size(); ++i) {
    EXPECT_GE(deviceRuns[i], pictureRuns[i] * small) << "run " << i << " of picture row " << row;
    EXPECT_LE(deviceRuns[i], pictureRuns[i] * large) << "run " << i << " of picture row " << row;
  }
}

// Picture pixels that differ from their four neighbours: codes 0-13 as x + 3y.
ColourIndex PatternCode(int x, int y) {
  return static_cast<ColourIndex>((x + 3 * y) % 14);
}

class HighDensityTest : public WindowTest {
 protected:
  void ShowWindow() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ratio = window->devicePixelRatioF();
  }
  QRect Area(const QWidget* widget, const QWidget* top) const {
    return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
  }
  qreal ratio = 1;
};

// ctest names the ratio each run must have (ZANTLE_TEST_RATIO), so that a scale or
// screen setting that did not take cannot pass as a run at 1.
TEST_F(HighDensityTest, RunsAtTheRatioItWasStartedFor) {
  ShowWindow();
  const QByteArray wanted = qgetenv("ZANTLE_TEST_RATIO");
  EXPECT_DOUBLE_EQ(ratio, wanted.isEmpty() ? 1.0 : wanted.toDouble());
  EXPECT_DOUBLE_EQ(ratio, window->screen()->devicePixelRatio());
}

TEST_F(HighDensityTest, CanvasCellsAndThumbnailPixelsAreSharpBlocks) {
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      state->ActualSizeSurface.Pixels[PixelIndex(x, y)] = DisplayColour(PatternCode(x, y));
      state->Arrows[0][PixelIndex(x, y)] = PatternCode(x, y);
    }
  }
  window->RefreshView();
  DrawArrowList(*state, *window);
  ShowWindow();
  const QImage shot = GrabWindow(window.get());
  auto code = [](int x, int y) { return 0xFF000000u | DisplayColour(PatternCode(x, y)); };
  {
    SCOPED_TRACE("canvas");
    ExpectSharpBlocks(shot, ratio, Area(Find("picDraw"), window.get()), 9, code);
  }
  {
    SCOPED_TRACE("thumbnail");
    ExpectSharpBlocks(shot, ratio, Area(Find("picArrow0"), window.get()), 1, code);
  }
  {
    SCOPED_TRACE("actual size");
    ExpectSharpBlocks(shot, ratio, Area(Find("picDrawTmp"), window.get()), 1, code);
  }
}

TEST_F(HighDensityTest, PreviewPixelsAreSharpBlocks) {
  for (auto& arrow : state->Arrows) {
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) arrow[PixelIndex(x, y)] = PatternCode(x, y);
    }
  }
  ShowWindow();
  window->OpenPreview();
  PreviewWindow* preview = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* p = qobject_cast<PreviewWindow*>(w); p && p->isVisible()) preview = p;
  }
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
  const QImage shot = GrabWindow(preview);
  const QImage& strip = preview->Strip();
  const int n = state->PreviewCounter;  // no tick can come between the grab and here
  auto pixel = [&](int x, int y) {
    const int band = y < kBandHeight ? TopBand(n) : LowerBand(n);
    return strip.pixel(x, kBandHeight * band + y % kBandHeight);
  };
  ExpectSharpBlocks(shot, preview->devicePixelRatioF(), Area(preview->Bands(), preview), 1, pixel);
  preview->close();
}

// The preview at each size chosen in the menu "表示(&V)": every strip pixel a sharp
// block of zoom x zoom logical pixels.
TEST_F(HighDensityTest, PreviewPixelsAreSharpBlocksAtEverySize) {
  for (auto& arrow : state->Arrows) {
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) arrow[PixelIndex(x, y)] = PatternCode(x, y);
    }
  }
  ShowWindow();
  auto choose = [this](int zoom) {
    window->menuBar()
        ->findChild<QAction*>(QStringLiteral("mnuView_Preview%1").arg(zoom))
        ->trigger();
  };
  for (const int zoom : {2, 3, 4}) {
    SCOPED_TRACE(zoom);
    choose(zoom);
    window->OpenPreview();
    PreviewWindow* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* p = qobject_cast<PreviewWindow*>(w); p && p->isVisible()) preview = p;
    }
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    const QImage shot = GrabWindow(preview);
    const QImage& strip = preview->Strip();
    const int n = state->PreviewCounter;  // no tick can come between the grab and here
    auto pixel = [&](int x, int y) {
      const int band = y < kBandHeight ? TopBand(n) : LowerBand(n);
      return strip.pixel(x, kBandHeight * band + y % kBandHeight);
    };
    EXPECT_EQ(preview->Bands()->size(), QSize(kStripWidth * zoom, 2 * kBandHeight * zoom));
    ExpectSharpBlocks(shot, preview->devicePixelRatioF(), Area(preview->Bands(), preview), zoom,
                      pixel);
    preview->close();
  }
  choose(1);  // as stored before: other tests of this program open the preview at 1
}

TEST_F(HighDensityTest, PicturesAreDrawnForTheScreen) {
  ShowWindow();
  const QImage shot = GrabWindow(window.get());
  for (int tool = 0; tool < kToolCount; ++tool) {
    SCOPED_TRACE(tool);
    auto* button = Find<PictureBox>(QStringLiteral("imgTool%1").arg(tool));
    const QImage& picture = button->Image();
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(picture.width(), std::ceil(kToolButtonSize * ratio));
    // Shown one to one: the grabbed button holds only colours of its picture, so no
    // pixel was stretched and smoothed on the way to the screen.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
    }
    const QRect area = Area(button, window.get());
    // The red frame of the current tool lies over its button.
    const QRect highlight = Area(Find("shpTool"), window.get());
    const QRect device(std::ceil(area.left() * ratio), std::ceil(area.top() * ratio),
                       std::floor(area.width() * ratio) - 1, std::floor(area.height() * ratio) - 1);
    int stray = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
      for (int x = device.left(); x <= device.right(); ++x) {
        const QPoint logical(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
        if (highlight.adjusted(-1, -1, 1, 1).contains(logical)) continue;
        stray += colours.contains(shot.pixel(x, y)) ? 0 : 1;
      }
    }
    EXPECT_EQ(stray, 0);
  }
  AboutBox about(window.get(), {});
  const QPixmap icon = about.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
  EXPECT_DOUBLE_EQ(icon.devicePixelRatio(), ratio);
  EXPECT_EQ(icon.width(), std::ceil(64 * ratio));
}

// The text a widget shows, without its mnemonic marks.
QString ShownText(const QWidget* w) {
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
  text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
      .remove(u'&')
      .replace(u'\x01', u'&');
}

// The room a widget gives its text, in logical pixels.
QRect TextRoom(QWidget* w) {
  if (auto* box = qobject_cast<QCheckBox*>(w)) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
  }
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  // A label's text may run over its margins and frame, not past its edges.
  return w->rect();
}

// Every label and button of `top` with a text has room for the ink of its letters,
// across and up and down, at the current ratio. Qt lays text out in logical pixels
// whatever the ratio, with the glyphs drawn at the screen's resolution; the ink
// grows a little at a higher ratio, which is what could clip.
void ExpectTextsWhole(QWidget* top) {
  for (QWidget* w : top->findChildren<QWidget*>()) {
    if (!w->isVisible() || ShownText(w).isEmpty()) continue;
    const QString text = ShownText(w);
    SCOPED_TRACE(w->objectName().toStdString() + " \"" + text.toStdString() + "\"");
    const QRect room = TextRoom(w);
    const QFontMetricsF metrics(w->font(), w);
    auto* label = qobject_cast<QLabel*>(w);
    if (label && label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height());
      continue;
    }
    const QRectF ink = metrics.tightBoundingRect(text);
    EXPECT_LE(ink.right() - std::min<qreal>(0, ink.left()), room.width());
    EXPECT_LE(ink.height(), room.height());
  }
}

TEST_F(HighDensityTest, TextsAreWhole) {
  ShowWindow();
  {
    SCOPED_TRACE("main window");
    ExpectTextsWhole(window.get());
  }
  AboutBox about(window.get(), {});
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  SCOPED_TRACE("About box");
  ExpectTextsWhole(&about);
}

}  // namespace
}  // namespace zantle::testing
