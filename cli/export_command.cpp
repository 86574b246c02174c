/*
 * Exports a paint save's arrows as a PNG: it reads the card, finds the save's block, decodes the
 * arrows, lays them out as a sheet for request.Slot, and writes the encoded PNG to OUT.
 */
#include "cli/arrow_sheet.h"
#include "cli/card_input.h"
#include "cli/commands.h"
#include "cli/output_file.h"

namespace zantle::cli {

// Writes the paint save's arrows as an indexed PNG; prints nothing on success.
int RunExport(const Request& request) {
  CardBytes card;
  int block = 0;
  std::optional<Failure> failure = ReadCard(request.CardPath, CardUse::Read, card);
  if (!failure) failure = LocatePaintSave(card, request.CardPath, block);
  if (!failure) {
    ArrowSet arrows;
    DecodeArrows(card, block, arrows);
    const QByteArray png = EncodeSheetPng(ArrowsToSheet(arrows, request.Slot));
    // An empty PNG means encoding failed, so that is reported before any output file is touched.
    failure = png.isEmpty() ? Failure{"PNG 画像を作れません", "cannot encode the PNG picture",
                                      request.ImagePath}
                            : WriteOutputFile(request.ImagePath, png, request.CardPath);
  }
  if (failure) {
    PrintFailure(*failure);
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace zantle::cli
