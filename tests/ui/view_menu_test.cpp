// The menu "表示(&V)" through the real main window: the window scale kept for the
// next start and taken by the start-up, the preview size kept and used at once
// with whole-pixel blocks. Also the swatch tooltips and Qt's dialogs in Japanese.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <QTreeView>
#include <cstring>
#include <optional>

#include "editor/view_settings.h"
#include "preview/preview_strip.h"
#include "tests/preview/preview_fixture.h"
#include "tests/ui/window_fixture.h"
#include "ui/dialogs.h"
#include "ui/editor_start.h"
#include "ui/live_view_window.h"
#include "ui/preview_window.h"

namespace zantle::testing {
namespace {

// The settings file of the tests' private home (the test main sets XDG_CONFIG_HOME).
QString SettingsFile() {
  return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/zantle/zantle.conf");
}

// Every test starts and ends without stored view settings, so that none reaches
// another test that makes a main window in the same process.
class ViewMenuTest : public WindowTest {
 protected:
  static void SetUpTestSuite() { QFile::remove(SettingsFile()); }
  void TearDown() override { QFile::remove(SettingsFile()); }

  QAction* Action(const QString& name) const {
    auto* action = window->menuBar()->findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name.toStdString();
    return action;
  }
  QString Status() const { return Find<QLabel>("ctlStatusPanel")->text(); }
  // The names of the checked items of the submenu `menu`.
  QStringList Checked(MainWindow& w, const char* menu) const {
    QStringList names;
    for (QAction* a : w.findChild<QMenu*>(QLatin1String(menu))->actions()) {
      if (a->isChecked()) names << a->objectName();
    }
    return names;
  }
  // The shown preview window, or null.
  static PreviewWindow* ShownPreview() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* p = qobject_cast<PreviewWindow*>(w); p && p->isVisible()) return p;
    }
    return nullptr;
  }
};

TEST_F(ViewMenuTest, StandsBeforeHelpWithTheScaleAndThePreviewSize) {
  const QList<QAction*> bar = window->menuBar()->actions();
  ASSERT_GE(bar.size(), 2);
  EXPECT_EQ(bar[bar.size() - 2]->text(), QStringLiteral("表示(&V)"));
  EXPECT_EQ(bar.back()->text(), QStringLiteral("ヘルプ(&H)"));
  const struct {
    const char* menu;
    std::vector<const char*> captions;
  } submenus[] = {{"mnuView_Scale", {"100%(&1)", "150%(&5)", "200%(&2)", "300%(&3)"}},
                  {"mnuView_PreviewSize", {"等倍(&1)", "2倍(&2)", "3倍(&3)", "4倍(&4)"}}};
  for (const auto& m : submenus) {
    SCOPED_TRACE(m.menu);
    QStringList got;
    for (QAction* a : window->findChild<QMenu*>(QLatin1String(m.menu))->actions()) {
      EXPECT_TRUE(a->isCheckable());
      ASSERT_NE(a->actionGroup(), nullptr);
      EXPECT_TRUE(a->actionGroup()->isExclusive());
      got << a->text();
    }
    QStringList want;
    for (const char* c : m.captions) want << QString::fromUtf8(c);
    EXPECT_EQ(got, want);
  }
  // Nothing stored: 100 % and the preview at its own size.
  EXPECT_EQ(Checked(*window, "mnuView_Scale"), QStringList{"mnuView_Scale100"});
  EXPECT_EQ(Checked(*window, "mnuView_PreviewSize"), QStringList{"mnuView_Preview1"});
}

