// Watches the document's own card file while the editor runs and follows its
// changes (FollowCardFile) within a second. A QFileSystemWatcher tells of changes,
// a replace by rename included; the watch follows CurrentPath as loads and saves
// change it, and is put back when a replace dropped it.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

class CardWatch : public QObject {
 public:
  // A change is followed once the file has been quiet this long, so that a file
  // written in several steps is read whole.
  static constexpr int kSettleMs = 250;
  // Time between two looks at CurrentPath and at the watch.
  static constexpr int kLookMs = 400;

  // `mayFollow` says whether the window can take a change now (no modal box or
  // dialog is up, no command is running); a change waits until it can. All must
  // outlive the watch.
  CardWatch(AppState& state, Shell& shell, std::function<bool()> mayFollow);

  void Start();

 private:
  void Changed();
  void Look();
  void Follow();

  AppState& state_;
  Shell& shell_;
  std::function<bool()> mayFollow_;
  std::unique_ptr<QFileSystemWatcher> watcher_;  // made when the first file is watched
  QString watched_;
  bool pending_ = false;  // a change waits to be followed
  QTimer look_;
  QTimer settle_;
};

}  // namespace zantle
