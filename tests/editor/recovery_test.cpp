// The recovery file through the real document store: written a short time after a
// change, removed at every clean end, offered and restored after a crash, never
// taken from a running editor, and set aside when damaged.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "arrows/arrow_slots.h"
#include "canvas/drawing_tools.h"
#include "canvas/history.h"
#include "canvas/picture_paste.h"
#include "core/card_container.h"
#include "core/card_image.h"
#include "editor/captions.h"
#include "editor/commands.h"
#include "editor/document_store.h"
#include "editor/recovery_file.h"
#include "editor/recovery_keeper.h"
#include "editor/recovery_offer.h"
#include "editor/unsaved_work.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"
#include "wording/wording.h"

namespace zantle {
namespace {

using testing::MakeCard;
using testing::ReadAll;
using testing::ToBytes;
using testing::WriteAll;

const QString kTitle = QStringLiteral("復元確認");

// A process id that no process has now: that of a child that has ended.
qint64 DeadPid() {
  QProcess child;
  child.start(QStringLiteral("sleep"), {QStringLiteral("0.05")});
  child.waitForStarted();
  const qint64 pid = child.processId();
  child.waitForFinished();
  return pid;
}

// One run of the editor's model: its state, the window stand-in, its recovery
// folder and keeper.
struct Editor {
  explicit Editor(const QString& folder)
      : state(testing::MakeState()),
        recovery(std::make_unique<RecoveryFolder>(folder)),
        keeper(std::make_unique<RecoveryKeeper>(*state, *recovery)) {}

  // Two looks: a change is written once it has stood for one interval.
  void Settle() {
    keeper->Look();
    keeper->Look();
    keeper->Flush();
  }

  // Ends as a kill does: the recovery file stays, and so does a lock file naming
  // the editor's process, which no longer runs.
  void Crash() {
    const QString lockPath = QFileInfo(recovery->OwnFile()).path() + "/" +
                             QFileInfo(recovery->OwnFile()).completeBaseName() + ".lock";
    QByteArray lock = ReadAll(lockPath);
    ASSERT_FALSE(lock.isEmpty()) << "no lock was taken";
    keeper.reset();
    recovery.reset();  // releases the lock as this process ends its use of it
    lock = QByteArray::number(DeadPid()) + lock.mid(lock.indexOf('\n'));
    ASSERT_TRUE(WriteAll(lockPath, lock));
  }

  std::unique_ptr<AppState> state;
  testing::RecordingShell shell;
  std::unique_ptr<RecoveryFolder> recovery;
  std::unique_ptr<RecoveryKeeper> keeper;
};

class RecoveryTest : public ::testing::Test {
 protected:
  QString Folder() const { return stateHome_.filePath("zantle/recovery"); }

  std::unique_ptr<Editor> StartEditor(const QString& commandLine = {},
                                      std::deque<Answer> answers = {}) {
    auto editor = std::make_unique<Editor>(Folder());
    editor->shell.Answers = std::move(answers);
    EXPECT_TRUE(
        StartUp(*editor->state, editor->shell, data_.Path(), commandLine, editor->recovery.get()));
    return editor;
  }

  QString WriteCard(const QString& name, const CardBytes& card) {
    const QString path = work_.filePath(name);
    EXPECT_TRUE(WriteAll(path, ToBytes(card)));
    return path;
  }

  QStringList FilesIn(const QString& pattern) const {
    return QDir(Folder()).entryList({pattern}, QDir::Files, QDir::Name);
  }

  // A pen stroke across row `y` of the canvas with the freehand tool.
  static void Draw(Editor& editor, int y, ColourIndex pen = 5) {
    editor.state->CurrentTool = kToolFreehand;
    editor.state->PenColours[0] = pen;
    CanvasPress(*editor.state, editor.shell, {2, y}, kLeftButton);
    CanvasMove(*editor.state, editor.shell, {20, y}, kLeftButton);
    CanvasRelease(*editor.state, editor.shell, {20, y}, kLeftButton);
  }

