// The document in the file it came from: opening each container, saving it back in
// place, saving it as another container, and the signed PSP/Vita card that is
// never written back. Files are built by the tests from the published layouts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "core/card_container.h"
#include "editor/commands.h"
#include "editor/document_store.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"

namespace zantle {
namespace {

using testing::ContainerFile;
using testing::MakeMcCard;
using testing::NoteHeader;
using testing::ReadAll;
using testing::ToBytes;
using testing::WriteAll;

constexpr int kBlock = 5;

std::string KindName(ContainerKind kind) {
  return FactsOf(kind).Name;
}

QString Extension(ContainerKind kind) {
  return FactsOf(kind).Extensions.front();
}

// A header as a real file may carry it: a DexDrive comment written, a stray byte in
// the reserved part of a VGS header, a PSP/Vita header as made. Whatever is in it
// must come back unchanged.
QByteArray WornHeader(ContainerKind kind, const CardBytes& card) {
  QByteArray header = NoteHeader(kind, card);
  if (kind == ContainerKind::DexDrive) header.replace(0x40, 9, "my arrows");
  if (kind == ContainerKind::Vgs) header[0x20] = 'Q';
  return header;
}

class ContainerDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString dir = data_.Path();
    ASSERT_TRUE(StartUp(*state_, shell_, dir, QString()));
  }

  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = work_.filePath(name);
    EXPECT_TRUE(WriteAll(path, bytes));
    return path;
  }

  // Changes two arrows of the document as a SET would, and returns the card that a
  // save must then hold.
  CardBytes Edit(const CardBytes& card, int seed) {
    for (int p = 0; p < kPixels; ++p) {
      state_->Arrows[seed % kSlots][p] = ColourIndex((p * 7 + seed) & 15);
      state_->Arrows[7][p] = ColourIndex((p + seed) % 14);
    }
    state_->Dirty = true;
    CardBytes edited = card;
    EncodeArrows(state_->Arrows, kBlock, edited);
    return edited;
  }

  testing::DataDir data_;
  QTemporaryDir work_;
  std::unique_ptr<AppState> state_ = testing::MakeState();
  testing::RecordingShell shell_;
};

// Every container opens, saves back in place with its header, and saves as each
// writable container (a new header for another kind), byte for byte. Later saves
// write the container of the new file.
TEST_F(ContainerDocumentTest, OpenSaveAndSaveAsEachContainerByteForByte) {
  for (const ContainerKind from : kContainerKinds) {
    for (const ContainerKind to :
         {ContainerKind::Raw, ContainerKind::DexDrive, ContainerKind::Vgs}) {
      SCOPED_TRACE(KindName(from) + " as " + KindName(to));
      shell_ = testing::RecordingShell();
      const auto card = std::make_unique<CardBytes>(MakeMcCard(kBlock, 40 + int(from)));
      const QByteArray header = WornHeader(from, *card);
      const QByteArray original = header + ToBytes(*card);
      const QString source = Write("card." + Extension(from), original);

      LoadPaintFile(*state_, shell_, source);
      ASSERT_TRUE(shell_.Messages.empty()) << shell_.Messages[0].Text.toStdString();
      ASSERT_EQ(source, state_->CurrentPath);
      EXPECT_EQ(from, state_->Container.Kind);
      std::array<Picture, kSlots> arrows{};
      DecodeArrows(*card, kBlock, arrows);
      EXPECT_TRUE(state_->Arrows == arrows);

      // Save in place: the same header, the same size, only the arrows changed.
      CardBytes edited = Edit(*card, 1 + int(to));
      if (FactsOf(from).Writable) {
        CommandSave(*state_, shell_);
        EXPECT_EQ(header + ToBytes(edited), ReadAll(source));
        EXPECT_EQ(0, shell_.SaveDialogs);
        EXPECT_FALSE(state_->Dirty);
      }

      // Save As another file in `to`.
      const QString target = work_.filePath("out." + Extension(to));
      shell_.SaveFiles = {target};
      CommandSaveAs(*state_, shell_);
      ASSERT_EQ(1, shell_.SaveDialogs);
      const QString suggested = FactsOf(from).Writable ? source : work_.filePath("card.mcd");
      EXPECT_EQ(suggested, shell_.SaveRequests[0].SuggestedPath);
      const ContainerKind proposed = FactsOf(from).Writable ? from : ContainerKind::Raw;
      EXPECT_EQ(proposed, shell_.SaveRequests[0].Container);
      const QByteArray newHeader = from == to ? header : NoteHeader(to, edited);
      EXPECT_EQ(newHeader + ToBytes(edited), ReadAll(target));
      EXPECT_EQ(target, state_->CurrentPath);
      EXPECT_EQ(to, state_->Container.Kind);
      EXPECT_EQ("Zantle - " + target, shell_.Caption);
      if (!FactsOf(from).Writable) {
        EXPECT_EQ(original, ReadAll(source));
      }

      // The next save writes the new file's container.
      edited = Edit(edited, 3);
      CommandSave(*state_, shell_);
      EXPECT_EQ(newHeader + ToBytes(edited), ReadAll(target));
      EXPECT_EQ(1, shell_.SaveDialogs);
      EXPECT_TRUE(shell_.Messages.empty());
    }
  }
}

