#include "ui/file_dialog_locale.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace zantle {

namespace {

// The file list as the dialog's model gives it, but for the display texts of the
// size column (1) and the date column (3), which are written again from the file's
// size and time in the default locale, and the type of a folder, which is looked
// up once more. A folder keeps its size text (none).
class DefaultLocaleColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || !index.isValid()) {
      return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
      case kSizeColumn:
        if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
        return QLocale().formattedDataSize(files->size(source));
      case kTypeColumn:
        return FolderType(QIdentityProxyModel::data(index, role));
      case kDateColumn:
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }

 private:
  static constexpr int kSizeColumn = 1;
  static constexpr int kTypeColumn = 2;
  static constexpr int kDateColumn = 3;

  // Qt names a folder's (and the root's) type in a context that its Japanese texts
  // do not have yet; the file dialog's own context has the same words.
  static QVariant FolderType(const QVariant& type) {
    for (const char* word : {"Folder", "Drive"}) {
      if (type.toString() == QLatin1String(word)) {
        return QCoreApplication::translate("QFileDialog", word);
      }
    }
    return type;
  }
};

}  // namespace

void ShowSizesAndDatesInDefaultLocale(QFileDialog& dialog) {
  dialog.setProxyModel(new DefaultLocaleColumns(&dialog));
}

}  // namespace zantle
