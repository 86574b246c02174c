// Generators of the run-time data files committed under data/: the empty-card
// template and the two palette files. Each returns the exact bytes of its file.
#pragma once

#include <QByteArray>
#include <array>

#include "core/state.h"

namespace zantle::tools {

// emptymc.dat: a whole, formatted 131072-byte card image whose only save is the
// paint save in block 1 (directory frame 1), holding the default arrows.
QByteArray MakeEmptyCard();
// palette1.dat (56 lines, &H form) and palette2.dat (23 lines, decimal), CR LF.
QByteArray MakeRainbowPalette();
QByteArray MakePreviewPalette();

// The default arrow of each slot ("←", "↓", "↑", "→" for 1P, then 2P) in colour
// codes, and the 16 x 16 save icon (byte x + 16 * y, codes 0-15).
std::array<Picture, kSlots> MakeDefaultArrows();
std::array<ColourIndex, 16 * 16> MakeIconPicture();

// Preview table entries as #RRGGBB, shared by the palette file and the save
// icon's colour table.
Rgb PreviewTableColour(int entry);

}  // namespace zantle::tools