// Content decides, never the name: a raw card named ".gme" is raw, a DexDrive file
// named ".mcd" is DexDrive, a VGS file with damaged magic is VGS; each is written
// back as it came (a file longer than its container is asked about first: see the
// document store's tests).
TEST_F(ContainerDocumentTest, ContentDecidesAndTheFileComesBackAsItWas) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(kBlock, 9));
  QByteArray damagedVgs = ContainerFile(ContainerKind::Vgs, *card);
  damagedVgs.replace(0, 4, "Vgs\x01");
  damagedVgs[0x20] = 'Q';
  const struct {
    const char* name;
    QByteArray file;
    ContainerKind kind;
    int size;
  } cases[] = {
      {"raw.gme", ToBytes(*card), ContainerKind::Raw, kCardSize},
      {"dex.mcd", ContainerFile(ContainerKind::DexDrive, *card), ContainerKind::DexDrive,
       kDexDriveHeaderSize + kCardSize},
      {"damaged.mem", damagedVgs, ContainerKind::Vgs, kVgsHeaderSize + kCardSize},
      {"long.gme", ContainerFile(ContainerKind::DexDrive, *card) + QByteArray(5000, 'z'),
       ContainerKind::DexDrive, kDexDriveHeaderSize + kCardSize},
      {"vmp.mcd", QByteArray("\0PMx", 4) + ContainerFile(ContainerKind::PspVita, *card).mid(4),
       ContainerKind::PspVita, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(c.name, c.file);
    LoadPaintFile(*state_, shell_, path);
    ASSERT_EQ(path, state_->CurrentPath);
    EXPECT_EQ(c.kind, state_->Container.Kind);
    const CardBytes edited = Edit(*card, 2);
    EXPECT_TRUE(shell_.Messages.empty());
    if (c.kind == ContainerKind::PspVita) {
      // A PSP/Vita card with damaged magic is read at its place, read-only like any other.
      EXPECT_EQ('M', state_->CardImage[0]);
      EXPECT_NE(SaveResult::Saved, SavePaint(*state_, shell_));
      EXPECT_EQ(c.file, ReadAll(path));
      continue;
    }
    shell_.Answers = {Answer::Yes};  // a longer file: the card part only
    ASSERT_EQ(SaveResult::Saved, SavePaint(*state_, shell_));
    const QByteArray saved = ReadAll(path);
    ASSERT_EQ(c.size, saved.size());
    EXPECT_EQ(c.file.left(c.size - kCardSize) + ToBytes(edited), saved);
    shell_.Answers.clear();
  }
}

// A file with a container's magic that is too short for it is a read error naming
// the file and the sizes; the document stays as it was.
TEST_F(ContainerDocumentTest, CutContainerIsAReadErrorAndChangesNothing) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(kBlock, 4));
  const QString open = Write("open.gme", ContainerFile(ContainerKind::DexDrive, *card));
  LoadPaintFile(*state_, shell_, open);
  ASSERT_EQ(open, state_->CurrentPath);
  const QByteArray imageBefore = ToBytes(state_->CardImage);
  const auto arrowsBefore = state_->Arrows;
  const QString captionBefore = shell_.Caption;

  for (const ContainerKind kind : {ContainerKind::Vgs, ContainerKind::PspVita}) {
    SCOPED_TRACE(KindName(kind));
    shell_.Messages.clear();
    const QByteArray cut = ContainerFile(kind, *card).left(60000);
    const QString path = Write("cut." + Extension(kind), cut);
    LoadPaintFile(*state_, shell_, path);
    ASSERT_EQ(1u, shell_.Messages.size());
    EXPECT_EQ(MessageIcon::Error, shell_.Messages[0].Icon);
    EXPECT_EQ("読み込みエラー", shell_.Messages[0].Title);
    const QString text = shell_.Messages[0].Text;
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(FactsOf(kind).Name))) << text.toStdString();
    EXPECT_TRUE(text.contains("60000")) << text.toStdString();
    EXPECT_EQ(open, state_->CurrentPath);
    EXPECT_EQ(ContainerKind::DexDrive, state_->Container.Kind);
    EXPECT_EQ(imageBefore, ToBytes(state_->CardImage));
    EXPECT_TRUE(arrowsBefore == state_->Arrows);
    EXPECT_EQ(captionBefore, shell_.Caption);
    EXPECT_EQ(cut, ReadAll(path));
  }
}

