// Keys of the main window beyond the menu items' own shortcuts: each runs one
// model operation, as its mouse or menu counterpart would.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

#include "arrows/arrow_slots.h"
#include "canvas/drawing_tools.h"
#include "canvas/selection.h"
#include "editor/pens.h"
#include "editor/tool_selection.h"
#include "ui/main_window.h"
#include "wording/wording.h"

namespace zantle {

void MainWindow::BuildKeys() {
  // Redo keeps Ctrl+R, which the menu shows; Ctrl+Y and Ctrl+Shift+Z are the keys
  // other editors redo with. Like Ctrl+R they act only while Redo is enabled.
  redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::CTRL | Qt::Key_Y),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  // Window shortcuts, so that they reach the window whatever control has the focus
  // (the anchor check box would take arrow keys for itself). Held down, a key acts
  // once: a held G would switch the grid on and off.
  const auto addKey = [this](int key, const QString& name, std::function<void()> run) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setObjectName(name);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, std::move(run));
  };
  // A letter per tool, as a left-button press on its toolbox button.
  for (int tool = 0; tool < kToolCount; ++tool) {
    const QChar key = ToolKey(tool);
    if (key.isNull()) continue;
    addKey(key.unicode(), QStringLiteral("keyTool%1").arg(tool),
           [this, tool] { SelectTool(state_, *this, tool, kLeftButton); });
  }
  addKey(Qt::Key_X, QStringLiteral("keySwapPens"), [this] { SwapPens(state_, *this); });
  // The arrow keys move the selection a cell at a time; held down, they repeat.
  const std::pair<Qt::Key, QPoint> nudges[] = {{Qt::Key_Left, {-1, 0}},
                                               {Qt::Key_Right, {1, 0}},
                                               {Qt::Key_Up, {0, -1}},
                                               {Qt::Key_Down, {0, 1}}};
  for (const auto& [key, step] : nudges) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setObjectName(QStringLiteral("keyNudge%1%2").arg(step.x()).arg(step.y()));
    connect(shortcut, &QShortcut::activated, this,
            [this, by = step] { NudgeSelection(state_, *this, by.x(), by.y()); });
  }
  BuildTransferAndPenKeys();
}

void MainWindow::BuildTransferAndPenKeys() {
  arrowMenu_->addSeparator();
  QMenu* gets = arrowMenu_->addMenu(QStringLiteral("GET(&G)"));
  gets->setObjectName(QStringLiteral("mnuArrow_Get"));
  QMenu* sets = arrowMenu_->addMenu(QStringLiteral("SET(&S)"));
  sets->setObjectName(QStringLiteral("mnuArrow_Set"));
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto digit = static_cast<Qt::Key>(Qt::Key_1 + slot);
    QAction* get = gets->addAction(QStringLiteral("%1 をGET").arg(Word(Words::Slot(slot))));
    get->setObjectName(QStringLiteral("mnuArrow_Get%1").arg(slot + 1));
    get->setShortcut(QKeySequence(Qt::CTRL | digit));
    connect(get, &QAction::triggered, this,
            [this, slot] { TransferByKey(state_, *this, slot, false); });
    QAction* set = sets->addAction(QStringLiteral("%1 にSET").arg(Word(Words::Slot(slot))));
    set->setObjectName(QStringLiteral("mnuArrow_Set%1").arg(slot + 1));
    set->setShortcut(QKeySequence(Qt::ALT | digit));
    connect(set, &QAction::triggered, this,
            [this, slot] { TransferByKey(state_, *this, slot, true); });
  }

  editMenu_->addSeparator();
  QMenu* pens = editMenu_->addMenu(QStringLiteral("ペンの色(&N)"));
  pens->setObjectName(QStringLiteral("mnuEdit_Pens"));
  const struct {
    const char* name;
    const char* caption;
    QKeySequence key;
    int pen;
    int step;
  } steps[] = {
      {"mnuEdit_LeftPenNext", "左ボタンの色を次へ", QKeySequence(Qt::Key_BracketRight), 0, 1},
      {"mnuEdit_LeftPenPrevious", "左ボタンの色を前へ", QKeySequence(Qt::Key_BracketLeft), 0, -1},
      {"mnuEdit_RightPenNext", "右ボタンの色を次へ", QKeySequence(Qt::CTRL | Qt::Key_BracketRight),
       1, 1},
      {"mnuEdit_RightPenPrevious", "右ボタンの色を前へ",
       QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), 1, -1},
  };
  for (const auto& step : steps) {
    QAction* action = pens->addAction(QString::fromUtf8(step.caption));
    action->setObjectName(QLatin1String(step.name));
    action->setShortcut(step.key);
    connect(action, &QAction::triggered, this,
            [this, pen = step.pen, by = step.step] { StepPen(state_, *this, pen, by); });
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Esc reaches the window from the focused control, which leaves it alone; not a
  // shortcut, so that it never takes Esc from the About box or the preview window.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (!CancelDrawing(state_, *this) && !CancelSelection(state_, *this)) {
      CancelArmedMode(state_, *this);
    }
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      CommitSelection(state_, *this)) {
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace zantle
