// A player's own card without a paint save: the question at open, the paint save
// added into the card in memory and saved byte-exact in the card's own container,
// a new paint saved over a card of saves, and the re-read before a save that knows
// the save was added. Expected files are built here from the card layout, not with
// the program's own directory writer.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "core/card_container.h"
#include "editor/card_follow.h"
#include "editor/document_store.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"

namespace zantle {
namespace {

using testing::ContainerFile;
using testing::ReadAll;
using testing::ToBytes;
using testing::WriteAll;

constexpr std::uint8_t kFree = 0xA0;
constexpr std::uint8_t kDeleted = 0xA1;
constexpr std::uint8_t kInUse = 0x51;

// Directory frame `f` of `card` as a card manager writes it: the state, the size
// of a one-block save, no next block, a name; the title frame of its block.
void PutFrame(CardBytes& card, int f, std::uint8_t state, const char* name, const char* title) {
  std::uint8_t* frame = card.data() + kFrameSize * f;
  std::memset(frame, 0, kFrameSize);
  frame[0] = state;
  frame[5] = 0x20;
  frame[8] = frame[9] = 0xFF;
  std::memcpy(frame + 10, name, std::strlen(name));
  std::uint8_t* block = card.data() + kBlockSize * f;
  std::memcpy(block, "SC\x11\x01", 4);
  std::memset(block + 4, 0, 64);
  std::memcpy(block + 4, title, std::strlen(title));
}

// A player's card: `states` gives the frames 1-15 ('u' another game's save, 'd' a
// deleted save, 'f' free); every other byte a pseudo-random pattern.
CardBytes PlayerCard(const char* states, unsigned seed = 3) {
  CardBytes card = testing::MakeMcCard(0, seed);
  for (int f = 1; f <= 15; ++f) {
    const QByteArray name = QStringLiteral("BISLPS-%1GAME").arg(f, 5, 10, QChar('0')).toLatin1();
    const QByteArray title = QStringLiteral("GAME %1").arg(f).toLatin1();
    switch (states[f - 1]) {
      case 'u':
        PutFrame(card, f, kInUse, name.constData(), title.constData());
        break;
      case 'd':
        PutFrame(card, f, kDeleted, name.constData(), title.constData());
        break;
      default:
        PutFrame(card, f, kFree, "", "");
        break;
    }
  }
  return card;
}

// `card` with the template's paint save (directory frame 1 and block 1) at `block`;
// `painted`: slot 0 of its arrows all code 5, as SetSlot0 leaves the document.
CardBytes WithPaintSave(CardBytes card, const CardBytes& blank, int block, bool painted = true) {
  std::memcpy(card.data() + kFrameSize * block, blank.data() + kFrameSize, kFrameSize);
  std::memcpy(card.data() + kBlockSize * block, blank.data() + kBlockSize, kBlockSize);
  if (painted) std::memset(card.data() + kBlockSize * block + 512, 0x55, 512);
  return card;
}

class CardAdditionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartUp(*state_, setup_, data_.Path(), QString()));
    const QByteArray blank = ReadAll(data_.File("emptymc.dat"));
    ASSERT_GE(blank.size(), kTemplateMinSize);
    std::memcpy(blank_.data(), blank.constData(), std::min<qsizetype>(blank.size(), kCardSize));
  }

  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = work_.filePath(name);
    EXPECT_TRUE(WriteAll(path, bytes));
    return path;
  }

  // Slot 0 all code 5, as a SET leaves it.
  void SetSlot0() {
    state_->Arrows[0].fill(5);
    state_->Dirty = true;
  }

  testing::DataDir data_;
  QTemporaryDir work_;
  std::unique_ptr<AppState> state_ = testing::MakeState();
  testing::RecordingShell setup_;
  testing::RecordingShell shell_;
  CardBytes blank_{};
};

// ---- The question at open, by what room the card has and what the user answers.

enum class Outcome { Added, NewPaint, Unchanged };

struct OpenCase {
  const char* Name;
  const char* States;
  std::optional<Answer> Reply;  // nothing: the default
  Answer Default;
  bool WithCancel;
  Outcome Result;
  int Block;          // where the save goes when added
  const char* Names;  // a text the question must hold
};

const OpenCase kOpenCases[] = {
    {"FreeDefaultAdds", "uudufuuuuuuffff", std::nullopt, Answer::Yes, true, Outcome::Added, 5,
     "空きブロック 5"},
    {"FreeNewPaint", "uudufuuuuuuffff", Answer::No, Answer::Yes, true, Outcome::NewPaint, 0, ""},
    {"FreeCancel", "uudufuuuuuuffff", Answer::Cancel, Answer::Yes, true, Outcome::Unchanged, 0, ""},
    {"DeletedDefaultCancels", "uuuuuudduuuuuuu", std::nullopt, Answer::Cancel, true,
     Outcome::Unchanged, 0, "「GAME 7」（ブロック 7）"},
    {"DeletedAdds", "uuuuuudduuuuuuu", Answer::Yes, Answer::Cancel, true, Outcome::Added, 7, ""},
    {"FullDefaultNewPaint", "uuuuuuuuuuuuuuu", std::nullopt, Answer::Yes, false, Outcome::NewPaint,
     0, "15 ブロック"},
    {"FullCancel", "uuuuuuuuuuuuuuu", Answer::No, Answer::Yes, false, Outcome::Unchanged, 0,
     "・GAME 15（ブロック 15）"},
};

