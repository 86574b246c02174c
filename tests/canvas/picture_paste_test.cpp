/*
 * Tests pasting onto the canvas. A private picture format of 1024 bytes, one code per cell,
 * replaces the whole canvas as one undo step. An RGBA image instead goes through the image-code
 * mapping and floats as a selection until it is committed. The fixture sets a known canvas, an
 * arrow picture and the tool modes, and ExpectOnlyTheCanvasChanged checks that a paste left the
 * dirty flag, the modes, the tools, the arrows and the thumbnails alone. RecordingShell records
 * what the code asks of the shell: the undo state, status text, message boxes and refreshes.
 * RgbaOfPicture is checked as the inverse of the mapping for codes 0 to 13.
 */
#include "canvas/picture_paste.h"

#include <gtest/gtest.h>

#include <functional>

#include "canvas/history.h"
#include "canvas/selection.h"
#include "tests/canvas/canvas_test_helpers.h"
#include "tests/support/recording_shell.h"
#include "wording/wording.h"

namespace zantle::testing {
namespace {

const char* const kBefore =
    "1111111111111111111111111111111f\n"
    "1..............................1\n"
    "1..77777.......................1\n"
    "1..7...7.......................1\n"
    "1..77777.......................1\n"
    "e111111111111111111111111111111d\n";

// A 3 x 2 image: black, transparent, rainbow 9 / white, code 0's green, rainbow 1.
const RgbaImage kSmall{
    3, 2, {0xFF202020, 0x00FFFFFF, 0xFFE8FCC8, 0xFFFFFFFF, 0xFF008600, 0xFFC87C28}};

class PastePictureTest : public ::testing::Test {
 protected:
  PastePictureTest() : state_(MakeState()) {
    state_->Canvas = PictureFromText(kBefore);
    state_->Arrows[3] = PictureFromText("9999");
    // Set so that the fixture check can show a paste leaves it set.
    state_->GetMode = true;  // an armed mode stays armed
    state_->CurrentTool = kToolGet;
    // Two distinct tools, so the check can see a floating paste make Select current and move Get
    // into PreviousTool.
    state_->PreviousTool = kToolLine;
  }

  // Whatever a paste must leave alone is as the fixture made it. A picture that
  // floats makes the selection tool current, as choosing it would.
  void ExpectOnlyTheCanvasChanged(bool floated = false) const {
    // A paste must not mark the state dirty.
    EXPECT_FALSE(state_->Dirty);
    EXPECT_TRUE(state_->GetMode);
    EXPECT_FALSE(state_->SetMode);
    EXPECT_EQ(state_->CurrentTool, floated ? kToolSelect : kToolGet);
    EXPECT_EQ(state_->PreviousTool, floated ? kToolGet : kToolLine);
    EXPECT_EQ(PictureToText(state_->Arrows[3]), PictureToText(PictureFromText("9999")));
    // No thumbnail repaint may be requested by a paste.
    EXPECT_TRUE(shell_.ThumbRepaints.empty());
  }