// A scale chosen in the menu is written to the settings file, is said, takes
// effect at once in the shown windows, which stay shown (more device pixels for
// the same layout, the pictures as whole blocks), is checked in the next window, and is what the
// next start hands Qt (times the environment's own scale, which programs started from the editor
// get back).
TEST_F(ViewMenuTest, TheChosenScaleIsUsedAtOnceAndTakenByTheNextStart) {
  const std::optional<QByteArray> outer =
      qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
          ? std::optional<QByteArray>(qgetenv("QT_SCALE_FACTOR"))
          : std::nullopt;
  const double outerFactor = outer ? outer->toDouble() : 1.0;
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // The canvas cell (0, 0): client pixels 20-28 across and 16-24 down.
  const QRect cell = QRect(20, 16, 9, 9).translated(window->centralWidget()->pos());
  const QRgb cellColour = window->grab().toImage().pixel(cell.center());
  Action(QStringLiteral("mnuView_LiveView"))->trigger();
  auto* liveView = window->findChild<LiveViewWindow*>();
  ASSERT_NE(liveView, nullptr);
  for (const int percent : {200, 150, 300, 100}) {
    SCOPED_TRACE(percent);
    Action(QStringLiteral("mnuView_Scale%1").arg(percent))->trigger();
    EXPECT_EQ(Status(), QStringLiteral("ウインドウを %1% の大きさで表示します。").arg(percent));
    QCoreApplication::processEvents();
    const double factor = outerFactor * percent / 100.0;
    EXPECT_DOUBLE_EQ(window->devicePixelRatio(), factor);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(liveView->isVisible());
    EXPECT_DOUBLE_EQ(liveView->devicePixelRatio(), factor);
    EXPECT_EQ(window->centralWidget()->width(), kClientWidth);
    const QImage shown = window->grab().toImage();
    EXPECT_EQ(shown.width(), qRound(window->width() * factor));
    // Its device pixels, corner to corner, all have its colour.
    const QRect scaled(
        QPoint(qCeil(cell.left() * factor), qCeil(cell.top() * factor)),
        QPoint(qFloor((cell.right() + 1) * factor) - 1, qFloor((cell.bottom() + 1) * factor) - 1));
    for (const QPoint p : {scaled.topLeft(), scaled.bottomRight(), scaled.center()}) {
      EXPECT_EQ(shown.pixel(p), cellColour) << p.x() << "," << p.y();
    }

    QSettings file(SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("view/windowScale")).toInt(), percent);
    MainWindow next(*state, std::make_unique<ScriptedDialogs>(script));
    EXPECT_EQ(Checked(next, "mnuView_Scale"),
              QStringList{QStringLiteral("mnuView_Scale%1").arg(percent)});

    ApplyStoredWindowScale();
    if (percent == 100) {
      EXPECT_EQ(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), outer.has_value());
    } else {
      EXPECT_DOUBLE_EQ(qgetenv("QT_SCALE_FACTOR").toDouble(), outerFactor * percent / 100.0);
    }
    RestoreOuterWindowScale();
    EXPECT_EQ(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), outer.has_value());
    if (outer) {
      EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), *outer);
    }
  }
}

TEST_F(ViewMenuTest, AStrangeStoredScaleCountsAsTheDefault) {
  for (const char* stored : {"120", "0", "-200", "x", "2000"}) {
    SCOPED_TRACE(stored);
    {
      QSettings file(SettingsFile(), QSettings::IniFormat);
      file.setValue(QStringLiteral("view/windowScale"), QString::fromLatin1(stored));
      file.setValue(QStringLiteral("view/previewZoom"), QString::fromLatin1(stored));
    }
    EXPECT_EQ(StoredWindowScale(), 100);
    EXPECT_EQ(StoredPreviewZoom(), 1);
    MainWindow next(*state, std::make_unique<ScriptedDialogs>(script));
    EXPECT_EQ(Checked(next, "mnuView_Scale"), QStringList{"mnuView_Scale100"});
  }
}

// A settings file that cannot be written is said in the status bar, and one that
// is no regular file (a link to a device) is never read.
TEST_F(ViewMenuTest, ASettingsFileThatCannotBeWrittenOrReadIsSaidOrPassedOver) {
  ASSERT_TRUE(QDir().mkpath(SettingsFile()));  // a folder where the file belongs
  const QString failed = SettingsWriteFailureNote();
  EXPECT_TRUE(failed.contains(QDir::toNativeSeparators(SettingsFile())));
  Action(QStringLiteral("mnuView_Scale200"))->trigger();
  EXPECT_EQ(Status(), failed);
  Action(QStringLiteral("mnuView_Preview3"))->trigger();
  EXPECT_EQ(Status(), failed);
  ASSERT_TRUE(QDir(SettingsFile()).removeRecursively());

  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), SettingsFile()));
  EXPECT_EQ(StoredWindowScale(), 100);
  EXPECT_EQ(StoredPreviewZoom(), 1);
}

