// The document: start-up, new paint, open and save. Captions, message boxes, the
// busy pointer and file dialogs go through the Shell.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "core/shell.h"
#include "core/state.h"
#include "editor/recovery_file.h"

namespace zantle {

// The command line as the system gave it: the arguments' bytes joined by single
// blanks, and their text. NameKept is false when the bytes do not come back from
// QFile::decodeName and encodeName unchanged (a name that is not UTF-8): the text
// would then name another file than the one given.
struct CommandLine {
  QString Text;
  QByteArray Bytes;
  bool NameKept = true;
};
CommandLine CommandLineFromBytes(const QList<QByteArray>& arguments);

// True when `text` ends in the extension of a card file, ignoring case: ".PS",
// ".MCD" and the other raw cards' (".mcr", ".srm", ...), ".gme", ".mem", ".vgs"
// and ".vmp". Disc images and action-replay saves (".bin", ".psx") are not.
bool IsCardPath(const QString& text);

// Start-up, in order: the signature, pens and history tops; AppDir (given, a
// separator is appended when missing); both palette files; the offer of unsaved
// work that an editor left in `recovery` (when given); then the command line opens
// a card or makes a new paint. After a restore, a card on the command line opens
// through the unsaved-changes prompt, unless it is the restored document's own
// file. False when start-up must end before the window shows (a report has been
// shown through the shell).
// A card path whose name was not kept is reported and not opened; a new paint
// starts instead (or the restored work stays), as after a card that cannot be read.
bool StartUp(AppState& state, Shell& shell, const QString& appDir, const CommandLine& commandLine,
             RecoveryFolder* recovery = nullptr);
// The same with a command line that came as text (its name is kept as it is).
bool StartUp(AppState& state, Shell& shell, const QString& appDir, const QString& commandLine,
             RecoveryFolder* recovery = nullptr);

// A new paint from AppDir + "emptymc.dat". False (report shown, document left as
// it was) when the template is missing, unreadable, short or has no paint save in
// directory frame 1.
bool NewPaint(AppState& state, Shell& shell);

// Opens a card image file in whatever container it is (raw, DexDrive, VGS,
// PSP/Vita: told by content and size). A file that cannot be read, or a container
// cut short, is reported and leaves the document exactly as it was. For a memory
// card without the paint save the user chooses (AskAddPaintSave): the template's
// paint save added to the card in memory (the card stays the document, Dirty is
// set; the file changes only when saved), a new paint, or nothing. Any other file
// without it (no "MC" header frame) is reported and replaced by a new paint.
void LoadPaintFile(AppState& state, Shell& shell, const QString& path);

enum class SaveResult {
  Saved,      // the file holds the card; Dirty is cleared
  Cancelled,  // the save dialog was cancelled; nothing was written
  Failed,     // the write failed (reported); the document and the old file are as they were
};

// Writes the card back in its container, header byte for byte (asking for a name
// when untitled). A PSP/Vita card is never written back: a box says why, then the
// save dialog proposes a raw ".mcd" beside it. A name from the dialog picks the
// container by its extension, else by the filter entry chosen (the document's own
// file under its own container's entry stays in that container, whatever its
// name); a new container gets a new header, and later saves write the container
// of the new file.
SaveResult SavePaint(AppState& state, Shell& shell);

}  // namespace zantle
