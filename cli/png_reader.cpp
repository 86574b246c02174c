#include "cli/png_reader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace zantle::cli {
namespace {

// What the progressive reader's callbacks fill in.
struct Reading {
  int MaxWidth = 0;
  int MaxHeight = 0;
  PngPixels* Pixels = nullptr;
  std::vector<std::uint8_t> Buffer;  // the rows, back to back
  std::vector<png_bytep> Rows;
  bool Ended = false;  // IEND was reached
};

// libpng reports through these instead of printing: an error ends the read
// (through the jump set in Feed), a warning is ignored.
[[noreturn]] void OnError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// The transformations that give one byte a pixel (the index) for an indexed PNG
// and four host-order 16-bit samples (RGBA) for every other kind.
void ChooseTransforms(png_structp png, png_infop info, bool indexed) {
  const int depth = png_get_bit_depth(png, info);
  const int type = png_get_color_type(png, info);
  if (indexed) {
    if (depth < 8) png_set_packing(png);
  } else {
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    png_set_expand_16(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
      png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
    }
    png_set_swap(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

// Called once the chunks before the image data are read. Nothing with a
// destructor lives in this frame when png_error jumps out of it.
void OnHeader(png_structp png, png_infop info) {
  auto& reading = *static_cast<Reading*>(png_get_progressive_ptr(png));
  PngPixels& pixels = *reading.Pixels;
  pixels.Width = static_cast<int>(png_get_image_width(png, info));
  pixels.Height = static_cast<int>(png_get_image_height(png, info));
  pixels.Indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
  if (pixels.Width > reading.MaxWidth || pixels.Height > reading.MaxHeight) {
    png_error(png, "too large");
  }
  if (pixels.Indexed) {
    png_colorp palette = nullptr;
    int entries = 0;
    if (png_get_PLTE(png, info, &palette, &entries) == 0) png_error(png, "no palette");
    pixels.PaletteSize = entries;
  }
  ChooseTransforms(png, info, pixels.Indexed);
  const size_t rowBytes = png_get_rowbytes(png, info);
  if (rowBytes != static_cast<size_t>(pixels.Width) * (pixels.Indexed ? 1 : 8)) {
    png_error(png, "unexpected row size");
  }
  reading.Buffer.assign(rowBytes * pixels.Height, 0);
  reading.Rows.resize(pixels.Height);
  for (int y = 0; y < pixels.Height; ++y) reading.Rows[y] = reading.Buffer.data() + rowBytes * y;
}

// Called for each row of each interlace pass; the pass's pixels join the row.
void OnRow(png_structp png, png_bytep row, png_uint_32 number, int) {
  auto& reading = *static_cast<Reading*>(png_get_progressive_ptr(png));
  if (row && number < reading.Rows.size())
    png_progressive_combine_row(png, reading.Rows[number], row);
}

void OnEnd(png_structp png, png_infop) {
  static_cast<Reading*>(png_get_progressive_ptr(png))->Ended = true;
}

// Hands the whole file to libpng's progressive reader. Unlike the sequential
// reader, which inflates whatever compressed data follows the last row before it
// returns, the progressive reader cuts the stream off there with a warning: a
// long compressed tail is never inflated. The chunks after the image data are
// only stepped over (their CRCs were checked by CheckPngStructure).
bool Feed(png_structp png, png_infop info, const QByteArray& bytes) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  // libpng's reader takes a non-const pointer and never writes through it.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
  png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.constData())),
                   static_cast<size_t>(bytes.size()));
  return true;
}

}  // namespace

bool ReadPngPixels(const QByteArray& bytes, int maxWidth, int maxHeight, PngPixels& pixels) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  Reading reading;
  reading.MaxWidth = maxWidth;
  reading.MaxHeight = maxHeight;
  reading.Pixels = &pixels;
  bool ok = false;
  if (info) {
    png_set_progressive_read_fn(png, &reading, OnHeader, OnRow, OnEnd);
    ok = Feed(png, info, bytes);
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  // The progressive reader waits for more data where a file ends early.
  if (!ok || !reading.Ended || reading.Rows.empty()) return false;

  const size_t count = static_cast<size_t>(pixels.Width) * pixels.Height;
  if (pixels.Indexed) {
    pixels.Indices = std::move(reading.Buffer);
    return true;
  }
  pixels.Colours.resize(count);
  for (size_t i = 0; i < count; ++i) {
    std::uint16_t s[4];
    std::memcpy(s, reading.Buffer.data() + 8 * i, sizeof s);
    pixels.Colours[i] = QRgba64::fromRgba64(s[0], s[1], s[2], s[3]);
  }
  return true;
}

}  // namespace zantle::cli
