// Card files dragged from the file manager onto the main window or its controls.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QMimeData;

namespace zantle {

// The local files of a drag, in order; empty when the data is no list of local files.
QStringList LocalFilesOf(const QMimeData* mime);

// An event filter for every drop target: drag enter/move offer the copy effect only
// for a list of local files (none otherwise); a drop hands the files to `onDrop`.
class FileDropFilter : public QObject {
  Q_OBJECT
 public:
  FileDropFilter(QObject* parent, std::function<void(const QStringList&)> onDrop);
  // Makes `target` accept drops and routes its drag events through this filter.
  void Watch(QWidget* target);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QStringList&)> onDrop_;
};

}  // namespace zantle
