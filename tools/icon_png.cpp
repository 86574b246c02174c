// Writes the program icon as PNG files for the desktop's icon theme:
//   icon_png <folder>  ->  <folder>/<n>x<n>/apps/zantle.png for every size.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    const QString file = folder + QStringLiteral("/zantle.png");
    if (!QDir().mkpath(folder) || !zantle::AppIconImage(size).save(file, "PNG")) {
      std::fprintf(stderr, "icon_png: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
