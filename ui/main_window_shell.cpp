// What the model shows and asks through the main window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScreen>

#include "canvas/colour_table.h"
#include "editor/status_help.h"
#include "ui/adapter_dialogs.h"
#include "ui/canvas_view_widget.h"
#include "ui/etched_frame.h"
#include "ui/live_view_window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/preview_window.h"
#include "ui/raster_images.h"
#include "ui/shapes.h"

namespace zantle {

void MainWindow::SetCaption(const Words& words) {
  const QString text = Word(words);
  // Qt shows its modified mark ("*") in place of the "[*]" while the document
  // holds unsaved arrows; the path itself shows exactly.
  setWindowTitle(LiteralWindowTitle(text) + QStringLiteral("[*]"));
  setWindowModified(state_.Dirty);
}

void MainWindow::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void MainWindow::ShowMessage(MessageIcon icon, const Words& title, const Words& text) {
  dialogs_->ShowMessage(icon, Word(title), Word(text));
}

Answer MainWindow::Ask(const Question& question) {
  return dialogs_->Ask(Word(question));
}

std::optional<int> MainWindow::ChooseDirection(const DirectionQuestion& question) {
  return dialogs_->ChooseDirection(Word(question));
}

std::optional<QString> MainWindow::ChooseOpenFile() {
  return dialogs_->ChooseOpenFile();
}

std::optional<ChosenSaveFile> MainWindow::ChooseSaveFile(const SaveFileRequest& request) {
  return dialogs_->ChooseSaveFile(request);
}

void MainWindow::RunInBackground(const Words& label,
                                 const std::function<void(const Progress&)>& work) {
  RunWithProgress(this, Word(label), work);
}

std::optional<QString> MainWindow::ChooseAdapter() {
  return ChooseAdapterPort(this);
}

void MainWindow::RefreshView() {
  canvasView_->Refresh();
  actualSize_->SetImage(SurfaceImage(state_.ActualSizeSurface));
  if (liveView_) liveView_->CanvasChanged();
}

void MainWindow::RepaintThumb(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  thumbs_[slot]->SetImage(PictureImage(state_.Arrows[slot]));
}

void MainWindow::ShowSlotMarks(int currentSlot, unsigned changedSlots) {
  if (currentSlot >= 0 && currentSlot < kSlots) {
    currentSlotMark_->move(thumbs_[currentSlot]->x(), currentSlotMark_->y());
    currentSlotMark_->show();
  } else {
    currentSlotMark_->hide();
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    changedSlotMarks_[slot]->setVisible((changedSlots >> slot) & 1u);
  }
  // Every change of the slots or of the document's save state ends here.
  setWindowModified(state_.Dirty);
}

void MainWindow::ShowPickFrame(int slot) {
  if (slot >= 0 && slot < kSlots) {
    pickFrame_->move(thumbs_[slot]->pos());
    pickFrame_->show();
    pickFrame_->raise();
  } else {
    pickFrame_->hide();
  }
  arrowListFrame_->repaint();
}

void MainWindow::SetUndoEnabled(bool enabled) {
  undoAction_->setEnabled(enabled);
}

void MainWindow::SetRedoEnabled(bool enabled) {
  redoAction_->setEnabled(enabled);
}

void MainWindow::ShowStatus(const Words& text) {
  statusPanel_->setText(Word(text));
}

void MainWindow::MarkCurrentTool() {
  const int tool = state_.CurrentTool;
  // The selection tool has no button: its menu item carries the mark instead.
  if (selectAction_ != nullptr) selectAction_->setChecked(tool == kToolSelect);
  if (tool == kToolSelect) toolHighlight_->hide();
  if (tool < 0 || tool >= kToolCount) return;
  toolHighlight_->hide();
  toolHighlight_->move(toolButtons_[tool]->pos());
  toolHighlight_->show();
  toolHighlight_->raise();
}

void MainWindow::UpdateCursorReadout(int x, int y) {
  cursorColumn_->setText(QStringLiteral("X : ") + NumberText(x));
  cursorRow_->setText(QStringLiteral("Y : ") + NumberText(y));
  if (!followCursorColour_->isChecked() || !InCanvas(x, y)) return;
  const ColourIndex code = state_.Canvas[PixelIndex(x, y)];
  cursorColourSwatch_->SetColour(DisplayColour(code));
  cursorColourNumber_->setText(NumberText(code));
}

void MainWindow::ShowPenColour(int pen) {
  const ColourIndex code = state_.PenColours[pen];
  (pen == 0 ? leftPenSwatch_ : rightPenSwatch_)
      ->SetColour(gameColours_ ? gameColourTable_[code] : DisplayColour(code));
  (pen == 0 ? leftPenNumber_ : rightPenNumber_)->setText(NumberText(code));
}

void MainWindow::OpenPreview() {
  SetBusy(true);
  // Waiting repaints (the highlight on the preview button) show before the strip is
  // rendered; input waits, so the button cannot be pressed a second time meanwhile.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  auto* preview = new PreviewWindow(state_, [this] { PreviewClosed(); });
  preview->SetZoom(previewZoom_);
  // Until it is shown the preview's frame is unknown: take it to be as wide as this
  // window's own.
  QSize previewOuter = preview->frameGeometry().size();
  if (previewOuter == preview->size()) {
    previewOuter += frameGeometry().size() - size();
  }
  QPoint place = CentredOver(frameGeometry(), previewOuter);
  // At its own size the preview lies within the main window's width and height; a
  // larger one is kept on the screen.
  if (previewZoom_ > 1 && screen() != nullptr) {
    place = KeptOnScreen(place, previewOuter, screen()->availableGeometry());
  }
  preview->move(place);
  SetBusy(false);
  state_.DialogShown = true;
  preview_ = preview;
  hide();
  preview->show();
}

void MainWindow::PreviewClosed() {
  if (!quitting_) show();
  state_.DialogShown = false;
  MarkCurrentTool();
  FocusAnchor();
  if (PreviewWindow* preview = preview_) {
    preview_.clear();
    preview->deleteLater();
  }
}

}  // namespace zantle
