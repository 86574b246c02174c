// The question of "4方向を作成": which way the canvas's arrow points, with the four
// slots as that choice would write them shown small, so that the user sees the
// result before anything is written.
#pragma once

#include <optional>

#include "wording/wording.h"

class QWidget;

namespace zantle {

// Modal over `parent`: one radio button per direction (↑ ↓ ← →, the question's
// preselected one checked) and the four resulting slots at twice their size,
// redrawn when the choice changes. The question's Yes button is the default;
// "キャンセル" and Esc answer nothing.
std::optional<int> AskDirection(QWidget* parent, const WordedDirectionQuestion& question);

}  // namespace zantle
