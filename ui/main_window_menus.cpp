// The menu bar of the main window and what its items run.
#include <QMenuBar>

#include "arrows/arrow_sets.h"
#include "canvas/history.h"
#include "canvas/selection.h"
#include "canvas/symmetry.h"
#include "canvas/transforms.h"
#include "editor/adapter_document.h"
#include "editor/commands.h"
#include "editor/status_help.h"
#include "editor/tool_selection.h"
#include "ui/about_box.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace zantle {

namespace {

// One menu item; an item without a name is a separator. The items added to the
// original menus carry a status tip. A checkable item flips its check mark before
// `run` is called. `keep`, when given, is the window's member that keeps the action.
struct MenuItem {
  const char* name;
  const char* caption;
  // An empty sequence leaves the item without a shortcut.
  QKeySequence shortcut;
  std::function<void()> run;
  Words tip = {};
  bool checkable = false;
  // AddMenu writes the created action here, so the window can enable, disable or read it later.
  QAction** keep = nullptr;
};

// Builds the menu in the order of the items. A null name adds a separator and ignores every other
// field. Any other item becomes an action with its caption, shortcut, status tip and check mode.
QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption,
               const std::vector<MenuItem>& items) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QLatin1String(name));
  for (const MenuItem& item : items) {
    if (item.name == nullptr) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QLatin1String(item.name));
    action->setShortcut(item.shortcut);
    action->setStatusTip(Word(item.tip));
    action->setCheckable(item.checkable);
    // The menu is the connection's context, so the call stops once the menu is destroyed. For a
    // checkable action, Qt has already toggled the check mark before triggered is emitted.
    QObject::connect(action, &QAction::triggered, menu, item.run);
    // The pointer is stored only after the action is fully set up.
    if (item.keep != nullptr) *item.keep = action;
  }
  return menu;
}

}  // namespace

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  // Keeps the menu bar inside the window even where the platform has a global menu bar.
  bar->setNativeMenuBar(false);
  // A model operation on this window's state; a document command also gives the
  // focus back to the check box.
  const auto edit = [this](void (*op)(AppState&, Shell&)) {
    return [this, op] { op(state_, *this); };
  };
  // Works like edit, then calls FocusAnchor() afterwards; the File menu uses it for New, Open,
  // Open from adapter, Save and Save As.
  const auto thenAnchor = [this](void (*command)(AppState&, Shell&)) {
    return [this, command] {
      command(state_, *this);
      FocusAnchor();
    };
  };
  // A null name is what AddMenu reads as a separator; the other fields stay unused.
  const MenuItem separator{nullptr, nullptr, {}, {}};
  // The two symmetry items: the model takes the check marks as they are now.
  const auto symmetry = [this] {
    return [this] {
      const Symmetry modes{symmetryLeftRight_->isChecked(), symmetryTopBottom_->isChecked()};
      SetDrawSymmetry(state_, *this, modes);
      ShowStatus(HoverText(state_, HoverArea::Draw, 0));
    };
  };
  // An arrow set command; the answer it got does not matter here.
  const auto arrows = [this](const std::function<bool(AppState&, Shell&)>& command) {
    return [this, command] { command(state_, *this); };
  };

  AddMenu(
      bar, "mnuFile", "ファイル(&F)",
      {{"mnuFile_New", "新規作成(&N)", QKeySequence(Qt::CTRL | Qt::Key_N), thenAnchor(CommandNew)},
       {"mnuFile_Open", "開く(&O)", QKeySequence(Qt::CTRL | Qt::Key_O), thenAnchor(CommandOpen)},
       {"mnuFile_OpenAdapter",
        "カードアダプターから開く(&D)...",
        {},
        thenAnchor(CommandOpenAdapter)},
       separator,
       {"mnuFile_Save", "上書き保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S),
        thenAnchor(CommandSave)},
       {"mnuFile_SaveAs", "名前を付けて保存(&A)", {}, thenAnchor(CommandSaveAs)},
       separator,
       {"mnuFile_ImportImage",
        "画像を読み込む(&I)...",
        {},
        [this] { ImportImage(); },
        PictureCommandHelpText(PictureCommand::ImportImage)},
       {"mnuFile_ExportImage",
        "画像として書き出す(&E)...",
        {},
        [this] { ExportImage(); },
        PictureCommandHelpText(PictureCommand::ExportImage)},
       {"mnuFile_ExportAnimation",
        "アニメーションGIFとして書き出す(&G)...",
        {},
        [this] { ExportAnimation(); },
        AnimationCommandHelpText(AnimationCommand::ExportAnimation)},
       separator,
       {"mnuFile_Exit", "終了(&X)", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { Exit(); }}});
  // editMenu_ and arrowMenu_ are kept because BuildTransferAndPenKeys adds submenus to them.
  // redoAction_ is kept because BuildKeys gives it extra shortcuts, so BuildMenus must run before
  // BuildKeys.
  editMenu_ = AddMenu(
      bar, "mnuEdit", "編集(&E)",
      {{"mnuEdit_Undo",
        "元に戻す(&U)",
        QKeySequence(Qt::CTRL | Qt::Key_Z),
        edit(UndoCanvas),
        {},
        false,
        &undoAction_},
       {"mnuEdit_Redo",
        "やり直し(&E)",
        QKeySequence(Qt::CTRL | Qt::Key_R),
        edit(RedoCanvas),
        {},
        false,
        &redoAction_},
       separator,
       {"mnuEdit_RotateLeft", "左90度回転(&L)", {}, edit(RotateLeft)},
       {"mnuEdit_Rotate180", "180度回転(&O)", {}, edit(Rotate180)},
       {"mnuEdit_RotateRight", "右90度回転(&R)", {}, edit(RotateRight)},
       {"mnuEdit_VFlip", "上下反転(&V)", {}, edit(VFlip)},
       {"mnuEdit_HFlip", "左右反転(&H)", {}, edit(HFlip)},
       separator,
       {"mnuEdit_MoveLeft", "左に1ドット移動", QKeySequence(Qt::SHIFT | Qt::Key_Left),
        edit(MoveLeft)},
       {"mnuEdit_MoveRight", "右に1ドット移動", QKeySequence(Qt::SHIFT | Qt::Key_Right),
        edit(MoveRight)},
       {"mnuEdit_MoveUp", "上に1ドット移動", QKeySequence(Qt::SHIFT | Qt::Key_Up), edit(MoveUp)},
       {"mnuEdit_MoveDown", "下に1ドット移動", QKeySequence(Qt::SHIFT | Qt::Key_Down),
        edit(MoveDown)},
       separator,
       {"mnuEdit_Copy", "コピー(&C)", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyCanvas(); },
        PictureCommandHelpText(PictureCommand::Copy)},
       {"mnuEdit_Paste", "貼り付け(&P)", QKeySequence(Qt::CTRL | Qt::Key_V),
        [this] { PasteIntoCanvas(); }, PictureCommandHelpText(PictureCommand::Paste), false,
        &pasteAction_},
       {"mnuEdit_Select", "範囲選択(&S)", QKeySequence(Qt::Key_S),
        [this] { SelectTool(state_, *this, kToolSelect, kLeftButton); },
        PictureCommandHelpText(PictureCommand::Select), true, &selectAction_},
       {"mnuEdit_DeleteSelection", "選択範囲を消去(&D)", QKeySequence(Qt::Key_Delete),
        [this] { DeleteSelection(state_, *this); },
        PictureCommandHelpText(PictureCommand::DeleteSelection)},
       separator,
       {"mnuEdit_MirrorLeftRight",
        "左右対称に描く(&M)",
        {},
        symmetry(),
        ArrowSetCommandHelpText(ArrowSetCommand::MirrorLeftRight),
        true,
        &symmetryLeftRight_},
       {"mnuEdit_MirrorTopBottom",
        "上下対称に描く(&Y)",
        {},
        symmetry(),
        ArrowSetCommandHelpText(ArrowSetCommand::MirrorTopBottom),
        true,
        &symmetryTopBottom_},
       {"mnuEdit_RainbowBrush", "虹色の順に描く(&W)", QKeySequence(Qt::Key_W),
        [this] {
          // By now Qt has flipped the check mark, so the model takes the new state.
          state_.RainbowBrush = rainbowBrush_->isChecked();
          ShowStatus(AnimationCommandHelpText(AnimationCommand::RainbowBrush));
        },
        AnimationCommandHelpText(AnimationCommand::RainbowBrush), true, &rainbowBrush_}});
  AddMenu(bar, "mnuColor", "色(&C)", {{"mnuColor_ConvColor", "色変換(&C)", {}, edit(ConvColor)}});
  arrowMenu_ = AddMenu(
      bar, "mnuArrow", "矢印(&A)",
      {{"mnuArrow_FourDirections",
        "4方向を作成(&D)...",
        {},
        arrows(MakeFourDirections),
        ArrowSetCommandHelpText(ArrowSetCommand::FourDirections)},
       {"mnuArrow_Copy1PTo2P",
        "1Pの矢印を2Pにコピー(&2)...",
        {},
        arrows([](AppState& state, Shell& shell) { return CopyPlayerArrows(state, shell, 0); }),
        ArrowSetCommandHelpText(ArrowSetCommand::Copy1PTo2P)},
       {"mnuArrow_Copy2PTo1P",
        "2Pの矢印を1Pにコピー(&1)...",
        {},
        arrows([](AppState& state, Shell& shell) { return CopyPlayerArrows(state, shell, 4); }),
        ArrowSetCommandHelpText(ArrowSetCommand::Copy2PTo1P)},
       separator,
       {"mnuArrow_RevertSelected",
        "選択中の矢印をカードの内容に戻す(&R)",
        {},
        arrows(RevertSelectedSlot),
        ArrowSetCommandHelpText(ArrowSetCommand::RevertSelected)},
       {"mnuArrow_RevertAll",
        "すべての矢印をカードの内容に戻す(&L)",
        {},
        arrows(RevertAllSlots),
        ArrowSetCommandHelpText(ArrowSetCommand::RevertAll)}});
  // Called here so that the View menu sits between Arrow and Help on the bar.
  BuildViewMenu(bar);
  AddMenu(bar, "mnuHelp", "ヘルプ(&H)",
          {{"mnuHelp_Index", "目次(&I)", QKeySequence(Qt::Key_F1), [this] { OpenHelp(false); }},
           {"mnuHelp_SearchTopic", "トピックの検索(&F)", {}, [this] { OpenHelp(true); }},
           separator,
           {"mnuHelp_VerInfo", "バージョン情報(&V)", {}, [this] { OpenAbout(); }}});

  // Undo and Redo start disabled, and their shortcuts, including Redo's extra ones, act only while
  // the action is enabled.
  undoAction_->setEnabled(false);
  redoAction_->setEnabled(false);
  // Held down, W switches the brush once.
  rainbowBrush_->setAutoRepeat(false);
}

// Opens either the search page or the contents. On failure, the error text filled in by the call
// is shown in an error message box.
void MainWindow::OpenHelp(bool search) {
  QString error;
  const bool shown = search ? ShowHelpSearch(this, state_.AppDir, &error)
                            : ShowHelpContents(this, state_.AppDir, &error);
  if (!shown) ShowMessage(MessageIcon::Error, QStringLiteral("ヘルプ"), error);
}

void MainWindow::OpenAbout() {
  // Only one About box is kept: a second request raises and activates the existing box.
  if (about_) {
    about_->raise();
    about_->activateWindow();
    return;
  }
  // DialogShown stays true while the box is open, and the box's close callback clears it.
  state_.DialogShown = true;
  about_ = new AboutBox(
      this,
      [this] {
        state_.DialogShown = false;
        // about_ is cleared first so that a later OpenAbout builds a new box. deleteLater defers
        // the deletion so the box is not destroyed while its own callback is still running. The
        // check makes a second call of the callback do nothing.
        if (AboutBox* box = about_) {
          about_.clear();
          box->deleteLater();
        }
        // Focus goes back to the anchor check box once the box closes.
        FocusAnchor();
      },
      state_.AppDir);
  about_->show();
}

}  // namespace zantle
