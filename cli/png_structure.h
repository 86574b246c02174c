// The chunk structure of PNG file bytes, checked before the picture is decoded,
// so that a cut-off or corrupted file is refused with a reason of our own. The
// pixels are read by libpng, which stops at the end of the image data; this walk
// (CRCs by zlib, nothing inflated) is what vouches for the chunks after it.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace zantle::cli {

struct PngHeader {
  quint32 Width = 0;
  quint32 Height = 0;
  int BitDepth = 0;
  int ColourType = 0;  // 3: indexed
};

enum class PngProblem { None, NotPng, Damaged };

// The IHDR fields when the bytes are a PNG signature followed by whole chunks,
// each with a correct CRC, IHDR first and IEND last. Otherwise nothing, with
// `problem` telling whether the bytes are no PNG at all or a damaged one.
std::optional<PngHeader> CheckPngStructure(const QByteArray& bytes, PngProblem& problem);

}  // namespace zantle::cli
