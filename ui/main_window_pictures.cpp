// Pictures in and out of the main window: Copy and Paste through the system
// clipboard, reading a picture file into the canvas (the File menu and dropped
// pictures), writing the canvas or the eight arrows as a PNG picture, and the
// preview of the eight arrows as an animated GIF.
#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusTipEvent>
#include <algorithm>

#include "arrows/arrow_set_import.h"
#include "canvas/picture_paste.h"
#include "canvas/selection.h"
#include "editor/image_files.h"
#include "preview/preview_animation.h"
#include "ui/canvas_view_widget.h"
#include "ui/main_window.h"
#include "ui/mouse_buttons.h"
#include "ui/picture_files.h"
#include "ui/raster_images.h"
#include "wording/wording.h"

namespace zantle {
namespace {

// The private clipboard format: the canvas's 1,024 codes (PictureBytes), which
// keeps codes 14 and 15 and every other code exactly from one editor to another.
const QString kPictureMime = QStringLiteral("application/x-zantle-picture");

const QString kPasteTitle = QStringLiteral("貼り付け");
const QString kImportTitle = QStringLiteral("画像を読み込む");
const QString kExportTitle = QStringLiteral("画像として書き出す");

std::optional<Picture> PrivatePictureOf(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasFormat(kPictureMime)) return std::nullopt;
  return PictureFromBytes(mime->data(kPictureMime));
}

// The encoded pictures the clipboard offers ("image/png" first): what another
// program puts there.
QStringList EncodedImageFormats(const QMimeData* mime) {
  QStringList formats;
  if (mime == nullptr) return formats;
  for (const QString& format : mime->formats()) {
    if (format.startsWith(QStringLiteral("image/"))) formats << format;
  }
  std::stable_partition(formats.begin(), formats.end(),
                        [](const QString& f) { return f == QStringLiteral("image/png"); });
  return formats;
}

// The clipboard's picture for the canvas. Encoded data is read as a picture file
// is: its size comes from the header, and a picture that cannot fit is refused
// before a pixel is decoded (a small file may declare a huge picture). Only an
// image that this program's own process put there arrives decoded already.
DecodedPicture ClipboardPicture(const QMimeData* mime) {
  for (const QString& format : EncodedImageFormats(mime)) {
    const QByteArray bytes = mime->data(format);
    if (bytes.isEmpty()) continue;
    DecodedPicture decoded = DecodePicture(bytes, kSide, kSide);
    if (decoded.Result != PictureDecode::Unreadable) return decoded;
  }
  DecodedPicture decoded;
  const QImage image =
      mime && mime->hasImage() ? qvariant_cast<QImage>(mime->imageData()) : QImage();
  if (image.isNull()) return decoded;
  decoded.Result = PictureDecode::Ok;
  decoded.Width = image.width();
  decoded.Height = image.height();
  decoded.Image = RgbaOfImage(image);
  return decoded;
}

}  // namespace

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (!tip.isEmpty()) ShowStatus(tip);
    return true;
  }
  return QMainWindow::event(event);
}

void MainWindow::WatchClipboard() {
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &MainWindow::UpdatePasteEnabled);
  UpdatePasteEnabled();
}

std::optional<Cell> MainWindow::CellUnderPointer() const {
  const QPoint at = canvasView_->mapFromGlobal(QCursor::pos());
  if (!canvasView_->rect().contains(at)) return std::nullopt;
  const Cell cell = CellAt(QPointF(at), kZoom);
  if (!InCanvas(cell.x, cell.y)) return std::nullopt;
  return cell;
}

void MainWindow::CopyCanvas() {
  if (state_.Selection.Active) {
    // The selected cells alone, as an image; a paste brings them back floating.
    auto* mime = new QMimeData;
    mime->setImageData(ImageOfRgba(
        RgbaOfCodes(SelectedCodes(state_), state_.Selection.Width, state_.Selection.Height)));
    QGuiApplication::clipboard()->setMimeData(mime);
    ShowStatus(QStringLiteral("選択範囲 (%1 × %2) をクリップボードにコピーしました。")
                   .arg(state_.Selection.Width)
                   .arg(state_.Selection.Height));
    return;
  }
  auto* mime = new QMimeData;
  mime->setImageData(ImageOfRgba(RgbaOfPicture(state_.Canvas)));
  mime->setData(kPictureMime, PictureBytes(state_.Canvas));
  QGuiApplication::clipboard()->setMimeData(mime);
  ShowStatus(QStringLiteral("キャンバスをクリップボードにコピーしました。"));
}

