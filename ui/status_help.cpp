// Placeholder: to be written.
#include "ui/status_help.h"

namespace zantle {

QString ToolHelpText(int) { return {}; }
QString HoverText(const AppState&, HoverArea, int) { return {}; }
unsigned ChoosePenColour(AppState&, int, int, unsigned) { return 0; }
// A space goes before the decimal number, so 7 gives " 7" and -3 gives " -3".
QString NumberText(int n) { return QChar(32) + QString::number(n); }

}  // namespace zantle
