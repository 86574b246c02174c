// What the editor level says; the wording level words it (wording/editor_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

enum class EditorPhrase : int {
  Then,      // %1 followed at once by %2 (either may be empty)
  TwoLines,  // %1 and %2 on lines of their own (either may be empty)
  Cancel,
  ReadErrorTitle,
  SaveErrorTitle,
  NamedCaption,     // %1 the document's file or adapter, or NewPaintName
  ReadOnlyCaption,  // %1 the file of a card that is never written back
  SaveChangesTitle,
  SaveChangesText,
  DiscardCanvasTitle,
  DiscardCanvasText,
  DiscardAndGoOn,
  TemplateUnreadable,   // %1 the template file, %2 why
  BlankCardUnreadable,  // %1 why
  SignedCardTitle,
  SignedCardText,
  CannotRead,    // %1 the file, %2 why
  CannotSaveTo,  // %1 the file, %2 why
  SignedSourceKept,
  SignedFormatRefused,
  NameNotUtf8,
  NoPaintSaveInImage,
  NoPaintSaveNewPaint,
  ChangedCardTitle,
  ChangedCardText,  // %1 the file, %2 how it changed (may be empty)
  OverwriteSave,
  SaveUnderAnotherName,
  FileSizeTitle,
  ShorteningText,  // %1 the file, %2 its size, %3 a card's size in its container, %4 the bytes lost
  SaveCardPartOnly,
  SlotClashTitle,
  SlotClashText,  // %1 the file, %2 the slots changed on both sides
  WriteEditorPicture,
  KeepCardPicture,
  PaintSaveAdded,  // %1 the block
  SignedCardReadOnly,
  SavedIntoBlock,  // %1 the file's name, %2 the block
  SavedMerged,     // %1 how many slots came from the file
  Saved,           // %1 the file's name
  AdapterTitle,
  ReadingCard,          // %1 the adapter's device
  CannotReadCardIn,     // %1 the adapter's device
  ReadFromAdapter,      // %1 the adapter
  CheckingCard,         // %1 the adapter
  CannotSaveToAdapter,  // %1 the adapter
  AdapterCardChanged,   // %1 the adapter
  WritingCard,          // %1 the adapter
  WriteStopped,         // %1 the adapter
  FramesWritten,        // %1 the frames written and read back
  FrameMaybeHalf,       // %1 the frame
  FramesLeft,           // %1 the frames not written
  SaveAgainForRest,
  OnlyArrowsWritten,
  AdapterSaved,  // %1 the adapter, %2 how many frames
  AddTitle,
  SaveLine,          // %1 the save's title or name, %2 its block
  DeletedSave,       // %1 the block
  DeletedSaveNamed,  // %1 the save's title or name, %2 its block
  NoPaintSaveIn,     // %1 the card, %2 what can be done
  AddToCard,
  OpenAsNewPaint,
  FreeBlockOffer,     // %1 the block
  DeletedBlockOffer,  // %1 the deleted save (DeletedSave...)
  OverwriteAndAdd,
  NoBlockToAdd,           // %1 the blocks in use, %2 the saves, one a line
  NoBlockForSaving,       // %1 the card, %2 the blocks in use, %3 the saves, one a line
  DeletedBlockForSaving,  // %1 the card, %2 the deleted save (DeletedSave...)
  CardOfSavesTitle,
  CardOfSavesText,  // %1 the card, %2 the saves, one a line
  AddToThatCard,
  OverwriteCard,
  SignedCardNotWritable,  // %1 the card
  RawContainer,
  DexDriveContainer,
  VgsContainer,
  PspVitaContainer,
  OtherPaintSaveMade,
  AddedBlockTaken,  // %1 the block
  FileGone,
  FileUnreadable,    // %1 why
  ContainerChanged,  // %1 the former container, %2 the file's now (...Container)
  FileShort,         // %1 the file's size, %2 a whole card's in its container
  PaintSaveMoved,    // %1 the former block, %2 the block now
  PaintSaveRewritten,
  PaintSaveGone,
  PaintSaveRenamed,
  ChangedWillMerge,    // %1 the file's name
  ChangedWillAsk,      // %1 the file's name
  CardFileGone,        // %1 the file's name
  CardReadAgain,       // %1 the file's name
  HelpFileMissing,     // %1 the help file
  HelpFileUnreadable,  // %1 the help file
  ExportWouldReplace,  // %1 the file's name, %2 the kind of picture ("PNG", "GIF")
  PictureFileTooLarge,
  LeftButton,
  RightButton,
  CodeNotForPens,   // %1 the colour code, %2 the pen (LeftButton, RightButton)
  PenColourPicked,  // %1 the pen, %2 the colour's help text
  PensSwapped,
  PenColour,  // %1 the pen, %2 the colour's help text
  RecoveryDamaged,
  NotARecoveryFile,
  RecoveryVersionUnknown,
  RecoveryTooLarge,  // %1 the largest size
  RecoveryErrorTitle,
  RecoveryUnrestorable,  // %1 the file, %2 why
  RecoveryFileDeleted,
  RecoveryFileMoved,  // %1 where
  NewPaintName,
  RecoveryQuestionTitle,
  RecoveryQuestionText,  // %1 the card (or NewPaintName), %2 when it was written
  Restored,              // %1 when it was written
  WindowScaleNote,       // %1 the percentage
  PreviewActualSize,
  PreviewZoomed,    // %1 the zoom
  SettingsNotKept,  // %1 the settings file
  ToolKeyHelp,      // %1 the key
  FreehandHelp,
  LineHelp,
  UndoHelp,
  RectangleHelp,
  FilledRectangleHelp,
  GetHelp,
  CircleHelp,
  FilledCircleHelp,
  SetHelp,
  FillHelp,
  GridHelp,
  PreviewHelp,
  RotateLeftHelp,
  RotateHalfHelp,
  RotateRightHelp,
  CopyHelp,
  PasteHelp,
  ImportImageHelp,
  ExportImageHelp,
  SelectHelp,
  DeleteSelectionHelp,
  MirrorLeftRightHelp,
  MirrorTopBottomHelp,
  FourDirectionsHelp,
  Copy1PTo2PHelp,
  Copy2PTo1PHelp,
  RevertSelectedHelp,
  RevertAllHelp,
  LiveViewHelp,
  GameColoursHelp,
  RainbowBrushHelp,
  ExportAnimationHelp,
  RainbowSwatchHelp,  // %1 the colour's help text
  SymmetryBothHelp,
  SymmetryLeftRightHelp,
  SymmetryTopBottomHelp,
  WindowHover,
  ToolBoxHover,
  PaletteHover,
  CursorHover,
  DrawHover,  // %1 the symmetry modes that are on (Symmetry...Help, or empty)
  ArrowListGetHover,
  ArrowListSetHover,
  ArrowListHover,
};
template <>
struct PhraseBookOf<EditorPhrase> {
  static constexpr PhraseBook value = PhraseBook::Editor;
};

}  // namespace zantle
