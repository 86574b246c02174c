// Placeholder: to be written.
#include "preview/palettes.h"

namespace zantle {

std::vector<QByteArray> SplitPaletteLines(const QByteArray&) { return {}; }
std::optional<std::int32_t> ReadPaletteNumber(const QByteArray&) { return 0; }
PlatformColour ToPlatformColour(std::int32_t) { return 0; }
Rgb PlatformToRgb(PlatformColour) { return 0; }
bool LoadPalettes(AppState&, QString*) { return true; }
int FlashLimit(int phase) { return 3 - phase; }
PlatformColour PreviewColour(const AppState&, int, int) { return 0; }

}  // namespace zantle
