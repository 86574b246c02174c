// The modal boxes and file dialogs that the model asks for through the Shell. The
// main window uses the real ones; tests hand it scripted answers.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/shell.h"
#include "wording/wording.h"

class QComboBox;
class QFileDialog;
class QWidget;

namespace zantle {

// Which picture "画像として書き出す" writes: the canvas, 32 x 32, or the eight arrow
// slots side by side in slot order, 256 x 32.
enum class ImageExportKind { Canvas, Arrows };

struct ImageExportChoice {
  QString Path;
  ImageExportKind Kind = ImageExportKind::Canvas;
};

// "アニメーションGIFとして書き出す": where, and how large (each preview pixel as a
// Zoom x Zoom square, 1-4).
struct AnimationExportChoice {
  QString Path;
  int Zoom = 1;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(MessageIcon icon, const QString& title, const QString& text) = 0;
  virtual Answer Ask(const WordedQuestion& question) = 0;
  virtual std::optional<int> ChooseDirection(const WordedDirectionQuestion& question) = 0;
  virtual std::optional<QString> ChooseOpenFile() = 0;
  virtual std::optional<ChosenSaveFile> ChooseSaveFile(const SaveFileRequest& request) = 0;
  // "画像を読み込む": a picture file to read into the canvas; nothing when cancelled.
  virtual std::optional<QString> ChooseImageFile() = 0;
  // "画像として書き出す": where, and which picture; nothing when cancelled.
  virtual std::optional<ImageExportChoice> ChooseImageExport() = 0;
  // "アニメーションGIFとして書き出す": where, and the size, `zoom` proposed; nothing
  // when cancelled.
  virtual std::optional<AnimationExportChoice> ChooseAnimationExport(int zoom) = 0;
};

// Message boxes and Qt's own (non-native) file dialogs over `parent`. Every box
// shows its text as plain text: a file name holding "<b>" or "&lt;" shows as it is.
// The file dialogs open in the folder of `documentFile()` (the document's file;
// empty for a new paint), else in the folder last chosen in one of them, else in
// the home folder.
std::unique_ptr<Dialogs> MakeWindowDialogs(QWidget* parent,
                                           std::function<QString()> documentFile = {});

// A modal box with one OK button over `parent`, its text plain text.
void ShowPlainMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text);

// `text` as a window title that shows exactly `text`. Qt takes "[*]" in a title
// for its modified marker and drops it; doubled, it shows once.
QString LiteralWindowTitle(const QString& text);

// One entry of a card dialog's file type list.
struct CardFilter {
  QString Filter;       // as QFileDialog takes it: the description, then the hidden patterns
  QString Description;  // what the list shows
  std::optional<ContainerKind> Container;  // nothing for "every file"
  QStringList Extensions;  // lower case; the first is added to a name typed without one (save)
};

// The open dialog's entries: every card file the editor opens (selected when the
// dialog opens), Winpsm (.PS), bleem! (.MCD), then one per container
// family (emulators' raw cards, DexDrive, VGS, PSP/Vita), then every file. The
// patterns match whatever the case of the name ("FOO.PS" and "foo.ps").
std::vector<CardFilter> OpenFilterEntries();
// The save dialog's entries, one or more per writable container, those of `first`
// first: raw is Winpsm (.PS), bleem! (.MCD) and the emulators' cards.
std::vector<CardFilter> SaveFilterEntries(ContainerKind first);
// The open dialog's filter strings, in order.
QStringList OpenFilters();

// Sets up `dialog` as the open dialog, the first entry selected.
void SetUpOpenDialog(QFileDialog& dialog);
// Sets up `dialog` as the save dialog for `request`: its folder opened and its
// name filled in, the entry of the request's container that matches the name's
// extension selected (else that container's first). It asks before replacing a
// file, and a name typed without an extension gets the selected entry's.
void SetUpSaveDialog(QFileDialog& dialog, const SaveFileRequest& request);
// The container of the entry selected in a dialog set up by SetUpSaveDialog.
ContainerKind SelectedContainer(const QFileDialog& dialog);

// Name filters of the picture dialogs. Reading: PNG, GIF and BMP pictures, every
// file. Export: the canvas, the eight arrows (both PNG); the filter chosen says
// which picture is written.
QStringList ImageOpenFilters();
QStringList ImageExportFilters();

// Sets up `dialog` as the picture reading (save = false) or export dialog, the
// first filter selected. The export dialog puts ".png" on a name typed without an
// extension and asks before replacing a file.
void SetUpImageDialog(QFileDialog& dialog, bool save);
// The export dialog's choice of what to write, as two option buttons under the
// file-type list ("optExportCanvas", "optExportArrows"), kept in step with it.
void AddExportChoice(QFileDialog& dialog);
// The picture that the export dialog's chosen filter stands for.
ImageExportKind ExportKindOfFilter(const QString& filter);

// Sets up `dialog` as the animated GIF export dialog: GIF files, ".gif" put on a
// name typed without an extension, asks before replacing a file, and below the file
// type a list of the four sizes with `zoom` chosen. Returns that list: its current
// index is the zoom less one.
QComboBox* SetUpAnimationDialog(QFileDialog& dialog, int zoom);

}  // namespace zantle
