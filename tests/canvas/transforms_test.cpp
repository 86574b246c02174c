/*
 * Checks the editor's whole-canvas transforms (rotations, mirrors and wrapping moves) against a
 * per-pixel formula, fixed single-pixel cases and identities between them, and checks that the
 * colour replacement asks first and acts only on Yes. One fixture state and recording shell serve
 * each test's whole loop, so every case first resets the canvas to the same random start picture.
 * History is checked as growth of the undo stack around the call, followed by one undo back to the
 * start.
 */
#include "canvas/transforms.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/history.h"
#include "tests/canvas/canvas_test_helpers.h"
#include "tests/support/recording_shell.h"

namespace zantle::testing {
namespace {

using Transform = void (*)(AppState&, Shell&);

struct FormulaCase {
  const char* name;
  Transform transform;
  Cell (*source)(int x, int y);  // new(x, y) = old(source(x, y))
};

const FormulaCase kFormulas[] = {
    {"RotateLeft", RotateLeft,
     [](int x, int y) {
       // Traced: the named case below sends (0,0) to (0,31), and new(0,31) reads old(31-31, 0) =
       // old(0,0).
       return Cell{31 - y, x};
     }},
    {"Rotate180", Rotate180,
     [](int x, int y) {
       return Cell{31 - x, 31 - y};
     }},
    {"RotateRight", RotateRight,
     [](int x, int y) {
       return Cell{y, 31 - x};
     }},
    {"VFlip", VFlip,
     [](int x, int y) {
       return Cell{x, 31 - y};
     }},
    {"HFlip", HFlip,
     [](int x, int y) {
       return Cell{31 - x, y};
     }},
    {"MoveLeft", MoveLeft,
     [](int x, int y) {
       // A move left means each cell takes its right neighbour's code, and column 0 wraps round:
       // new(31,y) reads old(0,y).
       return Cell{(x + 1) % 32, y};
     }},
    {"MoveRight", MoveRight,
     [](int x, int y) {
       // Adding 31 instead of subtracting 1 keeps the index non-negative: new(0,y) reads
       // old(31,y).
       return Cell{(x + 31) % 32, y};
     }},
    {"MoveUp", MoveUp,
     [](int x, int y) {
       return Cell{x, (y + 1) % 32};
     }},
    {"MoveDown", MoveDown,
     [](int x, int y) {
       return Cell{x, (y + 31) % 32};
     }},
};

class Transforms : public ::testing::Test {
 protected:
  Transforms() {
    std::mt19937 rng(5);
    start_ = RandomPicture(rng, 16);  // codes 14 and 15 move like any other
    // A known arrow picture, so the test can show that no transform touches the arrows.
    state_->Arrows[2] = PictureFromText("77");
  }

  Picture Apply(const std::vector<Transform>& steps) {
    state_->Canvas = start_;
    for (Transform t : steps) t(*state_, shell_);
    return state_->Canvas;
  }

  std::unique_ptr<AppState> state_ = MakeState();
  RecordingShell shell_;
  Picture start_{};
};

// Each transform is one history step that one undo takes back exactly; none
// touches the arrows or Dirty.
TEST_F(Transforms, EachMovesEveryPixelByItsFormulaAsOneUndoStep) {
  for (const auto& f : kFormulas) {
    SCOPED_TRACE(f.name);
    state_->Canvas = start_;
    // Taken per case, because earlier cases leave their own steps behind.
    const auto snapshots = state_->UndoStack.size();
    f.transform(*state_, shell_);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const Cell s = f.source(x, y);
        // An ASSERT here ends the test at the first wrong pixel instead of reporting up to 1024 of
        // them.
        ASSERT_EQ(state_->Canvas[PixelIndex(x, y)], start_[PixelIndex(s.x, s.y)]) << x << "," << y;
      }
    }
    // The shown surface must follow the canvas after every transform, not only after the next
    // redraw.
    EXPECT_EQ(PixelsDiff(state_->ActualSizeSurface.Pixels, Mirror(state_->Canvas)), "");
    EXPECT_EQ(state_->UndoStack.size(), snapshots + 1);
    UndoCanvas(*state_, shell_);
    EXPECT_EQ(Text(state_->Canvas), Text(start_));
    EXPECT_FALSE(state_->Dirty);
    EXPECT_EQ(Text(state_->Arrows[2]), Text(PictureFromText("77")));
  }
}

