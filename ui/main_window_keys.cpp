// Keys of the main window beyond the menu items' own shortcuts: each runs one
// model operation, as its mouse or menu counterpart would.
#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

#include "arrows/arrow_slots.h"
#include "editor/pens.h"
#include "editor/tool_selection.h"
#include "ui/main_window.h"

namespace zantle {

void MainWindow::BuildKeys() {
  // Redo keeps Ctrl+R, which the menu shows; Ctrl+Y and Ctrl+Shift+Z are the keys
  // other editors redo with. Like Ctrl+R they act only while Redo is enabled.
  redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::CTRL | Qt::Key_Y),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  // Shift and an arrow key: the Edit menu's one-dot shifts, which show the key.
  const std::pair<const char*, Qt::Key> shifts[] = {{"mnuEdit_MoveLeft", Qt::Key_Left},
                                                    {"mnuEdit_MoveRight", Qt::Key_Right},
                                                    {"mnuEdit_MoveUp", Qt::Key_Up},
                                                    {"mnuEdit_MoveDown", Qt::Key_Down}};
  for (const auto& [name, key] : shifts) {
    menuBar()->findChild<QAction*>(QLatin1String(name))->setShortcut(QKeySequence(Qt::SHIFT | key));
  }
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
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Esc reaches the window from the focused control, which leaves it alone; not a
  // shortcut, so that it never takes Esc from the About box or the preview window.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    CancelArmedMode(state_, *this);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace zantle
