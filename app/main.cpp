// The editor's start: the application object, the state, the main window, start-up
// (palettes, unsaved work left by a crash, then the card on the command line or a
// new paint), the recovery file kept while the event loop runs (ui/editor_start.h).
#include "ui/editor_start.h"

int main(int argc, char** argv) {
  return zantle::RunEditor(argc, argv);
}
