#include "cli/card_input.h"
#include "cli/commands.h"
#include "cli/gif_writer.h"
#include "cli/output_file.h"
#include "preview/palette_file.h"
#include "preview/preview_strip.h"

namespace zantle::cli {
namespace {

constexpr int kPreviewFrames = 16;
constexpr int kTickCentiseconds = 11;  // the preview timer's 110 ms

// Frame n of the animation: the bands the preview box shows at counter n, the
// top row over the lower row.
std::vector<Rgb> PreviewFrame(const std::vector<Rgb>& strip, int counter) {
  std::vector<Rgb> frame(kStripWidth * 2 * kBandHeight);
  const int bands[2] = {TopBand(counter), LowerBand(counter)};
  for (int row = 0; row < 2; ++row) {
    const Rgb* from = strip.data() + kStripWidth * kBandHeight * bands[row];
    std::copy(from, from + kStripWidth * kBandHeight,
              frame.begin() + kStripWidth * kBandHeight * row);
  }
  return frame;
}

}  // namespace

// Writes the preview animation of the paint save's arrows as a looping GIF, in
// the colours of the palette files in `appDir`. Prints nothing on success.
int RunPreview(const Request& request, const QString& appDir) {
  auto state = std::make_unique<AppState>();
  state->AppDir = appDir;
  int block = 0;
  std::optional<Failure> failure = ReadCard(request.CardPath, CardUse::Read, state->CardImage);
  if (!failure) failure = LocatePaintSave(state->CardImage, request.CardPath, block);
  QString paletteError;
  if (!failure && !LoadPalettes(*state, &paletteError)) {
    failure =
        Failure{"パレットファイルを読み込めません", "cannot read the palette files", paletteError};
  }
  if (!failure) {
    DecodeArrows(state->CardImage, block, state->Arrows);
    std::vector<Rgb> strip(kStripWidth * kStripHeight);
    BuildPreviewStrip(*state, strip.data());
    GifAnimation animation{kStripWidth, 2 * kBandHeight, kTickCentiseconds, {}};
    for (int n = 0; n < kPreviewFrames; ++n) animation.Frames.push_back(PreviewFrame(strip, n));
    QByteArray gif;
    failure = EncodeLoopingGif(animation, gif);
    if (!failure) failure = WriteOutputFile(request.ImagePath, gif, request.CardPath);
  }
  if (failure) {
    PrintFailure(*failure);
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace zantle::cli
