#include "preview/palette_number.h"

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

}  // namespace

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

}  // namespace zantle
