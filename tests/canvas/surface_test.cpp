/*
 * Tests the figure covers and the 32 x 32 RGB surface they are painted on. CoverOf paints a figure
 * on a fresh surface and records which pixels are no longer kTransparentGreen, which gives the set
 * of cells the figure covers. Tables of fixed points pin down lines, box outlines, filled boxes,
 * circles and points, including clipping at the edges and figures of zero size. A randomized test
 * checks that invert mode complements each covered pixel once, so drawing twice restores the
 * surface. Other tests check that circles are round and symmetric and that solid circles fill
 * without gaps.
 */
#include "canvas/surface.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "tests/canvas/canvas_test_helpers.h"

namespace zantle::testing {
namespace {

using Figure = std::function<void(Surface&)>;
using Covered = std::bitset<kPixels>;

constexpr Rgb kPen = 0x123456;
constexpr Rgb kInside = 0x654321;

// The pixels a figure changes on a fresh surface in copy mode.
Covered CoverOf(const Figure& draw, FillStyle fill = FillStyle::Transparent) {
  // The fill style and colour are set before drawing, so a solid circle's inside counts as covered
  // too.
  Surface surface;
  surface.Fill = fill;
  surface.FillColour = kInside;
  draw(surface);
  Covered covered;
  // A pixel counts as covered when it is no longer kTransparentGreen.
  for (int i = 0; i < kPixels; ++i) covered[i] = surface.Pixels[i] != kTransparentGreen;
  return covered;
}

// A circle as the drawing tools paint it: the outline in the pen, the inside in
// the fill colour when the fill style is solid.
void PaintCircle(Surface& s, Cell centre, int r) {
  // The outline and the inside come back separately: the outline always takes the pen, and the
  // inside is painted only for a solid fill.
  const CircleCovers circle = CircleCover(centre, r);
  PaintCover(s, circle.Outline, kPen);
  if (s.Fill == FillStyle::Solid) PaintCover(s, circle.Inside, s.FillColour);
}

bool Has(const Covered& c, Cell p) {
  return c.test(PixelIndex(p.x, p.y));
}

struct FigureCase {
  const char* name;
  Figure draw;
  std::vector<Cell> in;
  std::vector<Cell> out;
  int count;
};

TEST(Surface, FiguresHaveTheirFixedPoints) {
  // A line covers its start but not its end, so (2, 2) to (5, 2) is 3 cells and (3, 1) to (5, 20)
  // is 19. A box outline of 4 x 3 has 10 cells, a filled one 12. The box (-3, 5) to (40, 10) keeps
  // only its top and bottom rows, 2 x 32 = 64. Figures of zero size cover nothing.
  const FigureCase cases[] = {
      {"line along a row",
       [](Surface& s) {
         PaintCover(s, LineCover({2, 2}, {5, 2}), kPen);
       },
       {{2, 2}, {3, 2}, {4, 2}},
       {{5, 2}},
       3},
      {"steep line",
       [](Surface& s) {
         PaintCover(s, LineCover({3, 1}, {5, 20}), kPen);
       },
       {{3, 1}},
       {{5, 20}},
       19},
      {"line to itself",
       [](Surface& s) {
         PaintCover(s, LineCover({7, 7}, {7, 7}), kPen);
       },
       {},
       {},
       0},
      {"line cut at both edges",
       [](Surface& s) {
         PaintCover(s, LineCover({-5, 3}, {40, 3}), kPen);
       },
       {{0, 3}, {31, 3}},
       {},
       32},
      {"box outline",
       [](Surface& s) {
         PaintCover(s, BoxOutlineCover({5, 4}, {2, 2}), kPen);
       },
       {{2, 2}, {5, 4}, {2, 4}, {5, 2}},
       {{3, 3}, {4, 3}},
       10},
      {"box one row high",
       [](Surface& s) {
         PaintCover(s, BoxOutlineCover({2, 7}, {9, 7}), kPen);
       },
       {{2, 7}, {9, 7}},
       {},
       8},
      {"box one column wide",
       [](Surface& s) {
         PaintCover(s, BoxOutlineCover({4, 1}, {4, 3}), kPen);
       },
       {{4, 1}, {4, 3}},
       {},
       3},
      {"box to itself",
       [](Surface& s) {
         PaintCover(s, BoxOutlineCover({4, 4}, {4, 4}), kPen);
       },
       {},
       {},
       0},
      {"box cut at the edges",
       [](Surface& s) {
         PaintCover(s, BoxOutlineCover({-3, 5}, {40, 10}), kPen);
       },
       {{0, 5}, {31, 10}},
       {{0, 7}, {31, 7}},
       64},
      {"filled box",
       [](Surface& s) {
         PaintCover(s, FilledBoxCover({2, 4}, {5, 2}), kPen);
       },
       {{2, 2}, {5, 4}, {3, 3}},
       {{6, 3}},
       12},
      {"filled box to itself",
       [](Surface& s) {
         PaintCover(s, FilledBoxCover({9, 9}, {9, 9}), kPen);
       },
       {},
       {},
       0},
      {"circle",
       [](Surface& s) {
         PaintCircle(s, {10, 10}, 5);
       },
       {{15, 10}, {5, 10}, {10, 15}, {10, 5}},
       {{10, 10}, {16, 10}, {11, 10}},
       -1},
      {"circle of radius 1",
       [](Surface& s) {
         PaintCircle(s, {10, 10}, 1);
       },
       {{11, 10}, {9, 10}, {10, 11}, {10, 9}},
       {{10, 10}},
       4},
      {"circle of radius 0",
       [](Surface& s) {
         PaintCircle(s, {10, 10}, 0);
       },
       {},
       {},
       0},
      {"circle cut at a corner",
       [](Surface& s) {
         PaintCircle(s, {0, 0}, 3);
       },
       {{3, 0}, {0, 3}},
       {{0, 0}},
       -1},
      {"point outside",
       [](Surface& s) {
         DrawPoint(s, {32, 0}, kPen);
       },
       {},
       {},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Covered covered = CoverOf(c.draw);
    for (Cell p : c.in) EXPECT_TRUE(Has(covered, p)) << p.x << ", " << p.y;
    for (Cell p : c.out) EXPECT_FALSE(Has(covered, p)) << p.x << ", " << p.y;
    // A count of -1 means the total is not checked.
    if (c.count >= 0) {
      EXPECT_EQ(static_cast<int>(covered.count()), c.count);
    }
  }
}

// In invert mode every covered pixel is complemented exactly once, so one drawing
// changes exactly the copy-mode cover and a second drawing restores the surface.
TEST(Surface, InvertingAFigureTwiceRestoresTheSurface) {
  std::mt19937 rng(2024);
  // Coordinates from -20 to 51 make many figures reach past the 0..31 canvas.
  std::uniform_int_distribution<int> coord(-20, 51), radius(0, 40), kind(0, 5);
  std::uniform_int_distribution<Rgb> colour(0, 0xFFFFFF);
  for (int round = 0; round < 3000; ++round) {
    const Cell a{coord(rng), coord(rng)};
    // Every fifth round uses a zero-size figure, with b equal to a.
    const Cell b = round % 5 == 0 ? a : Cell{coord(rng), coord(rng)};
    // Rounds where round % 3 is 0 take radii 0 to 3, and the others take 0 to 40.
    const int r = radius(rng) % (round % 3 + 1 == 1 ? 4 : 41);
    const int k = kind(rng);
    // Kinds 4 and 5 both draw a circle, and only kind 5 fills it solid.
    const FillStyle fill = k == 5 ? FillStyle::Solid : FillStyle::Transparent;
    const Figure draw = [&](Surface& s) {
      switch (k) {
        case 0:
          DrawPoint(s, a, kPen);
          break;
        case 1:
          PaintCover(s, LineCover(a, b), kPen);
          break;
        case 2:
          PaintCover(s, BoxOutlineCover(a, b), kPen);
          break;
        case 3:
          PaintCover(s, FilledBoxCover(a, b), kPen);
          break;
        default:
          PaintCircle(s, a, r);
          break;
      }
    };
    SCOPED_TRACE(::testing::Message() << "kind " << k << " a " << a.x << "," << a.y << " b " << b.x
                                      << "," << b.y << " r " << r);
    // The expected cover is drawn in copy mode with the same fill.
    const Covered covered = CoverOf(draw, fill);

    Surface surface;
    // A random background makes each complement visible.
    for (Rgb& p : surface.Pixels) p = colour(rng);
    const Pixels before = surface.Pixels;
    surface.Mode = DrawMode::Invert;
    surface.Fill = fill;
    draw(surface);
    for (int i = 0; i < kPixels; ++i) {
      // The complement is taken within 24 bits: 0x123456 becomes 0xEDCBA9.
      const Rgb want = covered[i] ? (~before[i] & 0xFFFFFF) : before[i];
      ASSERT_EQ(surface.Pixels[i], want) << "pixel " << i % kSide << ", " << i / kSide;
    }
    draw(surface);
    ASSERT_EQ(PixelsDiff(surface.Pixels, before), "");
  }
}

TEST(Surface, CirclesAreRoundAndSymmetric) {
  // A radius of at most 14 around (15, 15) keeps the circle on the canvas (1 to 29).
  const Cell centre{15, 15};
  for (int r = 1; r <= 14; ++r) {
    SCOPED_TRACE(r);
    const Covered covered = CoverOf([&](Surface& s) { PaintCircle(s, centre, r); });
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (!Has(covered, {x, y})) continue;
        // Every covered pixel lies within one unit of distance r from the centre.
        EXPECT_LT(std::abs(std::hypot(x - 15, y - 15) - r), 1.0) << x << ", " << y;
        // The cover must be symmetric about x = 15, about y = 15 and about the diagonal.
        EXPECT_TRUE(Has(covered, {30 - x, y}) && Has(covered, {x, 30 - y}) && Has(covered, {y, x}))
            << x << ", " << y;
      }
    }
  }
}

// A solid circle: the outline in the pen colour, everything between its two sides
// on each row in the fill colour, no gaps.
TEST(Surface, SolidCircleFillsBetweenItsOutline) {
  // The centres sit inside the canvas, near an edge and outside it, so filling is checked under
  // clipping.
  for (Cell centre : {Cell{15, 15}, Cell{3, 28}, Cell{-2, 10}, Cell{40, 40}}) {
    for (int r = 1; r <= 20; ++r) {
      SCOPED_TRACE(::testing::Message() << centre.x << "," << centre.y << " r " << r);
      const Figure draw = [&](Surface& s) { PaintCircle(s, centre, r); };
      const Covered outline = CoverOf(draw);
      Surface surface;
      surface.Fill = FillStyle::Solid;
      surface.FillColour = kInside;
      draw(surface);
      for (int y = 0; y < kSide; ++y) {
        // The starting values kSide and -1 leave the fill check empty on rows where nothing is
        // painted.
        int first = kSide, last = -1;
        for (int x = 0; x < kSide; ++x) {
          const Rgb p = surface.Pixels[PixelIndex(x, y)];
          // The pen colour appears exactly on the outline cover, so the fill never overwrites the
          // outline.
          ASSERT_EQ(p == kPen, Has(outline, {x, y})) << x << ", " << y;
          if (p != kTransparentGreen) first = std::min(first, x), last = std::max(last, x);
        }
        for (int x = first; x <= last; ++x) {
          ASSERT_NE(surface.Pixels[PixelIndex(x, y)], kTransparentGreen) << x << ", " << y;
        }
      }
      // The centre is checked only when it is on the canvas, and for r of 1 or more it gets the
      // fill colour.
      if (InCanvas(centre.x, centre.y)) {
        EXPECT_EQ(surface.Pixels[PixelIndex(centre.x, centre.y)], kInside);
      }
    }
  }
}

}  // namespace
}  // namespace zantle::testing
