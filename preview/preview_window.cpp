// Placeholder: to be written.
#include "preview/preview_window.h"

namespace zantle {
PreviewWindow::PreviewWindow(AppState&, std::function<void()>, QWidget* parent) : QWidget(parent) {}
}  // namespace zantle
