// Card files dragged from the file manager onto the main window or its controls.
#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

namespace zantle {

// The local files of a drag, in order; empty unless the data is a list of URLs that
// are all local files.
QStringList LocalFilesOf(const QMimeData* mime);

// An event filter for every drop target: drag enter and drag move offer the copy
// effect only for a list of local files from a source that offers copying (no drop
// otherwise); a drop of such a list hands the files to `onDrop`. `onDrop` runs from
// the event loop right after the drop has finished, so that the file manager is
// released before any question box of the load appears. The filter takes over the
// drag events of its targets: their own drop handling is not used.
class FileDropFilter : public QObject {
  Q_OBJECT
 public:
  FileDropFilter(QObject* parent, std::function<void(const QStringList&)> onDrop);
  // Makes `target` accept drops and routes its drag events through this filter.
  void Watch(QWidget* target);
  // Makes `target` take drags only to refuse them (no drop effect, nothing
  // opened), so that nothing dropped on it reaches a target beneath.
  void Refuse(QWidget* target);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QStringList&)> onDrop_;
  QSet<const QObject*> refused_;
};

}  // namespace zantle