TEST_F(Transforms, NamedPixelsGoWhereTheyShould) {
  struct Move {
    const char* name;
    Transform transform;
    Cell from, to;
  };
  const Move moves[] = {
      {"RotateRight", RotateRight, {0, 0}, {31, 0}},
      {"RotateLeft", RotateLeft, {0, 0}, {0, 31}},
      {"Rotate180", Rotate180, {0, 0}, {31, 31}},
      {"VFlip", VFlip, {5, 0}, {5, 31}},
      {"HFlip", HFlip, {0, 5}, {31, 5}},
      {"MoveUp", MoveUp, {3, 0}, {3, 31}},
      {"MoveDown", MoveDown, {3, 31}, {3, 0}},
      {"MoveLeft", MoveLeft, {0, 3}, {31, 3}},
      {"MoveRight", MoveRight, {31, 3}, {0, 3}},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name);
    Picture one{};
    one[PixelIndex(m.from.x, m.from.y)] = 7;
    Picture want{};
    want[PixelIndex(m.to.x, m.to.y)] = 7;
    state_->Canvas = one;
    m.transform(*state_, shell_);
    EXPECT_EQ(Text(state_->Canvas), Text(want));
  }
}

TEST_F(Transforms, IdentitiesHold) {
  const std::vector<Transform> none;
  // The canvas is 32 cells wide, so 32 one-cell wrapping moves bring every column back to where it
  // started.
  const std::vector<Transform> left32(32, MoveLeft);
  const std::vector<Transform> up32(32, MoveUp);
  const struct {
    const char* name;
    std::vector<Transform> lhs, rhs;
  } cases[] = {
      {"four right turns", {RotateRight, RotateRight, RotateRight, RotateRight}, none},
      {"left then right", {RotateLeft, RotateRight}, none},
      {"three left turns", {RotateLeft, RotateLeft, RotateLeft}, {RotateRight}},
      {"two mirrors up-down", {VFlip, VFlip}, none},
      {"two mirrors left-right", {HFlip, HFlip}, none},
      {"32 moves left", left32, none},
      {"32 moves up", up32, none},
      {"right then left", {MoveRight, MoveLeft}, none},
      {"down then up", {MoveDown, MoveUp}, none},
      {"two right turns", {RotateRight, RotateRight}, {Rotate180}},
      {"both mirrors", {HFlip, VFlip}, {Rotate180}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Text(Apply(c.lhs)), Text(Apply(c.rhs)));
  }
}

TEST_F(Transforms, ConvColorAsksAndReplacesOnlyOnYes) {
  state_->PenColours = {3, 4};
  const Picture before = PictureFromText("3344ef\n.3.4");
  // Cancel is still tried although the question offers none; every answer but Yes must leave the
  // canvas and the history as they were.
  for (Answer answer : {Answer::No, Answer::Cancel, Answer::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    state_->Canvas = before;
    const auto snapshots = state_->UndoStack.size();
    shell_.Answers = {answer};
    ConvColor(*state_, shell_);
    ASSERT_FALSE(shell_.Questions.empty());
    const WordedQuestion& q = shell_.Questions.back();
    EXPECT_EQ(q.Title, QStringLiteral("色置換"));
    EXPECT_EQ(q.Text,
              QStringLiteral("現在左ボタンの色になっている部分を右ボタンの色に置き換えます。\n"
                             "よろしいですか？"));
    EXPECT_FALSE(q.WithCancel);
    EXPECT_EQ(q.Default, Answer::Yes);
    const bool yes = answer == Answer::Yes;
    // With pens {3, 4}, each 3 becomes 4 and everything else stays: "3344ef\n.3.4" turns into
    // "4444ef\n.4.4".
    EXPECT_EQ(Text(state_->Canvas), Text(yes ? PictureFromText("4444ef\n.4.4") : before));
    EXPECT_EQ(state_->UndoStack.size(), snapshots + (yes ? 1 : 0));
  }
  // The loop ends on Yes, so this one undo takes back the only replacement that happened.
  UndoCanvas(*state_, shell_);
  EXPECT_EQ(Text(state_->Canvas), Text(before));
}

}  // namespace
}  // namespace zantle::testing
