#include "preview/palette_file.h"

#include <QBuffer>
#include <QFile>
#include <utility>

#include "core/file_access.h"
#include "core/native_path.h"
#include "preview/palette_number.h"
#include "preview/platform_colour.h"
#include "preview/preview_phrases.h"

namespace zantle {

namespace {

// Reads the first entries.size() lines of the palette file at `path` into
// `entries`, and not a byte past the last of them (but the LF of its CR LF).
// `entries` is left partly written on failure; the caller commits nothing then.
template <std::size_t N>
bool ReadPaletteFile(const QString& path, std::array<PlatformColour, N>& entries, Words* error) {
  const QString name = NativePath(path);
  const auto fail = [&](PreviewPhrase why, std::vector<Words> values = {}) {
    values.insert(values.begin(), name);
    if (error) *error = Words(why, std::move(values));
    return false;
  };
  QFile file;
  if (OpenRegularFile(path, file).Failed()) return fail(PreviewPhrase::PaletteOpenFailed);
  // Lines are taken in order, so the report names the first line that fails.
  QByteArray line;
  for (std::size_t k = 0; k < N; ++k) {
    const Words number = Words::Number(static_cast<qint64>(k) + 1);
    switch (ReadPaletteLine(file, kMaxPaletteLine, line)) {
      case LineRead::Line:
        break;
      case LineRead::End:
        return fail(PreviewPhrase::PaletteLineMissing,
                    {number, Words::Number(static_cast<qint64>(N))});
      case LineRead::TooLong:
        return fail(PreviewPhrase::PaletteLineTooLong, {number, Words::Number(kMaxPaletteLine)});
      case LineRead::Failed:
        return fail(PreviewPhrase::PaletteLineFailed, {number});
    }
    const std::optional<std::int32_t> v = ReadPaletteNumber(line);
    if (!v) return fail(PreviewPhrase::PaletteNumberOutside, {number});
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

bool LoadPalettes(AppState& state, Words* error) {
  std::array<PlatformColour, kRainbowEntries> rainbow{};
  std::array<PlatformColour, kPreviewEntries> preview{};
  if (!ReadPaletteFile(state.AppDir + QStringLiteral("palette1.dat"), rainbow, error)) return false;
  if (!ReadPaletteFile(state.AppDir + QStringLiteral("palette2.dat"), preview, error)) return false;
  state.RainbowTable = rainbow;
  state.PreviewTable = preview;
  return true;
}

}  // namespace zantle
