// Copy, Paste, "画像を読み込む", "画像として書き出す" and dropped pictures, run through
// the real main window and the application's clipboard. Qt's offscreen platform
// keeps a clipboard of its own inside the process, which is what these tests use;
// the end-to-end test pastes from another X client.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QTest>
#include <QUrl>

#include "canvas/canvas_view.h"
#include "canvas/colour_table.h"
#include "canvas/picture_paste.h"
#include "canvas/selection.h"
#include "editor/status_help.h"
#include "tests/canvas/canvas_test_helpers.h"
#include "tests/ui/window_fixture.h"
#include "ui/picture_files.h"
#include "ui/raster_images.h"
#include "wording/wording.h"

namespace zantle::testing {
namespace {

const QString kPictureMime = QStringLiteral("application/x-zantle-picture");

// Every code somewhere, 14 and 15 included.
const char* const kDrawn =
    "0123456789abcdef\n"
    ".11111111111111.\n"
    ".1ee44444444ff1.\n"
    ".11111111111111.\n";

const char* const kOther =
    "7777777777777777\n"
    "7..............7\n"
    "7777777777777777\n";

// `picture` (codes 0-13) as an outside image enlarged k times, code 0 transparent.
QImage ImageOf(const Picture& picture, int k = 1) {
  const QImage small = ImageOfRgba(RgbaOfPicture(picture));
  return small.scaled(kSide * k, kSide * k);  // nearest neighbour: blocks of one colour
}

// A file whose first bytes and name say different things.
QString WriteFile(const DataDir& dir, const QString& name, const QByteArray& bytes) {
  EXPECT_TRUE(dir.Write(name, bytes));
  return dir.File(name);
}

QByteArray PngOf(const QImage& image) {
  return PngBytes(image);
}

class PicturesTest : public WindowTest {
 protected:
  PicturesTest() {
    QGuiApplication::clipboard()->clear();
    state->Canvas = PictureFromText(kDrawn);
    state->Arrows[2] = PictureFromText(kOther);
    state->GetMode = true;  // an armed mode stays armed through every command
    state->CurrentTool = kToolGet;
    RedrawCanvas(*state, *window);
  }

  QAction* Action(const char* name) { return Find<QAction>(name); }
  QString Status() { return Find<QLabel>("ctlStatusPanel")->text(); }
  QString Canvas() const { return PictureToText(state->Canvas); }

  // The clipboard offers `mime` as another program would.
  static void Offer(QMimeData* mime) { QGuiApplication::clipboard()->setMimeData(mime); }

  // What no command of this file may change.
  void ExpectDocumentUntouched() {
    EXPECT_FALSE(state->Dirty);
    EXPECT_TRUE(state->GetMode);
    EXPECT_EQ(state->CurrentTool, kToolGet);
    EXPECT_EQ(PictureToText(state->Arrows[2]), PictureToText(PictureFromText(kOther)));
  }

  // The canvas is `picture`, reached in one undo step from kDrawn.
  void ExpectOneStepTo(const Picture& picture) {
    EXPECT_EQ(Canvas(), PictureToText(picture));
    EXPECT_EQ(state->UndoTop, 0);
    EXPECT_TRUE(Action("mnuEdit_Undo")->isEnabled());
    // The view shows it.
    EXPECT_EQ(state->ActualSizeSurface.Pixels[PixelIndex(1, 1)],
              DisplayColour(picture[PixelIndex(1, 1)]));
    ExpectDocumentUntouched();
    Action("mnuEdit_Undo")->trigger();
    EXPECT_EQ(Canvas(), PictureToText(PictureFromText(kDrawn)));
  }

  DataDir dir;
};

TEST_F(PicturesTest, CopyOffersAnImageAndThePrivatePictureAndAPasteGivesBackEveryCode) {
  Action("mnuEdit_Copy")->trigger();
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_EQ(mime->data(kPictureMime), PictureBytes(PictureFromText(kDrawn)));
  ASSERT_TRUE(mime->hasImage());
  const QImage image =
      qvariant_cast<QImage>(mime->imageData()).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), QSize(32, 32));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);     // code 0: fully transparent
  EXPECT_EQ(image.pixel(1, 0), 0xFF202020u);   // code 1: the editor's black
  EXPECT_EQ(image.pixel(7, 0), 0xFFE0AC38u);   // code 7
  EXPECT_EQ(image.pixel(14, 0), 0xFF000000u);  // code 14: shown black
  EXPECT_EQ(Status(), QStringLiteral("キャンバスをクリップボードにコピーしました。"));
  EXPECT_TRUE(Action("mnuEdit_Paste")->isEnabled());

  state->Canvas = PictureFromText(kOther);
  RedrawCanvas(*state, *window);
  Action("mnuEdit_Paste")->trigger();
  EXPECT_EQ(Canvas(), PictureToText(PictureFromText(kDrawn)));  // 14 and 15 as they were
  EXPECT_EQ(state->UndoTop, 0);
  ExpectDocumentUntouched();
  Action("mnuEdit_Undo")->trigger();
  EXPECT_EQ(Canvas(), PictureToText(PictureFromText(kOther)));
}

