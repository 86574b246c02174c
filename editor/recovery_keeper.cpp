#include "editor/recovery_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>

#include "editor/unsaved_work.h"

namespace zantle {

RecoveryKeeper::RecoveryKeeper(const AppState& state, RecoveryFolder& folder)
    : state_(state), folder_(folder), retry_(QDeadlineTimer(0)) {
  timer_.setInterval(kIntervalMs);
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::Look);
  writer_.setMaxThreadCount(1);
}

RecoveryKeeper::~RecoveryKeeper() {
  writer_.waitForDone();
}

void RecoveryKeeper::Start() {
  timer_.start();
}

void RecoveryKeeper::Stop() {
  timer_.stop();
  Flush();
}

void RecoveryKeeper::Flush() {
  writer_.waitForDone();
  // The write's result waits as an event for this object.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void RecoveryKeeper::Look() {
  // Nothing at all while a button is held on the canvas: the gesture's moves never
  // wait for a look, and its result is written once it has stood an interval.
  if (state_.GestureButton != 0 || writing_) return;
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
  writing_ = true;
  const QByteArray payload = seen_;
  const QDateTime when = QDateTime::currentDateTimeUtc();
  writer_.start([this, payload, when] {
    const bool ok = folder_.WriteOwn(RecoveryFileBytes(payload, when));
    QMetaObject::invokeMethod(
        this, [this, ok, payload] { Written(ok, payload); }, Qt::QueuedConnection);
  });
}

void RecoveryKeeper::Written(bool ok, const QByteArray& payload) {
  writing_ = false;
  if (ok) {
    written_ = payload;
  } else {
    retry_.setRemainingTime(kRetryMs);
  }
}

}  // namespace zantle
