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
ContainerKind SaveDialogContainer(const ContainerFacts& facts) {
  return facts.Writable ? facts.Kind : ContainerKind::Raw;
}

// The file the save dialog proposes: the document's file, or for a signed card
// the same name as a raw ".mcd" beside it. Empty for a new paint.
QString SuggestedSavePath(const AppState& state, const ContainerFacts& facts) {
  const QString& path = state.LastFilePath;
  if (path.isEmpty() || facts.Writable) return path;
  const QFileInfo info(path);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".mcd"));
}

// A name chosen in the save dialog that is refused (reported): a ".vmp" name, whose
// signature this program cannot make, and the signed card's own file.
bool RefusedTarget(const AppState& state, const ContainerFacts& facts, Shell& shell,
                   const QString& target, std::optional<ContainerKind> named) {
  const bool signedName = named && !FactsOf(*named).Writable;
  const QString source = QFileInfo(state.LastFilePath).canonicalFilePath();
  const bool signedSource =
      !facts.Writable && !source.isEmpty() && source == QFileInfo(target).canonicalFilePath();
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

// One save on its way to the file: the target, the card packed into a copy (so that
// a failed write leaves the document as it was; the image is taken over only once
// the file holds it), its container and the slots the file is to hold.
struct PendingSave {
  // The document's container, taken once.
  const ContainerFacts& Facts;
  QString Target;
  std::unique_ptr<CardBytes> Card;
  CardContainer Container;
  int Block = -1;
  std::unique_ptr<ArrowSlots> ToWrite;  // the document's slots, or merged with the file's
  bool AddedInto = false;               // the paint save was put into another card
  std::optional<int> TakenFromFile;     // slots that came from the file, when merged
};

PendingSave BeginSave(const AppState& state) {
  PendingSave save{FactsOf(state.Container.Kind),
                   state.CurrentPath,
                   std::make_unique<CardBytes>(state.CardImage),
                   state.Container,
                   -1,
                   std::make_unique<ArrowSlots>(state.Arrows),
                   false,
                   std::nullopt};
  save.Block = FindPaintSave(*save.Card, state.PaintSignature);
  return save;
}

// How one step of a save ends.
enum class SaveStep {
  Go,         // on to the next step
  OtherName,  // the user wants another name: back to the save dialog
  Cancelled,  // nothing is written
  Failed,     // nothing is written (reported)
};

// A signed card is never written back: the save goes to a file of another
// container, chosen in the dialog.
void TurnAwayFromSignedCard(Shell& shell, PendingSave& save) {
  if (save.Target.isEmpty() || save.Facts.Writable) return;
  shell.ShowMessage(MessageIcon::Information, EditorPhrase::SignedCardTitle,
                    EditorPhrase::SignedCardText);
  save.Target.clear();
}

// Choose the target through the save dialog, and the container it is written in.
SaveStep ChooseTarget(const AppState& state, Shell& shell, PendingSave& save) {
  const std::optional<ChosenSaveFile> chosen =
      shell.ChooseSaveFile({SuggestedSavePath(state, save.Facts), SaveDialogContainer(save.Facts)});
  if (!chosen) return SaveStep::Cancelled;
  save.Target = chosen->Path;
  const std::optional<ContainerKind> named = ContainerOfName(save.Target);
  if (RefusedTarget(state, save.Facts, shell, save.Target, named)) return SaveStep::Failed;
  // The name's own extension wins over the filter entry: "x.gme" is a DexDrive
  // file whichever entry was selected. The document's own file accepted under
  // its own container's entry is written back as Save writes it, whatever its
  // name says: a raw card named ".gme" stays raw.
  const bool ownFile =
      chosen->Container == state.Container.Kind && SameFile(save.Target, state.LastFilePath);
  const ContainerKind kind = ownFile ? state.Container.Kind : named.value_or(chosen->Container);
  save.Container = ConvertContainer(state.Container, kind, *save.Card);
  return SaveStep::Go;
}

// The document's own file, as another program may have rewritten it since: a
// save never drops bytes of the file without asking, merges the slots with a
// file changed around the paint save, and asks about a file changed beyond that.
SaveStep ExamineOwnFile(const AppState& state, Shell& shell, PendingSave& save) {
  CardOnDisk disk = ExamineCardOnDisk(state, save.Target);

  // A file that another program changed beyond a merge is asked about below, as a whole.
  const qint64 onDisk = QFileInfo(save.Target).size();
  const qint64 whole = ContainerFileSize(save.Facts.Kind);
  if (disk.Verdict != CardOnDisk::Verdict::Conflict && onDisk > whole) {
    const Answer answer = shell.Ask(ShorteningQuestion(save.Target, onDisk, whole));
    if (answer == Answer::Cancel) return SaveStep::Cancelled;
    if (answer == Answer::No) return SaveStep::OtherName;
  }
  switch (disk.Verdict) {
    case CardOnDisk::Verdict::Unchanged:
      return SaveStep::Go;
    case CardOnDisk::Verdict::Mergeable:
      // Only the arrows go into the file as it is now, merged slot by slot; the
      // file's container stays unless the save converts it.
      save.TakenFromFile =
          MergeSlotsWithFile(state, shell, save.Target, *disk.Card, save.Block, *save.ToWrite);
      if (!save.TakenFromFile) return SaveStep::Cancelled;
      *save.Card = *disk.Card;
      save.Container = ConvertContainer(disk.Container, save.Container.Kind, *save.Card);
      return SaveStep::Go;
    case CardOnDisk::Verdict::Conflict:
      break;
  }
  const Answer answer = shell.Ask(ChangedCardQuestion(save.Target, disk.Why));
  if (answer == Answer::Cancel) return SaveStep::Cancelled;
  if (answer == Answer::Yes) return SaveStep::Go;  // overwrite with this document's card
  *save.Card = state.CardImage;
  save.Container = state.Container;
  return SaveStep::OtherName;
}

// Examine the file on disk: another file may be a card of other saves, which is
// not replaced without asking; the document's own file may have been changed.
SaveStep ExamineTarget(const AppState& state, Shell& shell, PendingSave& save) {
  if (SameFile(save.Target, state.LastFilePath)) return ExamineOwnFile(state, shell, save);
  const SaveTarget into =
      OfferSavingIntoCard(shell, save.Target, *save.Card, save.Container, save.Block);
  if (into == SaveTarget::Cancelled) return SaveStep::Cancelled;
  save.AddedInto = into == SaveTarget::AddedInto;
  return SaveStep::Go;
}

// Choose the target (the dialog when there is none yet) and examine it, until
// the user settles on a file.
SaveStep SettleTarget(const AppState& state, Shell& shell, PendingSave& save) {
  for (;;) {
    if (save.Target.isEmpty()) {
      const SaveStep chosen = ChooseTarget(state, shell, save);
      if (chosen != SaveStep::Go) return chosen;
    }
    if (save.Block == -1) return SaveStep::Go;  // reported when packing
    const SaveStep examined = ExamineTarget(state, shell, save);
    if (examined != SaveStep::OtherName) return examined;
    save.Target.clear();
  }
}

// Pack the slots into the card's paint save; an image without one is reported.
bool PackArrows(Shell& shell, PendingSave& save) {
  if (save.Block == -1) {
    shell.ShowMessage(
        MessageIcon::Error, EditorPhrase::SaveErrorTitle,
        {EditorPhrase::CannotSaveTo, {NativePath(save.Target), EditorPhrase::NoPaintSaveInImage}});
    return false;
  }
  EncodeArrows(*save.ToWrite, save.Block, *save.Card);
  return true;
}

// Write the card in its container; a failed write is reported.
bool WriteSave(Shell& shell, const PendingSave& save) {
  const WriteOutcome written = WriteContainerFile(save.Target, save.Container, *save.Card);
  if (written.Ok) return true;
  shell.ShowMessage(MessageIcon::Error, EditorPhrase::SaveErrorTitle,
                    {EditorPhrase::CannotSaveTo, {NativePath(save.Target), written.Error}});
  return false;
}

// The document takes over what the file now holds, and the user is told.
void ReportSaved(AppState& state, Shell& shell, PendingSave& save) {
  state.CardImage = *save.Card;
  state.Container = std::move(save.Container);
  state.CurrentPath = save.Target;
  state.LastFilePath = save.Target;
  state.LastFileSize = ContainerFileSize(state.Container.Kind);
  ShowCaption(state, shell, PathCaption(save.Target));
  state.Dirty = false;
  // Slots taken from the file show what it holds now; the canvas stays.
  for (int slot = 0; slot < kSlots; ++slot) {
    if ((*save.ToWrite)[slot] == state.Arrows[slot]) continue;
    state.Arrows[slot] = (*save.ToWrite)[slot];
    DrawArrowThumb(state, shell, slot);
  }
  // The file holds the slots only. A canvas whose picture is one of them has
  // nothing unsaved left; drawing that no slot has stays unsaved work.
  if (CanvasIsInASlot(state)) MarkCanvasUnchanged(state);
  DrawSlotMarks(state, shell);
  state.AddedSaveBlock = 0;
  const QString name = QFileInfo(save.Target).fileName();
  if (save.AddedInto) {
    shell.ShowStatus({EditorPhrase::SavedIntoBlock, {name, Words::Number(save.Block)}});
  } else if (save.TakenFromFile) {
    shell.ShowStatus({EditorPhrase::SavedMerged, {Words::Number(*save.TakenFromFile)}});
  } else {
    shell.ShowStatus({EditorPhrase::Saved, {name}});
  }
}

}  // namespace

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
  PendingSave save = BeginSave(state);
  TurnAwayFromSignedCard(shell, save);
  switch (SettleTarget(state, shell, save)) {
    case SaveStep::Go:
      break;
    case SaveStep::OtherName:  // settled: never returned
    case SaveStep::Cancelled:
      return SaveResult::Cancelled;
    case SaveStep::Failed:
      return SaveResult::Failed;
  }
  if (!PackArrows(shell, save) || !WriteSave(shell, save)) return SaveResult::Failed;
  ReportSaved(state, shell, save);
  return SaveResult::Saved;
}

}  // namespace zantle
