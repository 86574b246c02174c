// Placeholder: to be written.
#include "document/document_store.h"

namespace zantle {

// Joins the arguments with single spaces (character 32); an empty list gives an empty string.
QString CommandLineText(const QStringList& a) { return a.join(QChar(32)); }
bool IsCardPath(const QString&) { return false; }
// Returns true and leaves the state and the shell untouched.
bool StartUp(AppState&, Shell&, const QString&, const QString&) { return true; }
bool NewPaint(AppState&, Shell&) { return true; }
void LoadPaintFile(AppState&, Shell&, const QString&) {}
bool SavePaint(AppState&, Shell&) { return false; }

}  // namespace zantle
