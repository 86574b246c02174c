/*
 * Reads back the eight-arrow sheet. It maps the image to colour codes at the sheet's size, refuses
 * any image that does not fit whole, and asks before writing. It then copies each kSide-wide block
 * of codes into its slot, in slot order.
 */
#include "arrows/arrow_set_import.h"

#include <utility>
#include <vector>

#include "arrows/arrow_phrases.h"
#include "arrows/arrow_slots.h"

namespace zantle {

bool IsArrowSetSize(int width, int height) {
  return FitOfSize(width, height, kSlots * kSide, kSide) == ImageFit::Whole;
}

bool ImportArrowSet(AppState& state, Shell& shell, const RgbaImage& image, const QString& title) {
  const ImageCodes codes = MapImageToCodes(image, kSlots * kSide, kSide);
  // Refused before the question is asked, so no slot changes.
  if (codes.Fit != ImageFit::Whole) {
    shell.ShowMessage(MessageIcon::Warning, title,
                      Words(ArrowPhrase::SetNotBlocks,
                            {Words::Number(image.Width), Words::Number(image.Height)}));
    return false;
  }
  std::vector<Words> names;
  names.reserve(kSlots);
  for (int slot = 0; slot < kSlots; ++slot) names.push_back(Words::Slot(slot));
  Question question{title, Words(ArrowPhrase::SetReplaceText, std::move(names)),
                    /*WithCancel=*/false, Answer::No};
  question.YesText = ArrowPhrase::SetReplaceYes;
  question.NoText = ArrowPhrase::Cancel;
  if (shell.Ask(question) != Answer::Yes) return false;
  for (int slot = 0; slot < kSlots; ++slot) {
    Picture& arrow = state.Arrows[slot];
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Slot s takes columns kSide*s onwards in each row of codes.Width codes. With rows 256
        // wide and kSide 32, slot 2's pixel (5,1) is index 64 + 5 + 256 = 325.
        arrow[PixelIndex(x, y)] = codes.Codes[kSide * slot + x + codes.Width * y];
      }
    }
    DrawArrowThumb(state, shell, slot);
  }
  // Dirty is set once for the whole import, even if some slot already held the same picture.
  state.Dirty = true;
  DrawSlotMarks(state, shell);
  shell.ShowStatus(ArrowPhrase::SetImported);
  return true;
}

}  // namespace zantle
