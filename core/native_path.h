// Paths as the user reads them in a message: with the system's own separators.
#pragma once

#include <QDir>
#include <QString>

namespace zantle {

inline QString NativePath(const QString& path) {
  return QDir::toNativeSeparators(path);
}

}  // namespace zantle
