// Qt mouse buttons -> the model's button bits (kLeftButton, kRightButton,
// kMiddleButton). Other buttons (back, forward) have no bit.
#pragma once

#include <QPointF>
#include <Qt>
#include <cmath>

#include "core/state.h"

namespace zantle {

// The one button of a press or release; 0 for a button the model does not know.
inline unsigned ButtonBit(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

// Every button held during a move.
inline unsigned ButtonMask(Qt::MouseButtons buttons) {
  unsigned mask = 0;
  if (buttons & Qt::LeftButton) mask |= kLeftButton;
  if (buttons & Qt::RightButton) mask |= kRightButton;
  if (buttons & Qt::MiddleButton) mask |= kMiddleButton;
  return mask;
}

// A position in widget pixels cut down to cells of `cellSize` pixels, rounding
// towards minus infinity (positions left of or above the widget give negative cells).
inline Cell CellAt(QPointF position, int cellSize) {
  return {static_cast<int>(std::floor(position.x() / cellSize)),
          static_cast<int>(std::floor(position.y() / cellSize))};
}

}  // namespace zantle