  QTemporaryDir stateHome_;
  QTemporaryDir work_;
  testing::DataDir data_;
};

TEST_F(RecoveryTest, AFileIsWrittenAShortTimeAfterAChangeAndNotDuringAGesture) {
  auto editor = StartEditor(WriteCard("a.ps", MakeCard(4, 1)));
  editor->Settle();
  EXPECT_FALSE(QFileInfo::exists(Folder())) << "written with nothing unsaved";

  Draw(*editor, 3);
  editor->keeper->Look();  // the change is seen, not yet written
  EXPECT_FALSE(editor->keeper->Writing());
  EXPECT_FALSE(editor->recovery->HasOwnFile());
  // The look hands the write to the keeper's thread and returns; until the result
  // is back, further looks start no second write.
  editor->keeper->Look();
  EXPECT_TRUE(editor->keeper->Writing());
  Draw(*editor, 5);
  editor->keeper->Look();
  editor->keeper->Look();
  EXPECT_TRUE(editor->keeper->Writing());
  editor->keeper->Flush();
  EXPECT_FALSE(editor->keeper->Writing());
  ASSERT_TRUE(QFileInfo::exists(editor->recovery->OwnFile()));
  EXPECT_EQ(QStringList{QFileInfo(editor->recovery->OwnFile()).fileName()}, FilesIn("*.recovery"));

  // A press held still over two looks: nothing is written until the release.
  const QByteArray before = ReadAll(editor->recovery->OwnFile());
  CanvasPress(*editor->state, editor->shell, {1, 9}, kLeftButton);
  editor->Settle();
  EXPECT_EQ(before, ReadAll(editor->recovery->OwnFile()));
  CanvasRelease(*editor->state, editor->shell, {1, 9}, kLeftButton);
  editor->Settle();
  EXPECT_NE(before, ReadAll(editor->recovery->OwnFile()));
}

// Every clean end removes the file: a save, New and Open after the prompt (also
// when the prompt's No kept Dirty set), undoing back to the saved canvas, Exit.
TEST_F(RecoveryTest, CleanEndsRemoveTheFile) {
  const QString card = WriteCard("a.ps", MakeCard(4, 1));
  const QString other = WriteCard("b.ps", MakeCard(6, 2));
  const struct {
    const char* name;
    void (*end)(Editor&, const QString& other);
  } cases[] = {
      {"save", [](Editor& e, const QString&) { CommandSave(*e.state, e.shell); }},
      {"new after No",
       [](Editor& e, const QString&) {
         e.shell.Answers = {Answer::No};
         CommandNew(*e.state, e.shell);
         EXPECT_TRUE(e.state->Dirty);
       }},
      {"open after No",
       [](Editor& e, const QString& other) {
         e.shell.Answers = {Answer::No};
         e.shell.OpenFiles = {other};
         CommandOpen(*e.state, e.shell);
       }},
      {"undo back",
       [](Editor& e, const QString&) {
         // The SET is saved, then the canvas drawn on and undone.
         CommandSave(*e.state, e.shell);
         Draw(e, 7);
         UndoCanvas(*e.state, e.shell);
       }},
      {"exit",
       [](Editor& e, const QString&) {
         e.keeper.reset();  // the event loop has ended
         e.recovery->EndCleanly();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteCard("a.ps", MakeCard(4, 1));  // as it was before an earlier case saved it
    auto editor = StartEditor(card);
    Draw(*editor, 3);
    CanvasToArrow(*editor->state, 2);
    editor->Settle();
    ASSERT_TRUE(editor->recovery->HasOwnFile());
    c.end(*editor, other);
    if (editor->keeper) editor->Settle();
    EXPECT_FALSE(QFileInfo::exists(editor->recovery->OwnFile()));
    EXPECT_TRUE(FilesIn("*.recovery").isEmpty());
  }
}

TEST_F(RecoveryTest, UnsavedWorkIsTheSlotsAgainstTheCardAndTheCanvasAgainstTheLastSave) {
  auto editor = StartEditor(WriteCard("a.ps", MakeCard(4, 1)));
  AppState& s = *editor->state;
  EXPECT_FALSE(HasUnsavedWork(s));
  CanvasToArrow(s, 0);  // a SET of the very picture the slot holds
  EXPECT_TRUE(s.Dirty);
  EXPECT_FALSE(HasUnsavedWork(s));
  ArrowToCanvas(s, 5);  // GET: the canvas is no longer what the open left
  EXPECT_TRUE(HasUnsavedWork(s));
  CanvasToArrow(s, 0);
  ArrowToCanvas(s, 0);
  EXPECT_TRUE(HasUnsavedWork(s)) << "slot 0 now differs from the card";
  CommandSave(s, editor->shell);
  EXPECT_FALSE(HasUnsavedWork(s));
}

// The whole document comes back after a crash: card, path, caption (also one that
// a cancelled Save As left naming the former file), slots, canvas, current slot,
// Dirty, and what counts as unsaved.
TEST_F(RecoveryTest, ACrashedEditorsWorkIsRestored) {
  const QString card = WriteCard("a.ps", MakeCard(9, 3));
  auto before = StartEditor(card);
  Draw(*before, 4);
  CanvasToArrow(*before->state, 6);
  Draw(*before, 11, 9);
  before->state->CurrentArrow = 6;
  CommandSaveAs(*before->state, before->shell);  // cancelled: untitled, caption kept
  before->Settle();
  const auto was = std::make_unique<AppState>(*before->state);
  const QString caption = before->shell.Caption;
  before->Crash();

  auto after = StartEditor();
  ASSERT_EQ(1u, after->shell.Questions.size());
  const WordedQuestion& q = after->shell.Questions[0];
  EXPECT_EQ(kTitle, q.Title);
  EXPECT_EQ(Answer::Yes, q.Default);
  EXPECT_FALSE(q.WithCancel);
  EXPECT_TRUE(q.Text.contains("新規ペイントデータ")) << q.Text.toStdString();
  EXPECT_TRUE(q.Text.contains(QDateTime::currentDateTime().toString("yyyy/MM/dd")));

  const AppState& s = *after->state;
  EXPECT_TRUE(s.CardImage == was->CardImage);
  EXPECT_EQ(was->CurrentPath, s.CurrentPath);
  EXPECT_TRUE(s.CurrentPath.isEmpty());
  EXPECT_EQ(caption, after->shell.Caption);
  EXPECT_EQ("Zantle - " + card, after->shell.Caption);
  EXPECT_TRUE(s.Arrows == was->Arrows);
  EXPECT_TRUE(s.Canvas == was->Canvas);
  EXPECT_TRUE(s.ActualSizeSurface.Pixels == was->ActualSizeSurface.Pixels)
      << "the canvas was not painted";
  EXPECT_EQ(6, s.CurrentArrow);
  EXPECT_TRUE(s.Dirty);
  EXPECT_TRUE(HasUnsavedWork(s));
  EXPECT_EQ(kSlots, static_cast<int>(after->shell.ThumbRepaints.size()));

  // The restored work is this editor's own file now; nothing else is left.
  EXPECT_EQ(QStringList{QFileInfo(after->recovery->OwnFile()).fileName()}, FilesIn("*.recovery"));
  EXPECT_EQ(QStringList{QFileInfo(after->recovery->OwnFile()).completeBaseName() + ".lock"},
            FilesIn("*.lock"));

  // Saving it writes the restored slots into a card; the recovery ends once the
  // canvas drawing, which no slot holds and so no save writes, is dropped too.
  after->shell.SaveFiles = {work_.filePath("saved.ps")};
  ASSERT_EQ(SaveResult::Saved, SavePaint(*after->state, after->shell));
  auto saved = std::make_unique<CardBytes>();
  std::array<Picture, kSlots> written{};
  const QByteArray bytes = ReadAll(work_.filePath("saved.ps"));
  ASSERT_EQ(kCardSize, bytes.size());
  std::copy(bytes.begin(), bytes.end(), saved->begin());
  DecodeArrows(*saved, 9, written);
  EXPECT_TRUE(written == was->Arrows);
  after->Settle();
  EXPECT_FALSE(FilesIn("*.recovery").isEmpty());
  ThumbDoubleClick(*after->state, after->shell, 6);  // a GET drops the drawing
  after->Settle();
  EXPECT_TRUE(FilesIn("*.recovery").isEmpty());
}

// A card restored from the recovery file is saved back in its container, header
// and all, and Save As still proposes its file.
TEST_F(RecoveryTest, ARestoredCardKeepsItsContainer) {
  const CardBytes card = testing::MakeMcCard(9, 3);
  QByteArray header = testing::NoteHeader(ContainerKind::DexDrive, card);
  header.replace(0x40, 5, "notes");
  const QString path = work_.filePath("a.gme");
  ASSERT_TRUE(WriteAll(path, header + ToBytes(card)));
  auto before = StartEditor(path);
  Draw(*before, 4);
  CanvasToArrow(*before->state, 6);
  before->Settle();
  const std::array<Picture, kSlots> arrows = before->state->Arrows;
  before->Crash();

  auto after = StartEditor();
  ASSERT_EQ(1u, after->shell.Questions.size());
  EXPECT_EQ(ContainerKind::DexDrive, after->state->Container.Kind);
  EXPECT_EQ(header, after->state->Container.Header);
  EXPECT_EQ(path, after->state->LastFilePath);
  ASSERT_EQ(SaveResult::Saved, SavePaint(*after->state, after->shell));
  CardBytes expected = card;
  EncodeArrows(arrows, 9, expected);
  EXPECT_EQ(header + ToBytes(expected), ReadAll(path));
}

// After a restore the next save keeps to the same rules as any other: a save that
// another program made while the editor was down is merged, not undone.
TEST_F(RecoveryTest, ARestoredDocumentSavesBesideAnotherProgram) {
  const CardBytes card = MakeCard(4, 1);
  const QString path = WriteCard("a.ps", card);
  auto before = StartEditor(path);
  Draw(*before, 4);
  CanvasToArrow(*before->state, 2);
  const std::array<Picture, kSlots> arrows = before->state->Arrows;
  before->Settle();
  before->Crash();

  CardBytes theirs = card;
  for (int i = 0; i < kBlockSize; ++i) theirs[kBlockSize * 11 + i] = std::uint8_t(i * 3);
  ASSERT_TRUE(WriteAll(path, ToBytes(theirs)));
  auto after = StartEditor(path);
  ASSERT_EQ(1u, after->shell.Questions.size());
  ASSERT_EQ(SaveResult::Saved, SavePaint(*after->state, after->shell));
  CardBytes expected = theirs;
  EncodeArrows(arrows, 4, expected);
  EXPECT_TRUE(ReadAll(path) == ToBytes(expected));
  EXPECT_TRUE(after->shell.Status.contains("矢印ごとにまとめて保存"))
      << after->shell.Status.toStdString();
}

// A recovery file of the first format, which knew only the document's own card:
// header, version 1, time, and the fields that version wrote.
QByteArray VersionOneFile(const AppState& state) {
  QByteArray payload;
  QDataStream out(&payload, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_4);
  out << state.CurrentPath << Word(state.Caption)  // the caption as text, as then
      << QByteArray(reinterpret_cast<const char*>(state.CardImage.data()), kCardSize);
  for (const Picture& arrow : state.Arrows) out << PictureBytes(arrow);
  out << PictureBytes(state.Canvas) << PictureBytes(state.CanvasBaseline)
      << qint32(state.CurrentArrow) << state.Dirty;
  QByteArray bytes("ZANTLE RECOVERY\n");
  QDataStream head(&bytes, QIODevice::Append);
  head.setVersion(QDataStream::Qt_6_4);
  head << quint32(1) << qint64(QDateTime::currentMSecsSinceEpoch()) << quint32(payload.size());
  bytes += payload;
  return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// A restore from a file of version 1 still treats the card it names as the
// document's own: the first save sees that another program wrote a save into the
// card since the crash and keeps it.
TEST_F(RecoveryTest, AVersionOneFileSavesBesideAnotherProgram) {
  const CardBytes card = MakeCard(4, 1);
  const QString path = WriteCard("a.ps", card);
  auto before = StartEditor(path);
  Draw(*before, 4);
  CanvasToArrow(*before->state, 2);
  const std::array<Picture, kSlots> arrows = before->state->Arrows;
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_TRUE(WriteAll(Folder() + "/old.recovery", VersionOneFile(*before->state)));
  before.reset();

  CardBytes theirs = card;
  for (int i = 0; i < kBlockSize; ++i) theirs[kBlockSize * 11 + i] = std::uint8_t(i * 3);
  ASSERT_TRUE(WriteAll(path, ToBytes(theirs)));
  auto after = StartEditor();
  ASSERT_EQ(1u, after->shell.Questions.size());
  ASSERT_EQ(path, after->state->CurrentPath);
  EXPECT_EQ("Zantle - " + path, after->shell.Caption);  // kept as the text it was
  ASSERT_EQ(SaveResult::Saved, SavePaint(*after->state, after->shell));
  CardBytes expected = theirs;
  EncodeArrows(arrows, 4, expected);
  EXPECT_TRUE(ReadAll(path) == ToBytes(expected));
}

// The restored document knows the size its file had: a card file shorter than a
// card, untouched while the editor was down, is saved without a question.
TEST_F(RecoveryTest, ARestoredDocumentKnowsItsFilesSize) {
  CardBytes card = MakeCard(4, 2);
  std::fill(card.begin() + kBlockSize * 6, card.end(), 0);
  const QString path = work_.filePath("short.ps");
  ASSERT_TRUE(WriteAll(path, ToBytes(card).left(kBlockSize * 6)));
  auto before = StartEditor(path);
  Draw(*before, 7);
  CanvasToArrow(*before->state, 5);
  const std::array<Picture, kSlots> arrows = before->state->Arrows;
  before->Settle();
  before->Crash();

  auto after = StartEditor(path);
  ASSERT_EQ(1u, after->shell.Questions.size());
  ASSERT_EQ(SaveResult::Saved, SavePaint(*after->state, after->shell));
  EXPECT_EQ(1u, after->shell.Questions.size()) << "asked about an untouched file";
  CardBytes expected = card;
  EncodeArrows(arrows, 4, expected);
  EXPECT_TRUE(ReadAll(path) == ToBytes(expected));
}

TEST_F(RecoveryTest, NoDeletesTheFileAndTheCardOnTheCommandLineOpens) {
  auto before = StartEditor();
  Draw(*before, 4);
  before->Settle();
  before->Crash();

  const QString card = WriteCard("a.ps", MakeCard(5, 4));
  auto after = StartEditor(card, {Answer::No});
  ASSERT_EQ(1u, after->shell.Questions.size());
  EXPECT_EQ(card, after->state->CurrentPath) << "the card opened after the question";
  EXPECT_FALSE(HasUnsavedWork(*after->state));
  EXPECT_TRUE(FilesIn("*.recovery").isEmpty());
  EXPECT_TRUE(FilesIn("*.lock").isEmpty());
}

// After a restore, a card named on the command line opens through the prompt
// (unless it is the restored card itself), so the restored work is not lost.
TEST_F(RecoveryTest, ACardOnTheCommandLineOpensAfterARestoreThroughThePrompt) {
  const QString restoredCard = WriteCard("a.ps", MakeCard(4, 1));
  const QString otherCard = WriteCard("b.ps", MakeCard(7, 2));
  const struct {
    const char* name;
    QString commandLine;
    std::deque<Answer> answers;  // restore, then the prompt
    QString path;                // the document's file afterwards
    int questions;
  } cases[] = {
      {"same card", restoredCard, {Answer::Yes}, restoredCard, 1},
      {"other card, saved first", otherCard, {Answer::Yes, Answer::Yes}, otherCard, 2},
      {"other card, prompt cancelled", otherCard, {Answer::Yes, Answer::Cancel}, restoredCard, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteAll(restoredCard, ToBytes(MakeCard(4, 1))));
    auto before = StartEditor(restoredCard);
    Draw(*before, 4);
    CanvasToArrow(*before->state, 1);
    const Picture set = before->state->Arrows[1];
    before->Settle();
    before->Crash();

    auto after = StartEditor(c.commandLine, c.answers);
    EXPECT_EQ(c.questions, static_cast<int>(after->shell.Questions.size()));
    EXPECT_EQ(c.path, after->state->CurrentPath);
    if (c.questions == 2) {
      EXPECT_EQ(QString("保存確認"), after->shell.Questions[1].Title);
    }
    // Saved by the prompt's Yes, or still unsaved in the editor.
    auto onDisk = std::make_unique<CardBytes>();
    const QByteArray bytes = ReadAll(restoredCard);
    std::copy(bytes.begin(), bytes.end(), onDisk->begin());
    std::array<Picture, kSlots> arrows{};
    DecodeArrows(*onDisk, 4, arrows);
    const bool saved = c.answers.size() == 2 && c.answers[1] == Answer::Yes;
    EXPECT_EQ(saved, arrows[1] == set);
    if (!saved) {
      EXPECT_TRUE(after->state->Arrows[1] == set);
    }
    after->recovery->EndCleanly();
  }
}

TEST_F(RecoveryTest, ARunningEditorsFileIsNeverOffered) {
  auto running = StartEditor();
  Draw(*running, 4);
  running->Settle();
  ASSERT_TRUE(running->recovery->HasOwnFile());

  auto second = StartEditor();
  EXPECT_TRUE(second->shell.Questions.empty());
  EXPECT_TRUE(QFileInfo::exists(running->recovery->OwnFile()));
  // The second editor's own work goes to a file of its own.
  Draw(*second, 8);
  second->Settle();
  EXPECT_EQ(2, FilesIn("*.recovery").size());
  second->recovery->EndCleanly();
  EXPECT_TRUE(QFileInfo::exists(running->recovery->OwnFile()));
}

// A damaged file is reported and set aside (never offered again, never deleted),
// and the start goes on as if it were not there.
TEST_F(RecoveryTest, ADamagedFileIsReportedAndSetAside) {
  auto source = StartEditor();
  Draw(*source, 4);
  source->Settle();
  const QByteArray good = ReadAll(source->recovery->OwnFile());
  source->recovery->EndCleanly();

  QByteArray flipped = good;
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", {}},
      {"cut short", good.left(good.size() - 100)},
      {"one byte changed", flipped},
      {"another file", QByteArray("MC") + QByteArray(kCardSize - 2, '\0')},
  };
  const QString card = WriteCard("a.ps", MakeCard(3, 9));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(Folder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString file = Folder() + "/left.recovery";
    ASSERT_TRUE(WriteAll(file, c.bytes));

    auto editor = StartEditor(card);
    EXPECT_TRUE(editor->shell.Questions.empty());
    ASSERT_EQ(1u, editor->shell.Messages.size());
    EXPECT_EQ(MessageIcon::Warning, editor->shell.Messages[0].Icon);
    EXPECT_EQ(QString("復元エラー"), editor->shell.Messages[0].Title);
    EXPECT_TRUE(editor->shell.Messages[0].Text.contains("left.damaged"));
    EXPECT_EQ(card, editor->state->CurrentPath);
    EXPECT_TRUE(FilesIn("*.recovery").isEmpty());
    EXPECT_EQ(c.bytes, ReadAll(Folder() + "/left.damaged"));
    EXPECT_TRUE(FilesIn("*.lock").isEmpty());
  }
}

// What can never be a recovery file is refused without being read and set aside
// at once: a link to a device that never ends, and a file larger than any
// recovery file can be. The start goes on.
TEST_F(RecoveryTest, ADeviceOrAnOversizedFileIsSetAsideUnread) {
  const QString card = WriteCard("a.ps", MakeCard(3, 9));
  const qint64 sizes[] = {kLargestRecoveryFile + 1, qint64(3) << 30};
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    QDir(Folder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString file = Folder() + "/left.recovery";
    if (c == 0) {
      ASSERT_TRUE(QFile::link("/dev/zero", file));
    } else {
      QFile big(file);  // sparse: it takes no room on the disk
      ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(sizes[c - 1]));
    }
    QElapsedTimer clock;
    clock.start();
    auto editor = StartEditor(card);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(editor->shell.Questions.empty());
    ASSERT_EQ(1u, editor->shell.Messages.size());
    EXPECT_EQ(QString("復元エラー"), editor->shell.Messages[0].Title);
    EXPECT_EQ(card, editor->state->CurrentPath);
    EXPECT_TRUE(FilesIn("*.recovery").isEmpty());
    const QFileInfo aside(Folder() + "/left.damaged");
    EXPECT_TRUE(c == 0 ? aside.isSymLink() : aside.size() == sizes[c - 1]);
  }
}

// The keeper on the event loop, as the program runs it.
TEST_F(RecoveryTest, TheStartedKeeperWritesOnItsOwn) {
  auto editor = StartEditor();
  editor->keeper->Start();
  Draw(*editor, 4);
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QFileInfo::exists(editor->recovery->OwnFile())) loop.quit();
  });
  poll.start(20);
  QTimer::singleShot(10 * RecoveryKeeper::kIntervalMs, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(QFileInfo::exists(editor->recovery->OwnFile()));
}

TEST_F(RecoveryTest, FileBytesRoundTripAndRefuseEveryCut) {
  auto editor = StartEditor(WriteCard("a.ps", MakeCard(2, 5)));
  Draw(*editor, 30, 14);
  const QDateTime when = QDateTime::fromString("2024-05-06T07:08:09Z", Qt::ISODate);
  const QByteArray bytes = RecoveryFileBytes(RecoveryPayload(*editor->state), when);
  RecoveredDocument doc;
  Words reason;
  ASSERT_TRUE(ReadRecoveryBytes(bytes, doc, reason)) << Word(reason).toStdString();
  EXPECT_EQ(when, doc.Written);
  EXPECT_TRUE(doc.Canvas == editor->state->Canvas);
  EXPECT_EQ(editor->state->Caption, doc.Caption);  // the phrase and its values
  EXPECT_EQ("Zantle - " + editor->state->CurrentPath, Word(doc.Caption));
  for (qsizetype cut = 0; cut < bytes.size(); cut += 997) {
    RecoveredDocument partial;
    EXPECT_FALSE(ReadRecoveryBytes(bytes.left(cut), partial, reason)) << cut;
  }
}

// Each kind of caption comes back as the same phrase: the window words it anew.
TEST_F(RecoveryTest, EveryKindOfCaptionComesBack) {
  auto editor = StartEditor(WriteCard("a.ps", MakeCard(2, 5)));
  const Words captions[] = {NewPaintCaption(), NamedCaption(QStringLiteral("/cards/a.ps")),
                            NamedCaption(QStringLiteral("/cards/b.vmp"), /*readOnly=*/true),
                            Words(QStringLiteral("Zantle - 「%1」"))};
  for (const Words& caption : captions) {
    editor->state->Caption = caption;
    RecoveredDocument doc;
    Words reason;
    ASSERT_TRUE(
        ReadRecoveryBytes(RecoveryFileBytes(RecoveryPayload(*editor->state), {}), doc, reason))
        << Word(reason).toStdString();
    EXPECT_EQ(caption, doc.Caption) << Word(caption).toStdString();
  }
  EXPECT_EQ(QStringLiteral("Zantle - /cards/b.vmp（読み取り専用）"), Word(captions[2]));
}

TEST_F(RecoveryTest, TheFolderFollowsXdgStateHome) {
  const QByteArray saved = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", stateHome_.path().toUtf8());
  EXPECT_EQ(stateHome_.path() + "/zantle/recovery", RecoveryFolder::DefaultPath());
  if (saved.isNull()) {
    qunsetenv("XDG_STATE_HOME");
  } else {
    qputenv("XDG_STATE_HOME", saved);
  }
}

}  // namespace
}  // namespace zantle
