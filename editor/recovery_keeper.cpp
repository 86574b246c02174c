#include "editor/recovery_keeper.h"

#include <QDateTime>

#include "editor/unsaved_work.h"

namespace zantle {

RecoveryKeeper::RecoveryKeeper(const AppState& state, RecoveryFolder& folder)
    : state_(state), folder_(folder), retry_(QDeadlineTimer(0)) {
  timer_.setInterval(kIntervalMs);
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::Look);
}

void RecoveryKeeper::Start() {
  timer_.start();
}

void RecoveryKeeper::Look() {
  // Nothing at all while a button is held on the canvas: the gesture's moves never
  // wait for a look, and its result is written once it has stood an interval.
  if (state_.GestureButton != 0) return;
  if (!HasUnsavedWork(state_)) {
    seen_.clear();
    written_.clear();
    folder_.RemoveOwn();
    return;
  }
  QByteArray now = RecoveryPayload(state_);
  const bool settled = now == seen_;
  seen_ = std::move(now);
  if (!settled) return;
  if (seen_ == written_ && folder_.HasOwnFile()) return;
  if (!retry_.hasExpired()) return;
  if (folder_.WriteOwn(RecoveryFileBytes(seen_, QDateTime::currentDateTimeUtc()))) {
    written_ = seen_;
  } else {
    retry_.setRemainingTime(kRetryMs);
  }
}

}  // namespace zantle
