// Placeholder: to be written.
#include "document/card_image.h"

namespace zantle {

// Each of these returns a default value or does nothing, whatever it is given.
Signature MakePaintSignature() { return {}; }
// Always -1, the value callers treat as a card without a paint save.
int FindPaintSave(const CardBytes&, const Signature&) { return -1; }
int FindPaintSave(const AppState&) { return -1; }
void DecodeArrows(const CardBytes&, int, std::array<Picture, kSlots>&) {}
void DecodeArrows(AppState&, int) {}
void EncodeArrows(const std::array<Picture, kSlots>&, int, CardBytes&) {}
void EncodeArrows(AppState&, int) {}

}  // namespace zantle
