#include "preview/palettes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace zantle {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The hexadecimal digits after "&H". Up to 32 significant bits are read as a
// 32-bit two's-complement number (&HFFFFFFFF is -1); more is out of range.
std::optional<std::int32_t> ReadHex(const QByteArray& text) {
  std::uint32_t value = 0;
  for (int i = 2; i < text.size(); ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0) break;
    if (value > 0x0FFFFFFFu) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return static_cast<std::int32_t>(value);
}

// The longest leading decimal number of `text` (sign, digits, fraction, exponent),
// or nothing when the text does not begin with one. Infinite when it overflows.
std::optional<double> ReadDecimal(const QByteArray& text) {
  const int n = static_cast<int>(text.size());
  int i = 0;
  std::string digits;  // sign and every mantissa digit, without the point
  if (i < n && (text[i] == '+' || text[i] == '-')) digits += text[i++];
  const auto mantissaStart = digits.size();
  while (i < n && IsDigit(text[i])) digits += text[i++];
  long long exponent = 0;
  if (i + 1 < n && text[i] == '.' && IsDigit(text[i + 1])) {
    for (++i; i < n && IsDigit(text[i]); ++i) {
      digits += text[i];
      --exponent;
    }
  } else if (i < n && text[i] == '.') {
    ++i;  // "5." is 5; a lone "." is no number (caught below)
  }
  if (digits.size() == mantissaStart) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    int j = i + 1;
    const bool negative = j < n && text[j] == '-';
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    long long written = 0;
    bool any = false;
    for (; j < n && IsDigit(text[j]); ++j) {
      any = true;
      written = std::min(written * 10 + (text[j] - '0'), 1000000000LL);  // far past any double
    }
    if (any) exponent += negative ? -written : written;
  }
  // Without a decimal point strtod reads the same in every locale; it gives
  // HUGE_VAL on overflow and 0 (or a tiny number) on underflow.
  const std::string number = digits + "e" + std::to_string(exponent);
  return std::strtod(number.c_str(), nullptr);
}

double RoundHalfEven(double x) {
  const double floor = std::floor(x);
  const double rest = x - floor;
  if (rest < 0.5) return floor;
  if (rest > 0.5) return floor + 1;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

QString Native(const QString& path) {
  return QDir::toNativeSeparators(path);
}

// Reads the first entries.size() lines of the palette file at `path` into
// `entries`. `entries` is left partly written on failure; the caller commits
// nothing then.
template <std::size_t N>
bool ReadPaletteFile(const QString& path, std::array<PlatformColour, N>& entries, QString* error) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    if (error) {
      *error = QStringLiteral("パレットファイル「%1」を開けませんでした。").arg(Native(path));
    }
    return false;
  }
  const std::vector<QByteArray> lines = SplitPaletteLines(file.readAll());
  file.close();
  // Lines are taken in order, so the report names the first line that fails.
  for (std::size_t k = 0; k < N; ++k) {
    if (k >= lines.size()) {
      if (error) {
        *error = QStringLiteral("パレットファイル「%1」の %2 行目がありません（%3 行必要です）。")
                     .arg(Native(path))
                     .arg(k + 1)
                     .arg(N);
      }
      return false;
    }
    const std::optional<std::int32_t> v = ReadPaletteNumber(lines[k]);
    if (!v) {
      if (error) {
        *error = QStringLiteral("パレットファイル「%1」の %2 行目の数値が範囲外です。")
                     .arg(Native(path))
                     .arg(k + 1);
      }
      return false;
    }
    entries[k] = ToPlatformColour(*v);
  }
  return true;
}

}  // namespace

std::vector<QByteArray> SplitPaletteLines(const QByteArray& text) {
  std::vector<QByteArray> lines;
  QByteArray line;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      line += text[i];
      continue;
    }
    lines.push_back(line);
    line.clear();
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  // The last line counts when text follows the last line end.
  if (!line.isEmpty()) lines.push_back(line);
  return lines;
}

std::optional<std::int32_t> ReadPaletteNumber(const QByteArray& line) {
  QByteArray text;
  text.reserve(line.size());
  for (char c : line) {
    if (c != ' ' && c != '\t' && c != '\n') text += c;
  }
  if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
    return ReadHex(text);
  }
  const std::optional<double> number = ReadDecimal(text);
  if (!number) return 0;
  const double value = RoundHalfEven(*number);
  if (!(value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

PlatformColour ToPlatformColour(std::int32_t v) {
  const auto bits = static_cast<std::uint32_t>(v);
  const std::uint32_t r = (bits >> 16) & 0xFF;
  const std::uint32_t g = (bits >> 8) & 0xFF;
  const std::uint32_t b = bits & 0xFF;
  return static_cast<PlatformColour>(r | (g << 8) | (b << 16));
}

Rgb PlatformToRgb(PlatformColour c) {
  const auto bits = static_cast<std::uint32_t>(c);
  const std::uint32_t r = bits & 0xFF;
  const std::uint32_t g = (bits >> 8) & 0xFF;
  const std::uint32_t b = (bits >> 16) & 0xFF;
  return (r << 16) | (g << 8) | b;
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

int FlashLimit(int phase) {
  return 3 - phase;
}

PlatformColour PreviewColour(const AppState& state, int frame, int code) {
  const auto& preview = state.PreviewTable;
  if (code == 0) return preview[0];
  if (code == 1) return frame < 50 ? preview[2] : preview[3];
  if (code >= 2 && code <= 4) {
    // C++ % truncates like the frame arithmetic of the animation.
    return frame < 50 && FlashLimit(frame % 4) > code - 2 ? preview[4] : preview[1];
  }
  if (code >= 5 && code <= 13) {
    if (frame >= 0 && frame <= 47) return state.RainbowTable[frame + 13 - code];
    if (frame == 50) return preview[code];
    if (frame == 51) return preview[code + 9];
    return 0;
  }
  return 0;
}

}  // namespace zantle
