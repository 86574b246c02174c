#include "editor/card_watch.h"

#include <QFileInfo>

#include "editor/card_follow.h"

namespace zantle {

CardWatch::CardWatch(AppState& state, Shell& shell, std::function<bool()> mayFollow)
    : state_(state), shell_(shell), mayFollow_(std::move(mayFollow)) {
  look_.setInterval(kLookMs);
  look_.setTimerType(Qt::CoarseTimer);
  connect(&look_, &QTimer::timeout, this, &CardWatch::Look);
  settle_.setInterval(kSettleMs);
  settle_.setSingleShot(true);
  connect(&settle_, &QTimer::timeout, this, &CardWatch::Follow);
}

void CardWatch::Start() {
  look_.start();
}

void CardWatch::Changed() {
  pending_ = true;
  settle_.start();
}

void CardWatch::Look() {
  if (state_.CurrentPath != watched_) {
    // A load or a save named another file (or none): watch that one from now on,
    // and look at it once, since it may have changed before the watch began.
    if (watcher_ && !watched_.isEmpty()) watcher_->removePath(watched_);
    watched_ = state_.CurrentPath;
    pending_ = false;
    if (watched_.isEmpty()) return;
    if (!watcher_) {
      watcher_ = std::make_unique<QFileSystemWatcher>();
      connect(watcher_.get(), &QFileSystemWatcher::fileChanged, this, &CardWatch::Changed);
    }
    watcher_->addPath(watched_);
    Changed();
    return;
  }
  if (watched_.isEmpty()) return;
  if (!watcher_->files().contains(watched_)) {
    // Replaced by a rename (or removed): the watch went with the old file.
    if (QFileInfo::exists(watched_)) watcher_->addPath(watched_);
    Changed();
    return;
  }
  if (pending_ && !settle_.isActive()) Follow();
}

void CardWatch::Follow() {
  if (!pending_ || !mayFollow_()) return;  // the next look tries again
  pending_ = false;
  FollowCardFile(state_, shell_);
}

}  // namespace zantle
