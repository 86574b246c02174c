// Placeholder: to be written.
#include "ui/app_icon.h"

namespace zantle {
QImage AppIconImage(int size) { return QImage(size, size, QImage::Format_ARGB32); }
QIcon AppIcon() { return QIcon(); }
}  // namespace zantle
