// A card opened from a card adapter and saved back to it: only the changed frames
// are written, each read back, after the card was read again and merged as a card
// file changed by another program is.
#include "editor/adapter_document.h"

#include <gtest/gtest.h>

#include "arrows/arrow_slots.h"
#include "editor/commands.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"
#include "tests/support/serial_card_simulator.h"

namespace zantle {
namespace {

using testing::MakeMcCard;
using testing::SerialCardSimulator;

constexpr int kBlock = 6;

// The frames of the paint save's arrow bytes in block 6.
std::vector<int> ArrowFrames() {
  std::vector<int> frames;
  for (int f = 0; f < 32; ++f) frames.push_back(kBlock * 64 + 4 + f);
  return frames;
}

class AdapterDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartUp(*state_, shell_, data_.Path(), QString())); }

  // A SET of a changed canvas into slot 2.
  void ChangeSlotTwo() {
    state_->Canvas = state_->Arrows[2];
    state_->Canvas[0] ^= 1;
    CanvasToArrow(*state_, 2);
  }

  const CardBytes card_ = MakeMcCard(kBlock);
  SerialCardSimulator sim_{card_};
  testing::DataDir data_;
  testing::RecordingShell shell_;
  std::unique_ptr<AppState> state_ = testing::MakeState();
};

TEST_F(AdapterDocumentTest, OpensLikeAFileWithTheAdapterInTheCaption) {
  ASSERT_TRUE(OpenFromAdapter(*state_, shell_, sim_.Device()));
  EXPECT_TRUE(state_->CardImage == card_);
  std::array<Picture, kSlots> arrows{};
  DecodeArrows(card_, kBlock, arrows);
  EXPECT_EQ(state_->Arrows, arrows);
  EXPECT_EQ(shell_.Caption, "Zantle - MemCARDuino (" + sim_.Device() + ")");
  EXPECT_TRUE(state_->CurrentPath.isEmpty());
  EXPECT_TRUE(shell_.Messages.empty());
}

TEST_F(AdapterDocumentTest, SaveWritesOnlyTheArrowFramesAndClearsDirty) {
  ASSERT_TRUE(OpenFromAdapter(*state_, shell_, sim_.Device()));
  ChangeSlotTwo();
  ASSERT_TRUE(state_->Dirty);
  EXPECT_EQ(SavePaint(*state_, shell_), SaveResult::Saved);
  EXPECT_FALSE(state_->Dirty);
  // Pixel (0, 0) of slot 2 is in the first of its four frames.
  EXPECT_EQ(sim_.WrittenFrames(), std::vector<int>{ArrowFrames()[8]});
  CardBytes expected = card_;
  EncodeArrows(state_->Arrows, kBlock, expected);
  EXPECT_TRUE(sim_.Card() == expected);
  EXPECT_EQ(shell_.SaveDialogs, 0);
}

// Another console saved a game in block 9 since the card was opened: the arrows
// go into the card as it is now, and block 9 stays.
TEST_F(AdapterDocumentTest, ChangeElsewhereOnTheCardIsMerged) {
  ASSERT_TRUE(OpenFromAdapter(*state_, shell_, sim_.Device()));
  CardBytes other = card_;
  for (int i = 0; i < kBlockSize; ++i) other[kBlockSize * 9 + i] ^= 0xFF;
  sim_.ReplaceCard(other);
  ChangeSlotTwo();
  EXPECT_EQ(SavePaint(*state_, shell_), SaveResult::Saved);
  EXPECT_TRUE(shell_.Questions.empty());
  CardBytes expected = other;
  EncodeArrows(state_->Arrows, kBlock, expected);
  EXPECT_TRUE(sim_.Card() == expected);
  EXPECT_EQ(sim_.WrittenFrames().size(), 1U);
}

// The paint save is gone from the card in the adapter (deleted by a card
// manager): the question comes first; Cancel writes nothing and keeps Dirty.
TEST_F(AdapterDocumentTest, CardWithoutThePaintSaveIsAskedAboutBeforeAnyWrite) {
  ASSERT_TRUE(OpenFromAdapter(*state_, shell_, sim_.Device()));
  CardBytes other = card_;
  other[kFrameSize * kBlock + 12] ^= 0xFF;  // its directory frame names another save
  sim_.ReplaceCard(other);
  ChangeSlotTwo();
  shell_.Answers = {Answer::Cancel};
  EXPECT_EQ(SavePaint(*state_, shell_), SaveResult::Cancelled);
  EXPECT_EQ(shell_.Questions.size(), 1U);
  EXPECT_TRUE(sim_.WrittenFrames().empty());
  EXPECT_TRUE(state_->Dirty);

  shell_.Answers = {Answer::Yes};  // overwrite: the document's card, frame by frame
  EXPECT_EQ(SavePaint(*state_, shell_), SaveResult::Saved);
  EXPECT_EQ(sim_.WrittenFrames(), (std::vector<int>{ArrowFrames()[8], kBlock}));
  CardBytes expected = card_;
  EncodeArrows(state_->Arrows, kBlock, expected);
  EXPECT_TRUE(sim_.Card() == expected);
}

TEST_F(AdapterDocumentTest, SaveAsWritesAFileAndLeavesTheAdapter) {
  ASSERT_TRUE(OpenFromAdapter(*state_, shell_, sim_.Device()));
  ChangeSlotTwo();
  const QString path = data_.File("saved.mcd");
  shell_.SaveFiles = {path};
  CommandSaveAs(*state_, shell_);
  EXPECT_EQ(shell_.SaveDialogs, 1);
  EXPECT_TRUE(sim_.WrittenFrames().empty());
  EXPECT_EQ(state_->CurrentPath, path);
  EXPECT_FALSE(state_->Dirty);
}

TEST_F(AdapterDocumentTest, DeviceThatIsNoAdapterLeavesTheDocument) {
  SerialCardSimulator notAdapter(card_, {.UnknownDevice = true});
  const QString caption = shell_.Caption;
  EXPECT_FALSE(OpenFromAdapter(*state_, shell_, notAdapter.Device()));
  ASSERT_EQ(shell_.Messages.size(), 1U);
  EXPECT_EQ(shell_.Messages[0].Icon, MessageIcon::Error);
  EXPECT_EQ(shell_.Caption, caption);
  EXPECT_TRUE(state_->AdapterDevice.isEmpty());
}

}  // namespace
}  // namespace zantle