// The strip pixel (x, y) of the two bands shown at PreviewCounter n.
QRgb BandPixel(const QImage& strip, int n, int x, int y) {
  const int band = y < kBandHeight ? TopBand(n) : LowerBand(n);
  return strip.pixel(x, kBandHeight * band + y % kBandHeight);
}

// The preview opened with the toolbox button shows each strip pixel as a
// zoom x zoom block of exactly its colour, in a window of that size; the size is
// kept for the next window.
TEST_F(ViewMenuTest, ThePreviewShowsEachStripPixelAsAWholeBlockOfTheChosenSize) {
  FillPreviewTables(*state);
  FillFixtureArrows(*state);
  window->show();
  for (const int zoom : {3, 1, 4, 2}) {
    SCOPED_TRACE(zoom);
    Action(QStringLiteral("mnuView_Preview%1").arg(zoom))->trigger();
    QTest::mouseClick(Find("imgTool11"), Qt::LeftButton);
    PreviewWindow* preview = ShownPreview();
    ASSERT_NE(preview, nullptr);
    const QSize size(256 * zoom, 64 * zoom);
    EXPECT_EQ(preview->size(), size);
    EXPECT_EQ(preview->minimumSize(), size);
    EXPECT_EQ(preview->maximumSize(), size);
    EXPECT_EQ(preview->Bands()->geometry(), QRect(QPoint(0, 0), size));

    QImage shown(size, QImage::Format_RGB32);
    preview->Bands()->render(&shown);
    const int n = state->PreviewCounter;  // no tick can come between the render and here
    int wrong = 0;
    for (int y = 0; y < size.height() && wrong < 5; ++y) {
      for (int x = 0; x < size.width() && wrong < 5; ++x) {
        const QRgb want = BandPixel(preview->Strip(), n, x / zoom, y / zoom);
        if (shown.pixel(x, y) != want) {
          ++wrong;
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is not strip pixel (" << x / zoom
                        << ", " << y / zoom << ")";
        }
      }
    }
    preview->close();
    EXPECT_TRUE(window->isVisible());
    MainWindow next(*state, std::make_unique<ScriptedDialogs>(script));
    EXPECT_EQ(Checked(next, "mnuView_PreviewSize"),
              QStringList{QStringLiteral("mnuView_Preview%1").arg(zoom)});
  }
  EXPECT_EQ(StoredPreviewZoom(), 2);
}

// A preview that is up takes a new size at once, keeping its place.
TEST_F(ViewMenuTest, AnOpenPreviewTakesANewSizeAtOnce) {
  window->show();
  QTest::mouseClick(Find("imgTool11"), Qt::LeftButton);
  PreviewWindow* preview = ShownPreview();
  ASSERT_NE(preview, nullptr);
  const QPoint place = preview->pos();
  Action(QStringLiteral("mnuView_Preview3"))->trigger();
  EXPECT_EQ(preview->size(), QSize(768, 192));
  EXPECT_EQ(preview->Bands()->size(), QSize(768, 192));
  EXPECT_EQ(preview->pos(), place);
  EXPECT_EQ(Status(), QStringLiteral("プレビューを 3 倍の大きさで表示します。"));
  preview->close();
}

// A preview wider than the main window, centred over it at the screen's left edge,
// is moved onto the screen.
TEST_F(ViewMenuTest, AnEnlargedPreviewStaysOnTheScreen) {
  Action(QStringLiteral("mnuView_Preview4"))->trigger();
  window->move(0, 0);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QRect screen = window->screen()->availableGeometry();
  QTest::mouseClick(Find("imgTool11"), Qt::LeftButton);
  PreviewWindow* preview = ShownPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->frameGeometry().left(), screen.left());
  preview->close();
}

