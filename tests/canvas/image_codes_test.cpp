/*
 * Tests the conversion of RGBA images into grids of editor colour codes. Each pixel maps to the
 * nearest editor colour by a perceptual measure, and pixels below half alpha become code 0. A
 * whole image is accepted as an exact integer enlargement of the target, or as a smaller picture
 * placed in the corner, and every other size is refused with a message that lists the sizes that
 * work. Enlarged and PictureOf turn a picture into an image and a mapping result back into a
 * picture, so a round trip can be compared as text. MixedPicture holds every drawable code, so
 * each enlargement test exercises all of them.
 */
#include "canvas/image_codes.h"

#include <gtest/gtest.h>

#include <random>

#include "canvas/colour_table.h"
#include "tests/canvas/canvas_test_helpers.h"
#include "wording/wording.h"

namespace zantle {
namespace {

using testing::PictureFromText;
using testing::PictureToText;

// Alpha byte at its maximum, ORed onto a 24-bit colour to make an opaque ARGB pixel.
constexpr std::uint32_t kOpaque = 0xFF000000u;

// `picture` enlarged k times: code 0 fully transparent, every other code opaque in
// its editor colour (14 and 15 are not drawn by the callers).
RgbaImage Enlarged(const Picture& picture, int k) {
  // The image is kSide * k pixels square, and pixel (x, y) takes the code of cell (x / k, y / k).
  // With k = 3, pixels 0 to 2 of a row come from cell 0 and pixels 3 to 5 from cell 1.
  RgbaImage image{kSide * k, kSide * k, {}};
  // The buffer is sized before it is written, row by row. Width is cast to size_t first, so the
  // product is computed in size_t.
  image.Pixels.resize(std::size_t(image.Width) * image.Height);
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      const ColourIndex code = picture[PixelIndex(x / k, y / k)];
      // Code 0 is written fully transparent so that the mapping's alpha rule gives it back as 0.
      // Every other code gets its display colour with full alpha.
      image.Pixels[x + std::size_t(image.Width) * y] =
          code == 0 ? 0x00000000u : kOpaque | DisplayColour(code);
    }
  }
  return image;
}

// Copies a mapping result, stored row-major with its own Width, into the top-left of an empty
// picture. Cells beyond Width x Height stay value-initialised.
Picture PictureOf(const ImageCodes& codes) {
  Picture p{};
  for (int y = 0; y < codes.Height; ++y) {
    for (int x = 0; x < codes.Width; ++x) p[PixelIndex(x, y)] = codes.Codes[x + codes.Width * y];
  }
  return p;
}

// Every code 0-13 somewhere, the rest at random (fixed seed).
Picture MixedPicture() {
  // A fixed seed keeps the picture, and so every failure, reproducible.
  std::mt19937 rng(16);
  Picture p = testing::RandomPicture(rng, 14);
  // Codes 0 to 13 are written along row 0 after the random fill, so each one appears at least once
  // whatever the generator produced.
  for (int code = 0; code < 14; ++code) p[PixelIndex(code, 0)] = static_cast<ColourIndex>(code);
  return p;
}

// Pairs an ARGB pixel with the code CodeOfPixel must return for it.
struct ColourCase {
  std::uint32_t Argb;
  int Code;
};

// Exact editor colours, colours near them, and transparency.
const ColourCase kColours[] = {
    // Exact, fully opaque: the table itself.
    {0xFF008600, 0},
    {0xFF202020, 1},
    {0xFF808080, 2},
    {0xFFC0C0C0, 3},
    {0xFFFFFFFF, 4},
    {0xFFC87C28, 5},
    {0xFFD88C28, 6},
    {0xFFE0AC38, 7},
    {0xFFF0D448, 8},
    {0xFFF0EC50, 9},
    {0xFFF8FC70, 10},
    {0xFFF0FC88, 11},
    {0xFFE8FCA8, 12},
    {0xFFE8FCC8, 13},
    // Near: what a paint program or a lossy copy makes of them.
    {0xFF000000, 1},  // pure black is the editor's black
    {0xFF101010, 1},
    {0xFF7C8084, 2},
    {0xFFBDBDBD, 3},
    {0xFFF4F4F4, 4},
    {0xFF10800C, 0},
    {0xFFC4782A, 5},
    {0xFFDA8A2A, 6},
    {0xFFE2AA3A, 7},
    {0xFFEED248, 8},
    {0xFFFFFF00, 10},  // pure yellow
    {0xFFF6FA72, 10},
    {0xFFF2FA8A, 11},
    {0xFFEAFAAA, 12},
    {0xFFEAFACA, 13},
    // Transparency: below half (alpha 127) is code 0 whatever the colour; from half
    // on the colour counts and the alpha does not.
    {0x00FFFFFF, 0},
    {0x7FFFFFFF, 0},
    {0x00000000, 0},
    {0x7F202020, 0},
    {0x80FFFFFF, 4},
    {0x80202020, 1},
    {0xC0E0AC38, 7},
};

