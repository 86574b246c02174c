// The eight slots merged three ways when another program (the game's own paint
// mode, an emulator) changed the card file while the document had it open. The base
// is each slot as the document last read it from the file or wrote it there; the
// editor's slot and the file's slot are each compared with it.
#pragma once

#include <array>

#include "arrows/arrow_slots.h"
#include "core/state.h"

namespace zantle {

// Where the merged slot comes from.
enum class SlotSource {
  Editor,  // changed only in the editor, or nowhere, or alike on both sides
  File,    // changed only in the file
  Clash,   // changed on both sides, to different pictures: the user decides
};

std::array<SlotSource, kSlots> MergeSlots(const ArrowSlots& base, const ArrowSlots& editor,
                                          const ArrowSlots& file);

// Bit s set for each slot s whose source is `source`.
unsigned SlotsFrom(const std::array<SlotSource, kSlots>& sources, SlotSource source);

// The slots the file is to hold: the editor's or the file's picture by source, the
// clashing slots taken from the editor when `editorWinsClashes`, else from the file.
ArrowSlots MergedSlots(const std::array<SlotSource, kSlots>& sources, const ArrowSlots& editor,
                       const ArrowSlots& file, bool editorWinsClashes);

}  // namespace zantle
