// Keeps the recovery file in step with the document while the editor runs: it
// looks at the document twice a second, writes the file a short time after the
// last change and removes it as soon as nothing is unsaved. It never writes while
// a mouse button is held on the canvas, so no gesture waits for the disk.
//
// It looks rather than being told: every change of the arrows, the canvas or the
// document's file shows in the state, whichever command made it. A look with
// nothing unsaved compares the canvas with its baseline (well under a
// microsecond); with something unsaved it builds the file's payload (about 140 KB)
// and compares it with the last one, a fraction of a millisecond. The file itself
// (its checksum, the write and the sync, which a slow disk can stretch to seconds)
// is made on a thread of the keeper's own; the user-interface thread never waits
// for it, and one write runs at a time.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QThreadPool>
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

  // Both must outlive the keeper. `folder` is touched only from the keeper (and
  // from its writing thread while a write runs) once the keeper exists.
  RecoveryKeeper(const AppState& state, RecoveryFolder& folder);
  // Waits for a write under way.
  ~RecoveryKeeper() override;
  RecoveryKeeper(const RecoveryKeeper&) = delete;
  RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

  // Starts looking every kIntervalMs on the event loop of this thread.
  void Start();
  // Stops looking and waits for a write under way: afterwards the folder may be
  // used from this thread again (for RecoveryFolder::EndCleanly).
  void Stop();

  // One look at the document, skipped while a mouse button is held on the canvas
  // or a write is under way. Nothing unsaved: the file is removed. Otherwise the
  // file is written, on the keeper's thread, when the document differs from what
  // the file holds and has not changed since the previous look.
  void Look();

  // True from the look that hands a write to the keeper's thread until its result
  // has come back to this thread.
  bool Writing() const { return writing_; }
  // Waits for a write under way and takes its result in at once.
  void Flush();

 private:
  // The end of a write, back on the keeper's own thread.
  void Written(bool ok, const QByteArray& payload);

  const AppState& state_;
  RecoveryFolder& folder_;
  QTimer timer_;
  QByteArray seen_;     // the payload at the previous look (empty: nothing unsaved)
  QByteArray written_;  // the payload of the file on disk (empty: none)
  QDeadlineTimer retry_;
  bool writing_ = false;
  QThreadPool writer_;  // one thread: the writes, in order
};

}  // namespace zantle
