/*
 * Thin wrappers that hand sheet colours, sheet images and PNG encoding to the editor's picture
 * functions.
 */
#include "cli/arrow_sheet.h"

#include "ui/picture_files.h"

namespace zantle::cli {

QList<QRgb> SheetColourTable() {
  return CodeColourTable();
}

QImage ArrowsToSheet(const ArrowSet& arrows, std::optional<int> slot) {
  // With a slot, the image starts at that slot's picture and holds one; without one, it starts at
  // slot 0 and holds all kSlots.
  return IndexedPictures(arrows.data() + slot.value_or(0), slot ? 1 : kSlots);
}

QByteArray EncodeSheetPng(const QImage& sheet) {
  return PngBytes(sheet);
}

}  // namespace zantle::cli