class OpenWithoutPaintTest : public CardAdditionsTest,
                             public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenWithoutPaintTest, AsksAndAddsIntoTheCardOnlyInMemory) {
  const OpenCase& c = GetParam();
  const QString before = Write(QStringLiteral("before.mcd"), ToBytes(testing::MakeMcCard(3, 9)));
  LoadPaintFile(*state_, setup_, before);
  ASSERT_EQ(state_->CurrentPath, before);
  const CardBytes card = PlayerCard(c.States);
  const QString path = Write(QStringLiteral("player.mcd"), ToBytes(card));
  if (c.Reply) shell_.Answers.push_back(*c.Reply);

  LoadPaintFile(*state_, shell_, path);

  ASSERT_EQ(shell_.Questions.size(), 1u);
  const WordedQuestion& q = shell_.Questions.front();
  EXPECT_EQ(q.Default, c.Default);
  EXPECT_EQ(q.WithCancel, c.WithCancel);
  EXPECT_TRUE(q.Text.contains(path)) << q.Text.toStdString();
  EXPECT_TRUE(q.Text.contains(QString::fromUtf8(c.Names))) << q.Text.toStdString();
  EXPECT_TRUE(shell_.Messages.empty());
  EXPECT_EQ(ReadAll(path), ToBytes(card)) << "nothing is written before a save";
  switch (c.Result) {
    case Outcome::Added:
      EXPECT_EQ(state_->CurrentPath, path);
      EXPECT_TRUE(state_->CardImage == WithPaintSave(card, blank_, c.Block, false));
      EXPECT_TRUE(state_->Dirty);
      EXPECT_TRUE(shell_.Status.contains(QString::number(c.Block))) << shell_.Status.toStdString();
      break;
    case Outcome::NewPaint:
      EXPECT_TRUE(state_->CurrentPath.isEmpty());
      EXPECT_EQ(shell_.Caption, QStringLiteral("Zantle - 新規ペイントデータ"));
      break;
    case Outcome::Unchanged:
      EXPECT_EQ(state_->CurrentPath, before);
      EXPECT_EQ(FindPaintSave(*state_), 3);
      EXPECT_EQ(shell_.Caption, QStringLiteral("Zantle - ") + before);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(CardAdditions, OpenWithoutPaintTest, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- The added save, written byte-exact in the card's own container.

class AddedSaveFileTest : public CardAdditionsTest,
                          public ::testing::WithParamInterface<ContainerKind> {};

TEST_P(AddedSaveFileTest, SavingChangesOnlyTheAddedBlockItsFrameAndTheHeaderCopy) {
  const ContainerKind kind = GetParam();
  const CardBytes card = PlayerCard("udfuuuuuuuuffff");
  const QString path = Write(QStringLiteral("player.") + FactsOf(kind).Extensions.front(),
                             ContainerFile(kind, card));
  LoadPaintFile(*state_, shell_, path);  // the default: add
  ASSERT_EQ(state_->AddedSaveBlock, 3);
  SetSlot0();

  ASSERT_EQ(SavePaint(*state_, shell_), SaveResult::Saved);

  EXPECT_EQ(shell_.SaveDialogs, 0);
  EXPECT_EQ(shell_.Questions.size(), 1u) << "only the question at open";
  // A DexDrive header's mirrors follow the new frame (the fixture's header is built
  // from the card it is given); a VGS header has nothing to follow.
  EXPECT_EQ(ReadAll(path), ContainerFile(kind, WithPaintSave(card, blank_, 3)));
  EXPECT_FALSE(state_->Dirty);
  EXPECT_EQ(state_->AddedSaveBlock, 0);
}

INSTANTIATE_TEST_SUITE_P(CardAdditions, AddedSaveFileTest,
                         ::testing::Values(ContainerKind::Raw, ContainerKind::DexDrive,
                                           ContainerKind::Vgs),
                         [](const auto& info) { return std::string(FactsOf(info.param).Name); });

// ---- The re-read before a save knows the save was added.

TEST_F(CardAdditionsTest, AnotherProgramsSaveMeanwhileIsKeptUnlessItTookTheAddedBlock) {
  const CardBytes card = PlayerCard("uufffuuuuuuuuuu");
  const QString path = Write(QStringLiteral("player.mcd"), ToBytes(card));
  LoadPaintFile(*state_, shell_, path);
  ASSERT_EQ(state_->AddedSaveBlock, 3);
  SetSlot0();

  // A game saved into block 4 meanwhile: following the file keeps the added save
  // for the save, which puts it in beside the game's.
  CardBytes theirs = card;
  PutFrame(theirs, 4, kInUse, "BISLPS-99999NEW", "NEW");
  ASSERT_TRUE(WriteAll(path, ToBytes(theirs)));
  EXPECT_EQ(FollowCardFile(*state_, shell_), CardFollowed::LeftToSave);
  ASSERT_EQ(state_->AddedSaveBlock, 3);
  ASSERT_EQ(SavePaint(*state_, shell_), SaveResult::Saved);
  EXPECT_EQ(shell_.Questions.size(), 1u);
  EXPECT_EQ(ReadAll(path), ToBytes(WithPaintSave(theirs, blank_, 3)));

  // Reopened, added again, and this time a game took block 3 itself: asked, and the
  // default writes nothing.
  ASSERT_TRUE(WriteAll(path, ToBytes(card)));
  LoadPaintFile(*state_, shell_, path);
  ASSERT_EQ(state_->AddedSaveBlock, 3);
  PutFrame(theirs, 3, kInUse, "BISLPS-88888NEW", "TAKEN");
  ASSERT_TRUE(WriteAll(path, ToBytes(theirs)));
  EXPECT_EQ(SavePaint(*state_, shell_), SaveResult::Cancelled);
  ASSERT_EQ(shell_.Questions.size(), 3u);
  EXPECT_EQ(shell_.Questions.back().Default, Answer::Cancel);
  EXPECT_TRUE(shell_.Questions.back().Text.contains(QStringLiteral("ブロック 3")));
  EXPECT_EQ(ReadAll(path), ToBytes(theirs));
}

// ---- A new paint saved over a card of saves.

struct OverCase {
  const char* Name;
  std::optional<Answer> Reply;
  SaveResult Result;
};

class SaveOverCardTest : public CardAdditionsTest,
                         public ::testing::WithParamInterface<OverCase> {};

TEST_P(SaveOverCardTest, AsksNamingTheSavesAndAddKeepsThemAll) {
  const OverCase& c = GetParam();
  const CardBytes card = PlayerCard("uffdfuuuuuuuuuu");
  const QByteArray file = ContainerFile(ContainerKind::DexDrive, card);
  const QString path = Write(QStringLiteral("player.gme"), file);
  SetSlot0();
  shell_.SaveFiles.push_back(path);
  if (c.Reply) shell_.Answers.push_back(*c.Reply);

  EXPECT_EQ(SavePaint(*state_, shell_), c.Result);

  ASSERT_EQ(shell_.Questions.size(), 1u);
  const WordedQuestion& q = shell_.Questions.front();
  EXPECT_EQ(q.Default, Answer::Cancel);
  EXPECT_TRUE(q.Text.contains(QStringLiteral("・GAME 1（ブロック 1）")) &&
              q.Text.contains(QStringLiteral("・GAME 15（ブロック 15）")) &&
              !q.Text.contains(QStringLiteral("GAME 4")))
      << q.Text.toStdString();
  const QByteArray written = ReadAll(path);
  if (c.Result == SaveResult::Cancelled) {
    EXPECT_EQ(written, file);
    EXPECT_TRUE(state_->CurrentPath.isEmpty());
  } else if (c.Reply == Answer::Yes) {
    // Into the first free block; the deleted save in block 4 is left alone.
    const CardBytes expected = WithPaintSave(card, blank_, 2);
    EXPECT_EQ(written, ContainerFile(ContainerKind::DexDrive, expected));
    EXPECT_EQ(state_->CurrentPath, path);
    EXPECT_EQ(state_->CardImage, expected);
  } else {
    EXPECT_EQ(written.mid(kDexDriveHeaderSize), ToBytes(state_->CardImage));
  }
}

INSTANTIATE_TEST_SUITE_P(CardAdditions, SaveOverCardTest,
                         ::testing::Values(OverCase{"DefaultCancels", {}, SaveResult::Cancelled},
                                           OverCase{"Add", Answer::Yes, SaveResult::Saved},
                                           OverCase{"Overwrite", Answer::No, SaveResult::Saved}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- A PSP/Vita card gets the save too, and is saved elsewhere as a raw card.

TEST_F(CardAdditionsTest, ASignedCardSaysItIsReadOnlyAndItsAddedSaveGoesToSaveAs) {
  const CardBytes card = PlayerCard("uffffffffffffff");
  const QByteArray file = ContainerFile(ContainerKind::PspVita, card);
  const QString path = Write(QStringLiteral("SCEVMC0.VMP"), file);
  LoadPaintFile(*state_, shell_, path);
  ASSERT_EQ(FindPaintSave(*state_), 2);
  EXPECT_EQ(shell_.Caption,
            QStringLiteral("Zantle - ") + path + QStringLiteral("（読み取り専用）"));
  EXPECT_TRUE(shell_.Status.contains(QStringLiteral(".mcd"))) << shell_.Status.toStdString();
  const QString raw = work_.filePath(QStringLiteral("SCEVMC0.mcd"));
  shell_.SaveFiles.push_back(raw);

  ASSERT_EQ(SavePaint(*state_, shell_), SaveResult::Saved);

  EXPECT_EQ(shell_.SaveDialogs, 1);
  EXPECT_EQ(ReadAll(path), file);
  EXPECT_EQ(ReadAll(raw), ToBytes(WithPaintSave(card, blank_, 2, false)));
}

}  // namespace
}  // namespace zantle