  std::unique_ptr<AppState> state_;
  RecordingShell shell_;
};

TEST_F(PastePictureTest, EachPasteIsOneUndoStepThatBringsTheCanvasBack) {
  struct Case {
    const char* Name;
    std::function<void(AppState&, Shell&)> Paste;
    bool Floats;
  };
  // The private picture goes straight into the history. The image floats, so it needs
  // CommitSelection before it counts as a step.
  const Case cases[] = {
      {"picture", [](AppState& s, Shell& sh) { PastePicture(s, sh, PictureFromText("ef")); },
       false},
      {"image, committed",
       [](AppState& s, Shell& sh) {
         PasteImage(s, sh, kSmall, "t");
         CommitSelection(s, sh);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    state_->Canvas = PictureFromText(kBefore);
    // Each case starts from kBefore with an empty history, where UndoTop -1 means no step.
    state_->UndoStack.clear();
    state_->UndoTop = -1;
    c.Paste(*state_, shell_);
    // Exactly one step, at index 0.
    EXPECT_EQ(state_->UndoTop, 0);
    EXPECT_TRUE(shell_.UndoEnabled);
    // The actual-size surface must match the canvas, which shows the canvas was redrawn after the
    // paste.
    EXPECT_EQ(Mirror(state_->Canvas), state_->ActualSizeSurface.Pixels);  // redrawn
    EXPECT_NE(PictureToText(state_->Canvas), PictureToText(PictureFromText(kBefore)));
    ExpectOnlyTheCanvasChanged(c.Floats);
    // One undo must restore kBefore exactly.
    UndoCanvas(*state_, shell_);
    EXPECT_EQ(PictureToText(state_->Canvas), PictureToText(PictureFromText(kBefore)));
  }
}

TEST_F(PastePictureTest, ThePrivatePictureKeepsEveryCodeAndReplacesTheWholeCanvas) {
  // Holds all 16 codes, including 14 and 15, which an image cannot carry. The round trip through
  // bytes must keep every one of them.
  const Picture picture = PictureFromText("0123456789abcdef\n.f.e");
  PastePicture(*state_, shell_, *PictureFromBytes(PictureBytes(picture)));
  EXPECT_EQ(PictureToText(state_->Canvas), PictureToText(picture));
}

TEST(PictureBytes, OnlyExactlyOneCanvasOfCodesIsAPicture) {
  const Picture picture = PictureFromText("0123456789abcdef");
  QByteArray bytes = PictureBytes(picture);
  // 1024 bytes is 32 x 32 cells at one byte per cell.
  ASSERT_EQ(bytes.size(), 1024);
  EXPECT_EQ(PictureFromBytes(bytes), std::optional<Picture>(picture));
  // One byte short, one byte over, a byte of 16 (outside 0 to 15), and empty input are each
  // refused.
  EXPECT_FALSE(PictureFromBytes(bytes.left(1023)));
  EXPECT_FALSE(PictureFromBytes(bytes + '\0'));
  bytes[500] = 16;
  EXPECT_FALSE(PictureFromBytes(bytes));
  EXPECT_FALSE(PictureFromBytes({}));
}

TEST_F(PastePictureTest, ASmallerImageFloatsAtTheTopLeftAndTheRestIsKept) {
  // PasteImage returns true once the image is accepted. The pixels float, and nothing reaches the
  // history yet.
  ASSERT_TRUE(PasteImage(*state_, shell_, kSmall, "t"));
  EXPECT_TRUE(state_->Selection.Floating);
  EXPECT_EQ(state_->UndoTop, -1);
  Picture expected = PictureFromText(kBefore);
  // The mapped codes of kSmall land at the top-left, and the cells beyond 3 x 2 keep kBefore.
  const ColourIndex corner[2][3] = {{1, 0, 13}, {4, 0, 5}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) expected[PixelIndex(x, y)] = corner[y][x];
  }
  EXPECT_EQ(PictureToText(state_->Canvas), PictureToText(expected));
  // The status line reports the pasted size, and no message box appears.
  EXPECT_TRUE(shell_.Status.contains(QStringLiteral("3 × 2"))) << shell_.Status.toStdString();
  EXPECT_TRUE(shell_.Messages.empty());
}

TEST_F(PastePictureTest, ARefusedImageChangesNothingAndSaysWhichSizesWork) {
  // 40 is wider than 32 and not a multiple of it, so the image is refused as WrongSize.
  const RgbaImage wide{40, 32, std::vector<std::uint32_t>(40 * 32, 0xFFFFFFFF)};
  EXPECT_FALSE(PasteImage(*state_, shell_, wide, QStringLiteral("貼り付け")));
  ASSERT_EQ(shell_.Messages.size(), 1u);
  EXPECT_EQ(shell_.Messages[0].Title, QStringLiteral("貼り付け"));
  // The message box title is the one the caller passed, and its text is the refusal text for that
  // fit and size.
  EXPECT_EQ(shell_.Messages[0].Text, Word(CanvasImageRefusalText(ImageFit::WrongSize, 40, 32)));
  EXPECT_EQ(PictureToText(state_->Canvas), PictureToText(PictureFromText(kBefore)));
  EXPECT_EQ(state_->UndoTop, -1);
  // A refused paste requests no refresh and leaves the history empty.
  EXPECT_EQ(shell_.Refreshes, 0);
  ExpectOnlyTheCanvasChanged();
}

TEST(RgbaOfPicture, CodeZeroIsTransparentAndTheImageMapsBackToTheSameCodes) {
  // Row 0 holds codes 0 to 13, and row 1 mixes zeros with codes 1 to 3.
  const Picture picture = PictureFromText("0123456789abcd\n.1.2.3");
  const RgbaImage image = RgbaOfPicture(picture);
  ASSERT_EQ(image.Width, 32);
  // Code 0 becomes a pixel with alpha 0, and code 1 becomes the editor's opaque black.
  EXPECT_EQ(image.Pixels[0] >> 24, 0u);
  EXPECT_EQ(image.Pixels[1], 0xFF202020u);
  const ImageCodes codes = MapImageToCodes(image);
  ASSERT_EQ(codes.Fit, ImageFit::Whole);
  // All 1024 codes come back unchanged through the mapping.
  EXPECT_EQ(codes.Codes, std::vector<ColourIndex>(picture.begin(), picture.end()));
  // Codes 14 and 15 have no colour of their own: an image shows them black, which
  // comes back as the editor's black. Only the private picture keeps them.
  EXPECT_EQ(RgbaOfPicture(PictureFromText("ef")).Pixels[0], 0xFF000000u);
  EXPECT_EQ(MapImageToCodes(RgbaOfPicture(PictureFromText("ef"))).Codes[1], 1);
}

}  // namespace
}  // namespace zantle::testing