TEST(ImageCodes, ExactNearAndTransparentPixels) {
  for (const ColourCase& c : kColours) {
    // The pixel is printed in hex so that a failing row of the table can be found.
    SCOPED_TRACE(::testing::Message() << std::hex << "#" << c.Argb);
    EXPECT_EQ(CodeOfPixel(c.Argb), c.Code);
  }
}

// For each of codes 0 to 13, all 27 combinations of shifting red, green and blue by -3, 0 or +3
// must keep the same code. NearestEditorCode takes a 24-bit colour with no alpha.
TEST(ImageCodes, SmallShiftsOfEveryEditorColourKeepItsCode) {
  const int shifts[] = {-3, 0, 3};
  for (int code = 0; code < 14; ++code) {
    const Rgb colour = DisplayColour(code);
    for (int dr : shifts) {
      for (int dg : shifts) {
        for (int db : shifts) {
          const auto channel = [](Rgb c, int shift, int d) {
            // Takes one channel out, adds d, clamps the result to 0..255 and shifts it back. For
            // white's red, 255 + 3 stays 255, so a shift at the extremes never carries into the
            // next channel.
            return Rgb(std::clamp(int((c >> shift) & 0xFF) + d, 0, 255)) << shift;
          };
          const Rgb near =
              channel(colour, 16, dr) | channel(colour, 8, dg) | channel(colour, 0, db);
          EXPECT_EQ(NearestEditorCode(near), code) << std::hex << "#" << near;
        }
      }
    }
  }
}

// Plain RGB distance takes this yellow-green for the orange of code 7; seen, it is
// a yellow, and Oklab gives the yellow of code 8.
TEST(ImageCodes, NearestIsMeasuredPerceptuallyNotInRawRgb) {
  const Rgb yellowGreen = 0xBFD913;
  auto rgbDistance = [](Rgb a, Rgb b) {
    int sum = 0;
    for (int shift : {16, 8, 0}) {
      const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
      sum += d * d;
    }
    return sum;
  };
  // Precondition: in squared RGB distance the test colour is nearer code 7. Without it, the next
  // check could not tell the two measures apart.
  ASSERT_LT(rgbDistance(yellowGreen, DisplayColour(7)), rgbDistance(yellowGreen, DisplayColour(8)));
  EXPECT_EQ(NearestEditorCode(yellowGreen), 8);
}

class EnlargementTest : public ::testing::TestWithParam<int> {};

// The parameter k is the enlargement factor. The mapping must detect it as Scale and decode the
// picture cell for cell.
TEST_P(EnlargementTest, IsTakenBackAtThirtyTwoByThirtyTwo) {
  const int k = GetParam();
  const Picture picture = MixedPicture();
  const ImageCodes codes = MapImageToCodes(Enlarged(picture, k));
  ASSERT_EQ(codes.Fit, ImageFit::Whole);
  EXPECT_EQ(codes.Scale, k);
  ASSERT_EQ(codes.Width, kSide);
  ASSERT_EQ(codes.Height, kSide);
  // The pictures are compared as text, so a failure shows which cells differ.
  EXPECT_EQ(PictureToText(PictureOf(codes)), PictureToText(picture));
}

