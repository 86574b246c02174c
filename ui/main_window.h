// The main window "frmMain": the zoomed canvas and the actual-size surface, the
// arrow thumbnails, the toolbox, the palette and pens, the readouts, the menus and
// the status bar, at fixed places in a fixed 466 x 446 client area. It is the
// Shell through which the model shows and asks things.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>

#include "core/shell.h"
#include "core/state.h"
#include "ui/dialogs.h"
#include "wording/wording.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenuBar;
class QStatusBar;

namespace zantle {

class AboutBox;
class CardWatch;
class CanvasViewWidget;
class EtchedFrame;
class HighlightFrame;
class HoverStatus;
class LiveViewWindow;
class PictureBox;
class PreviewWindow;
class SlotMark;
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

  // Keyboard focus to the check box "取得する" (the focus anchor).
  void FocusAnchor();

  // From now on the document's card file is watched: a change by another program
  // is read again or left to the save to merge (editor/card_follow.h).
  void FollowCardFile();

  // The desktop session is about to end (log-off, shutdown) and the session
  // manager asks whether it may. With unsaved changes and `mayAsk` (the manager
  // lets programs ask), asks as closing does. True: the session may end, and the
  // close that its end then brings is not asked about again; a close by the user
  // (the close box) still is, since the log-off may not have happened after all.
  // False: Cancel, the log-off should stop.
  bool SessionMayEnd(bool mayAsk);

  // The live view (main_window_animation.cpp): shown beside this window at its kept
  // place and size, or closed. Null while it is closed.
  void ShowLiveView(bool show);
  LiveViewWindow* LiveView() const;
  // The zoomed canvas, the palette and the pen swatches in the game's colours
  // (animated), or in the editor colours.
  void SetGameColours(bool on);
  // One tick of the animation clock that moves the live view and the game's
  // colours on (every 110 ms while either is shown): the counter goes 0-15 as the
  // preview's does.
  void AnimationTick();
  int AnimationCounter() const { return animationCounter_; }

  // Shell.
  void SetCaption(const Words& words) override;
  void SetBusy(bool busy) override;
  void ShowMessage(MessageIcon icon, const Words& title, const Words& text) override;
  Answer Ask(const Question& question) override;
  std::optional<int> ChooseDirection(const DirectionQuestion& question) override;
  std::optional<QString> ChooseOpenFile() override;
  std::optional<ChosenSaveFile> ChooseSaveFile(const SaveFileRequest& request) override;
  void RefreshView() override;
  void RepaintThumb(int slot) override;
  void ShowSlotMarks(int currentSlot, unsigned changedSlots) override;
  void ShowPickFrame(int slot) override;
  void SetUndoEnabled(bool enabled) override;
  void SetRedoEnabled(bool enabled) override;
  void ShowStatus(const Words& text) override;
  void MarkCurrentTool() override;
  void ShowPenColour(int pen) override;
  void UpdateCursorReadout(int x, int y) override;
  void OpenPreview() override;
  void RunInBackground(const Words& label,
                       const std::function<void(const Progress&)>& work) override;
  std::optional<QString> ChooseAdapter() override;

 protected:
  // The status tip of a menu item goes into the single status panel, where it
  // stays like every other status text; an empty tip changes nothing.
  bool event(QEvent* event) override;
  // Asks about unsaved work (each question once); a stop keeps the window open. Asks nothing
  // after Exit went on, nor for the close that an agreed session end brings.
  void closeEvent(QCloseEvent* event) override;
  // Esc takes back the drag in progress, else the selection, else an armed GET or
  // SET; Enter commits the selection (main_window_keys.cpp).
  void keyPressEvent(QKeyEvent* event) override;
  // Brings the focus back to the anchor check box (main_window_focus.cpp).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Layout (main_window_layout.cpp): every control at its fixed place.
  void BuildControls();
  void BuildCanvasFrames(QWidget* client);
  void BuildArrowList(QWidget* client);
  void BuildToolBox(QWidget* client);
  void BuildPens(QWidget* client);
  void BuildStatusBar(QWidget* client);
  // Tab goes in screen order: the check box, the toolbox row by row, the palette,
  // the slots from left to right.
  void SetTabOrder();
  // Menus (main_window_menus.cpp).
  void BuildMenus();
  // The menu "表示(&V)" (main_window_view.cpp).
  void BuildViewMenu(QMenuBar* bar);
  // The keys beyond the menus' own (main_window_keys.cpp): more redo keys, Shift and
  // an arrow key for the shifts, a letter per tool, X to swap the pens, the arrow
  // keys for the selection.
  void BuildKeys();
  // The Arrow menu's GET and SET of each slot (Ctrl and Alt with 1-8) and the Edit
  // menu's pen steps ([ and ], with Ctrl for the right pen), which show their keys.
  void BuildTransferAndPenKeys();
  // The canvas cell under the pointer, when the pointer is over the canvas.
  std::optional<Cell> CellUnderPointer() const;
  // Status-bar help while the pointer moves (main_window_hover.cpp).
  void WatchHover(QWidget* client);
  // Files dropped on the window (main_window_drops.cpp).
  void WatchDrops(QWidget* client);
  // Copy, paste and picture files (main_window_pictures.cpp).
  void WatchClipboard();
  void CopyCanvas();
  void PasteIntoCanvas();
  // Paste is enabled while the clipboard holds the private picture or an image.
  void UpdatePasteEnabled();
  void ImportImage();
  void ExportImage();
  // "アニメーションGIFとして書き出す": the preview of the eight slots as a GIF file.
  void ExportAnimation();
  // Reads the picture file at `path` into the canvas (one undo step), or says in
  // a box titled `title` why not.
  void ReadPictureIntoCanvas(const QString& path, const QString& title);
  // The desktop session ending: log-off or shutdown (main_window_session_end.cpp).
  void ConnectSessionEnd();
  // The focus anchor's watch on its check box (main_window_focus.cpp).
  void WatchFocusAnchor();

