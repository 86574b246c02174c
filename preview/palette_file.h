// The two palette files, palette1.dat and palette2.dat: read line by line, only
// the lines the tables need, each line bounded.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <vector>

#include "core/state.h"
#include "core/words.h"

namespace zantle {

// The longest palette line read, in bytes without its line end. A number needs a
// few dozen; a longer line is an error, so that no file can make a read grow.
inline constexpr qsizetype kMaxPaletteLine = 1024;

enum class LineRead {
  Line,     // `line` holds the next line
  End,      // the file ended; no line follows the last line end
  TooLong,  // more than the bound before a line end; reading stopped there
  Failed,   // the device reported an error
};

// Reads the next line of a palette file from `device`: CR LF and a lone CR end a
// line, a lone LF does not (it is removed with the blanks when the line is read).
// Text after the last line end is a line. Reads at most `maxLength` + 1 bytes of
// a line, and past its end only the LF of a CR LF.
LineRead ReadPaletteLine(QIODevice& device, qsizetype maxLength, QByteArray& line);

// Every line of `text`, by the same rules, without a bound.
std::vector<QByteArray> SplitPaletteLines(const QByteArray& text);

// Reads AppDir + "palette1.dat" into RainbowTable and AppDir + "palette2.dat" into
// PreviewTable: the first 56 and 23 lines, nothing after them. False, with a
// report naming the file (and the line), when a file is missing or not a
// regular file, is too short, has a line longer than kMaxPaletteLine or holds a
// number out of range; the tables are then left as they were.
bool LoadPalettes(AppState& state, Words* error);

}  // namespace zantle
