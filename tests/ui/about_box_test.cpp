/*
 * Checks the about box's layout and behaviour. The fixture parents a fresh box to a shown owner
 * widget and counts the close callback. One test compares the window's flags and size; another
 * finds each named control, checks its geometry and text, and renders its label at its own size
 * and at a roomier one to catch clipped ink. A parameterised test closes the box in each listed
 * way and expects it deleted with one report.
 */
#include "ui/about_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <functional>

namespace zantle {
namespace {

struct Control {
  const char* Name;
  QRect Place;
  const char* Text;  // as shown (links without their markup)
};

// Client pixels: twips / 15.
const Control kControls[] = {
    {"picIcon", {16, 16, 70, 70}, nullptr},
    {"Image1", {1, 1, 64, 64}, nullptr},  // inside picIcon
    {"lblTitle", {104, 16, 259, 32}, "Zantle"},
    {"lblVersion", {104, 52, 259, 15}, "Version " ZANTLE_VERSION},
    {"lblDescription", {104, 75, 259, 14}, nullptr},
    {"lblDisclaimer", {18, 112, 113, 26}, "感想・バグ報告などは よろしくお願いします。"},
    {"ctlSendMail", {136, 112, 105, 17}, nullptr},
    {"lblDisclaimer2", {244, 112, 25, 17}, "まで"},
    {"lblHomePage", {16, 152, 84, 17}, "ホームページ　："},
    {"ctlJmpHomePage", {104, 152, 177, 17}, nullptr},
    {"cmdOK", {284, 112, 87, 23}, "OK"},
    {"cmdSysInfo", {284, 141, 87, 23}, "ｷｬﾝｾﾙ(ｫｨ"},
};

// Rich-text labels hold link markup, so their text goes through a QTextDocument to get the plain
// characters the user sees.
QString ShownText(const QLabel* label) {
  if (label->textFormat() != Qt::RichText) return label->text();
  QTextDocument doc;
  doc.setHtml(label->text());
  return doc.toPlainText();
}

// The number of pixels that the label's text colours when drawn at `size`.
int InkOf(const QLabel* label, const QSize& size) {
  // A detached copy with the same font, palette, format, alignment and wrapping is rendered onto a
  // white image, so the box's own label keeps its geometry; every non-white pixel counts as ink.
  QLabel copy;
  copy.setFont(label->font());
  copy.setPalette(label->palette());
  copy.setTextFormat(label->textFormat());
  copy.setAlignment(label->alignment());
  copy.setWordWrap(label->wordWrap());
  copy.setText(label->text());
  copy.resize(size);
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  copy.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
  }
  return ink;
}

class AboutBoxTest : public ::testing::Test {
 protected:
  AboutBoxTest() : box_(new AboutBox(&owner_, [this] { ++closed_; })) {
    owner_.show();
    box_->show();
  }
  ~AboutBoxTest() override {
    // QPointer reads null once the box has deleted itself, so this deletes only a box the test
    // left open; the flush then runs any deleteLater still pending.
    delete box_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QWidget owner_;
  QPointer<AboutBox> box_;
  int closed_ = 0;
};

TEST_F(AboutBoxTest, IsAFixedModelessDialogWithoutExtraButtons) {
  EXPECT_EQ(box_->windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(box_->size(), QSize(382, 172));
  EXPECT_EQ(box_->minimumSize(), box_->maximumSize());
  EXPECT_FALSE(box_->isModal());
  EXPECT_EQ(box_->parentWidget(), &owner_);
  EXPECT_TRUE(box_->testAttribute(Qt::WA_DeleteOnClose));
  const Qt::WindowFlags flags = box_->windowFlags();
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                        Qt::WindowContextHelpButtonHint));
}

TEST_F(AboutBoxTest, EveryControlSitsAtItsPlaceAndShowsItsWholeText) {
  for (const Control& c : kControls) {
    SCOPED_TRACE(c.Name);
    auto* w = box_->findChild<QWidget*>(QLatin1String(c.Name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), c.Place);
    EXPECT_TRUE(w->isVisible());

    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_EQ(button->text(), QString::fromUtf8(c.Text));
      continue;
    }
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || !label->pixmap().isNull()) continue;  // Image1 shows the icon
    const QString text = ShownText(label);
    if (c.Text) {
      EXPECT_EQ(text, QString::fromUtf8(c.Text));
    }
    // Legible: every glyph exists in the font, and no ink is cut off at the edges.
    ASSERT_FALSE(text.isEmpty());
    const QFontMetrics fm(label->font());
    for (const uint ch : text.toUcs4()) EXPECT_TRUE(fm.inFontUcs4(ch) || QChar::isSpace(ch)) << ch;
    // Wrapped labels only get more height, since more width would reflow their lines; the others
    // also get 200 pixels more width. Equal ink at both sizes means no glyph is cut at the place's
    // edges.
    const QSize roomy =
        label->wordWrap() ? c.Place.size() + QSize(0, 100) : c.Place.size() + QSize(200, 100);
    EXPECT_EQ(InkOf(label, c.Place.size()), InkOf(label, roomy)) << text.toStdString();
  }
}

struct CloseWay {
  const char* Name;
  std::function<void(AboutBox*)> Close;
};

void Click(AboutBox* box, const char* name) {
  QTest::mouseClick(box->findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
}

const CloseWay kCloseWays[] = {
    {"Enter", [](AboutBox* b) { QTest::keyClick(b, Qt::Key_Return); }},
    {"Escape", [](AboutBox* b) { QTest::keyClick(b, Qt::Key_Escape); }},
    {"EnterOnSecondButton",
     [](AboutBox* b) {
       // With focus on the second button, Return goes to it, which sets this way apart from Return
       // on the box itself.
       auto* second = b->findChild<QAbstractButton*>(QStringLiteral("cmdSysInfo"));
       second->setFocus();
       QTest::keyClick(second, Qt::Key_Return);
     }},
    {"OkButton", [](AboutBox* b) { Click(b, "cmdOK"); }},
    {"SecondButton", [](AboutBox* b) { Click(b, "cmdSysInfo"); }},
    {"WindowSystem", [](AboutBox* b) { b->close(); }},
};

class AboutBoxCloseTest : public AboutBoxTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(AboutBoxCloseTest, ClosesDestroysAndReportsOnce) {
  GetParam().Close(box_);
  // WA_DeleteOnClose makes close() schedule a deleteLater, which only runs when deferred deletes
  // are flushed; box_ then reads null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(box_.isNull());
  EXPECT_EQ(closed_, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxCloseTest, ::testing::ValuesIn(kCloseWays),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AboutBoxOwnerTest, GoingDownWithTheMainWindowReportsNothing) {
  int closed = 0;
  auto owner = std::make_unique<QWidget>();
  QPointer<AboutBox> box = new AboutBox(owner.get(), [&closed] { ++closed; });
  box->show();
  // Destroying the owner deletes its child box at once, without a close, and the test expects the
  // callback not to run.
  owner.reset();
  EXPECT_TRUE(box.isNull());
  EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace zantle
