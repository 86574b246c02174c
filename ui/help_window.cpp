// Placeholder: to be written.
#include "ui/help_window.h"

namespace zantle {
bool ShowHelpContents(QWidget*, const QString&, QString*) { return false; }
bool ShowHelpSearch(QWidget*, const QString&, QString*) { return false; }
}  // namespace zantle
