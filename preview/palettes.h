// The preview colour model: the two palette tables read from palette1.dat and
// palette2.dat, and the colour of a code at a preview frame.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "core/state.h"

namespace zantle {

// Splits palette file text into lines: CR LF and a lone CR end a line, a lone LF
// does not (it is removed with the blanks when the line is read).
std::vector<QByteArray> SplitPaletteLines(const QByteArray& text);

// The number of one palette line: blanks, tabs and line feeds removed; "&H"/"&h"
// hexadecimal, else the longest leading decimal number (sign, fraction, exponent);
// no number gives 0; rounded half to even. Nothing when outside signed 32 bits.
std::optional<std::int32_t> ReadPaletteNumber(const QByteArray& line);

// #RRGGBB number v -> platform colour R + 256 G + 65536 B (bits 24-31 of v dropped).
PlatformColour ToPlatformColour(std::int32_t v);
// Platform colour -> #RRGGBB, for drawing.
Rgb PlatformToRgb(PlatformColour c);

// Reads AppDir + "palette1.dat" into RainbowTable and AppDir + "palette2.dat" into
// PreviewTable. False with a Japanese report naming the file and line when a file
// is missing, too short or holds a number out of range.
bool LoadPalettes(AppState& state, QString* error);

// 3 - phase.
int FlashLimit(int phase);
// The colour of `code` at preview `frame` (0-47 animation, 50 and 51 fixed); 0 for
// codes and frames outside the model.
PlatformColour PreviewColour(const AppState& state, int frame, int code);

}  // namespace zantle
