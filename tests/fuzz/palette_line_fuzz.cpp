// Fuzz target: the palette file reader on any bytes.
//
// Properties: splitting agrees with a plain reference (CR LF and a lone CR end a
// line, a lone LF does not, no line after the last end); blanks, tabs and line
// feeds never change a line's number; plain decimal, decimal-with-fraction and
// short hexadecimal lines give the number a reference computes exactly (halves to
// the even neighbour, nothing outside signed 32 bits); colours keep bits 24-31
// clear and convert back; LoadPalettes accepts two files exactly when every line
// it needs is there, no longer than kMaxPaletteLine and reads a number, and then
// fills the tables from those lines.
#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state.h"
#include "preview/palette_file.h"
#include "preview/palette_number.h"
#include "preview/platform_colour.h"
#include "tests/fuzz/fuzz_check.h"

namespace zantle::fuzzing {
namespace {

std::vector<QByteArray> ReferenceLines(const QByteArray& text) {
  std::vector<QByteArray> lines;
  QByteArray current;
  bool open = false;  // characters seen since the last line end
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines.push_back(current);
      current.clear();
      open = false;
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += text[i];
      open = true;
    }
  }
  if (open) lines.push_back(current);
  return lines;
}

QByteArray WithoutBlanks(const QByteArray& line) {
  QByteArray out;
  for (char c : line) {
    if (c != ' ' && c != '\t' && c != '\n') out += c;
  }
  return out;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The number of a blank-free line where it can be told without floating point:
// "&H" with up to 7 hex digits, and [sign]digits[.digits] with at most 15
// significant digits followed by a character that cannot continue a number.
// Nothing when the line is of another form; {nullopt} when out of range.
std::optional<std::optional<std::int32_t>> ReferenceNumber(const QByteArray& s) {
  using Result = std::optional<std::optional<std::int32_t>>;
  if (s.startsWith("&H") || s.startsWith("&h")) {
    std::int64_t v = 0;
    qsizetype i = 2;
    for (; i < s.size() && HexValue(s[i]) >= 0; ++i) {
      if (i - 2 == 7) return std::nullopt;  // long forms: wrap-around is the reader's choice
      v = v * 16 + HexValue(s[i]);
    }
    return Result(std::optional<std::int32_t>(static_cast<std::int32_t>(v)));
  }
  qsizetype i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string whole, fraction;
  for (; i < s.size() && IsDigit(s[i]); ++i) whole += s[i];
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i) fraction += s[i];
  }
  if (i < s.size() && std::string("0123456789.+-eEdD").find(s[i]) != std::string::npos) {
    return std::nullopt;  // an exponent or a second point: not covered here
  }
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (whole.size() + fraction.size() > 15) return std::nullopt;
  std::int64_t v = whole.empty() ? 0 : std::stoll(whole);
  if (!fraction.empty()) {
    const bool half = fraction == "5";
    const bool up = fraction[0] > '5' || (fraction[0] == '5' && !half);
    if (up || (half && v % 2 == 1)) ++v;
  }
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return Result(std::optional<std::int32_t>());
  return Result(std::optional<std::int32_t>(static_cast<std::int32_t>(v)));
}

void CheckColour(std::int32_t v) {
  const PlatformColour c = ToPlatformColour(v);
  const std::uint32_t u = static_cast<std::uint32_t>(v);
  const std::uint32_t expected = ((u >> 16) & 0xFF) | (u & 0xFF00) | ((u & 0xFF) << 16);
  FUZZ_REQUIRE(static_cast<std::uint32_t>(c) == expected);
  FUZZ_REQUIRE(PlatformToRgb(c) == (u & 0xFFFFFF));
}

void CheckLine(const QByteArray& line) {
  const std::optional<std::int32_t> n = ReadPaletteNumber(line);
  const QByteArray bare = WithoutBlanks(line);
  FUZZ_REQUIRE(ReadPaletteNumber(bare) == n);
  if (const auto expected = ReferenceNumber(bare)) FUZZ_REQUIRE(*expected == n);
  if (n) CheckColour(*n);
}

// Two palette files cut from the input, read through LoadPalettes.
void CheckLoad(const QByteArray& text) {
  static const std::unique_ptr<AppState> state = [] {
    auto s = std::make_unique<AppState>();
    s->AppDir = ScratchDir();
    return s;
  }();
  const qsizetype cut =
      text.isEmpty() ? 0 : static_cast<unsigned char>(text[0]) * text.size() / 256;
  const QByteArray files[2] = {text.left(cut), text.mid(cut)};
  FUZZ_REQUIRE(WriteBytes(state->AppDir + "palette1.dat", files[0].data(), files[0].size()));
  FUZZ_REQUIRE(WriteBytes(state->AppDir + "palette2.dat", files[1].data(), files[1].size()));

  std::vector<std::int32_t> values[2];
  bool readable = true;
  const int needed[2] = {kRainbowEntries, kPreviewEntries};
  for (int f = 0; f < 2 && readable; ++f) {
    const std::vector<QByteArray> lines = SplitPaletteLines(files[f]);
    readable = static_cast<int>(lines.size()) >= needed[f];
    for (int k = 0; readable && k < needed[f]; ++k) {
      readable = lines[k].size() <= kMaxPaletteLine;
      if (!readable) break;
      const auto n = ReadPaletteNumber(lines[k]);
      readable = n.has_value();
      if (n) values[f].push_back(*n);
    }
  }
  Words error;
  const bool ok = LoadPalettes(*state, &error);
  FUZZ_REQUIRE(ok == readable);
  if (!ok) {
    FUZZ_REQUIRE(!error.IsEmpty());
    return;
  }
  for (int k = 0; k < kRainbowEntries; ++k) {
    FUZZ_REQUIRE(state->RainbowTable[k] == ToPlatformColour(values[0][k]));
  }
  for (int k = 0; k < kPreviewEntries; ++k) {
    FUZZ_REQUIRE(state->PreviewTable[k] == ToPlatformColour(values[1][k]));
  }
}

}  // namespace
}  // namespace zantle::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zantle;
  using namespace zantle::fuzzing;
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::vector<QByteArray> lines = SplitPaletteLines(text);
  FUZZ_REQUIRE(lines == ReferenceLines(text));
  for (const QByteArray& line : lines) CheckLine(line);
  CheckLine(text);  // a line may hold any byte, a CR included
  if (size <= 4096) CheckLoad(text);
  return 0;
}
