// Placeholder: to be written.
#include "ui/file_drop.h"
#include <QWidget>

namespace zantle {
QStringList LocalFilesOf(const QMimeData*) { return {}; }
FileDropFilter::FileDropFilter(QObject* parent, std::function<void(const QStringList&)> onDrop)
    : QObject(parent), onDrop_(std::move(onDrop)) {}
void FileDropFilter::Watch(QWidget*) {}
bool FileDropFilter::eventFilter(QObject*, QEvent*) { return false; }
}  // namespace zantle
