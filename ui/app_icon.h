// The program's own icon, drawn in code (window icon, About box, desktop entry).
#pragma once

#include <QIcon>
#include <QImage>

namespace zantle {

// The icon at `size` x `size` pixels.
QImage AppIconImage(int size);
// All the sizes the window system may ask for.
QIcon AppIcon();

}  // namespace zantle
