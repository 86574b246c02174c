// Closing, the preview and About windows, drops and the focus anchor.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "editor/document_store.h"
#include "tests/ui/window_fixture.h"
#include "ui/about_box.h"
#include "ui/preview_window.h"

namespace zantle::testing {
namespace {

template <class T>
QList<T*> OpenWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QList<T*> found;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* t = qobject_cast<T*>(w)) found << t;
  }
  return found;
}

class WindowsTest : public WindowTest {
 protected:
  void SetUp() override {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
};

TEST_F(WindowsTest, ClosingAsksOnceAndCancelKeepsTheWindow) {
  const struct {
    bool dirty;
    std::optional<Answer> answer;
    bool closed;
    size_t questions;
  } cases[] = {
      {false, std::nullopt, true, 0},
      {true, Answer::Cancel, false, 1},
      {true, Answer::No, true, 1},
  };
  for (const auto& c : cases) {
    auto fresh = MakeState();
    RecordingShell answers;
    MainWindow w(*fresh, std::make_unique<ScriptedDialogs>(answers));
    w.show();
    fresh->Dirty = c.dirty;
    if (c.answer) answers.Answers.push_back(*c.answer);
    w.close();
    EXPECT_EQ(w.isVisible(), !c.closed);
    EXPECT_EQ(answers.Questions.size(), c.questions);
    w.close();  // a second close after going on asks nothing more
    EXPECT_EQ(answers.Questions.size(), c.closed ? c.questions : c.questions + 1);
    EXPECT_TRUE(fresh->Dirty == c.dirty);
  }
}

// The close box, Alt+F4: a close that the window system sends to the window's
// platform window, which passes it on to the widget as a spontaneous close.
void CloseFromTheWindowSystem(QWidget* window) {
  QCloseEvent close;
  QApplication::sendEvent(window->windowHandle(), &close);
}

// A log-off agreed to at the prompt: the session's own close then asks nothing
// more. When the log-off did not happen, the window goes on as before: the close
// box asks again, and closing the preview brings the window back.
TEST_F(WindowsTest, ALogOffThatDidNotHappenLeavesTheWindowAsItWas) {
  state->Dirty = true;
  script.Answers = {Answer::No};
  EXPECT_TRUE(window->SessionMayEnd(true));
  EXPECT_EQ(script.Questions.size(), 1u);

  QTest::mouseClick(Find("imgTool11"), Qt::LeftButton);
  const auto previews = OpenWindows<PreviewWindow>();
  ASSERT_EQ(previews.size(), 1);
  previews.front()->close();
  EXPECT_TRUE(window->isVisible()) << "closing the preview did not bring the window back";

  script.Answers = {Answer::Cancel};
  CloseFromTheWindowSystem(window.get());
  EXPECT_EQ(script.Questions.size(), 2u) << "the close box ended the program without asking";
  EXPECT_TRUE(window->isVisible());

  // A second log-off, agreed to: the session's close ends the program at once.
  script.Answers = {Answer::No};
  EXPECT_TRUE(window->SessionMayEnd(true));
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(script.Questions.size(), 3u);
}

TEST_F(WindowsTest, ALogOffCancelledAtThePromptOrWithoutAskingKeepsTheWindow) {
  state->Dirty = true;
  script.Answers = {Answer::Cancel, Answer::Cancel};
  EXPECT_FALSE(window->SessionMayEnd(true));
  window->close();  // not agreed: asks again
  EXPECT_EQ(script.Questions.size(), 2u);
  EXPECT_TRUE(window->isVisible());

  // A manager that lets no program ask: nothing is asked, the close still asks.
  auto fresh = MakeState();
  RecordingShell answers;
  MainWindow w(*fresh, std::make_unique<ScriptedDialogs>(answers));
  w.show();
  fresh->Dirty = true;
  EXPECT_TRUE(w.SessionMayEnd(false));
  EXPECT_TRUE(answers.Questions.empty());
  answers.Answers = {Answer::Cancel};
  w.close();
  EXPECT_EQ(answers.Questions.size(), 1u);
  EXPECT_TRUE(w.isVisible());
}

// The caption shows the path exactly, also one holding Qt's title marker "[*]".
TEST_F(WindowsTest, CaptionsShowThePathExactly) {
  for (const QString& caption :
       {QStringLiteral("Zantle - /cards/a[*]b.ps"), QStringLiteral("Zantle - [*][*]/<b>x</b>.mcd"),
        QStringLiteral("Zantle - 新規ペイントデータ")}) {
    window->SetCaption(caption);
    EXPECT_EQ(window->windowHandle()->title(), caption);
  }
}

// A card without a paint save, added to: the card stays the document, and the
// title carries Qt's mark of unsaved changes until it is saved.
TEST_F(WindowsTest, APaintSaveAddedToACardMarksTheTitleUntilSaved) {
  DataDir data;
  state->AppDir = data.Path();
  CardBytes card = MakeMcCard(0, 8);
  for (int f = 1; f <= 15; ++f) {
    std::fill_n(card.begin() + 128 * f, 4, 0);
    card[128 * f] = f == 1 ? 0x51 : 0xA0;
  }
  ASSERT_TRUE(data.Write("player.mcd", ToBytes(card)));
  const QString path = data.File("player.mcd");
  LoadPaintFile(*state, *window, path);  // the question's default: add
  ASSERT_EQ(script.Questions.size(), 1u);
  EXPECT_EQ(script.Questions.front().YesText, QStringLiteral("カードに追加する(&A)"));
  EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("Zantle - ") + path + "*");
  EXPECT_TRUE(Find<QLabel>("ctlStatusPanel")->text().contains(QStringLiteral("ブロック 2")));

