// Placeholder: to be written.
#include "ui/tool_selection.h"

namespace zantle {

ToolKind KindOfTool(int) { return ToolKind::Kept; }
void SelectTool(AppState&, Shell&, int, unsigned) {}

}  // namespace zantle
