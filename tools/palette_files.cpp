// The colours of the two palette files. The rainbow is one hue circle in 48 steps
// (entries 48-55 repeat 0-7, so the animation loops without a jump); the preview
// table follows the meaning of each entry.
#include <QString>
#include <algorithm>
#include <cmath>

#include "tools/data_files.h"

namespace zantle::tools {

namespace {

constexpr int kRainbowPeriod = 48;

// Fully saturated colour of `hue` degrees, mixed with white by `whiteShare` (0-1).
Rgb HueColour(double hue, double whiteShare) {
  hue = std::fmod(hue, 360.0);
  const double h = hue / 60.0;
  const double x = 1.0 - std::abs(std::fmod(h, 2.0) - 1.0);
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0:
      r = 1, g = x;
      break;
    case 1:
      r = x, g = 1;
      break;
    case 2:
      g = 1, b = x;
      break;
    case 3:
      g = x, b = 1;
      break;
    case 4:
      r = x, b = 1;
      break;
    default:
      r = 1, b = x;
      break;
  }
  auto channel = [whiteShare](double c) {
    const double mixed = c + (1.0 - c) * whiteShare;
    return static_cast<Rgb>(std::clamp(std::lround(mixed * 255.0), 0L, 255L));
  };
  return (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

Rgb RainbowColour(int entry) {
  return HueColour(360.0 * (entry % kRainbowPeriod) / kRainbowPeriod, 0.0);
}

QByteArray Line(const QString& text) {
  return text.toLatin1() + "\r\n";
}

}  // namespace

Rgb PreviewTableColour(int entry) {
  switch (entry) {
    case 0:
      return kTransparentGreen;  // transparent shows the background
    case 1:
      return 0x408340;  // grey at half strength over the green
    case 2:
      return 0x000000;  // black while animating
    case 3:
      return 0x181818;  // black of the still rows
    case 4:
      return 0xFFFFFF;  // flash white
    default:
      break;
  }
  // Codes 5-13 spread over the whole rainbow, tip (13) red to tail (5) violet:
  // entries 5-13 plain for frame 50, entries 14-22 lighter for frame 51.
  const bool lighter = entry >= 14;
  const int code = lighter ? entry - 9 : entry;
  return HueColour(37.5 * (13 - code), lighter ? 0.45 : 0.0);
}

QByteArray MakeRainbowPalette() {
  QByteArray text;
  for (int k = 0; k < kRainbowEntries; ++k) {
    text += Line(QStringLiteral("&H%1").arg(RainbowColour(k), 6, 16, QChar('0')).toUpper());
  }
  return text;
}

QByteArray MakePreviewPalette() {
  QByteArray text;
  for (int k = 0; k < kPreviewEntries; ++k) text += Line(QString::number(PreviewTableColour(k)));
  return text;
}

}  // namespace zantle::tools
