/*
 * Turns, flips and shifts the 32 x 32 picture in two ways: by remapping, where each new pixel is
 * read from a source position in a separate old picture, or by swapping pixel pairs in place over
 * half of the picture. The canvas commands first push an undo snapshot, then apply the change to
 * state.Canvas and redraw. The remapping commands read their old pixels from that snapshot at the
 * back of UndoStack, so PushUndo must come before the remap. The Turned functions run the same
 * pixel work on a picture of their own.
 */
#include "canvas/transforms.h"

#include <utility>

#include "canvas/canvas_phrases.h"
#include "canvas/canvas_view.h"
#include "canvas/history.h"

namespace zantle {
namespace {

constexpr int kLast = kSide - 1;

// result(x, y) := old(source(x, y)) for every pixel; `result` and `old` are apart.
template <typename Source>
void RemapInto(const Picture& old, Picture& result, Source source) {
  // Reading and writing the same picture would break this: under kLeftSource, new(0, 0) reads
  // old(31, 0), whose position may already hold a new value.
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const auto [sx, sy] = source(x, y);
      result[PixelIndex(x, y)] = old[PixelIndex(sx, sy)];
    }
  }
}

// Exchanges (x, y) with partner(x, y) in place for every (x, y) of the first half,
// each pair once.
template <typename Partner>
void SwapPairs(Picture& picture, int width, int height, Partner partner) {
  // The width and height bound one half, so each pair is swapped once; walking the whole picture
  // would swap every pair twice and leave it unchanged. For the half turn, x runs 0-15 and its
  // partner 31 - x runs 16-31.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto [px, py] = partner(x, y);
      std::swap(picture[PixelIndex(x, y)], picture[PixelIndex(px, py)]);
    }
  }
}

// Pushes the snapshot, then new(x, y) := old(source(x, y)) with old read from that
// snapshot, then redraws.
template <typename Source>
void RemapFromSnapshot(AppState& state, Shell& shell, Source source) {
  PushUndo(state, shell);
  // The snapshot just pushed is the canvas before the change, so it serves as the separate old
  // picture.
  RemapInto(state.UndoStack.back(), state.Canvas, source);
  RedrawCanvas(state, shell);
}

// Pushes the snapshot, exchanges the pixel pairs of the canvas in place, redraws.
template <typename Partner>
void SwapInPlace(AppState& state, Shell& shell, int width, int height, Partner partner) {
  PushUndo(state, shell);
  SwapPairs(state.Canvas, width, height, partner);
  RedrawCanvas(state, shell);
}

using Point = std::pair<int, int>;

// new(x, y) = old(31 - y, x): new(0, 0) takes old(31, 0), so the top-right corner moves to the top
// left.
const auto kLeftSource = [](int x, int y) { return Point{kLast - y, x}; };
const auto kRightSource = [](int x, int y) { return Point{y, kLast - x}; };
// The partner of a partner is the pixel itself, and with an even side no pixel is its own partner,
// so pairwise swapping gives the half turn.
const auto kHalfTurnPartner = [](int x, int y) { return Point{kLast - x, kLast - y}; };

}  // namespace

Picture TurnedLeft(const Picture& old) {
  Picture result;
  RemapInto(old, result, kLeftSource);
  return result;
}

Picture Turned180(const Picture& old) {
  Picture result = old;
  SwapPairs(result, kSide / 2, kSide, kHalfTurnPartner);
  return result;
}

Picture TurnedRight(const Picture& old) {
  Picture result;
  RemapInto(old, result, kRightSource);
  return result;
}

void RotateLeft(AppState& state, Shell& shell) {
  RemapFromSnapshot(state, shell, kLeftSource);
}

void Rotate180(AppState& state, Shell& shell) {
  SwapInPlace(state, shell, kSide / 2, kSide, kHalfTurnPartner);
}

void RotateRight(AppState& state, Shell& shell) {
  RemapFromSnapshot(state, shell, kRightSource);
}

void VFlip(AppState& state, Shell& shell) {
  SwapInPlace(state, shell, kSide, kSide / 2, [](int x, int y) { return Point{x, kLast - y}; });
}

void HFlip(AppState& state, Shell& shell) {
  SwapInPlace(state, shell, kSide / 2, kSide, [](int x, int y) { return Point{kLast - x, y}; });
}

void MoveLeft(AppState& state, Shell& shell) {
  // Wraps around: new(31, y) takes old(0, y), so the left column reappears on the right.
  RemapFromSnapshot(state, shell, [](int x, int y) { return Point{(x + 1) % kSide, y}; });
}

void MoveRight(AppState& state, Shell& shell) {
  // Adding 31 instead of subtracting 1 keeps the operand non-negative: new(0, y) takes old(31, y).
  RemapFromSnapshot(state, shell, [](int x, int y) { return Point{(x + kLast) % kSide, y}; });
}

void MoveUp(AppState& state, Shell& shell) {
  RemapFromSnapshot(state, shell, [](int x, int y) { return Point{x, (y + 1) % kSide}; });
}

void MoveDown(AppState& state, Shell& shell) {
  RemapFromSnapshot(state, shell, [](int x, int y) { return Point{x, (y + kLast) % kSide}; });
}

void ConvColor(AppState& state, Shell& shell) {
  Question question;
  question.Title = CanvasPhrase::ReplaceColourTitle;
  question.Text = CanvasPhrase::ReplaceColourText;
  question.WithCancel = false;
  question.Default = Answer::Yes;
  // Any answer but Yes returns before PushUndo, so the canvas and the history stay as they are.
  if (shell.Ask(question) != Answer::Yes) return;
  PushUndo(state, shell);
  // The left pen's code is replaced by the right pen's code; pixels of any other code are left
  // alone.
  const ColourIndex from = state.PenColours[0];
  const ColourIndex to = state.PenColours[1];
  for (ColourIndex& code : state.Canvas) {
    if (code == from) code = to;
  }
  RedrawCanvas(state, shell);
}

}  // namespace zantle
