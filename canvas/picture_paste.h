// Outside pictures onto the canvas, and the canvas out: the clipboard's private
// picture, which keeps every code exactly, and images from a file or the
// clipboard, which go through the colour mapping of image_codes.h. Each paste is
// one undo step like a transform: PushUndo first, RedrawCanvas after. None sets
// Dirty or touches the arrows, and GetMode and SetMode stay as they are.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "canvas/image_codes.h"
#include "core/shell.h"
#include "core/state.h"

namespace zantle {

// The private clipboard picture: 1,024 bytes, byte x + 32 * y the code of pixel
// (x, y), codes 14 and 15 included.
QByteArray PictureBytes(const Picture& picture);
// The picture those bytes hold; nothing unless there are exactly 1,024 bytes, each
// a code 0-15.
std::optional<Picture> PictureFromBytes(const QByteArray& bytes);

// `picture` as an outside image, 32 x 32: code 0 fully transparent (its green kept
// in the colour channels), every other code opaque in the colour the editor shows
// for it (black for 14 and 15).
RgbaImage RgbaOfPicture(const Picture& picture);
// The same for `width` x `height` codes, x + width * y (a selection's).
RgbaImage RgbaOfCodes(const std::vector<ColourIndex>& codes, int width, int height);

// The whole canvas becomes `picture`, codes as they are.
void PastePicture(AppState& state, Shell& shell, const Picture& picture);

// Maps `image` onto the canvas (MapImageToCodes): a 32 x 32 picture or an
// enlargement of one replaces the whole canvas (one undo step); a smaller one
// floats as a selection with its corner on `at` (PasteFloating), to be moved and
// committed. A picture of any other size is refused in a message box titled `title`
// that says which sizes work, and nothing changes. The status bar says what was
// taken. True when the canvas took the picture.
bool PasteImage(AppState& state, Shell& shell, const RgbaImage& image, const QString& title,
                Cell at = {});

}  // namespace zantle
