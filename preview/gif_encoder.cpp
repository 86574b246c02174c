/*
 * Encodes whole-frame animations as a looping GIF, with giflib writing through a callback into a
 * byte array. EncodeLoopingGif collects the distinct colours in an ordered map, builds the global
 * colour table from it and stores each colour's table index back in the map. PutFrames then writes
 * the loop extension and every frame, looking each pixel up in that map. Output goes to a local
 * buffer that is copied to `out` only when no step failed.
 */
#include "preview/gif_encoder.h"

#include <gif_lib.h>

#include <map>
#include <memory>

namespace zantle {
namespace {

constexpr int kMaxColours = 256;

// giflib's write callback. UserData is the QByteArray given to EGifOpen, and returning `length`
// reports every byte as written.
int AppendToBuffer(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

GifError EncoderError(int error) {
  return {GifError::Encoder, QString::fromUtf8(GifErrorString(error))};
}

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Everything after the screen descriptor: the loop extension, then each frame
// with its delay. Returns giflib's error code, or 0.
int PutFrames(GifFileType* gif, const GifAnimation& animation,
              const std::map<Rgb, GifPixelType>& index) {
  static const char kLoopName[] = "NETSCAPE2.0";
  static const GifByteType kLoopForever[] = {1, 0, 0};  // sub-block 1, count 0 = forever
  // The application extension is written in the order giflib requires: leader, the 11-byte
  // identifier (kLoopName without its NUL), the loop data sub-block, then the trailer.
  if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, 11, kLoopName) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif) == GIF_ERROR) {
    return gif->Error;
  }
  // One graphics control block, serialised once, is reused before every frame, so all frames share
  // the same delay and none has a transparent colour.
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = animation.DelayCentiseconds;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType controlBytes[4];
  const size_t controlSize = EGifGCBToExtension(&control, controlBytes);

  // One row buffer is reused for every row of every frame.
  std::vector<GifPixelType> line(animation.Width);
  for (const std::vector<Rgb>& frame : animation.Frames) {
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(controlSize), controlBytes) ==
            GIF_ERROR ||
        EGifPutImageDesc(gif, 0, 0, animation.Width, animation.Height, false, nullptr) ==
            GIF_ERROR) {
      return gif->Error;
    }
    for (int y = 0; y < animation.Height; ++y) {
      for (int x = 0; x < animation.Width; ++x) {
        // Every pixel colour was added to `index` from these same frames, so the lookup finds it.
        // Each frame must hold Width * Height pixels.
        line[x] = index.at(frame[x + animation.Width * y]);
      }
      if (EGifPutLine(gif, line.data(), animation.Width) == GIF_ERROR) return gif->Error;
    }
  }
  return 0;
}

}  // namespace

std::optional<GifError> EncodeLoopingGif(const GifAnimation& animation, QByteArray& out) {
  std::map<Rgb, GifPixelType> index;
  for (const auto& frame : animation.Frames) {
    for (const Rgb c : frame) index.emplace(c, 0);
  }
  // More than 256 distinct colours cannot fit one colour table. Detail carries their count.
  if (index.size() > kMaxColours) {
    return GifError{GifError::TooManyColours, QString::number(index.size())};
  }
  // The table size is rounded up to a power of two of at least 2. For example, 3 colours give
  // GifBitSize 2 and a table of 4 entries, and 1 colour is treated as 2, giving a table of 2.
  const int mapSize = 1 << GifBitSize(std::max<int>(int(index.size()), 2));
  std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(mapSize, nullptr));
  if (!map) return EncoderError(E_GIF_ERR_NOT_ENOUGH_MEM);
  int n = 0;
  // The map iterates in ascending Rgb order, so the table is sorted and identical frames give an
  // identical table. Each map value is overwritten with its entry's position.
  for (auto& [rgb, i] : index) {
    map->Colors[n] = {GifByteType(rgb >> 16), GifByteType(rgb >> 8), GifByteType(rgb)};
    i = GifPixelType(n++);
  }
  // Unused tail entries are set to black so that the bytes do not depend on uninitialised memory.
  for (; n < mapSize; ++n) map->Colors[n] = {0, 0, 0};

  QByteArray bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, AppendToBuffer, &error);
  if (!gif) return EncoderError(error);
  // True selects GIF89a, the version that carries the extensions written later.
  EGifSetGifVersion(gif, true);
  if (EGifPutScreenDesc(gif, animation.Width, animation.Height, GifBitSize(mapSize), 0,
                        map.get()) == GIF_ERROR) {
    error = gif->Error;
  } else {
    error = PutFrames(gif, animation, index);
  }
  // The file is closed even after an error so that giflib frees it. Its close error is reported
  // only when no earlier error was recorded.
  int closeError = 0;
  if (EGifCloseFile(gif, &closeError) == GIF_ERROR && error == 0) error = closeError;
  if (error != 0) return EncoderError(error);
  // `out` is replaced only on success. On any error it keeps its old contents.
  out = bytes;
  return std::nullopt;
}

}  // namespace zantle