// Each swatch of the palette names its colour as the status bar does over the
// pens, and for a rainbow code how the game moves it; the tip holds while the
// pointer stays on that swatch.
TEST_F(ViewMenuTest, EachPaletteSwatchNamesItsColour) {
  const char* names[14] = {"0:透明色 - 透明です。",
                           "1:黒色 - ずっと黒いままです。",
                           "2:点滅1 - 3/4拍の間白くなり、残りは半透明になります。",
                           "3:点滅2 - 2/4拍の間白くなり、残りは半透明になります。",
                           "4:点滅3 - 1/4拍の間白くなり、残りは半透明になります。",
                           "5:虹色1",
                           "6:虹色2",
                           "7:虹色3",
                           "8:虹色4",
                           "9:虹色5",
                           "10:虹色6",
                           "11:虹色7",
                           "12:虹色8",
                           "13:虹色9"};
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QWidget* palette = Find("picPalette");
  for (int code = 0; code < 14; ++code) {
    SCOPED_TRACE(code);
    const QPoint swatch(16 * (code % 7), 16 * (code / 7));
    // The swatch's two opposite corners.
    for (const QPoint at : {swatch, swatch + QPoint(15, 15)}) {
      QHelpEvent help(QEvent::ToolTip, at, palette->mapToGlobal(at));
      QApplication::sendEvent(palette, &help);
      EXPECT_TRUE(QToolTip::isVisible());
      // The rainbow codes say how the game moves them.
      const QString flow =
          code >= 5 ? QStringLiteral(" - ゲームでは5→13の向きに虹色が流れます。") : QString();
      EXPECT_EQ(QToolTip::text(), QString::fromUtf8(names[code]) + flow);
    }
  }
  QToolTip::hideText();
}

// Qt's own dialogs in Japanese under any system locale: the buttons of a message
// box, and in the file dialog the sizes and dates that Qt would write in the
// system's locale.
TEST_F(ViewMenuTest, QtDialogsUseTheJapaneseLocale) {
  const QLocale before;
  QTranslator qtTexts;
  UseJapaneseLocale(qtTexts);
  EXPECT_EQ(QLocale().language(), QLocale::Japanese);
  EXPECT_EQ(QLocale().territory(), QLocale::Japan);

  QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
  EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));

  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("cards")));
  const QString card = folder.filePath(QStringLiteral("card.PS"));
  {
    QFile file(card);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(131072, '\0'));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(7, 8)),
                                 QFileDevice::FileModificationTime));
  }
  QFileDialog dialog;
  SetUpOpenDialog(dialog);
  dialog.setDirectory(folder.path());
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(list, nullptr);
  QAbstractItemModel* model = list->model();
  QModelIndex row;
  QModelIndex subfolder;
  for (int tries = 0; tries < 200 && !(row.isValid() && subfolder.isValid()); ++tries) {
    QTest::qWait(10);
    for (int r = 0; r < model->rowCount(list->rootIndex()); ++r) {
      const QModelIndex name = model->index(r, 0, list->rootIndex());
      if (name.data().toString() == QLatin1String("card.PS")) row = name;
      if (name.data().toString() == QLatin1String("cards")) subfolder = name;
    }
  }
  ASSERT_TRUE(row.isValid()) << "the dialog never listed the card";
  ASSERT_TRUE(subfolder.isValid()) << "the dialog never listed the folder";
  EXPECT_EQ(subfolder.siblingAtColumn(1).data().toString(), QString());
  EXPECT_EQ(subfolder.siblingAtColumn(2).data().toString(), QStringLiteral("フォルダ"));
  EXPECT_EQ(row.siblingAtColumn(1).data().toString(), QStringLiteral("128.00 KiB"));
  EXPECT_EQ(row.siblingAtColumn(3).data().toString(), QStringLiteral("2024/03/05 7:08"));
  EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("更新日"));

  QApplication::removeTranslator(&qtTexts);
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace zantle::testing
