#include "preview/palette_file.h"

#include <QBuffer>
#include <QFile>

#include "core/file_access.h"
#include "core/native_path.h"
#include "preview/palette_number.h"
#include "preview/platform_colour.h"

namespace zantle {

namespace {

// Reads the first entries.size() lines of the palette file at `path` into
// `entries`, and not a byte past the last of them (but the LF of its CR LF).
// `entries` is left partly written on failure; the caller commits nothing then.
template <std::size_t N>
bool ReadPaletteFile(const QString& path, std::array<PlatformColour, N>& entries, QString* error) {
  const auto fail = [&](const QString& text) {
    if (error) *error = text;
    return false;
  };
  QFile file;
  if (OpenRegularFile(path, file).Failed()) {
    return fail(QStringLiteral("パレットファイル「%1」を開けませんでした。").arg(NativePath(path)));
  }
  // Lines are taken in order, so the report names the first line that fails.
  QByteArray line;
  for (std::size_t k = 0; k < N; ++k) {
    switch (ReadPaletteLine(file, kMaxPaletteLine, line)) {
      case LineRead::Line:
        break;
      case LineRead::End:
        return fail(
            QStringLiteral("パレットファイル「%1」の %2 行目がありません（%3 行必要です）。")
                .arg(NativePath(path))
                .arg(k + 1)
                .arg(N));
      case LineRead::TooLong:
        return fail(
            QStringLiteral("パレットファイル「%1」の %2 行目が長すぎます（%3 バイトまでです）。")
                .arg(NativePath(path))
                .arg(k + 1)
                .arg(kMaxPaletteLine));
      case LineRead::Failed:
        return fail(QStringLiteral("パレットファイル「%1」の %2 行目を読み込めませんでした。")
                        .arg(NativePath(path))
                        .arg(k + 1));
    }
    const std::optional<std::int32_t> v = ReadPaletteNumber(line);
    if (!v) {
      return fail(QStringLiteral("パレットファイル「%1」の %2 行目の数値が範囲外です。")
                      .arg(NativePath(path))
                      .arg(k + 1));
    }
    entries[k] = ToPlatformColour(*v);
  }
  return true;
}

}  // namespace

LineRead ReadPaletteLine(QIODevice& device, qsizetype maxLength, QByteArray& line) {
  line.clear();
  char c = 0;
  while (device.getChar(&c)) {
    if (c == '\r') {
      char next = 0;
      if (device.peek(&next, 1) == 1 && next == '\n') device.getChar(&next);
      return LineRead::Line;
    }
    if (line.size() == maxLength) return LineRead::TooLong;
    line += c;
  }
  if (!device.atEnd()) return LineRead::Failed;
  return line.isEmpty() ? LineRead::End : LineRead::Line;
}

std::vector<QByteArray> SplitPaletteLines(const QByteArray& text) {
  QBuffer buffer;
  buffer.setData(text);
  buffer.open(QIODevice::ReadOnly);
  std::vector<QByteArray> lines;
  QByteArray line;
  while (ReadPaletteLine(buffer, text.size(), line) == LineRead::Line) lines.push_back(line);
  return lines;
}

bool LoadPalettes(AppState& state, QString* error) {
  std::array<PlatformColour, kRainbowEntries> rainbow{};
  std::array<PlatformColour, kPreviewEntries> preview{};
  if (!ReadPaletteFile(state.AppDir + QStringLiteral("palette1.dat"), rainbow, error)) return false;
  if (!ReadPaletteFile(state.AppDir + QStringLiteral("palette2.dat"), preview, error)) return false;
  state.RainbowTable = rainbow;
  state.PreviewTable = preview;
  return true;
}

}  // namespace zantle
