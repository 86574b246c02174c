#include "arrows/slot_merge.h"

#include <gtest/gtest.h>

namespace zantle::testing {
namespace {

// A picture told apart by one letter.
Picture Letter(char c) {
  Picture p{};
  p.fill(static_cast<ColourIndex>(c % 16));
  p[0] = static_cast<ColourIndex>(c);
  return p;
}

// One slot per row: the base (the card as last read or written), the editor's and
// the file's picture, where the merge takes it from, and what the file holds for
// either answer to the question.
struct Row {
  const char* what;
  char base, editor, file;
  SlotSource source;
  char editorWins, fileWins;
};
constexpr Row kRows[kSlots] = {
    {"unchanged on both sides", 'a', 'a', 'a', SlotSource::Editor, 'a', 'a'},
    {"changed only in the file", 'a', 'a', 'f', SlotSource::File, 'f', 'f'},
    {"changed only in the editor", 'a', 'e', 'a', SlotSource::Editor, 'e', 'e'},
    {"changed alike on both sides", 'a', 'x', 'x', SlotSource::Editor, 'x', 'x'},
    {"changed differently", 'a', 'e', 'f', SlotSource::Clash, 'e', 'f'},
    {"the file went back to the base", 'a', 'e', 'a', SlotSource::Editor, 'e', 'e'},
    {"the editor went back to the base", 'a', 'a', 'g', SlotSource::File, 'g', 'g'},
    {"changed differently, the editor's as another slot's base", 'b', 'a', 'f', SlotSource::Clash,
     'a', 'f'},
};

TEST(SlotMerge, EachSlotFromItsSideAndClashesAsAnswered) {
  ArrowSlots base{}, editor{}, file{};
  for (int s = 0; s < kSlots; ++s) {
    base[s] = Letter(kRows[s].base);
    editor[s] = Letter(kRows[s].editor);
    file[s] = Letter(kRows[s].file);
  }
  const std::array<SlotSource, kSlots> sources = MergeSlots(base, editor, file);
  const ArrowSlots editorWins = MergedSlots(sources, editor, file, true);
  const ArrowSlots fileWins = MergedSlots(sources, editor, file, false);
  for (int s = 0; s < kSlots; ++s) {
    SCOPED_TRACE(kRows[s].what);
    EXPECT_EQ(sources[s], kRows[s].source);
    EXPECT_EQ(editorWins[s], Letter(kRows[s].editorWins));
    EXPECT_EQ(fileWins[s], Letter(kRows[s].fileWins));
  }
  EXPECT_EQ(SlotsFrom(sources, SlotSource::File), 0b0100'0010u);
  EXPECT_EQ(SlotsFrom(sources, SlotSource::Clash), 0b1001'0000u);
}

}  // namespace
}  // namespace zantle::testing