  Find<QAction>("mnuFile_Save")->trigger();
  EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("Zantle - ") + path);
  EXPECT_EQ(FindPaintSave(*state), 2);
  EXPECT_EQ(ReadAll(path).mid(8192 * 2, 8192), ReadAll(data.File("emptymc.dat")).mid(8192, 8192));
}

TEST_F(WindowsTest, ExitAsksOnlyOnce) {
  state->Dirty = true;
  script.Answers = {Answer::No};
  Find<QAction>("mnuFile_Exit")->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(script.Questions.size(), 1u);
}

TEST_F(WindowsTest, PreviewHidesTheWindowAndGivesItBack) {
  QTest::mouseClick(Find("imgTool3"), Qt::LeftButton);
  QTest::mouseClick(Find("imgTool11"), Qt::LeftButton);
  const auto previews = OpenWindows<PreviewWindow>();
  ASSERT_EQ(previews.size(), 1);
  PreviewWindow* preview = previews.front();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(preview->isVisible());
  EXPECT_TRUE(state->DialogShown);
  EXPECT_EQ(state->CurrentTool, kToolBox);
  EXPECT_EQ(preview->frameGeometry().topLeft(),
            CentredOver(window->frameGeometry(), preview->frameGeometry().size()));

  preview->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(state->DialogShown);
  EXPECT_EQ(ClientPos("shpTool"), ClientPos("imgTool3"));
  EXPECT_TRUE(OpenWindows<PreviewWindow>().isEmpty());
}

TEST_F(WindowsTest, AboutIsModelessAndComesOnce) {
  QAction* about = Find<QAction>("mnuHelp_VerInfo");
  about->trigger();
  about->trigger();
  const auto boxes = OpenWindows<AboutBox>();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes.front()->isVisible());
  EXPECT_FALSE(boxes.front()->isModal());
  EXPECT_TRUE(state->DialogShown);
  QTest::keyClick(boxes.front(), Qt::Key_Escape);
  EXPECT_FALSE(state->DialogShown);
  EXPECT_TRUE(OpenWindows<AboutBox>().isEmpty());
}

TEST_F(WindowsTest, FocusReturnsToTheCheckBoxUnlessADialogIsShown) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* check = Find<QCheckBox>("chkGetPoint");
  window->FocusAnchor();
  auto* other = new QLineEdit(window->centralWidget());
  other->show();
  other->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), check);
  // Tab takes the focus on through the window's controls and keeps it there.
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), other);
  window->FocusAnchor();

  state->DialogShown = true;
  other->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), other);
}

TEST_F(WindowsTest, FilesDropOnControlsButNotOnTheStatusBar) {
  DataDir data;
  state->AppDir = data.Path();
  state->PaintSignature = kPaintSignature;
  const QString card = data.File("drop.ps");
  ASSERT_TRUE(WriteAll(card, ToBytes(MakeCard(4))));
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(card)});
  for (const char* name : {"client", "picArrow4", "lblLeft", "chkGetPoint", "imgTool7",
                           "fraPalette", "picDraw", "ctlStatus"}) {
    QDragEnterEvent enter({5, 5}, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(Find(name), &enter);
    const bool takes = QString::fromLatin1(name) != "ctlStatus";
    EXPECT_EQ(enter.isAccepted(), takes) << name;
    if (takes) {
      EXPECT_EQ(enter.dropAction(), Qt::CopyAction) << name;
    }
  }
  QDropEvent drop({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(Find("picArrow4"), &drop);
  QTest::qWait(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(state->CurrentPath, card);
  EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("Zantle - ") + card);
}

}  // namespace
}  // namespace zantle::testing