void MainWindow::PasteIntoCanvas() {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  // The private picture first: it keeps every code as it was.
  if (const std::optional<Picture> picture = PrivatePictureOf(mime)) {
    PastePicture(state_, *this, *picture);
    return;
  }
  const DecodedPicture picture = ClipboardPicture(mime);
  if (picture.Result == PictureDecode::Refused) {
    ShowMessage(MessageIcon::Warning, kPasteTitle,
                CanvasImageRefusalText(picture.Fit, picture.Width, picture.Height));
    return;
  }
  if (picture.Result != PictureDecode::Ok) {
    // The clipboard changed since the menu was last enabled.
    ShowStatus(QStringLiteral("クリップボードに貼り付けられる画像がありません。"));
    UpdatePasteEnabled();
    return;
  }
  PasteImage(state_, *this, picture.Image, kPasteTitle, CellUnderPointer().value_or(Cell{}));
}

void MainWindow::UpdatePasteEnabled() {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  pasteAction_->setEnabled(PrivatePictureOf(mime).has_value() || (mime && mime->hasImage()) ||
                           !EncodedImageFormats(mime).isEmpty());
}

void MainWindow::ImportImage() {
  if (const std::optional<QString> path = dialogs_->ChooseImageFile()) {
    ReadPictureIntoCanvas(*path, kImportTitle);
  }
  FocusAnchor();
}

void MainWindow::ReadPictureIntoCanvas(const QString& path, const QString& title) {
  const PictureFileRead file = ReadPictureFile(path);
  if (!file.Ok) {
    ShowMessage(MessageIcon::Error, title,
                QStringLiteral("%1 を読み込めません。").arg(QFileInfo(path).fileName()) + "\n" +
                    Word(file.Error));
    return;
  }
  DecodedPicture decoded = DecodePicture(file.Bytes, kSide, kSide);
  // Too large for the canvas: perhaps the eight arrows side by side.
  if (decoded.Result == PictureDecode::Refused && IsArrowSetSize(decoded.Width, decoded.Height)) {
    decoded = DecodePicture(file.Bytes, kSlots * kSide, kSide);
    if (decoded.Result == PictureDecode::Ok) {
      ImportArrowSet(state_, *this, decoded.Image, title);
      return;
    }
  }
  switch (decoded.Result) {
    case PictureDecode::Unreadable:
      ShowMessage(
          MessageIcon::Warning, title,
          QStringLiteral("%1 は画像として読み込めません。").arg(QFileInfo(path).fileName()) + "\n" +
              QStringLiteral("読み込めるのは PNG、GIF、BMP の画像です。"));
      return;
    case PictureDecode::Refused:
      ShowMessage(MessageIcon::Warning, title,
                  CanvasImageRefusalText(decoded.Fit, decoded.Width, decoded.Height));
      return;
    case PictureDecode::Ok:
      PasteImage(state_, *this, decoded.Image, title);
      return;
  }
}

void MainWindow::ExportAnimation() {
  const QString title = QStringLiteral("アニメーションGIFとして書き出す");
  const std::optional<AnimationExportChoice> choice = dialogs_->ChooseAnimationExport(previewZoom_);
  if (choice) {
    const QString name = QFileInfo(choice->Path).fileName();
    const Words refusal = AnimationExportRefusal(choice->Path);
    if (!refusal.IsEmpty()) {
      ShowMessage(MessageIcon::Warning, title, refusal);
    } else {
      QByteArray gif;
      const std::optional<GifError> error = PreviewGif(state_, choice->Zoom, gif);
      const QString failure = error ? QStringLiteral("GIF を作れません（%1）。").arg(error->Detail)
                                    : Word(WritePictureFile(choice->Path, gif));
      if (!failure.isEmpty()) {
        ShowMessage(MessageIcon::Error, title,
                    QStringLiteral("%1 に書き出せませんでした。").arg(name) + "\n" + failure);
      } else {
        ShowStatus(QStringLiteral("プレビューのアニメーションを %1 に書き出しました。").arg(name));
      }
    }
  }
  FocusAnchor();
}

void MainWindow::ExportImage() {
  const std::optional<ImageExportChoice> choice = dialogs_->ChooseImageExport();
  if (choice) {
    const Words refusal = ImageExportRefusal(choice->Path);
    const QString name = QFileInfo(choice->Path).fileName();
    if (!refusal.IsEmpty()) {
      ShowMessage(MessageIcon::Warning, kExportTitle, refusal);
    } else {
      const bool arrows = choice->Kind == ImageExportKind::Arrows;
      const QByteArray png = PngBytes(arrows ? IndexedPictures(state_.Arrows.data(), kSlots)
                                             : IndexedPictures(&state_.Canvas, 1));
      const QString error = png.isEmpty() ? QStringLiteral("PNG 画像を作れませんでした。")
                                          : Word(WritePictureFile(choice->Path, png));
      if (!error.isEmpty()) {
        ShowMessage(MessageIcon::Error, kExportTitle,
                    QStringLiteral("%1 に書き出せませんでした。").arg(name) + "\n" + error);
      } else {
        ShowStatus((arrows ? QStringLiteral("8つの矢印を %1 に書き出しました。")
                           : QStringLiteral("キャンバスを %1 に書き出しました。"))
                       .arg(name));
      }
    }
  }
  FocusAnchor();
}

}  // namespace zantle
