#include "editor/document_store.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <memory>
#include <optional>

#include "arrows/arrow_slots.h"
#include "arrows/slot_merge.h"
#include "canvas/canvas_changes.h"
#include "canvas/canvas_view.h"
#include "canvas/history.h"
#include "core/card_container.h"
#include "core/card_directory.h"
#include "core/card_file.h"
#include "core/card_image.h"
#include "core/file_access.h"
#include "core/native_path.h"
#include "editor/adapter_document.h"
#include "editor/captions.h"
#include "editor/card_additions.h"
#include "editor/card_on_disk.h"
#include "editor/commands.h"
#include "editor/editor_phrases.h"
#include "editor/recovery_offer.h"
#include "preview/palette_file.h"

namespace zantle {

namespace {

const QString kTemplateName = QString::fromLatin1(kTemplateFileName);
// A card that is never written back says so after its path.
Words PathCaption(const QString& path, ContainerKind kind = ContainerKind::Raw) {
  return NamedCaption(path, !FactsOf(kind).Writable);
}

// Sets the main window's caption and remembers it in the state.
void ShowCaption(AppState& state, Shell& shell, const Words& text) {
  state.Caption = text;
  shell.SetCaption(text);
}

// The caption that names the document as it stands.
Words DocumentCaption(const AppState& state) {
  return state.CurrentPath.isEmpty() ? NewPaintCaption()
                                     : PathCaption(state.CurrentPath, state.Container.Kind);
}

// The busy pointer for the length of one operation. Off() ends it early, before a
// message box; the destructor ends it on every other path. Calls stay paired.
class BusyPointer {
 public:
  explicit BusyPointer(Shell& shell) : shell_(shell) { shell_.SetBusy(true); }
  ~BusyPointer() { Off(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
  void Off() {
    if (!on_) return;
    on_ = false;
    shell_.SetBusy(false);
  }

 private:
  Shell& shell_;
  bool on_ = true;
};

// Reads the template into `card` (see ReadTemplateCard).
bool ReadTemplate(const AppState& state, CardBytes& card, Words& reason) {
  return ReadTemplateCard(state.AppDir + kTemplateName, card, reason);
}

void ReportTemplateFailure(const AppState& state, Shell& shell, const Words& reason) {
  shell.ShowMessage(
      MessageIcon::Error, EditorPhrase::ReadErrorTitle,
      {EditorPhrase::TemplateUnreadable, {NativePath(state.AppDir + kTemplateName), reason}});
}

bool CanvasIsInASlot(const AppState& state) {
  return std::find(state.Arrows.begin(), state.Arrows.end(), state.Canvas) != state.Arrows.end();
}

// The container whose entries the save dialog lists first: the document's own, or
// raw for a card that cannot be written back.
ContainerKind SaveDialogContainer(const AppState& state) {
  return FactsOf(state.Container.Kind).Writable ? state.Container.Kind : ContainerKind::Raw;
}

// The file the save dialog proposes: the document's file, or for a signed card
// the same name as a raw ".mcd" beside it. Empty for a new paint.
QString SuggestedSavePath(const AppState& state) {
  const QString& path = state.LastFilePath;
  if (path.isEmpty() || FactsOf(state.Container.Kind).Writable) return path;
  const QFileInfo info(path);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".mcd"));
}

// A name chosen in the save dialog that is refused (reported): a ".vmp" name, whose
// signature this program cannot make, and the signed card's own file.
bool RefusedTarget(const AppState& state, Shell& shell, const QString& target,
                   std::optional<ContainerKind> named) {
  const bool signedName = named && !FactsOf(*named).Writable;
  const QString source = QFileInfo(state.LastFilePath).canonicalFilePath();
  const bool signedSource = !FactsOf(state.Container.Kind).Writable && !source.isEmpty() &&
                            source == QFileInfo(target).canonicalFilePath();
  if (!signedName && !signedSource) return false;
  shell.ShowMessage(MessageIcon::Error, EditorPhrase::SaveErrorTitle,
                    {EditorPhrase::CannotSaveTo,
                     {NativePath(target), signedSource ? EditorPhrase::SignedSourceKept
                                                       : EditorPhrase::SignedFormatRefused}});
  return true;
}

// The question when the document's own file was changed by another program in a
// way that leaves no room for a merge. Cancel, the default, writes nothing.
Question ChangedCardQuestion(const QString& path, const Words& why) {
  Question question;
  question.Title = EditorPhrase::ChangedCardTitle;
  question.Text = Words(EditorPhrase::ChangedCardText, {NativePath(path), why});
  question.WithCancel = true;
  question.Default = Answer::Cancel;
  question.YesText = EditorPhrase::OverwriteSave;
  question.NoText = EditorPhrase::SaveUnderAnotherName;
  return question;
}

// The question before a save over the document's own file when that file holds
// more than the card in its container (two cards' worth, a byte too many): the
// save would write the container alone and drop the rest. Cancel, the default,
// writes nothing.
Question ShorteningQuestion(const QString& path, qint64 fileSize, qint64 containerSize) {
  Question question;
  question.Title = EditorPhrase::FileSizeTitle;
  question.Text = Words(EditorPhrase::ShorteningText,
                        {NativePath(path), Words::Number(fileSize), Words::Number(containerSize),
                         Words::Number(fileSize - containerSize)});
  question.WithCancel = true;
  question.Default = Answer::Cancel;
  question.YesText = EditorPhrase::SaveCardPartOnly;
  question.NoText = EditorPhrase::SaveUnderAnotherName;
  return question;
}

// The question when a slot was changed both here and by another program, to
// different pictures. Cancel, the default, writes nothing.
Question SlotClashQuestion(const QString& path, unsigned clashes) {
  Question question;
  question.Title = EditorPhrase::SlotClashTitle;
  question.Text = Words(EditorPhrase::SlotClashText, {NativePath(path), Words::Slots(clashes)});
  question.WithCancel = true;
  question.Default = Answer::Cancel;
  question.YesText = EditorPhrase::WriteEditorPicture;
  question.NoText = EditorPhrase::KeepCardPicture;
  return question;
}

// The slots merged three ways with the card file as another program left it
// (`onDisk`, its paint save in `block` as in the document): the base is the card as
// this document last read or wrote it. Slots changed on both sides to different
// pictures are asked about. `toWrite` becomes what the file is to hold. Returns how
// many slots come from the file; nothing when the user cancelled.
std::optional<int> MergeSlotsWithFile(const AppState& state, Shell& shell, const QString& path,
                                      const CardBytes& onDisk, int block, ArrowSlots& toWrite) {
  auto base = std::make_unique<ArrowSlots>();
  auto file = std::make_unique<ArrowSlots>();
  DecodeArrows(state.CardImage, block, *base);
  DecodeArrows(onDisk, block, *file);
  const std::array<SlotSource, kSlots> sources = MergeSlots(*base, state.Arrows, *file);
  const unsigned clashes = SlotsFrom(sources, SlotSource::Clash);
  bool editorWins = true;
  if (clashes != 0) {
    const Answer answer = shell.Ask(SlotClashQuestion(path, clashes));
    if (answer == Answer::Cancel) return std::nullopt;
    editorWins = answer == Answer::Yes;
  }
  toWrite = MergedSlots(sources, state.Arrows, *file, editorWins);
  const unsigned fromFile = SlotsFrom(sources, SlotSource::File) | (editorWins ? 0u : clashes);
  return std::popcount(fromFile);
}

// Shows slot 0 of the arrows just unpacked: canvas, thumbnails and view.
void PresentArrows(AppState& state, Shell& shell) {
  ArrowToCanvas(state, 0);
  MarkCanvasUnchanged(state);
  state.CurrentArrow = 0;  // before the list is drawn, which marks it
  DrawArrowList(state, shell);
  RedrawCanvas(state, shell);
}

enum class LoadResult {
  Loaded,          // the card's paint save is open (found, or added to the card)
  ReplacedByNew,   // the card had no paint save; a new paint is open
  ReadFailed,      // the card could not be read; the document is as it was
  Cancelled,       // the card had no paint save and the user cancelled; as it was
  TemplateFailed,  // no paint save and no usable template; the document is as it was
};

// The status text after a card was opened: where a paint save was added, and
// that a signed card is saved elsewhere.
Words OpenedStatus(const AppState& state) {
  Words added;
  Words signedCard;
  if (state.AddedSaveBlock != 0) {
    added = Words(EditorPhrase::PaintSaveAdded, {Words::Number(state.AddedSaveBlock)});
  }
  if (!FactsOf(state.Container.Kind).Writable) signedCard = EditorPhrase::SignedCardReadOnly;
  if (added.IsEmpty() && signedCard.IsEmpty()) return {};
  return {EditorPhrase::Then, {added, signedCard}};
}

LoadResult LoadCard(AppState& state, Shell& shell, const QString& path) {
  BusyPointer busy(shell);
  auto card = std::make_unique<CardBytes>();
  CardContainer container;
  const ContainerReadOutcome read = ReadContainerFile(path, container, *card);
  if (!read.Ok) {
    busy.Off();
    shell.ShowMessage(MessageIcon::Error, EditorPhrase::ReadErrorTitle,
                      {EditorPhrase::CannotRead, {NativePath(path), read.Error}});
    return LoadResult::ReadFailed;
  }
  const Words formerCaption = state.Caption;
  ShowCaption(state, shell, PathCaption(path, container.Kind));

  int block = FindPaintSave(*card, state.PaintSignature);
  bool found = block != -1;
  int added = 0;
  std::uint32_t formerState = 0;
  if (!found) {
    busy.Off();
    // Only a memory card image (its header frame begins with "MC") can take a
    // paint save; any other file is reported and replaced by a new paint.
    const bool memoryCard = (*card)[0] == 'M' && (*card)[1] == 'C';
    AddChoice choice{AddChoice::Kind::NewPaint};
    if (memoryCard) {
      choice = AskAddPaintSave(shell, *card, path);
    } else {
      shell.ShowMessage(MessageIcon::Error, EditorPhrase::ReadErrorTitle,
                        EditorPhrase::NoPaintSaveNewPaint);
    }
    if (choice.Choice == AddChoice::Kind::Cancel) {
      ShowCaption(state, shell, formerCaption);
      return LoadResult::Cancelled;
    }
    if (choice.Choice == AddChoice::Kind::Add) {
      // The template's paint save goes into the card in memory; the file changes
      // only when the document is saved.
      auto blank = std::make_unique<CardBytes>();
      Words reason;
      if (!ReadTemplate(state, *blank, reason)) {
        ReportTemplateFailure(state, shell, reason);
        ShowCaption(state, shell, formerCaption);
        return LoadResult::TemplateFailed;
      }
      formerState = FrameState(*card, choice.Block);
      AddPaintSave(*card, container, choice.Block, *blank, 1);
      block = added = choice.Block;
      found = true;
    } else {
      if (!NewPaint(state, shell)) {
        ShowCaption(state, shell, DocumentCaption(state));
        return LoadResult::TemplateFailed;
      }
      block = 1;
    }
  }
  if (found) {
    state.CardImage = *card;
    state.Container = std::move(container);
  }

  DecodeArrows(state, block);
  PresentArrows(state, shell);
  // A load while a titled document was open is one history step, whose snapshot
  // is the newly loaded canvas; after a new paint nothing is pushed.
  if (!state.CurrentPath.isEmpty()) PushUndo(state, shell);
  if (found) {
    state.CurrentPath = path;
    state.LastFilePath = path;
    state.LastFileSize = read.BytesRead;
    state.AddedSaveBlock = added;
    state.AddedSaveFormerState = formerState;
    // The card differs from its file until the added save is written.
    if (added != 0) state.Dirty = true;
    DrawSlotMarks(state, shell);
    const Words status = OpenedStatus(state);
    if (!status.IsEmpty()) shell.ShowStatus(status);
  }
  return found ? LoadResult::Loaded : LoadResult::ReplacedByNew;
}

// True when `a` and `b` name the same file (either may not exist).
bool SameFile(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const QFileInfo fa(a);
  const QFileInfo fb(b);
  if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
  return fa.absoluteFilePath() == fb.absoluteFilePath();
}

}  // namespace

QString CommandLineText(const QStringList& arguments) {
  return arguments.join(QChar(' '));
}

CommandLine CommandLineFromBytes(const QList<QByteArray>& arguments) {
  CommandLine line;
  line.Bytes = arguments.join(' ');
  line.Text = QFile::decodeName(line.Bytes);
  line.NameKept = NameSurvivesDecoding(line.Bytes);
  return line;
}

bool IsCardPath(const QString& text) {
  return ContainerOfName(text).has_value();
}

bool StartUp(AppState& state, Shell& shell, const QString& appDir, const QString& commandLine,
             RecoveryFolder* recovery) {
  return StartUp(state, shell, appDir, CommandLine{commandLine, QFile::encodeName(commandLine)},
                 recovery);
}

bool StartUp(AppState& state, Shell& shell, const QString& appDir, const CommandLine& commandLine,
             RecoveryFolder* recovery) {
  state.PaintSignature = kPaintSignature;
  state.PenColours[0] = 1;
  state.UndoTop = -1;
  state.RedoTop = -1;
  state.AppDir = appDir;
  if (!state.AppDir.endsWith(QChar('/'))) state.AppDir += QChar('/');

  Words error;
  if (!LoadPalettes(state, &error)) {
    shell.ShowMessage(MessageIcon::Error, EditorPhrase::ReadErrorTitle, error);
    return false;
  }

  const bool restored = recovery != nullptr && OfferRecovery(state, shell, *recovery);

  if (IsCardPath(commandLine.Text) && !commandLine.NameKept) {
    // Opening the decoded text would open (or miss) a file of another name.
    shell.ShowMessage(
        MessageIcon::Error, EditorPhrase::ReadErrorTitle,
        {EditorPhrase::CannotRead, {ShowName(commandLine.Bytes), EditorPhrase::NameNotUtf8}});
  } else if (IsCardPath(commandLine.Text) && restored) {
    // The restored work is unsaved: the card opens as Open does, after the prompt.
    if (!SameFile(commandLine.Text, state.CurrentPath) && AskUnsavedWork(state, shell)) {
      LoadCard(state, shell, commandLine.Text);
    }
  } else if (IsCardPath(commandLine.Text)) {
    switch (LoadCard(state, shell, commandLine.Text)) {
      case LoadResult::Loaded:
      case LoadResult::ReplacedByNew:
        return true;
      case LoadResult::TemplateFailed:
        return false;
      case LoadResult::ReadFailed:
      case LoadResult::Cancelled:
        break;  // the program starts with a new paint instead
    }
  }
  return restored || NewPaint(state, shell);
}

bool NewPaint(AppState& state, Shell& shell) {
  BusyPointer busy(shell);
  auto card = std::make_unique<CardBytes>();
  Words reason;
  if (!ReadTemplate(state, *card, reason)) {
    busy.Off();
    ReportTemplateFailure(state, shell, reason);
    return false;
  }
  state.CardImage = *card;
  ShowCaption(state, shell, NewPaintCaption());
  state.Container = CardContainer{};
  DecodeArrows(state, 1);
  PresentArrows(state, shell);
  state.CurrentPath.clear();
  state.LastFilePath.clear();
  state.LastFileSize = 0;
  state.AdapterDevice.clear();
  state.AddedSaveBlock = 0;
  return true;
}

void LoadPaintFile(AppState& state, Shell& shell, const QString& path) {
  LoadCard(state, shell, path);
}

SaveResult SavePaint(AppState& state, Shell& shell) {
  if (state.CurrentPath.isEmpty() && !state.AdapterDevice.isEmpty()) {
    return SaveToAdapter(state, shell);
  }
  QString target = state.CurrentPath;
  // A signed card is never written back: the save goes to a file of another
  // container, chosen in the dialog.
  const bool signedCard = !FactsOf(state.Container.Kind).Writable;
  if (!target.isEmpty() && signedCard) {
    shell.ShowMessage(MessageIcon::Information, EditorPhrase::SignedCardTitle,
                      EditorPhrase::SignedCardText);
    target.clear();
  }

  // The card is packed into a copy so that a failed write leaves the document as
  // it was; the image is taken over only once the file holds it.
  auto card = std::make_unique<CardBytes>(state.CardImage);
  CardContainer container = state.Container;
  int block = FindPaintSave(*card, state.PaintSignature);
  bool addedInto = false;
  // The slots the file is to hold: the document's, or merged with the file's.
  auto toWrite = std::make_unique<ArrowSlots>(state.Arrows);
  std::optional<int> takenFromFile;  // set when merged
  for (;;) {
    if (target.isEmpty()) {
      const std::optional<ChosenSaveFile> chosen =
          shell.ChooseSaveFile({SuggestedSavePath(state), SaveDialogContainer(state)});
      if (!chosen) return SaveResult::Cancelled;
      target = chosen->Path;
      const std::optional<ContainerKind> named = ContainerOfName(target);
      if (RefusedTarget(state, shell, target, named)) return SaveResult::Failed;
      // The name's own extension wins over the filter entry: "x.gme" is a DexDrive
      // file whichever entry was selected. The document's own file accepted under
      // its own container's entry is written back as Save writes it, whatever its
      // name says: a raw card named ".gme" stays raw.
      const bool ownFile =
          chosen->Container == state.Container.Kind && SameFile(target, state.LastFilePath);
      const ContainerKind kind = ownFile ? state.Container.Kind : named.value_or(chosen->Container);
      container = ConvertContainer(state.Container, kind, *card);
    }
    if (block == -1) break;
    if (!SameFile(target, state.LastFilePath)) {
      // Another file: a card of other saves there is not replaced without asking.
      const SaveTarget into = OfferSavingIntoCard(shell, target, *card, container, block);
      if (into == SaveTarget::Cancelled) return SaveResult::Cancelled;
      addedInto = into == SaveTarget::AddedInto;
      break;
    }

    // The document's own file: another program may have rewritten it since.
    CardOnDisk disk = ExamineCardOnDisk(state, target);

    // A save never drops bytes of the file without asking (a file that another
    // program changed beyond a merge is asked about below, as a whole).
    const qint64 onDisk = QFileInfo(target).size();
    const qint64 whole = ContainerFileSize(state.Container.Kind);
    if (disk.Verdict != CardOnDisk::Verdict::Conflict && onDisk > whole) {
      const Answer answer = shell.Ask(ShorteningQuestion(target, onDisk, whole));
      if (answer == Answer::Cancel) return SaveResult::Cancelled;
      if (answer == Answer::No) {
        target.clear();  // another name, through the save dialog
        continue;
      }
    }
    if (disk.Verdict == CardOnDisk::Verdict::Unchanged) break;
    if (disk.Verdict == CardOnDisk::Verdict::Mergeable) {
      // Only the arrows go into the file as it is now, merged slot by slot; the
      // file's container stays unless the save converts it.
      takenFromFile = MergeSlotsWithFile(state, shell, target, *disk.Card, block, *toWrite);
      if (!takenFromFile) return SaveResult::Cancelled;
      *card = *disk.Card;
      container = ConvertContainer(disk.Container, container.Kind, *card);
      break;
    }
    const Answer answer = shell.Ask(ChangedCardQuestion(target, disk.Why));
    if (answer == Answer::Cancel) return SaveResult::Cancelled;
    if (answer == Answer::Yes) break;  // overwrite with this document's card
    target.clear();                    // another name, through the save dialog
    *card = state.CardImage;
    container = state.Container;
  }

  if (block == -1) {
    shell.ShowMessage(
        MessageIcon::Error, EditorPhrase::SaveErrorTitle,
        {EditorPhrase::CannotSaveTo, {NativePath(target), EditorPhrase::NoPaintSaveInImage}});
    return SaveResult::Failed;
  }
  EncodeArrows(*toWrite, block, *card);

  const WriteOutcome written = WriteContainerFile(target, container, *card);
  if (!written.Ok) {
    shell.ShowMessage(MessageIcon::Error, EditorPhrase::SaveErrorTitle,
                      {EditorPhrase::CannotSaveTo, {NativePath(target), written.Error}});
    return SaveResult::Failed;
  }
  state.CardImage = *card;
  state.Container = std::move(container);
  state.CurrentPath = target;
  state.LastFilePath = target;
  state.LastFileSize = ContainerFileSize(state.Container.Kind);
  ShowCaption(state, shell, PathCaption(target));
  state.Dirty = false;
  // Slots taken from the file show what it holds now; the canvas stays.
  for (int slot = 0; slot < kSlots; ++slot) {
    if ((*toWrite)[slot] == state.Arrows[slot]) continue;
    state.Arrows[slot] = (*toWrite)[slot];
    DrawArrowThumb(state, shell, slot);
  }
  // The file holds the slots only. A canvas whose picture is one of them has
  // nothing unsaved left; drawing that no slot has stays unsaved work.
  if (CanvasIsInASlot(state)) MarkCanvasUnchanged(state);
  DrawSlotMarks(state, shell);
  state.AddedSaveBlock = 0;
  if (addedInto) {
    shell.ShowStatus(
        {EditorPhrase::SavedIntoBlock, {QFileInfo(target).fileName(), Words::Number(block)}});
  } else if (takenFromFile) {
    shell.ShowStatus({EditorPhrase::SavedMerged, {Words::Number(*takenFromFile)}});
  } else {
    shell.ShowStatus({EditorPhrase::Saved, {QFileInfo(target).fileName()}});
  }
  return SaveResult::Saved;
}

}  // namespace zantle
