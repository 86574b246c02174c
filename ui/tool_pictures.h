// The pictures of the toolbox buttons, drawn in code: a raised grey button face
// with a black drawing of the tool. They never change.
#pragma once

#include <QImage>

namespace zantle {

inline constexpr int kToolButtonSize = 32;

// The 32 x 32 picture of toolbox button t (0-14); a plain button face otherwise.
// Drawn for a screen of `devicePixelRatio` device pixels per pixel: the image has
// 32 x that many pixels a side (rounded up) and carries the ratio, so that a box of
// 32 x 32 pixels shows it one to one, its lines as sharp as the screen allows.
QImage ToolPicture(int tool, qreal devicePixelRatio = 1);

}  // namespace zantle
