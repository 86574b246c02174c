/*
 * Tests of the commands that replace or save the document, run against a RecordingShell that hands
 * out queued answers and file names and records every question, dialog and message. CommandsTest
 * builds a data folder with a template and two cards, and its Open puts kChanged into slot 3;
 * whether that picture is still shown after a command tells whether the command went past its
 * prompts. Two parameterised suites cross each of the four replacing commands with a table of
 * save-prompt cases and a table of canvas-question cases; the remaining tests follow single paths
 * of Save As, Open and Drop. What was written is checked by reading the card files back through
 * SlotInFile.
 */
#include "editor/commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

#include "arrows/arrow_slots.h"
#include "canvas/canvas_changes.h"
#include "canvas/drawing_tools.h"
#include "canvas/history.h"
#include "canvas/transforms.h"
#include "core/card_image.h"
#include "editor/document_store.h"
#include "editor/tool_selection.h"
#include "editor/unsaved_work.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"

namespace zantle {
namespace {

using testing::DataDir;
using testing::MakeCard;
using testing::PictureFromText;
using testing::PictureToText;
using testing::RecordingShell;
using testing::ToBytes;

// The picture a SET put into slot 3 before the command: the unsaved change.
const Picture kChanged = PictureFromText(
    "1111111111\n"
    "1.......51\n"
    "1..dd...51\n"
    "1111111111\n");
constexpr int kChangedSlot = 3;

// Arrow `slot` of the card file at `path`; nothing when there is no whole card.
std::optional<Picture> SlotInFile(const QString& path, int slot) {
  const QByteArray bytes = testing::ReadAll(path);
  // A file of any other length gives nothing, so a file longer or shorter than one card is never
  // decoded.
  if (bytes.size() != kCardSize) return std::nullopt;
  CardBytes card{};
  std::memcpy(card.data(), bytes.constData(), kCardSize);
  std::array<Picture, kSlots> arrows{};
  // The slots are decoded from the block where the paint signature is found, as the editor finds
  // them on load.
  DecodeArrows(card, FindPaintSave(card, kPaintSignature), arrows);
  return arrows[slot];
}

// The order matters: PromptName and CanvasName index their name arrays by this enum's value.
enum class Command { New, Open, Exit, Drop };

// A data folder with a template and two cards, and a document on top of it.
class CommandsTest : public ::testing::Test {
 protected:
  CommandsTest() {
    dir_.Write("emptymc.dat", ToBytes(MakeCard(1, 11)));
    dir_.Write("titled.ps", ToBytes(MakeCard(1, 21)));
    dir_.Write("other.ps", ToBytes(MakeCard(1, 31)));
    // The commands read the template and cards from AppDir, so it must name this folder before any
    // command runs.
    state_->AppDir = dir_.Path();
    state_->PaintSignature = kPaintSignature;  // as start-up sets it
  }

  // A document with kChanged in its slot 3 and Dirty as given.
  void Open(bool titled, bool dirty) {
    // A separate shell for set-up keeps shell_'s counters and queues for the command under test
    // alone.
    RecordingShell setup;
    if (titled) {
      LoadPaintFile(*state_, setup, Titled());
      ASSERT_EQ(state_->CurrentPath, Titled());
    } else {
      ASSERT_TRUE(NewPaint(*state_, setup));
    }
    // Set after loading, so kChanged is the document's one difference from Titled(); Dirty is set
    // on its own so a clean case can still hold the change.
    state_->Arrows[kChangedSlot] = kChanged;
    state_->Dirty = dirty;
  }

  QString Titled() const { return dir_.File("titled.ps"); }
  QString Other() const { return dir_.File("other.ps"); }
  QString Chosen() const { return dir_.File("chosen.ps"); }
  // The folder does not exist, so any write to this path fails.
  QString Unwritable() const { return dir_.File("no-such-folder/card.ps"); }
  // Holds while the document from Open is still in place; a command that replaces the document
  // loses kChanged.
  bool ShowsChange() const { return state_->Arrows[kChangedSlot] == kChanged; }

