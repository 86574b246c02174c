// The question about canvas drawing that no arrow slot has, asked through the real
// main window in front of every command that would drop the canvas.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <functional>

#include "editor/document_store.h"
#include "tests/ui/window_fixture.h"

namespace zantle::testing {
namespace {

const QString kCanvasTitle = QStringLiteral("描画の確認");

struct CommandCase {
  const char* Name;
  // Runs the command on the window; `card` is a card file the command may open.
  std::function<void(MainWindow&, const QString& card)> Run;
  // Whether the command went on, judged from the window and the state.
  std::function<bool(const MainWindow&, const AppState&, const QString& card)> WentOn;
};

bool Closed(const MainWindow& w, const AppState&, const QString&) {
  return !w.isVisible();
}
bool Loaded(const MainWindow&, const AppState& s, const QString& card) {
  return s.CurrentPath == card;
}

void Trigger(MainWindow& w, const char* action) {
  w.findChild<QAction*>(QLatin1String(action))->trigger();
}

const CommandCase kCommands[] = {
    {"ExitMenu", [](MainWindow& w, const QString&) { Trigger(w, "mnuFile_Exit"); }, Closed},
    {"CtrlX",
     [](MainWindow& w, const QString&) { QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier); },
     Closed},
    {"CloseBox", [](MainWindow& w, const QString&) { w.close(); }, Closed},
    {"New", [](MainWindow& w, const QString&) { Trigger(w, "mnuFile_New"); },
     [](const MainWindow& w, const AppState& s, const QString&) {
       return s.CurrentPath.isEmpty() &&
              w.windowTitle() == QStringLiteral("Zantle - 新規ペイントデータ[*]");
     }},
    {"Open", [](MainWindow& w, const QString&) { Trigger(w, "mnuFile_Open"); }, Loaded},
    {"Drop",
     [](MainWindow& w, const QString& card) {
       QMimeData mime;
       mime.setUrls({QUrl::fromLocalFile(card)});
       QWidget* thumb = w.findChild<QWidget*>(QStringLiteral("picArrow2"));
       QDragEnterEvent enter({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, {});
       QApplication::sendEvent(thumb, &enter);
       QDropEvent drop({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, {});
       QApplication::sendEvent(thumb, &drop);
       QCoreApplication::processEvents();  // the drop is taken up once the drag has ended
     },
     Loaded},
};

// A titled document (its arrows differ from the card the commands open), the
// window shown and active so that its shortcuts work.
class CanvasQuestionTest : public WindowTest, public ::testing::WithParamInterface<CommandCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.Write("first.ps", ToBytes(MakeCard(1, 5))));
    ASSERT_TRUE(data_.Write("second.ps", ToBytes(MakeCard(1, 6))));
    state->AppDir = data_.Path();
    state->PaintSignature = kPaintSignature;
    LoadPaintFile(*state, *window, data_.File("first.ps"));
    ASSERT_EQ(state->CurrentPath, data_.File("first.ps"));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // A freehand press on cell (6, 6) with a pen that changes it.
  void Draw() {
    state->PenColours[0] = (state->Canvas[PixelIndex(6, 6)] + 1) % 14;
    QTest::mouseClick(Find("picDraw"), Qt::LeftButton, {}, {9 * 6 + 4, 9 * 6 + 4});
  }

  QString Card() const { return data_.File("second.ps"); }
  int Asked(const QString& title) const {
    int n = 0;
    for (const WordedQuestion& q : script.Questions) n += q.Title == title ? 1 : 0;
    return n;
  }

  DataDir data_;
};

TEST_P(CanvasQuestionTest, CancelKeepsTheDrawingAndDiscardGoesOn) {
  const CommandCase& command = GetParam();
  Draw();
  const Picture drawn = state->Canvas;

  script.Answers = {Answer::No};  // the question's cancel
  script.OpenFiles = {Card()};
  command.Run(*window, Card());
  EXPECT_EQ(Asked(kCanvasTitle), 1);
  EXPECT_FALSE(command.WentOn(*window, *state, Card()));
  EXPECT_EQ(state->Canvas, drawn);
  EXPECT_EQ(script.OpenDialogs, 0);

  script.Answers = {Answer::Yes};  // discard and go on; Dirty is clear, so no save prompt
  script.OpenFiles = {Card()};
  command.Run(*window, Card());
  EXPECT_EQ(Asked(kCanvasTitle), 2);
  EXPECT_EQ(Asked(QStringLiteral("保存確認")), 0);
  EXPECT_TRUE(command.WentOn(*window, *state, Card()));
}

TEST_P(CanvasQuestionTest, DiscardIsFollowedByTheSavePromptWhenArrowsAreUnsaved) {
  const CommandCase& command = GetParam();
  Draw();
  state->Dirty = true;
  script.Answers = {Answer::Yes, Answer::Cancel};
  script.OpenFiles = {Card()};
  command.Run(*window, Card());
  ASSERT_EQ(script.Questions.size(), 2u);
  EXPECT_EQ(script.Questions[0].Title, kCanvasTitle);
  EXPECT_EQ(script.Questions[1].Title, QStringLiteral("保存確認"));
  EXPECT_FALSE(command.WentOn(*window, *state, Card()));
}

TEST_P(CanvasQuestionTest, NothingIsAskedOnceTheDrawingIsUndone) {
  const CommandCase& command = GetParam();
  Draw();
  Trigger(*window, "mnuEdit_Undo");
  script.OpenFiles = {Card()};
  command.Run(*window, Card());
  EXPECT_TRUE(script.Questions.empty());
  EXPECT_TRUE(command.WentOn(*window, *state, Card()));
}

// The save prompt in front of the same commands: Enter (はい, the default) saves
// before the command goes on; a save dialog cancelled after はい stops the command
// with the window and the work as they were.
TEST_P(CanvasQuestionTest, YesKeepsTheWorkUnlessSavedEvenWhenTheSaveDialogIsCancelled) {
  const CommandCase& command = GetParam();
  ASSERT_TRUE(NewPaint(*state, *window));
  state->Arrows[3].fill(7);
  state->Dirty = true;
  script.Answers = {Answer::Yes};
  script.OpenFiles = {Card()};
  command.Run(*window, Card());
  EXPECT_EQ(Asked(QStringLiteral("保存確認")), 1);
  EXPECT_EQ(script.SaveDialogs, 1);
  // Nothing went on: no open dialog, no card loaded, the window and the work kept
  // (a new paint would have put the template's arrows back).
  EXPECT_EQ(script.OpenDialogs, 0);
  EXPECT_TRUE(state->CurrentPath.isEmpty());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(state->Dirty);
  EXPECT_TRUE(std::all_of(state->Arrows[3].begin(), state->Arrows[3].end(),
                          [](ColourIndex c) { return c == 7; }));

  const QString saved = data_.File("saved.ps");
  script.SaveFiles = {saved};
  script.OpenFiles = {Card()};
  command.Run(*window, Card());  // the prompt answered by its default
  EXPECT_EQ(script.Questions.back().Default, Answer::Yes);
  EXPECT_EQ(ReadAll(saved).size(), kCardSize);
  EXPECT_TRUE(command.WentOn(*window, *state, Card()));
}

INSTANTIATE_TEST_SUITE_P(Commands, CanvasQuestionTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zantle::testing
