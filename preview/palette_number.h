// The number on one line of a palette file, read the way the files were first
// written: a #RRGGBB value in decimal or in "&H" hexadecimal.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace zantle {

// The number of one palette line: blanks, tabs and line feeds removed; "&H"/"&h"
// hexadecimal, else the longest leading decimal number (sign, fraction, exponent);
// no number gives 0; rounded half to even. Nothing when outside signed 32 bits.
std::optional<std::int32_t> ReadPaletteNumber(const QByteArray& line);

}  // namespace zantle
