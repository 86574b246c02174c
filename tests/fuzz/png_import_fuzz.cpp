// Fuzz target: the picture reader of import on any bytes, as `import` gets them
// from a file or standard input.
//
// Properties: a refusal is one line; an accepted picture is one slot (32 x 32)
// or eight (256 x 32) of codes 0-15, and exporting those arrows as a sheet and
// reading it back gives the same codes (nothing the reader accepts is taken in a
// way the writer cannot give back). libFuzzer's -timeout and -rss_limit_mb hold
// every input to the time and memory bounds.
#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

#include "cli/arrow_sheet.h"
#include "tests/fuzz/fuzz_check.h"

namespace zantle::fuzzing {
namespace {

void CheckSheet(const QByteArray& png, std::optional<int> slot) {
  std::vector<Picture> pictures;
  const std::optional<cli::Failure> failure =
      cli::DecodeSheetPng(png, QStringLiteral("fuzz.png"), slot, pictures);
  if (failure) {
    FUZZ_REQUIRE(!cli::FormatFailure(*failure).contains('\n'));
    return;
  }
  FUZZ_REQUIRE(pictures.size() == (slot ? 1u : std::size_t{kSlots}));
  cli::ArrowSet arrows{};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    for (const ColourIndex code : pictures[i]) FUZZ_REQUIRE(code <= 15);
    arrows[slot.value_or(static_cast<int>(i))] = pictures[i];
  }
  std::vector<Picture> again;
  const QByteArray sheet = cli::EncodeSheetPng(cli::ArrowsToSheet(arrows, slot));
  FUZZ_REQUIRE(!cli::DecodeSheetPng(sheet, QStringLiteral("again.png"), slot, again));
  FUZZ_REQUIRE(again == pictures);
}

}  // namespace
}  // namespace zantle::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray png(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  zantle::fuzzing::CheckSheet(png, std::nullopt);
  zantle::fuzzing::CheckSheet(png, 0);
  return 0;
}