class SignedCardTest : public ContainerDocumentTest {
 protected:
  void SetUp() override {
    ContainerDocumentTest::SetUp();
    vmp_ = ContainerFile(ContainerKind::PspVita, *card_);
    path_ = Write("SCEVMC0.VMP", vmp_);
    LoadPaintFile(*state_, shell_, path_);
    ASSERT_EQ(path_, state_->CurrentPath);
    edited_ = Edit(*card_, 6);
  }

  void ExpectExplained(size_t message = 0) const {
    ASSERT_GT(shell_.Messages.size(), message);
    EXPECT_EQ(MessageIcon::Information, shell_.Messages[message].Icon);
    EXPECT_EQ("PSP・Vita のカード", shell_.Messages[message].Title);
  }

  const std::unique_ptr<CardBytes> card_ = std::make_unique<CardBytes>(MakeMcCard(kBlock, 12));
  QByteArray vmp_;
  QString path_;
  CardBytes edited_{};
};

// Save explains in a box, then proposes a raw ".mcd" beside the card; the card
// itself is never written.
TEST_F(SignedCardTest, SaveExplainsThenSavesAsARawCardBeside) {
  const QString target = work_.filePath("SCEVMC0.mcd");
  shell_.SaveFiles = {target};
  CommandSave(*state_, shell_);
  ExpectExplained();
  ASSERT_EQ(1, shell_.SaveDialogs);
  EXPECT_EQ(target, shell_.SaveRequests[0].SuggestedPath);
  EXPECT_EQ(ContainerKind::Raw, shell_.SaveRequests[0].Container);
  EXPECT_EQ(ToBytes(edited_), ReadAll(target));
  EXPECT_EQ(vmp_, ReadAll(path_));
  EXPECT_EQ(target, state_->CurrentPath);
  EXPECT_EQ(ContainerKind::Raw, state_->Container.Kind);
  EXPECT_FALSE(state_->Dirty);
}

// A cancelled dialog writes nothing; the document keeps naming the card, so the
// next Save explains again.
TEST_F(SignedCardTest, CancelledSaveWritesNothing) {
  EXPECT_EQ(SaveResult::Cancelled, SavePaint(*state_, shell_));
  EXPECT_EQ(path_, state_->CurrentPath);
  EXPECT_TRUE(state_->Dirty);
  EXPECT_EQ(vmp_, ReadAll(path_));
  EXPECT_EQ(QStringList{"SCEVMC0.VMP"}, QDir(work_.path()).entryList(QDir::Files));
  SavePaint(*state_, shell_);
  EXPECT_EQ(2u, shell_.Messages.size());
  ExpectExplained(1);
}

// The unsaved-changes prompt's Yes goes the same way.
TEST_F(SignedCardTest, PromptYesExplainsAndSavesAsRaw) {
  const QString target = work_.filePath("copy.mcd");
  shell_.Answers = {Answer::Yes};
  shell_.SaveFiles = {target};
  EXPECT_TRUE(AskSaveChanges(*state_, shell_));
  ExpectExplained();
  EXPECT_EQ(ToBytes(edited_), ReadAll(target));
  EXPECT_EQ(vmp_, ReadAll(path_));
  EXPECT_FALSE(state_->Dirty);
}

// A ".vmp" name, or the card's own file under any name, is refused with a reason;
// nothing is written and the prompt stops, so the changes are not lost.
TEST_F(SignedCardTest, RefusesToWriteASignedCard) {
  const QString alias = work_.filePath("alias.bin");
  ASSERT_TRUE(QFile::link(path_, alias));
  const struct {
    QString chosen;
    ContainerKind entry;
    const char* reason;
  } cases[] = {
      {work_.filePath("new.vmp"), ContainerKind::Raw, ".VMP"},
      {path_, ContainerKind::Raw, "元の"},
      {alias, ContainerKind::DexDrive, "元の"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen.toStdString());
    shell_ = testing::RecordingShell();
    shell_.Answers = {Answer::Yes};
    shell_.SaveFiles = {c.chosen};
    shell_.SaveKinds = {c.entry};
    EXPECT_FALSE(AskSaveChanges(*state_, shell_));
    ASSERT_EQ(2u, shell_.Messages.size());
    EXPECT_EQ("保存エラー", shell_.Messages[1].Title);
    EXPECT_TRUE(shell_.Messages[1].Text.contains(c.reason))
        << shell_.Messages[1].Text.toStdString();
    EXPECT_TRUE(state_->Dirty);
    EXPECT_EQ(path_, state_->CurrentPath);
    EXPECT_EQ(vmp_, ReadAll(path_));
  }
  EXPECT_FALSE(QFileInfo::exists(work_.filePath("new.vmp")));
}

