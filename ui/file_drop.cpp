/*
 * Turns drags onto watched widgets into a list of local paths handed to a callback. LocalFilesOf
 * extracts the paths, and the single event filter decides per event whether to show the copy
 * effect. Refused targets are checked first and swallow every drag event. Any other event goes on
 * to QObject's filter.
 */
#include "ui/file_drop.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace zantle {

QStringList LocalFilesOf(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls()) return {};
  QStringList files;
  for (const QUrl& url : mime->urls()) {
    // One non-local URL rejects the whole drag, so a mixed list is never half opened.
    if (!url.isLocalFile()) return {};
    files << url.toLocalFile();
  }
  return files;
}

FileDropFilter::FileDropFilter(QObject* parent, std::function<void(const QStringList&)> onDrop)
    : QObject(parent), onDrop_(std::move(onDrop)) {}

void FileDropFilter::Watch(QWidget* target) {
  target->setAcceptDrops(true);
  target->installEventFilter(this);
}

void FileDropFilter::Refuse(QWidget* target) {
  target->setAcceptDrops(true);
  target->installEventFilter(this);
  refused_.insert(target);
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
  const bool dragEvent = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                         event->type() == QEvent::Drop;
  // Returning true consumes the event, so the refusal ends here and no widget beneath sees the
  // drag.
  if (dragEvent && refused_.contains(watched)) {
    auto* drop = static_cast<QDropEvent*>(event);
    drop->setDropAction(Qt::IgnoreAction);
    drop->ignore();
    return true;
  }
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      // Only an accepted DragEnter makes Qt deliver DragMove and Drop. Testing again on each move
      // keeps the shown effect right.
      if (!LocalFilesOf(drag->mimeData()).isEmpty() && (drag->possibleActions() & Qt::CopyAction)) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
      } else {
        drag->setDropAction(Qt::IgnoreAction);
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList files = LocalFilesOf(drop->mimeData());
      if (files.isEmpty() || !(drop->possibleActions() & Qt::CopyAction)) {
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        return true;
      }
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      // The zero timer, with this as context, runs onDrop_ after the drop has finished, and not at
      // all if the filter is gone by then. `files` is captured by copy because the event ends with
      // this call.
      QTimer::singleShot(0, this, [this, files] { onDrop_(files); });
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace zantle
