// Picture files in and out of the program: the indexed PNG pictures of arrows that
// the editor's export and zantle-cli export write alike, and outside picture files
// decoded for the colour mapping. QtGui only: zantle-cli shares it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include "canvas/image_codes.h"
#include "core/state.h"

namespace zantle {

// 16 entries, palette index = colour code: the editor colours of codes 0-13, black
// for 14 and 15.
QList<QRgb> CodeColourTable();

// `count` pictures side by side (picture i at columns 32i..32i+31) as an indexed
// image (Format_Indexed8) whose pixel indices are the codes, with CodeColourTable.
QImage IndexedPictures(const Picture* pictures, int count);

// The image as PNG file bytes; an indexed image keeps its indices and table.
// Empty when the image could not be encoded (a PNG file is never empty).
QByteArray PngBytes(const QImage& image);

enum class PictureDecode {
  Ok,
  Unreadable,  // no picture Qt reads, or a damaged one
  Refused,     // a size that cannot fit the target: not decoded at all
};

struct DecodedPicture {
  PictureDecode Result = PictureDecode::Unreadable;
  ImageFit Fit = ImageFit::Empty;  // what the size alone allows (FitOfSize)
  int Width = 0;                   // the picture's size, when its header gave one
  int Height = 0;
  RgbaImage Image;  // Ok only
};

// Decodes picture file bytes (PNG, GIF, BMP or any other format Qt reads; the
// first frame of an animation) for a target of `cellsWide` x `cellsHigh` cells. The
// size is read from the header first: a picture that cannot fit is refused
// undecoded, so a huge picture costs nothing.
DecodedPicture DecodePicture(const QByteArray& bytes, int cellsWide, int cellsHigh);

}  // namespace zantle
