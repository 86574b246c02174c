// Placeholder: to be written.
#include "preview/preview_strip.h"

namespace zantle {

int BandFrame(int) { return 0; }
void BuildPreviewStrip(const AppState&, Rgb*) {}
int TopBand(int) { return 0; }
int LowerBand(int n) { return 2 + n; }
void AdvancePreviewCounter(AppState&) {}

}  // namespace zantle
