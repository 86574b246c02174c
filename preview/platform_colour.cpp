/*
 * Converts between #RRGGBB numbers and platform colours by swapping the red and blue bytes, so
 * 0x123456 becomes 0x563412 and back; bits 24-31 are dropped on the way in.
 */
#include "preview/platform_colour.h"

namespace zantle {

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

}  // namespace zantle
