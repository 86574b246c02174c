// Arrows as PNG pictures. A sheet is one slot (32 x 32) or all eight side by side
// in slot order (256 x 32, slot a at columns 32a..32a+31). In an indexed sheet the
// pixel's palette index is its colour code.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "cli/messages.h"
#include "core/state.h"

namespace zantle::cli {

using ArrowSet = std::array<Picture, kSlots>;

// 16 entries: the editor colours of codes 0-13, black for 14 and 15. The sheet
// functions are the editor's own (ui/picture_files.h), so that the editor's
// "画像として書き出す" writes the same file.
QList<QRgb> SheetColourTable();

// An indexed (Format_Indexed8) image of `slot`, or of all eight when none.
QImage ArrowsToSheet(const ArrowSet& arrows, std::optional<int> slot);

// The image as PNG file bytes (colour type 3, the 16-entry table); empty when it
// could not be encoded.
QByteArray EncodeSheetPng(const QImage& sheet);

// Reads PNG file bytes that `path` named and turns them into pictures: one when
// `slot` is given, else eight in slot order. An indexed PNG gives its indices
// (0-15) as codes; any other PNG must hold only fully opaque editor colours.
// Refuses a file that is not PNG, a damaged PNG, a wrong size and foreign pixels
// (listing the first of them).
std::optional<Failure> DecodeSheetPng(const QByteArray& png, const QString& path,
                                      std::optional<int> slot, std::vector<Picture>& pictures);

}  // namespace zantle::cli
