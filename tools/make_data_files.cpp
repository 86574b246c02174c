// Writes emptymc.dat, palette1.dat and palette2.dat into the folder given as the
// only argument (data/ of the source tree when the files are to be renewed).
#include <QDir>
#include <QFile>
#include <cstdio>

#include "tools/data_files.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  using namespace zantle::tools;
  const bool ok = WriteFile(dir.filePath("emptymc.dat"), MakeEmptyCard()) &&
                  WriteFile(dir.filePath("palette1.dat"), MakeRainbowPalette()) &&
                  WriteFile(dir.filePath("palette2.dat"), MakePreviewPalette());
  return ok ? 0 : 1;
}
