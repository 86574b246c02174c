// The pictures of the toolbox buttons, drawn in code: a raised grey button face
// with a black drawing of the tool. They never change.
#pragma once

#include <QImage>

namespace zantle {

inline constexpr int kToolButtonSize = 32;

// The 32 x 32 picture of toolbox button t (0-14); a plain button face otherwise.
QImage ToolPicture(int tool);

}  // namespace zantle
