// The preview window "プレビュー": a fixed tool window whose box shows two bands of
// the preview strip, advanced by a 110 ms timer.
#pragma once

#include <QWidget>
#include <functional>

#include "document/state.h"

namespace zantle {

class PreviewWindow : public QWidget {
  Q_OBJECT
 public:
  // Renders the strip from state.Arrows at once. `onClosed` runs after the window
  // was asked to close (the caller shows the main window again and deletes this).
  PreviewWindow(AppState& state, std::function<void()> onClosed, QWidget* parent = nullptr);
};

}  // namespace zantle
