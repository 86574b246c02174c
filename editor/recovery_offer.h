// Getting unsaved work back at start: the question about a recovery file left by
// an editor that is no longer running, and putting its document back.
#pragma once

#include <QString>

#include "core/shell.h"
#include "core/state.h"
#include "editor/recovery_file.h"

namespace zantle {

// Offers the recovery files of `folder` left by editors no longer running, newest
// first, one question each ("復元確認", Yes the default): Yes restores that one and
// ends the offer (it becomes this editor's own recovery file; older ones wait for
// the next start); No deletes it. A damaged or unreadable file is reported and set
// aside. True when a document was restored.
bool OfferRecovery(AppState& state, Shell& shell, RecoveryFolder& folder);

// Puts `doc` back into the state as it was: card, path, caption, slots, canvas,
// current slot and Dirty; repaints the thumbnails and the canvas. The undo
// history, the tool and the pens are left as they are.
void RestoreDocument(AppState& state, Shell& shell, const RecoveredDocument& doc);

// The question's text for `doc`: the card it belongs to and when it was written.
Words RecoveryQuestionText(const RecoveredDocument& doc);

}  // namespace zantle
