// The main window "frmMain": the zoomed canvas and the actual-size surface, the
// arrow thumbnails, the toolbox, the palette and pens, the readouts, the menus and
// the status bar, at fixed places in a fixed 466 x 446 client area. It is the
// Shell through which the model shows and asks things.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "core/shell.h"
#include "core/state.h"
#include "ui/dialogs.h"

class QAction;
class QCheckBox;
class QLabel;
class QStatusBar;

namespace zantle {

class AboutBox;
class CanvasViewWidget;
class EtchedFrame;
class HighlightFrame;
class HoverStatus;
class PictureBox;
class PreviewWindow;
class Swatch;

inline constexpr int kClientWidth = 466;
inline constexpr int kClientHeight = 446;
inline constexpr int kStatusTop = 429;  // the status bar's top edge in the client area

class MainWindow : public QMainWindow, public Shell {
  Q_OBJECT
 public:
  // `dialogs` answers the message boxes and file dialogs; the real ones when null.
  // The state must outlive the window.
  explicit MainWindow(AppState& state, std::unique_ptr<Dialogs> dialogs = nullptr);
  ~MainWindow() override;

  // Keyboard focus to the check box chkGetPoint (the focus anchor).
  void FocusAnchor();

  // Shell.
  void SetCaption(const QString& text) override;
  void SetBusy(bool busy) override;
  void ShowMessage(MessageIcon icon, const QString& title, const QString& text) override;
  Answer Ask(const Question& question) override;
  std::optional<QString> ChooseOpenFile() override;
  std::optional<QString> ChooseSaveFile() override;
  void RefreshView() override;
  void RepaintThumb(int slot) override;
  void ShowPickFrame(int slot) override;
  void SetUndoEnabled(bool enabled) override;
  void SetRedoEnabled(bool enabled) override;
  void ShowStatus(const QString& text) override;
  void MarkCurrentTool() override;
  void UpdateCursorReadout(int x, int y) override;
  void OpenPreview() override;

 protected:
  // Asks about unsaved changes (once); Cancel keeps the window open.
  void closeEvent(QCloseEvent* event) override;
  // The focus anchor on chkGetPoint.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildDrawFrames(QWidget* client);
  void BuildArrowList(QWidget* client);
  void BuildToolBox(QWidget* client);
  void BuildPens(QWidget* client);
  void BuildStatusBar(QWidget* client);
  void BuildMenus();
  void WatchHover(QWidget* client);
  void WatchDrops(QWidget* client);
  void ConnectSessionEnd();

  void ShowPen(int pen);
  void PreviewClosed();
  void OpenAbout();
  void OpenHelp(bool search);
  void Exit();
  // Closes the other windows and ends the event loop; asks nothing.
  void CloseOthersAndQuit();

  AppState& state_;
  std::unique_ptr<Dialogs> dialogs_;
  bool busy_ = false;
  bool quitting_ = false;

  QList<EtchedFrame*> frames_;
  EtchedFrame* fraArrow_ = nullptr;
  EtchedFrame* fraToolBox_ = nullptr;
  CanvasViewWidget* picDraw_ = nullptr;
  PictureBox* picDrawTmp_ = nullptr;
  PictureBox* picPalette_ = nullptr;
  std::array<PictureBox*, kSlots> picArrow_{};
  std::array<PictureBox*, kToolCount> imgTool_{};
  HighlightFrame* shpArrow_ = nullptr;
  HighlightFrame* shpTool_ = nullptr;
  Swatch* shpPoint_ = nullptr;
  Swatch* shpLeft_ = nullptr;
  Swatch* shpRight_ = nullptr;
  QLabel* lblPoint_ = nullptr;
  QLabel* lblX_ = nullptr;
  QLabel* lblY_ = nullptr;
  QLabel* lblLeft_ = nullptr;
  QLabel* lblRight_ = nullptr;
  QCheckBox* chkGetPoint_ = nullptr;
  QStatusBar* ctlStatus_ = nullptr;
  QLabel* statusPanel_ = nullptr;
  QAction* mnuEditUndo_ = nullptr;
  QAction* mnuEditRedo_ = nullptr;
  HoverStatus* hover_ = nullptr;

  QPointer<AboutBox> about_;
  QPointer<PreviewWindow> preview_;
};

}  // namespace zantle