  // Runs the command; true when it went past the prompt.
  bool Run(Command command) {
    switch (command) {
      case Command::New:
        CommandNew(*state_, shell_);
        // New, Open and Drop return nothing, so going past the prompt is read from whether the
        // document was replaced.
        return !ShowsChange();
      case Command::Open:
        CommandOpen(*state_, shell_);
        // The open dialog appears only once the prompt lets Open go on, so it is counted as 0 when
        // the change is still shown.
        EXPECT_EQ(shell_.OpenDialogs, ShowsChange() ? 0 : 1);
        return !ShowsChange();
      case Command::Exit:
        // Exit keeps the document, so only its own result tells whether it went on.
        return CommandExit(*state_, shell_);
      case Command::Drop:
        DropFiles(*state_, shell_, {Other()});
        return !ShowsChange();
    }
    return false;
  }

  DataDir dir_;
  std::unique_ptr<AppState> state_ = testing::MakeState();
  RecordingShell shell_;
};

// ---- The unsaved-changes prompt in front of every command that replaces the document.

// ChosenCardOfSaves: the name of a card holding another game's save, whose question
// is then answered by its default (cancel).
enum class SaveDialog { NotShown, Cancelled, Chosen, ChosenUnwritable, ChosenCardOfSaves };
// Which file ends up holding kChanged in slot 3.
enum class Written { Nothing, TitledFile, ChosenFile };

struct PromptCase {
  const char* Name;
  bool Dirty;
  bool Titled;
  bool TitledFileGone;          // the document's folder vanished: the save cannot write
  std::optional<Answer> Reply;  // nothing: the default (Enter)
  SaveDialog Dialog;
  bool GoesOn;
  Written Result;
};

// Each row runs under all four commands. Clean queues no reply because no question is asked;
// EnterSaves queues none either, so the prompt's default Yes is taken and the titled file is
// written.
const PromptCase kPromptCases[] = {
    {"Clean", false, true, false, std::nullopt, SaveDialog::NotShown, true, Written::Nothing},
    {"Cancel", true, true, false, Answer::Cancel, SaveDialog::NotShown, false, Written::Nothing},
    {"No", true, true, false, Answer::No, SaveDialog::NotShown, true, Written::Nothing},
    {"YesTitled", true, true, false, Answer::Yes, SaveDialog::NotShown, true, Written::TitledFile},
    {"EnterSaves", true, true, false, std::nullopt, SaveDialog::NotShown, true,
     Written::TitledFile},
    {"YesUntitledDialogCancelled", true, false, false, Answer::Yes, SaveDialog::Cancelled, false,
     Written::Nothing},
    {"YesUntitledCardOfSavesKept", true, false, false, Answer::Yes, SaveDialog::ChosenCardOfSaves,
     false, Written::Nothing},
    {"YesUntitledNameChosen", true, false, false, Answer::Yes, SaveDialog::Chosen, true,
     Written::ChosenFile},
    {"YesTitledWriteFails", true, true, true, Answer::Yes, SaveDialog::NotShown, false,
     Written::Nothing},
    {"YesUntitledWriteFails", true, false, false, Answer::Yes, SaveDialog::ChosenUnwritable, false,
     Written::Nothing},
};

const Command kPromptedCommands[] = {Command::New, Command::Open, Command::Exit, Command::Drop};

class PromptTest : public CommandsTest,
                   public ::testing::WithParamInterface<std::tuple<Command, PromptCase>> {};

TEST_P(PromptTest, AsksOnlyWhenDirtyAndGoesOnOnlyOnceSavedOrNo) {
  const auto& [command, c] = GetParam();
  Open(c.Titled, c.Dirty);
  // With CurrentPath in a missing folder the titled save fails without touching Titled(), which
  // keeps its old slot 3.
  if (c.TitledFileGone) state_->CurrentPath = Unwritable();
  const QString pathBefore = state_->CurrentPath;
  if (c.Reply) shell_.Answers.push_back(*c.Reply);
  if (c.Dialog == SaveDialog::Chosen) shell_.SaveFiles.push_back(Chosen());
  if (c.Dialog == SaveDialog::ChosenUnwritable) shell_.SaveFiles.push_back(Unwritable());
  // The bytes copied in at offset 256 make theirs a card holding another game's save, the kind
  // ChosenCardOfSaves names.
  CardBytes theirs = testing::MakeMcCard(1, 41);
  std::memcpy(theirs.data() + 128 * 2,
              "\x51\0\0\0\0\x20\0\0\xff\xff"
              "BISLPS-01234GAME",
              26);
  const QByteArray theirFile = ToBytes(theirs);
  if (c.Dialog == SaveDialog::ChosenCardOfSaves) {
    ASSERT_TRUE(testing::WriteAll(Chosen(), theirFile));
    shell_.SaveFiles.push_back(Chosen());
  }
  // Queued for every command; only Open takes it, once past the prompt.
  shell_.OpenFiles.push_back(Other());

  EXPECT_EQ(Run(command), c.GoesOn);

  const bool cardQuestion = c.Dialog == SaveDialog::ChosenCardOfSaves;
  // The save prompt is asked only when Dirty, and the card-of-saves target adds its own question:
  // Dirty with ChosenCardOfSaves expects 2, a clean document 0.
  ASSERT_EQ(shell_.Questions.size(), c.Dirty ? 1u + cardQuestion : 0u);
  if (cardQuestion) {
    // The default answer to that question leaves their file byte for byte as written.
    EXPECT_EQ(testing::ReadAll(Chosen()), theirFile);
  }
  if (c.Dirty) {
    const WordedQuestion& q = shell_.Questions.front();
    EXPECT_EQ(q.Title, QStringLiteral("保存確認"));
    EXPECT_EQ(q.Text, QStringLiteral("ペイントは変更されています。保存しますか？"));
    EXPECT_TRUE(q.WithCancel);
    EXPECT_EQ(q.Default, Answer::Yes);
  }
  EXPECT_EQ(shell_.SaveDialogs, c.Dialog == SaveDialog::NotShown ? 0 : 1);

  // Titled() is always a whole card, so it always decodes; its slot 3 holds kChanged only after
  // the titled save succeeded.
  const std::optional<Picture> titled = SlotInFile(Titled(), kChangedSlot);
  ASSERT_TRUE(titled);
  EXPECT_EQ(*titled == kChanged, c.Result == Written::TitledFile)
      << PictureToText(*titled).toStdString();
  const std::optional<Picture> chosen =
      cardQuestion ? std::nullopt : SlotInFile(Chosen(), kChangedSlot);
  EXPECT_EQ(chosen == kChanged, c.Result == Written::ChosenFile);
  EXPECT_EQ(state_->Dirty, c.Dirty && c.Result == Written::Nothing);

  if (!c.GoesOn) {
    // Nothing of the document changed, and a failed write was reported.
    EXPECT_TRUE(ShowsChange());
    EXPECT_EQ(state_->CurrentPath, pathBefore);
    // Cancel, No and a cancelled dialog report nothing; only the two failed writes show a message.
    const bool writeFailed = c.TitledFileGone || c.Dialog == SaveDialog::ChosenUnwritable;
    EXPECT_EQ(!shell_.Messages.empty(), writeFailed);
  }
}

std::string PromptName(const ::testing::TestParamInfo<std::tuple<Command, PromptCase>>& info) {
  // Kept in the order of the Command enum.
  static const char* kCommandNames[] = {"New", "Open", "Exit", "Drop"};
  return std::string(kCommandNames[static_cast<int>(std::get<0>(info.param))]) +
         std::get<1>(info.param).Name;
}

INSTANTIATE_TEST_SUITE_P(Commands, PromptTest,
                         ::testing::Combine(::testing::ValuesIn(kPromptedCommands),
                                            ::testing::ValuesIn(kPromptCases)),
                         PromptName);

// ---- The canvas question in front of the save prompt.

struct CanvasCase {
  const char* Name;
  bool Drawn;                       // a press on the canvas after the document was opened
  bool UndoneBack;                  // ... and undone again
  std::optional<Answer> Discard;    // the answer to the canvas question
  std::optional<Answer> SaveReply;  // the answer to the save prompt (Dirty is set)
  bool GoesOn;
};

const CanvasCase kCanvasCases[] = {
    {"Untouched", false, false, std::nullopt, Answer::No, true},
    {"UndoneBack", true, true, std::nullopt, Answer::No, true},
    {"DiscardThenNo", true, false, Answer::Yes, Answer::No, true},
    {"DiscardThenCancel", true, false, Answer::Yes, Answer::Cancel, false},
    {"Cancel", true, false, Answer::No, std::nullopt, false},
    {"Default", true, false, std::nullopt, std::nullopt, false},
};

class CanvasQuestionTest : public CommandsTest,
                           public ::testing::WithParamInterface<std::tuple<Command, CanvasCase>> {};

TEST_P(CanvasQuestionTest, AsksFirstWhileTheCanvasDiffersAndItsCancelStops) {
  const auto& [command, c] = GetParam();
  Open(/*titled=*/true, /*dirty=*/true);
  // A pen one code away from the cell's, so the press is sure to change it; % 14 wraps within the
  // 14 codes, e.g. a cell holding 13 gives pen 0.
  state_->PenColours[0] = (state_->Canvas[PixelIndex(4, 4)] + 1) % 14;
  if (c.Drawn) CanvasPress(*state_, shell_, {4, 4}, kLeftButton);
  // Undoing the press restores the opened canvas, so no canvas question is asked.
  if (c.UndoneBack) UndoCanvas(*state_, shell_);
  const Picture canvasBefore = state_->Canvas;
  // Answers are taken in order: the canvas question's first, then the save prompt's.
  if (c.Discard) shell_.Answers.push_back(*c.Discard);
  if (c.SaveReply) shell_.Answers.push_back(*c.SaveReply);
  shell_.OpenFiles.push_back(Other());

  EXPECT_EQ(Run(command), c.GoesOn);

  const bool asked = c.Drawn && !c.UndoneBack;
  // The save prompt follows unless the canvas question was asked and not answered Yes; e.g. Cancel
  // (No) stops after one question, DiscardThenNo asks two.
  const bool savePromptShown = !asked || c.Discard == Answer::Yes;
  ASSERT_EQ(shell_.Questions.size(), (asked ? 1u : 0u) + (savePromptShown ? 1u : 0u));
  if (asked) {
    const WordedQuestion& q = shell_.Questions.front();
    EXPECT_EQ(q.Title, QStringLiteral("描画の確認"));
    // The canvas question has no Cancel button; its default No stops the command, as the Default
    // case shows.
    EXPECT_FALSE(q.WithCancel);
    EXPECT_EQ(q.Default, Answer::No);
    EXPECT_FALSE(q.YesText.isEmpty());
  }
  if (savePromptShown) {
    EXPECT_EQ(shell_.Questions.back().Title, QStringLiteral("保存確認"));
  }
  if (!c.GoesOn) {
    EXPECT_TRUE(ShowsChange());
    EXPECT_EQ(state_->Canvas, canvasBefore);
    EXPECT_TRUE(state_->Dirty);
  }
}

std::string CanvasName(const ::testing::TestParamInfo<std::tuple<Command, CanvasCase>>& info) {
  static const char* kCommandNames[] = {"New", "Open", "Exit", "Drop"};
  return std::string(kCommandNames[static_cast<int>(std::get<0>(info.param))]) +
         std::get<1>(info.param).Name;
}

INSTANTIATE_TEST_SUITE_P(Commands, CanvasQuestionTest,
                         ::testing::Combine(::testing::ValuesIn(kPromptedCommands),
                                            ::testing::ValuesIn(kCanvasCases)),
                         CanvasName);

TEST_F(CommandsTest, TheCanvasCountsAsChangedUntilAGetSetLoadOrNewPaint) {
  Open(/*titled=*/true, /*dirty=*/false);
  EXPECT_FALSE(CanvasChanged(*state_));
  EXPECT_FALSE(HasUnsavedWork(*state_));
  const auto draw = [&] {
    // A pen other than the code the cell holds, so that the press changes it.
    state_->PenColours[0] = (state_->Canvas[PixelIndex(9, 9)] + 1) % 14;
    CanvasPress(*state_, shell_, {9, 9}, kLeftButton);
    CanvasRelease(*state_, shell_, {9, 9}, kLeftButton);
    ASSERT_TRUE(CanvasChanged(*state_));
  };
  const struct {
    const char* name;
    std::function<void()> step;
  } resets[] = {
      {"GET", [&] { ThumbDoubleClick(*state_, shell_, 5); }},
      {"SET",
       [&] {
         SelectTool(*state_, shell_, kToolSet, kLeftButton);
         ThumbPress(*state_, shell_, 6);
         ThumbRelease(*state_, shell_, 6);
       }},
      {"load", [&] { LoadPaintFile(*state_, shell_, Other()); }},
      {"new paint", [&] { ASSERT_TRUE(NewPaint(*state_, shell_)); }},
  };
  // Each reset starts from a fresh drawing, so it is that step alone which clears CanvasChanged.
  for (const auto& reset : resets) {
    draw();
    EXPECT_TRUE(HasUnsavedWork(*state_)) << reset.name;
    reset.step();
    EXPECT_FALSE(CanvasChanged(*state_)) << reset.name;
  }
  // A save changes no canvas: drawing that no slot has stays unsaved work.
  state_->Dirty = false;
  draw();
  // After the new-paint reset the document is untitled, so this save asks for a name and takes
  // Chosen().
  shell_.SaveFiles.push_back(Chosen());
  EXPECT_EQ(SavePaint(*state_, shell_), SaveResult::Saved);
  EXPECT_TRUE(HasUnsavedWork(*state_));
  // ... unless the saved slots hold the canvas's picture.
  state_->Arrows[2] = state_->Canvas;
  EXPECT_TRUE(CanvasChanged(*state_));
  EXPECT_EQ(SavePaint(*state_, shell_), SaveResult::Saved);
  EXPECT_FALSE(CanvasChanged(*state_));
  // Four quarter turns give the picture back; then the canvas is unchanged again.
  for (int i = 0; i < 4; ++i) {
    RotateRight(*state_, shell_);
    // Turns one to three leave a picture that differs; the fourth gives the saved one back, hence
    // i < 3.
    EXPECT_EQ(CanvasChanged(*state_), i < 3) << i;
  }
}

// ---- The other paths of the commands.

TEST_F(CommandsTest, SaveAsCancelledLeavesTheDocumentUntitledSoSaveAsksForAName) {
  Open(/*titled=*/true, /*dirty=*/true);
  const QByteArray titledBefore = testing::ReadAll(Titled());

  // No save file is queued, so the dialog is cancelled.
  CommandSaveAs(*state_, shell_);
  EXPECT_EQ(shell_.SaveDialogs, 1);
  EXPECT_TRUE(state_->CurrentPath.isEmpty());
  EXPECT_TRUE(shell_.Captions.isEmpty());  // still names the former file
  EXPECT_TRUE(state_->Dirty);

  shell_.SaveFiles.push_back(Chosen());
  CommandSave(*state_, shell_);
  EXPECT_EQ(shell_.SaveDialogs, 2);
  EXPECT_EQ(state_->CurrentPath, Chosen());
  EXPECT_EQ(SlotInFile(Chosen(), kChangedSlot), kChanged);
  EXPECT_EQ(testing::ReadAll(Titled()), titledBefore);
  EXPECT_FALSE(state_->Dirty);
}

TEST_F(CommandsTest, OpenDialogCancelledKeepsTheDocumentAndTheSaveMadeBeforeIt) {
  Open(/*titled=*/true, /*dirty=*/true);
  // Yes saves into Titled() before the open dialog, which then finds no queued file and is
  // cancelled.
  shell_.Answers.push_back(Answer::Yes);

  CommandOpen(*state_, shell_);

  EXPECT_EQ(shell_.OpenDialogs, 1);
  EXPECT_EQ(state_->CurrentPath, Titled());
  EXPECT_TRUE(ShowsChange());
  EXPECT_EQ(SlotInFile(Titled(), kChangedSlot), kChanged);
  EXPECT_FALSE(state_->Dirty);
}

TEST_F(CommandsTest, DropLoadsOnlyTheFirstFileAndIgnoresAnEmptyList) {
  Open(/*titled=*/false, /*dirty=*/false);
  dir_.Write("third.ps", ToBytes(MakeCard(1, 41)));

  // An empty drop does nothing, so the document and its change stay.
  DropFiles(*state_, shell_, {});
  EXPECT_TRUE(ShowsChange());

  DropFiles(*state_, shell_, {Other(), Titled(), dir_.File("third.ps")});
  EXPECT_EQ(state_->CurrentPath, Other());
  EXPECT_EQ(SlotInFile(Other(), 0), state_->Arrows[0]);
  EXPECT_EQ(SlotInFile(Other(), kChangedSlot), state_->Arrows[kChangedSlot]);
  // The document is clean and its canvas untouched, so neither question is asked.
  EXPECT_TRUE(shell_.Questions.empty());
}

}  // namespace
}  // namespace zantle
