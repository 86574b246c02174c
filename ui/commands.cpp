// Placeholder: to be written.
#include "ui/commands.h"

namespace zantle {

bool AskSaveChanges(AppState&, Shell&) { return true; }
void CommandNew(AppState&, Shell&) {}
void CommandOpen(AppState&, Shell&) {}
void CommandSave(AppState&, Shell&) {}
void CommandSaveAs(AppState&, Shell&) {}
bool CommandExit(AppState&, Shell&) { return true; }
void DropFiles(AppState&, Shell&, const QStringList&) {}

}  // namespace zantle