TEST_F(PicturesTest, PasteTakesThePrivatePictureFirstThenTheImage) {
  const Picture other = PictureFromText(kOther);
  const struct {
    const char* Name;
    QByteArray Private;  // none when empty
    QImage Image;        // none when null
    Picture Expected;
  } cases[] = {
      {"both: the private picture", PictureBytes(PictureFromText("ef")), ImageOf(other),
       PictureFromText("ef")},
      {"an image only, enlarged 9 times", {}, ImageOf(other, 9), other},
      {"a damaged private picture: the image", QByteArray(1023, '\1'), ImageOf(other, 2), other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    state->UndoStack.clear();
    state->UndoTop = -1;
    state->Canvas = PictureFromText(kDrawn);
    auto* mime = new QMimeData;
    if (!c.Private.isEmpty()) mime->setData(kPictureMime, c.Private);
    if (!c.Image.isNull()) mime->setImageData(c.Image);
    Offer(mime);
    ASSERT_TRUE(Action("mnuEdit_Paste")->isEnabled());
    Action("mnuEdit_Paste")->trigger();
    ExpectOneStepTo(c.Expected);
    EXPECT_TRUE(script.Messages.empty());
  }
}

TEST_F(PicturesTest, PasteIsEnabledOnlyWhileTheClipboardHoldsSomethingUsable) {
  QAction* paste = Action("mnuEdit_Paste");
  EXPECT_FALSE(paste->isEnabled());
  const struct {
    const char* Name;
    std::function<void(QMimeData*)> Fill;
    bool Usable;
  } cases[] = {
      {"text", [](QMimeData* m) { m->setText("a picture?"); }, false},
      {"a file list", [](QMimeData* m) { m->setUrls({QUrl::fromLocalFile("/tmp/a.png")}); }, false},
      {"an image", [](QMimeData* m) { m->setImageData(QImage(8, 8, QImage::Format_RGB32)); }, true},
      {"the private picture", [](QMimeData* m) { m->setData(kPictureMime, QByteArray(1024, 3)); },
       true},
      {"a damaged private picture", [](QMimeData* m) { m->setData(kPictureMime, "xyz"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* mime = new QMimeData;
    c.Fill(mime);
    Offer(mime);
    EXPECT_EQ(paste->isEnabled(), c.Usable);
  }
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(paste->isEnabled());

  // A disabled Paste: Ctrl+V does nothing.
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Canvas(), PictureToText(PictureFromText(kDrawn)));
  // Ctrl+C copies.
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(paste->isEnabled());
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(kPictureMime),
            PictureBytes(PictureFromText(kDrawn)));
}

TEST_F(PicturesTest, PicturesOfOtherSizesAreRefusedInABoxThatSaysWhichSizesWork) {
  auto* mime = new QMimeData;
  mime->setImageData(QImage(100, 50, QImage::Format_RGB32));
  Offer(mime);
  Action("mnuEdit_Paste")->trigger();
  ASSERT_EQ(script.Messages.size(), 1u);
  EXPECT_EQ(script.Messages[0].Title, QStringLiteral("貼り付け"));
  EXPECT_EQ(script.Messages[0].Text, Word(CanvasImageRefusalText(ImageFit::WrongSize, 100, 50)));
  EXPECT_EQ(Canvas(), PictureToText(PictureFromText(kDrawn)));
  EXPECT_FALSE(Action("mnuEdit_Undo")->isEnabled());
  ExpectDocumentUntouched();
}

// A picture that another program offers as encoded data is measured from its
// header first: a small file declaring a huge picture is refused undecoded, with
// the sizes that work; one that fits is pasted.
TEST_F(PicturesTest, AnEncodedPictureIsMeasuredBeforeItIsDecoded) {
  QImage huge(5790, 5790, QImage::Format_Mono);  // one colour: a file of a few KB
  huge.fill(0);
  const QByteArray bomb = PngOf(huge);
  ASSERT_LT(bomb.size(), 200 * 1024);
  auto* mime = new QMimeData;
  mime->setData(QStringLiteral("image/png"), bomb);
  Offer(mime);
  ASSERT_TRUE(Action("mnuEdit_Paste")->isEnabled());
  Action("mnuEdit_Paste")->trigger();
  ASSERT_EQ(script.Messages.size(), 1u);
  EXPECT_EQ(script.Messages[0].Title, QStringLiteral("貼り付け"));
  EXPECT_EQ(script.Messages[0].Text, Word(CanvasImageRefusalText(ImageFit::WrongSize, 5790, 5790)));
  EXPECT_EQ(Canvas(), PictureToText(PictureFromText(kDrawn)));

  mime = new QMimeData;
  mime->setData(QStringLiteral("image/bmp"), QByteArray("not a picture"));
  mime->setData(QStringLiteral("image/png"), PngOf(ImageOf(PictureFromText(kOther), 3)));
  Offer(mime);
  Action("mnuEdit_Paste")->trigger();
  EXPECT_EQ(script.Messages.size(), 1u);
  ExpectOneStepTo(PictureFromText(kOther));
}

// A smaller picture floats where the pointer is (top-left when it is off the
// canvas) and is put down with Enter as one step; Esc takes it away.
TEST_F(PicturesTest, ASmallerPictureFloatsAtThePointerUntilEnterPutsItDown) {
  QImage corner(2, 2, QImage::Format_ARGB32);
  corner.fill(0xFFFFFFFF);            // code 4
  corner.setPixel(1, 1, 0x10000000);  // almost transparent: code 0
  auto* view = Find("picDraw");
  const struct {
    const char* Name;
    QPoint Pointer;  // in the view
    Cell Corner;
    Qt::Key Key;
  } cases[] = {{"over the canvas", {5 * 9 + 4, 6 * 9 + 1}, {5, 6}, Qt::Key_Return},
               {"at the last cell", {31 * 9 + 4, 31 * 9 + 4}, {30, 30}, Qt::Key_Return},
               {"off the canvas", {-40, 10}, {0, 0}, Qt::Key_Return},
               {"taken away", {0, 0}, {0, 0}, Qt::Key_Escape}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    state->Canvas = PictureFromText(kDrawn);
    RedrawCanvas(*state, *window);
    state->UndoStack.clear();
    state->UndoTop = -1;
    auto* mime = new QMimeData;
    mime->setImageData(corner);
    Offer(mime);
    QCursor::setPos(view->mapToGlobal(c.Pointer));
    Action("mnuEdit_Paste")->trigger();
    EXPECT_TRUE(state->Selection.Floating);
    EXPECT_EQ(state->CurrentTool, kToolSelect);
    EXPECT_TRUE(Action("mnuEdit_Select")->isChecked());
    EXPECT_EQ(state->UndoTop, -1);
    QTest::keyClick(window.get(), c.Key);
    EXPECT_FALSE(state->Selection.Active);
    Picture expected = PictureFromText(kDrawn);
    if (c.Key == Qt::Key_Return) {
      const Cell at = c.Corner;
      for (const Cell cell : {at, Cell{at.x + 1, at.y}, Cell{at.x, at.y + 1}}) {
        expected[PixelIndex(cell.x, cell.y)] = 4;
      }
      expected[PixelIndex(at.x + 1, at.y + 1)] = 0;
      EXPECT_EQ(state->UndoTop, 0);
    }
    EXPECT_EQ(Canvas(), PictureToText(expected));
    EXPECT_EQ(state->ActualSizeSurface.Pixels, Mirror(expected));
  }
}

// A selection copied comes back through a paste as a floating picture of its own
// size.
TEST_F(PicturesTest, CopyTakesTheSelectionWhenThereIsOne) {
  state->GetMode = false;
  Action("mnuEdit_Select")->trigger();
  auto* view = Find("picDraw");
  QTest::mousePress(view, Qt::LeftButton, {}, {1 * 9 + 2, 2});
  QTest::mouseMove(view, {3 * 9 + 2, 2 * 9 + 2});
  QTest::mouseRelease(view, Qt::LeftButton, {}, {3 * 9 + 2, 2 * 9 + 2});
  Action("mnuEdit_Copy")->trigger();
  const QImage copied =
      qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
  ASSERT_EQ(copied.size(), QSize(3, 3));
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(kPictureMime));
  QCursor::setPos(view->mapToGlobal(QPoint(20 * 9, 20 * 9)));
  Action("mnuEdit_Paste")->trigger();
  // Codes 14 and 15 have no colour of their own: they come back black.
  EXPECT_EQ(SelectedCodes(*state), (std::vector<ColourIndex>{1, 2, 3, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(state->Selection.X, 20);
}

TEST_F(PicturesTest, ReadingAPictureFileMapsItLikeAPaste) {
  const Picture other = PictureFromText(kOther);
  const QString png = WriteFile(dir, "shot.png", PngOf(ImageOf(other, 9)));
  script.ImageFiles = {png};
  Action("mnuFile_ImportImage")->trigger();
  EXPECT_EQ(script.ImageFileDialogs, 1);
  ExpectOneStepTo(other);
  EXPECT_TRUE(script.Messages.empty());

  // Cancelled: nothing.
  Action("mnuFile_ImportImage")->trigger();
  EXPECT_EQ(Canvas(), PictureToText(PictureFromText(kDrawn)));
  EXPECT_TRUE(script.Messages.empty());
}

// The picture of the eight arrows, as the export writes it or enlarged, goes into
// the eight slots after a question whose default keeps them; the canvas stays.
TEST_F(PicturesTest, TheEightArrowPictureReplacesTheSlotsAfterAQuestion) {
  std::array<Picture, kSlots> arrows{};
  for (int slot = 0; slot < kSlots; ++slot) arrows[slot][PixelIndex(slot, slot)] = slot + 1;
  const QImage strip =
      IndexedPictures(arrows.data(), kSlots).convertToFormat(QImage::Format_ARGB32);
  const QString png = WriteFile(dir, "set.png", PngOf(strip.scaled(512, 64)));
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    script.ImageFiles = {png};
    script.Answers = {answer};
    script.Questions.clear();
    Action("mnuFile_ImportImage")->trigger();
    ASSERT_EQ(script.Questions.size(), 1u);
    EXPECT_EQ(script.Questions[0].Default, Answer::No);
    EXPECT_TRUE(script.Questions[0].Text.contains(QStringLiteral("←(1P)、↓(1P)")));
    EXPECT_EQ(state->Dirty, answer == Answer::Yes);
    EXPECT_EQ(PictureToText(state->Arrows[2]),
              PictureToText(answer == Answer::Yes ? arrows[2] : PictureFromText(kOther)));
    EXPECT_EQ(Canvas(), PictureToText(PictureFromText(kDrawn)));
    EXPECT_EQ(state->UndoTop, -1);
  }
  EXPECT_TRUE(script.Messages.empty());
}

TEST_F(PicturesTest, PictureFilesThatCannotBeReadAreReportedAndChangeNothing) {
  QImage huge(2048, 2048, QImage::Format_RGB32);
  huge.fill(Qt::white);
  const struct {
    const char* Name;
    QString Path;
    QString Says;
  } cases[] = {
      {"missing", dir.File("gone.png"), "gone.png を読み込めません。"},
      {"not a picture", WriteFile(dir, "notes.png", "just text"),
       "notes.png は画像として読み込めません。"},
      {"too large to be an arrow", WriteFile(dir, "huge.png", PngOf(huge)), "2048 × 2048"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    script.Messages.clear();
    script.ImageFiles = {c.Path};
    Action("mnuFile_ImportImage")->trigger();
    ASSERT_EQ(script.Messages.size(), 1u);
    EXPECT_EQ(script.Messages[0].Title, QStringLiteral("画像を読み込む"));
    EXPECT_TRUE(script.Messages[0].Text.contains(c.Says)) << script.Messages[0].Text.toStdString();
    EXPECT_EQ(Canvas(), PictureToText(PictureFromText(kDrawn)));
    EXPECT_EQ(state->UndoTop, -1);
  }
}

// The file written is the indexed picture zantle-cli export writes: palette index
// = code, 14 and 15 included, so that zantle-cli import takes it back unchanged.
TEST_F(PicturesTest, ExportWritesTheCanvasOrTheEightArrowsAsIndexedPngs) {
  const struct {
    const char* Name;
    bool Arrows;
    QSize Size;
  } cases[] = {{"canvas", false, {32, 32}}, {"arrows", true, {256, 32}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = dir.File(QString::fromLatin1(c.Name) + ".png");
    script.ImageExports = {ScriptedExport{path, c.Arrows}};
    Action("mnuFile_ExportImage")->trigger();
    EXPECT_TRUE(script.Messages.empty());
    const QImage written(path);
    ASSERT_EQ(written.size(), c.Size);
    ASSERT_EQ(written.format(), QImage::Format_Indexed8);
    EXPECT_EQ(written.colorTable(), CodeColourTable());
    for (int x = 0; x < written.width(); ++x) {
      for (int y = 0; y < kSide; ++y) {
        const Picture& source = c.Arrows ? state->Arrows[x / kSide] : state->Canvas;
        ASSERT_EQ(written.pixelIndex(x, y), source[PixelIndex(x % kSide, y)]) << x << ", " << y;
      }
    }
    EXPECT_TRUE(Status().contains(QString::fromLatin1(c.Name) + ".png"));
  }
  EXPECT_EQ(script.ImageExportDialogs, 2);
  ExpectDocumentUntouched();
}

TEST_F(PicturesTest, ExportReplacesAPngButNeverACardOrAnyOtherFile) {
  const QByteArray card = ToBytes(MakeCard(3));
  const struct {
    const char* Name;
    QByteArray Before;
    bool Replaced;
  } cases[] = {
      {"old.png", PngOf(QImage(4, 4, QImage::Format_RGB32)), true},
      {"card.png", card, false},  // a card, whatever its name
      {"notes.txt", "notes", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    script.Messages.clear();
    const QString path = WriteFile(dir, QString::fromLatin1(c.Name), c.Before);
    script.ImageExports = {ScriptedExport{path, false}};
    Action("mnuFile_ExportImage")->trigger();
    if (c.Replaced) {
      EXPECT_TRUE(script.Messages.empty());
      EXPECT_EQ(QImage(path).size(), QSize(32, 32));
    } else {
      ASSERT_EQ(script.Messages.size(), 1u);
      EXPECT_EQ(script.Messages[0].Title, QStringLiteral("画像として書き出す"));
      EXPECT_TRUE(script.Messages[0].Text.contains(QStringLiteral("上書きしません")));
      EXPECT_EQ(ReadAll(path), c.Before);
    }
  }
}

TEST_F(PicturesTest, ADroppedPictureGoesIntoTheCanvasAndACardStillOpensAfterThePrompt) {
  state->AppDir = dir.Path();
  state->PaintSignature = kPaintSignature;
  state->Dirty = true;
  const Picture other = PictureFromText(kOther);
  // Told apart by their first bytes, not their names.
  const QString picture = WriteFile(dir, "picture.ps", PngOf(ImageOf(other, 3)));
  const QString card = WriteFile(dir, "card.png", ToBytes(MakeCard(4)));
  const auto drop = [&](const QString& file, const char* on) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(Find(on), &enter);
    QDropEvent event({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(Find(on), &event);
    QTest::qWait(0);
    QCoreApplication::processEvents();
  };

  drop(picture, "picDraw");
  EXPECT_TRUE(script.Questions.empty());  // the document stays: nothing to ask
  EXPECT_EQ(Canvas(), PictureToText(other));
  EXPECT_EQ(state->UndoTop, 0);
  EXPECT_TRUE(state->Dirty);
  EXPECT_TRUE(state->CurrentPath.isEmpty());

  // The picture in the canvas is in no slot: the canvas question comes first.
  script.Answers = {Answer::Yes, Answer::Cancel};
  drop(card, "picDraw");
  ASSERT_EQ(script.Questions.size(), 2u);
  EXPECT_EQ(script.Questions[0].Title, QStringLiteral("描画の確認"));
  EXPECT_EQ(script.Questions[1].Title, QStringLiteral("保存確認"));
  EXPECT_TRUE(state->CurrentPath.isEmpty());

  script.Answers = {Answer::Yes, Answer::No};
  drop(card, "picArrow4");
  EXPECT_EQ(state->CurrentPath, card);
}

TEST_F(PicturesTest, MenuItemsOfTheNewCommandsExplainThemselvesInTheStatusBar) {
  const struct {
    const char* Action;
    PictureCommand Command;
  } cases[] = {
      {"mnuEdit_Copy", PictureCommand::Copy},
      {"mnuEdit_Paste", PictureCommand::Paste},
      {"mnuFile_ImportImage", PictureCommand::ImportImage},
      {"mnuFile_ExportImage", PictureCommand::ExportImage},
  };
  for (const auto& c : cases) {
    // What a menu does while the pointer rests on the item.
    Action(c.Action)->showStatusText(window->menuBar());
    EXPECT_EQ(Status(), Word(PictureCommandHelpText(c.Command))) << c.Action;
  }
  // Items without a tip, and leaving the menu, leave the text as it is.
  Action("mnuEdit_Undo")->showStatusText(window->menuBar());
  EXPECT_EQ(Status(), Word(PictureCommandHelpText(PictureCommand::ExportImage)));
}

}  // namespace
}  // namespace zantle::testing