// Range(1, 10) stops before 10, so this covers factors 1 to 9, and the tests are named x1 to x9.
INSTANTIATE_TEST_SUITE_P(Factors, EnlargementTest, ::testing::Range(1, 10),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

TEST(ImageCodes, AnEnlargementWithABlockOfTwoCodesIsRefused) {
  // Starts at 2 because with k = 1 every pixel is a whole cell, so a changed pixel only changes a
  // code and cannot split a block.
  for (int k = 2; k <= 9; ++k) {
    SCOPED_TRACE(k);
    RgbaImage image = Enlarged(MixedPicture(), k);
    // The last pixel of the block of cell (20, 7) takes a colour of another code.
    const int x = 20 * k + k - 1;
    const int y = 7 * k + k - 1;
    // The new colour must belong to a different code than the cell has. It is white (code 4),
    // unless the cell is already white, in which case it is the editor's black (code 1).
    const bool white = MixedPicture()[PixelIndex(20, 7)] == 4;
    image.Pixels[x + std::size_t(image.Width) * y] = white ? 0xFF202020 : 0xFFFFFFFF;
    const ImageCodes codes = MapImageToCodes(image);
    EXPECT_EQ(codes.Fit, ImageFit::NotBlocks);
    EXPECT_FALSE(codes.Usable());
    // A refused mapping carries no codes.
    EXPECT_TRUE(codes.Codes.empty());
  }
}

TEST(ImageCodes, ABlockOfShadesOfOneColourIsOneCell) {
  RgbaImage image = Enlarged(MixedPicture(), 3);
  // A lossy copy: every pixel a little off, differently within each block.
  for (std::size_t i = 0; i < image.Pixels.size(); ++i) {
    // Transparent pixels (alpha byte 0) are left alone so that they stay code 0.
    if (image.Pixels[i] >> 24 == 0) continue;
    // XOR with 0, 1 or 2 moves blue by at most 2, so neighbouring pixels of one block differ while
    // every pixel stays within the shift the previous test tolerates.
    image.Pixels[i] ^= (i % 3);  // the lowest bits of blue
  }
  const ImageCodes codes = MapImageToCodes(image);
  ASSERT_EQ(codes.Fit, ImageFit::Whole);
  EXPECT_EQ(PictureToText(PictureOf(codes)), PictureToText(MixedPicture()));
}

TEST(ImageCodes, ASmallerPictureKeepsItsOwnSizePixelForCell) {
  // 3 x 2 fits inside 32 x 32 in both directions, so it is a Corner fit that keeps its own size.
  // Both the transparent pixel and code 0's green come back as 0.
  const RgbaImage image{3,
                        2,
                        {kOpaque | 0x202020, 0x00000000, kOpaque | 0xE8FCC8,  //
                         kOpaque | 0xFFFFFF, kOpaque | 0x008600, kOpaque | 0xC87C28}};
  const ImageCodes codes = MapImageToCodes(image);
  ASSERT_EQ(codes.Fit, ImageFit::Corner);
  EXPECT_EQ(codes.Width, 3);
  EXPECT_EQ(codes.Height, 2);
  EXPECT_EQ(codes.Codes, (std::vector<ColourIndex>{1, 0, 13, 4, 0, 5}));
}

// Expected fit and scale for one image size against the 32 x 32 target.
struct SizeCase {
  int Width;
  int Height;
  ImageFit Fit;
  int Scale;
};

// Whole needs the same integer multiple of 32 in both directions: 288 is 9 times and 1024 is 32
// times. Yet 1056, which is 33 times, is refused, so the factor has an upper limit. Zero width or
// height is Empty. Unequal factors (64 x 32) and sizes that are not multiples (33, 100, 289) are
// WrongSize. Scale is 1 for every fit except Whole.
const SizeCase kSizes[] = {
    {32, 32, ImageFit::Whole, 1},       {288, 288, ImageFit::Whole, 9},
    {1024, 1024, ImageFit::Whole, 32},  {16, 16, ImageFit::Corner, 1},
    {32, 1, ImageFit::Corner, 1},       {1, 32, ImageFit::Corner, 1},
    {0, 0, ImageFit::Empty, 1},         {0, 32, ImageFit::Empty, 1},
    {33, 33, ImageFit::WrongSize, 1},   {33, 1, ImageFit::WrongSize, 1},
    {64, 32, ImageFit::WrongSize, 1},   {64, 96, ImageFit::WrongSize, 1},
    {289, 289, ImageFit::WrongSize, 1}, {1056, 1056, ImageFit::WrongSize, 1},
    {100, 100, ImageFit::WrongSize, 1}, {32, 64, ImageFit::WrongSize, 1},
};

TEST(ImageCodes, SizesThatFitAndSizesRefused) {
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(::testing::Message() << c.Width << " x " << c.Height);
    // Starts at 0, so the scale check shows FitOfSize wrote 1 even for refused sizes.
    int scale = 0;
    EXPECT_EQ(FitOfSize(c.Width, c.Height, kSide, kSide, &scale), c.Fit);
    EXPECT_EQ(scale, c.Scale);
    // The mapping agrees, on a picture of that size in one opaque colour.
    const RgbaImage image{
        c.Width, c.Height,
        std::vector<std::uint32_t>(std::size_t(c.Width) * c.Height, kOpaque | 0x808080)};
    const ImageCodes codes = MapImageToCodes(image);
    EXPECT_EQ(codes.Fit, c.Fit);
    // Only Whole and Corner are usable, and an unusable result carries no codes.
    EXPECT_EQ(codes.Usable(), c.Fit == ImageFit::Whole || c.Fit == ImageFit::Corner);
    if (!codes.Usable()) {
      EXPECT_TRUE(codes.Codes.empty());
    }
  }
}

