#include "cli/card_input.h"
#include "cli/commands.h"
#include "cli/output_file.h"
#include "preview/palette_file.h"
#include "preview/preview_animation.h"
#include "wording/wording.h"

namespace zantle::cli {

// Writes the preview animation of the paint save's arrows as a looping GIF, in
// the colours of the palette files in `appDir`, each pixel as request.Scale squared. Prints nothing
// on success.
int RunPreview(const Request& request, const QString& appDir) {
  auto state = std::make_unique<AppState>();
  state->AppDir = appDir;
  int block = 0;
  std::optional<Failure> failure = ReadCard(request.CardPath, CardUse::Read, state->CardImage);
  if (!failure) failure = LocatePaintSave(state->CardImage, request.CardPath, block);
  Words paletteError;
  if (!failure && !LoadPalettes(*state, &paletteError)) {
    failure = Failure{"パレットファイルを読み込めません", "cannot read the palette files",
                      Word(paletteError)};
  }
  if (!failure) {
    DecodeArrows(state->CardImage, block, state->Arrows);
    QByteArray gif;
    if (const std::optional<GifError> error = PreviewGif(*state, request.Scale, gif)) {
      failure = error->What == GifError::TooManyColours
                    ? Failure{"色が 256 を超えています", "more than 256 colours", error->Detail}
                    : Failure{"GIF を作れません", "cannot encode the GIF", error->Detail};
    } else {
      failure = WriteOutputFile(request.ImagePath, gif, request.CardPath);
    }
  }
  if (failure) {
    PrintFailure(*failure);
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace zantle::cli
