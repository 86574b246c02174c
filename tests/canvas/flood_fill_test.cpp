/*
 * Checks FloodFill against the editor's neighbour rule: a horizontal step is taken only from
 * columns 1 to 30 and a vertical step only from rows 1 to 30. The pressed cell is filled only if a
 * step reaches it back from a marked cell. Fixed cases give the expected picture as text, and
 * random canvases are checked cell by cell against ReachedByRule, which applies the rule by
 * repeated sweeps. Each fill must also leave the surface and the shell's view mirroring the new
 * canvas, and FillMarks holding -1 for each filled cell and 0 for each other.
 */
#include "canvas/flood_fill.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/canvas/canvas_test_helpers.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

// 32 rows of 32 `code` characters.
std::string Solid(char code) {
  std::string rows;
  for (int y = 0; y < kSide; ++y) rows += std::string(kSide, code) + "\n";
  return rows;
}

// `rows` with the cells at `column` set to `code`.
std::string WithColumn(std::string rows, int column, char code) {
  // Each row is kSide characters plus a newline, so row y starts at y * (kSide + 1).
  for (int y = 0; y < kSide; ++y) rows[y * (kSide + 1) + column] = code;
  return rows;
}

// The fill rule read straight from its definition: keep applying single steps
// from the start cell and from every marked cell until nothing new is marked.
std::array<bool, kPixels> ReachedByRule(const Picture& canvas, Cell start) {
  // The code of the pressed cell; only cells with this code can be marked.
  const ColourIndex target = canvas[PixelIndex(start.x, start.y)];
  std::array<bool, kPixels> marked{};
  // Sweeps until a whole pass marks nothing new, which needs a pass for each step the longest path
  // takes.
  for (bool grew = true; grew;) {
    grew = false;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Steps are taken only from the start cell and from cells already marked; the start itself
        // is marked only if a step leads back to it.
        if (!(Cell{x, y} == start) && !marked[PixelIndex(x, y)]) continue;
        // From column 0 or 31 no step goes left or right, and from row 0 or 31 none goes up or
        // down, which is why a corner reaches nothing.
        const bool across = x >= 1 && x <= 30, down = y >= 1 && y <= 30;
        const Cell steps[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (int s = 0; s < 4; ++s) {
          if (!(s < 2 ? across : down)) continue;
          const int i = PixelIndex(steps[s].x, steps[s].y);
          if (canvas[i] == target && !marked[i]) marked[i] = grew = true;
        }
      }
    }
  }
  return marked;
}

struct FillCase {
  const char* name;
  std::string before;
  Cell press;
  ColourIndex pen;
  std::string after;
};

TEST(FloodFill, FollowsTheEditorsNeighbourRule) {
  const FillCase cases[] = {
      {"whole canvas from an inner cell", Solid('.'), {10, 10}, 5, Solid('5')},
      {"a corner looks nowhere", Solid('.'), {0, 0}, 5, Solid('.')},
      {"from the left edge only the edge", Solid('.'), {0, 10}, 5, WithColumn(Solid('.'), 0, '5')},
      {"a single cell",
       "\n\n\n\n\n\n\n\n\n\n..........3",
       {10, 10},
       5,
       "\n\n\n\n\n\n\n\n\n\n..........3"},
      {"two cells from the left one",
       "\n\n\n\n\n\n\n\n\n\n..........33",
       {10, 10},
       5,
       "\n\n\n\n\n\n\n\n\n\n..........55"},
      {"two cells from the right one",
       "\n\n\n\n\n\n\n\n\n\n..........33",
       {11, 10},
       5,
       "\n\n\n\n\n\n\n\n\n\n..........55"},
      {"no way back from the left edge", "\n\n\n\n\n33\n3\n33", {1, 5}, 5, "\n\n\n\n\n53\n5\n53"},
      {"code 15 fills like any code",
       "\n\n..fff\n..fff\n..fff\n\n\n\n\n\n..........f",
       {3, 3},
       5,
       "\n\n..555\n..555\n..555\n\n\n\n\n\n..........f"},
      {"pen equal to the target", "\n\n.44\n.44", {1, 2}, 4, "\n\n.44\n.44"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = MakeState();
    RecordingShell shell;
    shell.Viewed = state.get();
    state->Canvas = PictureFromText(c.before.c_str());
    FloodFill(*state, shell, c.press.x, c.press.y, c.pen);
    EXPECT_EQ(Text(state->Canvas), Text(PictureFromText(c.after.c_str())));
    EXPECT_EQ(PixelsDiff(state->ActualSizeSurface.Pixels, Mirror(state->Canvas)), "");
    ASSERT_TRUE(shell.ViewShows);
    EXPECT_EQ(PixelsDiff(*shell.ViewShows, Mirror(state->Canvas)), "");
  }
}

TEST(FloodFill, MarksExactlyWhatTheRuleReachesOnRandomCanvases) {
  std::mt19937 rng(31337);
  std::uniform_int_distribution<int> cell(0, kSide - 1);
  auto state = MakeState();
  RecordingShell shell;
  for (int round = 0; round < 400; ++round) {
    // Two or three codes give regions of every shape; edge presses come often.
    const Picture before = RandomPicture(rng, 2 + round % 2);
    Cell press{cell(rng), cell(rng)};
    // Every fourth press moves to column 0 or 31, alternating, to exercise the edge rule.
    if (round % 4 == 0) press.x = round % 8 == 0 ? 0 : 31;
    SCOPED_TRACE(::testing::Message()
                 << "round " << round << " press " << press.x << "," << press.y << "\n"
                 << Text(before));
    const auto want = ReachedByRule(before, press);
    state->Canvas = before;
    // Every mark is set to -1 first, so the fill must reset the cells it does not reach to 0.
    state->FillMarks.fill(-1);  // left over from an earlier fill
    FloodFill(*state, shell, press.x, press.y, 9);
    for (int i = 0; i < kPixels; ++i) {
      ASSERT_EQ(state->FillMarks[i], want[i] ? -1 : 0) << i % kSide << ", " << i / kSide;
      ASSERT_EQ(state->Canvas[i], want[i] ? 9 : before[i]);
    }
  }
}

}  // namespace
}  // namespace zantle::testing