  void PreviewClosed();
  void LiveViewClosed();
  // Runs the animation clock while the live view is shown or the game's colours are on.
  void UpdateAnimationClock();
  // The game's colours at the lower row's frame of the present counter, onto the
  // canvas view, the palette and the pens.
  void ShowGameColours();
  void OpenAbout();
  void OpenHelp(bool search);
  void Exit();
  // Closes the other windows and ends the event loop; asks nothing.
  void CloseOthersAndQuit();

  AppState& state_;
  std::unique_ptr<Dialogs> dialogs_;
  bool busy_ = false;
  // The program is ending: the prompt said go on, nothing is asked any more.
  bool quitting_ = false;
  // The prompt of a session end said go on; the log-off may still be called off.
  bool sessionEndAgreed_ = false;

  // The captioned frames; drops land on every one, hover texts on most.
  QList<EtchedFrame*> frames_;
  EtchedFrame* arrowListFrame_ = nullptr;
  EtchedFrame* toolBoxFrame_ = nullptr;
  CanvasViewWidget* canvasView_ = nullptr;  // the zoomed canvas
  PictureBox* actualSize_ = nullptr;        // the canvas at 1:1
  PictureBox* palette_ = nullptr;           // the 14 swatches the pens are chosen from
  Cell focusedSwatch_;                      // the palette's swatch that the keyboard reaches
  std::array<PictureBox*, kSlots> thumbs_{};
  std::array<PictureBox*, kToolCount> toolButtons_{};
  HighlightFrame* pickFrame_ = nullptr;               // over the pressed thumbnail
  SlotMark* currentSlotMark_ = nullptr;               // under the slot the canvas came from
  std::array<SlotMark*, kSlots> changedSlotMarks_{};  // beside slots that differ from the card
  HighlightFrame* toolHighlight_ = nullptr;           // over the current tool's button
  Swatch* cursorColourSwatch_ = nullptr;
  Swatch* leftPenSwatch_ = nullptr;
  Swatch* rightPenSwatch_ = nullptr;
  QLabel* cursorColourNumber_ = nullptr;
  QLabel* cursorColumn_ = nullptr;
  QLabel* cursorRow_ = nullptr;
  QLabel* leftPenNumber_ = nullptr;
  QLabel* rightPenNumber_ = nullptr;
  // "取得する": whether the colour readout follows the pointer; also the focus anchor.
  QCheckBox* followCursorColour_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  QLabel* statusPanel_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QAction* pasteAction_ = nullptr;
  QAction* selectAction_ = nullptr;  // "範囲選択(&S)", checked while the selection tool is current
  QAction* symmetryLeftRight_ = nullptr;  // "左右対称に描く(&M)", checkable
  QAction* symmetryTopBottom_ = nullptr;  // "上下対称に描く(&Y)", checkable
  QAction* rainbowBrush_ = nullptr;       // "虹色の順に描く(&W)", checkable
  QAction* liveViewAction_ = nullptr;     // "ライブビュー(&L)", checked while it is shown
  QAction* gameColoursAction_ = nullptr;  // "ゲームの色で表示(&G)", checkable
  HoverStatus* hover_ = nullptr;

  QPointer<AboutBox> about_;
  std::unique_ptr<CardWatch> cardWatch_;
  QPointer<PreviewWindow> preview_;
  // Each strip pixel of the preview is a square of this many pixels (1-4).
  int previewZoom_ = 1;

  QPointer<LiveViewWindow> liveView_;
  QTimer animationTimer_;
  int animationCounter_ = 0;
  bool gameColours_ = false;
  // The colour of each code at the present frame while gameColours_.
  std::array<Rgb, 256> gameColourTable_{};
};

}  // namespace zantle
