// A document read from a memory card in a PC adapter instead of a file. It opens
// like a file (the caption names the adapter); a plain Save writes back to the
// same adapter only the frames that changed, each read back, after reading the
// card again and merging as for a file another program changed. Save As writes a
// file. The transfers run through Shell::RunInBackground, off the window's thread.
#pragma once

#include <QString>

#include "core/shell.h"
#include "core/state.h"
#include "editor/document_store.h"

namespace zantle {

// File menu "カードアダプターから開く": the unsaved-changes prompt, the adapter chosen
// in the window's list, then OpenFromAdapter.
void CommandOpenAdapter(AppState& state, Shell& shell);

// Reads the whole card in `device` and opens it. A fault or a stop is reported
// (a stop quietly) and leaves the document as it was. False then.
bool OpenFromAdapter(AppState& state, Shell& shell, const QString& device);

// Writes the document's arrows back to its adapter (state.AdapterDevice). Called
// by SavePaint for an untitled document that came from an adapter.
SaveResult SaveToAdapter(AppState& state, Shell& shell);

}  // namespace zantle
