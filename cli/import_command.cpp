#include "cli/arrow_sheet.h"
#include "cli/card_input.h"
#include "cli/commands.h"
#include "cli/input_file.h"
#include "cli/output_file.h"
#include "core/card_file.h"

namespace zantle::cli {
namespace {

const char* const kSlotNames[kSlots] = {"←(1P)", "↓(1P)", "↑(1P)", "→(1P)",
                                        "←(2P)", "↓(2P)", "↑(2P)", "→(2P)"};

int CountChanged(const Picture& before, const Picture& after) {
  int changed = 0;
  for (int i = 0; i < kPixels; ++i) changed += before[i] != after[i];
  return changed;
}

}  // namespace

// Replaces the arrows of the imported slots and writes the card through a
// temporary file that is synced and renamed over it (keeping its mode, owner and
// group); every other byte of the card stays as it was. With --dry-run,
// or when nothing changes, the card file is not written. Every check is made
// before the card is written, so a refusal leaves the card untouched.
int RunImport(const Request& request) {
  CardBytes card;
  int block = 0;
  QByteArray png;
  std::vector<Picture> pictures;
  std::optional<Failure> failure = ReadCard(request.CardPath, CardUse::Rewrite, card);
  if (!failure) failure = LocatePaintSave(card, request.CardPath, block);
  if (!failure) failure = ReadPicture(request.ImagePath, png);
  if (!failure) failure = DecodeSheetPng(png, request.ImagePath, request.Slot, pictures);
  if (failure) {
    PrintFailure(*failure);
    return kExitFailure;
  }

  ArrowSet arrows;
  DecodeArrows(card, block, arrows);
  QString report;
  int changedTotal = 0;
  for (int i = 0; i < int(pictures.size()); ++i) {
    const int slot = request.Slot.value_or(i);
    const int changed = CountChanged(arrows[slot], pictures[i]);
    changedTotal += changed;
    report += QStringLiteral("スロット / slot %1 %2: %3 画素が変わります / pixels change\n")
                  .arg(QString::number(slot), QString::fromUtf8(kSlotNames[slot]),
                       QString::number(changed));
    arrows[slot] = pictures[i];
  }
  if (request.DryRun) {
    PrintOut(report + QStringLiteral("確認のみ、カードは書き換えていません / dry run, card not "
                                     "written\n"));
    return kExitOk;
  }
  if (changedTotal == 0) return kExitOk;

  EncodeArrows(arrows, block, card);
  const WriteOutcome written = WriteCardFile(request.CardPath, card);
  if (!written.Ok) {
    PrintFailure(
        WriteFailure(request.CardPath, {written.Fault, written.SystemError}, WrittenFile::Card));
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace zantle::cli
