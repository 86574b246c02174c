#include "arrows/arrow_slots.h"
#include "canvas/image_codes.h"
#include "cli/arrow_sheet.h"
#include "cli/card_input.h"
#include "cli/commands.h"
#include "cli/input_file.h"
#include "cli/output_file.h"
#include "core/card_file.h"
#include "ui/picture_files.h"
#include "wording/wording.h"

namespace zantle::cli {
namespace {

int CountChanged(const Picture& before, const Picture& after) {
  int changed = 0;
  for (int i = 0; i < kPixels; ++i) changed += before[i] != after[i];
  return changed;
}

QString SizeText(int width, int height) {
  return QStringLiteral("%1 x %2").arg(width).arg(height);
}

// The pictures of a sheet read with --nearest: the picture's colours through the
// editor's own mapping (MapImageToCodes) onto the sheet's cells, starting from the
// arrows the card holds, so that a smaller picture changes only its top-left part.
std::optional<Failure> NearestPictures(const QByteArray& bytes, const QString& path,
                                       std::optional<int> slot, const ArrowSet& arrows,
                                       std::vector<Picture>& pictures) {
  const int count = slot ? 1 : kSlots;
  const int cellsWide = kSide * count;
  const QString sizes =
      QStringLiteral(
          "%1 (%2 以下か、その整数倍の拡大 (最大 %3 倍) / at most %2, or a whole-number "
          "enlargement of it up to %3 times)")
          .arg(path, SizeText(cellsWide, kSide), QString::number(kMaxEnlargement));
  const DecodedPicture decoded = DecodePicture(bytes, cellsWide, kSide);
  if (decoded.Result == PictureDecode::Unreadable) {
    return Failure{"画像ファイルとして読めません", "not a picture file that can be read", path};
  }
  if (decoded.Result == PictureDecode::Refused) {
    return Failure{
        "画像の大きさが合いません",
        QStringLiteral("picture size %1 does not fit").arg(SizeText(decoded.Width, decoded.Height)),
        sizes};
  }
  const ImageCodes codes = MapImageToCodes(decoded.Image, cellsWide, kSide);
  if (!codes.Usable()) {
    const int k = decoded.Width / cellsWide;
    return Failure{
        QStringLiteral("%1 倍の拡大ですが、%1 x %1 の点ごとに1色になっていません").arg(k),
        QStringLiteral("a %1-times enlargement whose %1 x %1 blocks are not one colour "
                       "each")
            .arg(k),
        path};
  }
  pictures.assign(arrows.begin() + slot.value_or(0), arrows.begin() + slot.value_or(0) + count);
  for (int y = 0; y < codes.Height; ++y) {
    for (int x = 0; x < codes.Width; ++x) {
      pictures[x / kSide][PixelIndex(x % kSide, y)] = codes.Codes[x + codes.Width * y];
    }
  }
  return std::nullopt;
}

}  // namespace

// Replaces the arrows of the imported slots and writes the card, in its own
// container, through a temporary file that is synced and renamed over it (keeping
// its mode, owner and group); every other byte of the file stays as it was. A
// PSP/Vita card is refused. With --dry-run,
// or when nothing changes, the card file is not written. Every check is made
// before the card is written, so a refusal leaves the card untouched.
int RunImport(const Request& request) {
  CardBytes card;
  CardContainer container;
  int block = 0;
  QByteArray png;
  std::vector<Picture> pictures;
  ArrowSet arrows;
  std::optional<Failure> failure = ReadCard(request.CardPath, CardUse::Rewrite, container, card);
  if (!failure) failure = LocatePaintSave(card, request.CardPath, block);
  if (!failure) failure = ReadPicture(request.ImagePath, png);
  if (!failure) {
    DecodeArrows(card, block, arrows);
    failure = request.Nearest
                  ? NearestPictures(png, request.ImagePath, request.Slot, arrows, pictures)
                  : DecodeSheetPng(png, request.ImagePath, request.Slot, pictures);
  }
  if (failure) {
    PrintFailure(*failure);
    return kExitFailure;
  }
  QString report;
  int changedTotal = 0;
  for (int i = 0; i < int(pictures.size()); ++i) {
    const int slot = request.Slot.value_or(i);
    const int changed = CountChanged(arrows[slot], pictures[i]);
    changedTotal += changed;
    report += QStringLiteral("スロット / slot %1 %2: %3 画素が変わります / pixels change\n")
                  .arg(QString::number(slot), Word(Words::Slot(slot)), QString::number(changed));
    arrows[slot] = pictures[i];
  }
  if (request.DryRun) {
    PrintOut(report + QStringLiteral("確認のみ、カードは書き換えていません / dry run, card not "
                                     "written\n"));
    return kExitOk;
  }
  if (changedTotal == 0) return kExitOk;

  EncodeArrows(arrows, block, card);
  const WriteOutcome written = WriteContainerFile(request.CardPath, container, card);
  if (!written.Ok) {
    PrintFailure(
        WriteFailure(request.CardPath, {written.Fault, written.SystemError}, WrittenFile::Card));
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace zantle::cli
