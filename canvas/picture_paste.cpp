/*
 * Moves pictures in and out of the canvas. Codes travel to and from a private byte form and an
 * RGBA image. PastePicture replaces the canvas as one undo step. PasteImage maps an outside image
 * through MapImageToCodes: a full-size result is written into the canvas after PushUndo, and a
 * smaller one is handed to PasteFloating, whose undo step comes later from CommitSelection.
 */
#include "canvas/picture_paste.h"

#include "canvas/canvas_phrases.h"
#include "canvas/canvas_view.h"
#include "canvas/colour_table.h"
#include "canvas/history.h"
#include "canvas/selection.h"

namespace zantle {
namespace {

constexpr int kLastCode = 15;  // the highest code a card's 4-bit pixels can hold

Words SizeText(int width, int height) {
  return {CanvasPhrase::PictureSize, {Words::Number(width), Words::Number(height)}};
}

}  // namespace

QByteArray PictureBytes(const Picture& picture) {
  return {reinterpret_cast<const char*>(picture.data()), kPixels};
}

std::optional<Picture> PictureFromBytes(const QByteArray& bytes) {
  if (bytes.size() != kPixels) return std::nullopt;
  Picture picture{};
  for (int i = 0; i < kPixels; ++i) {
    const auto code = static_cast<unsigned char>(bytes[i]);
    // One out-of-range byte refuses the whole buffer.
    if (code > kLastCode) return std::nullopt;
    picture[i] = code;
  }
  return picture;
}

RgbaImage RgbaOfPicture(const Picture& picture) {
  return RgbaOfCodes({picture.begin(), picture.end()}, kSide, kSide);
}

RgbaImage RgbaOfCodes(const std::vector<ColourIndex>& codes, int width, int height) {
  RgbaImage image{width, height, std::vector<std::uint32_t>(codes.size())};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const Rgb colour = DisplayColour(codes[i]);
    // Code 0 keeps its colour without alpha bits, so it stays fully transparent; every other code
    // gets alpha 0xFF.
    image.Pixels[i] = codes[i] == 0 ? colour : 0xFF000000u | colour;
  }
  return image;
}

void PastePicture(AppState& state, Shell& shell, const Picture& picture) {
  PushUndo(state, shell);
  state.Canvas = picture;
  RedrawCanvas(state, shell);
  shell.ShowStatus(CanvasPhrase::Pasted);
}

bool PasteImage(AppState& state, Shell& shell, const RgbaImage& image, const QString& title,
                Cell at) {
  const ImageCodes codes = MapImageToCodes(image);
  if (!codes.Usable()) {
    shell.ShowMessage(MessageIcon::Warning, title,
                      CanvasImageRefusalText(codes.Fit, image.Width, image.Height));
    return false;
  }
  const Words size = SizeText(image.Width, image.Height);
  // No PushUndo here: the floating selection keeps the canvas from before it, and committing it
  // pushes that canvas as the step.
  if (codes.Fit == ImageFit::Corner) {
    PasteFloating(state, shell, codes.Codes, codes.Width, codes.Height, at);
    shell.ShowStatus(Words(CanvasPhrase::PastePlaced, {size}));
    return true;
  }
  PushUndo(state, shell);
  // For Whole, codes.Width and codes.Height are the canvas's 32 x 32, whatever the scale.
  for (int y = 0; y < codes.Height; ++y) {
    for (int x = 0; x < codes.Width; ++x) {
      state.Canvas[PixelIndex(x, y)] = codes.Codes[x + codes.Width * y];
    }
  }
  RedrawCanvas(state, shell);
  if (codes.Scale > 1) {
    shell.ShowStatus(Words(CanvasPhrase::PasteScaled, {size, Words::Number(codes.Scale)}));
  } else {
    shell.ShowStatus(Words(CanvasPhrase::PasteTaken, {size}));
  }
  return true;
}

}  // namespace zantle
