// Keeps the recovery file in step with the document while the editor runs: it
// looks at the document twice a second, writes the file a short time after the
// last change and removes it as soon as nothing is unsaved. It never writes while
// a mouse button is held on the canvas, so no gesture waits for the disk.
//
// It looks rather than being told: every change of the arrows, the canvas or the
// document's file shows in the state, whichever command made it. A look with
// nothing unsaved compares the canvas with its baseline (well under a
// microsecond); with something unsaved it builds the file's payload (about 140 KB)
// and compares it with the last one, a fraction of a millisecond.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include "core/state.h"
#include "editor/recovery_file.h"

namespace zantle {

class RecoveryKeeper : public QObject {
 public:
  // Time between two looks at the document. A change is written once it has
  // stood for one whole interval, so between one and two intervals after it.
  static constexpr int kIntervalMs = 500;
  // After a failed write, the next try waits this long.
  static constexpr int kRetryMs = 10000;

  // Both must outlive the keeper.
  RecoveryKeeper(const AppState& state, RecoveryFolder& folder);

  // Starts looking every kIntervalMs on the event loop of this thread.
  void Start();

  // One look at the document, skipped while a mouse button is held on the canvas.
  // Nothing unsaved: the file is removed. Otherwise the file is written when the
  // document differs from what the file holds and has not changed since the
  // previous look.
  void Look();

 private:
  const AppState& state_;
  RecoveryFolder& folder_;
  QTimer timer_;
  QByteArray seen_;     // the payload at the previous look (empty: nothing unsaved)
  QByteArray written_;  // the payload of the file on disk (empty: none)
  QDeadlineTimer retry_;
};

}  // namespace zantle