// The name's extension picks the container when it names one; otherwise the entry
// chosen in the dialog does.
TEST_F(ContainerDocumentTest, SaveAsNameExtensionWinsOverTheChosenEntry) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(kBlock, 14));
  LoadPaintFile(*state_, shell_, Write("in.mcr", ToBytes(*card)));
  const struct {
    const char* name;
    ContainerKind entry;
    ContainerKind written;
  } cases[] = {
      {"a.mcd", ContainerKind::DexDrive, ContainerKind::Raw},
      {"b.GME", ContainerKind::Raw, ContainerKind::DexDrive},
      {"c.vgs", ContainerKind::Raw, ContainerKind::Vgs},
      {"d.dat", ContainerKind::Vgs, ContainerKind::Vgs},
      {"e", ContainerKind::DexDrive, ContainerKind::DexDrive},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString target = work_.filePath(c.name);
    shell_.SaveFiles = {target};
    shell_.SaveKinds = {c.entry};
    CommandSaveAs(*state_, shell_);
    EXPECT_EQ(c.written, state_->Container.Kind);
    EXPECT_EQ(ContainerFileSize(c.written), ReadAll(target).size());
  }
}

// Save As onto the document's own file under its own container's entry writes it
// back as Save would, even when its name says another container; picking another
// entry (or another file of that name) converts.
TEST_F(ContainerDocumentTest, SaveAsOntoItsOwnMislabelledFileKeepsTheContainer) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(kBlock, 16));
  const struct {
    const char* name;
    ContainerKind from;
    std::optional<ContainerKind> entry;  // nothing: the one selected when the dialog opens
    ContainerKind written;
  } cases[] = {
      {"raw.gme", ContainerKind::Raw, std::nullopt, ContainerKind::Raw},
      {"vgs.gme", ContainerKind::Vgs, std::nullopt, ContainerKind::Vgs},
      {"vgs.mcd", ContainerKind::Vgs, std::nullopt, ContainerKind::Vgs},
      {"raw2.gme", ContainerKind::Raw, ContainerKind::DexDrive, ContainerKind::DexDrive},
      {"vgs2.mcd", ContainerKind::Vgs, ContainerKind::Raw, ContainerKind::Raw},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray header = WornHeader(c.from, *card);
    const QString path = Write(c.name, header + ToBytes(*card));
    LoadPaintFile(*state_, shell_, path);
    ASSERT_EQ(path, state_->CurrentPath);
    const CardBytes edited = Edit(*card, 4);
    shell_.SaveFiles = {path};
    if (c.entry) shell_.SaveKinds = {*c.entry};
    CommandSaveAs(*state_, shell_);
    EXPECT_EQ(c.written, state_->Container.Kind);
    const QByteArray written = c.written == c.from ? header : NoteHeader(c.written, edited);
    EXPECT_EQ(written + ToBytes(edited), ReadAll(path));
  }
  EXPECT_TRUE(shell_.Messages.empty());
}

// The dialog proposes the document's file, also after a cancelled Save As; nothing
// for a new paint.
TEST_F(ContainerDocumentTest, SaveDialogProposesTheDocumentsFile) {
  const auto card = std::make_unique<CardBytes>(MakeMcCard(kBlock, 15));
  const QString path = Write("mine.gme", ContainerFile(ContainerKind::DexDrive, *card));
  LoadPaintFile(*state_, shell_, path);
  CommandSaveAs(*state_, shell_);  // cancelled
  CommandSave(*state_, shell_);    // untitled now: asks again
  ASSERT_EQ(2u, shell_.SaveRequests.size());
  for (const SaveFileRequest& r : shell_.SaveRequests) {
    EXPECT_EQ(path, r.SuggestedPath);
    EXPECT_EQ(ContainerKind::DexDrive, r.Container);
  }
  CommandNew(*state_, shell_);
  EXPECT_EQ(ContainerKind::Raw, state_->Container.Kind);
  CommandSave(*state_, shell_);
  EXPECT_TRUE(shell_.SaveRequests.back().SuggestedPath.isEmpty());
  EXPECT_EQ(ContainerKind::Raw, shell_.SaveRequests.back().Container);
}

}  // namespace
}  // namespace zantle