TEST(ImageCodes, TheSheetOfEightArrowsIsATargetToo) {
  int scale = 0;
  // The target size is a parameter, so the same rule judges a 256 x 32 sheet. 512 x 64 doubles
  // both directions, giving scale 2.
  EXPECT_EQ(FitOfSize(256, 32, 256, 32, &scale), ImageFit::Whole);
  EXPECT_EQ(FitOfSize(512, 64, 256, 32, &scale), ImageFit::Whole);
  EXPECT_EQ(scale, 2);
  // The scale output may be omitted. 32 x 32 fits in the sheet's corner, while 512 x 32 doubles
  // only the width.
  EXPECT_EQ(FitOfSize(32, 32, 256, 32), ImageFit::Corner);
  EXPECT_EQ(FitOfSize(512, 32, 256, 32), ImageFit::WrongSize);
  // A sheet-sized image is too wide for a single 32 x 32 target and is not a multiple of it in
  // both directions.
  EXPECT_EQ(FitOfSize(256, 32, kSide, kSide), ImageFit::WrongSize);
}

TEST(ImageCodes, ABufferThatDoesNotHoldItsSizeIsEmpty) {
  // The buffer holds 100 pixels rather than 32 * 32 = 1024, and that mismatch is reported as
  // Empty.
  const RgbaImage image{32, 32, std::vector<std::uint32_t>(100, kOpaque)};
  EXPECT_EQ(MapImageToCodes(image).Fit, ImageFit::Empty);
}

TEST(ImageCodes, TheRefusalSaysWhatIsWrongAndWhichSizesWork) {
  // The refusal must quote the image's own size, in the form "100 × 80".
  const QString wrong = Word(CanvasImageRefusalText(ImageFit::WrongSize, 100, 80));
  EXPECT_TRUE(wrong.contains(QStringLiteral("100 × 80"))) << wrong.toStdString();
  const QString blocks = Word(CanvasImageRefusalText(ImageFit::NotBlocks, 96, 96));
  // For a 96 x 96 image that is not made of blocks, the message gives the expected block size, 96
  // / 32 = 3.
  EXPECT_TRUE(blocks.contains(QStringLiteral("3 × 3 ドット"))) << blocks.toStdString();
  for (const QString& text : {wrong, blocks}) {
    // section('\n', 1) is everything after the first line. The list of working sizes must be
    // there, and the first line must not contain it.
    const QString sizes = text.section('\n', 1);
    EXPECT_FALSE(text.section('\n', 0, 0).contains(QStringLiteral("取り込める大きさ")));
    for (const char* size : {"32 × 32", "小さい", "64 × 64", "1024 × 1024"}) {
      EXPECT_TRUE(sizes.contains(QString::fromUtf8(size))) << size;
    }
  }
}

}  // namespace
}  // namespace zantle
