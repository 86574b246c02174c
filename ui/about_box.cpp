// Placeholder: to be written.
#include "ui/about_box.h"

namespace zantle {
AboutBox::AboutBox(QWidget* parent, std::function<void()>) : QDialog(parent) {}
}  // namespace zantle
