/*
 * Picks each slot's source by comparing the editor's picture and the file's picture with the base,
 * then builds the file's slots from those sources. SlotsFrom turns one source into a bitmask over
 * the eight slots.
 */
#include "arrows/slot_merge.h"

namespace zantle {

std::array<SlotSource, kSlots> MergeSlots(const ArrowSlots& base, const ArrowSlots& editor,
                                          const ArrowSlots& file) {
  std::array<SlotSource, kSlots> sources{};
  for (int s = 0; s < kSlots; ++s) {
    // Equal sides, or an unchanged file, keep the editor's picture. If only the file changed, the
    // file's picture is taken. If both changed, differently, it is a Clash.
    if (editor[s] == file[s] || file[s] == base[s]) {
      sources[s] = SlotSource::Editor;
    } else if (editor[s] == base[s]) {
      sources[s] = SlotSource::File;
    } else {
      sources[s] = SlotSource::Clash;
    }
  }
  return sources;
}

unsigned SlotsFrom(const std::array<SlotSource, kSlots>& sources, SlotSource source) {
  unsigned found = 0;
  for (int s = 0; s < kSlots; ++s) {
    if (sources[s] == source) found |= 1u << s;
  }
  return found;
}

ArrowSlots MergedSlots(const std::array<SlotSource, kSlots>& sources, const ArrowSlots& editor,
                       const ArrowSlots& file, bool editorWinsClashes) {
  // The merge starts from the editor's slots, so only File slots, and Clash slots when the editor
  // loses, are replaced.
  ArrowSlots merged = editor;
  for (int s = 0; s < kSlots; ++s) {
    const bool fromFile =
        sources[s] == SlotSource::File || (sources[s] == SlotSource::Clash && !editorWinsClashes);
    if (fromFile) merged[s] = file[s];
  }
  return merged;
}

}  // namespace zantle
