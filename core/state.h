// The one program-wide state record. Every model operation takes it explicitly;
// it is created once at start (see StartUp) and lives until the program ends.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/container.h"
#include "core/words.h"

namespace zantle {

// A colour code: 0 transparent, 1 black, 2-4 flash, 5-13 rainbow. Codes 14 and 15
// can arrive from a card's 4-bit pixels; they are kept and written back but have no
// editor colour.
using ColourIndex = std::uint8_t;

// An editor screen colour as written #RRGGBB (0x00RRGGBB). The actual-size surface,
// the thumbnails and the swatches hold these.
using Rgb = std::uint32_t;

// A colour number of the preview tables: red in bits 0-7, green 8-15, blue 16-23.
using PlatformColour = std::int32_t;

inline constexpr int kCardSize = 131072;        // whole memory card image
inline constexpr int kBlockSize = 8192;         // 16 blocks
inline constexpr int kFrameSize = 128;          // 64 frames a block
inline constexpr int kTemplateMinSize = 16384;  // blocks 0 and 1
inline constexpr int kSide = 32;                // canvas and arrow pictures are 32 x 32
inline constexpr int kPixels = kSide * kSide;
inline constexpr int kSlots = 8;
inline constexpr int kSignatureSize = 15;
inline constexpr int kRainbowEntries = 56;
inline constexpr int kPreviewEntries = 23;
// The undo and redo stacks hold at most this many snapshots; past it the oldest
// snapshot is dropped.
inline constexpr int kHistoryCapacity = 32768;

inline constexpr Rgb kTransparentGreen = 0x008600;  // code 0 and every background

// The name of the paint save in a directory frame: "SLPM-86252paint" in ASCII, case
// as written, no terminating zero.
using Signature = std::array<std::uint8_t, kSignatureSize>;
inline constexpr Signature kPaintSignature = {'S', 'L', 'P', 'M', '-', '8', '6', '2',
                                              '5', '2', 'p', 'a', 'i', 'n', 't'};

// 32 x 32 colour codes, byte x + 32 * y holding pixel (x, y): x the column from the
// left, y the row from the top. The canvas, each arrow slot and each undo snapshot.
using Picture = std::array<ColourIndex, kPixels>;
using Snapshot = Picture;

constexpr int PixelIndex(int x, int y) {
  return x + kSide * y;
}
constexpr bool InCanvas(int x, int y) {
  return x >= 0 && x < kSide && y >= 0 && y < kSide;
}

// A canvas cell; mouse positions are cut down to whole cells (towards minus
// infinity) by the window layer before they reach the model.
struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Mouse button bits of a press, move or release.
enum MouseButton : unsigned { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// Symmetric drawing: while on, every drawing tool also applies its pixels mirrored
// left to right (x -> 31 - x), top to bottom (y -> 31 - y), or, with both, four-fold.
// The axes lie between columns 15 and 16 and between rows 15 and 16, so a pixel
// and its mirror image are never the same pixel.
struct Symmetry {
  bool LeftRight = false;
  bool TopBottom = false;
  bool Any() const { return LeftRight || TopBottom; }
  friend bool operator==(const Symmetry&, const Symmetry&) = default;
};

enum class DrawMode { Copy, Invert };
enum class FillStyle { Transparent, Solid };

// The actual-size surface: 32 x 32 editor colours that mirror the canvas outside a
// drag and carry the rubber band during one. It keeps its own drawing state.
struct Surface {
  Surface() { Pixels.fill(kTransparentGreen); }
  std::array<Rgb, kPixels> Pixels{};
  DrawMode Mode = DrawMode::Copy;
  FillStyle Fill = FillStyle::Transparent;
  Rgb FillColour = 0x000000;
};

// Tool numbers: the toolbox buttons 0-14.
enum Tool : int {
  kToolFreehand = 0,
  kToolLine = 1,
  kToolUndo = 2,
  kToolBox = 3,
  kToolFilledBox = 4,
  kToolGet = 5,
  kToolCircle = 6,
  kToolFilledCircle = 7,
  kToolSet = 8,
  kToolFill = 9,
  kToolGrid = 10,
  kToolPreview = 11,
  kToolRotateLeft = 12,
  kToolRotate180 = 13,
  kToolRotateRight = 14,
};
inline constexpr int kToolCount = 15;
// The rectangular selection: chosen from the Edit menu or with its key, it has no
// toolbox button, so it lies beyond the toolbox's numbers.
inline constexpr int kToolSelect = 15;

// A rectangle of canvas cells chosen with the selection tool. Its pixels are lifted
// off the canvas ("floating") while they are moved or after a paste: the canvas
// then shows Under with Pixels laid over it at (X, Y), and the history is left
// alone until the selection is committed (one undo step back to Before) or
// cancelled (the canvas becomes Before again). The rectangle always lies wholly
// inside the canvas.
struct CanvasSelection {
  enum class Drag { None, Framing, Moving };
  bool Active = false;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  bool Floating = false;
  std::vector<ColourIndex> Pixels;  // while Floating: Width x Height codes, x + Width * y
  Picture Under{};                  // while Floating: the canvas without them
  Picture Before{};                 // while Floating: the canvas before the lift or paste
  Drag Dragging = Drag::None;
  // Framing: the cell the drag started on; Moving: the grabbed cell's offset from (X, Y).
  Cell Grab;
};

struct AppState {
  // Document (card image and its paint save).
  std::array<std::uint8_t, kCardSize> CardImage{};
  // Set again by StartUp; starts as the save name so that a record made without
  // StartUp (a tool, a test) never matches an empty directory frame.
  Signature PaintSignature = kPaintSignature;
  std::array<Picture, kSlots> Arrows{};
  // The file's container around CardImage, as read: a save writes the card back in
  // it, header byte for byte. Raw for a new paint.
  CardContainer Container;
  QString CurrentPath;  // empty: untitled (a new paint)
  // The file the document was last read from or written to, kept when Save As
  // empties CurrentPath so that the save dialog can propose it; empty after a new
  // paint.
  QString LastFilePath;
  // How many bytes LastFilePath had when the document last read it (a read takes
  // at most one byte more than the largest container, which stands for any longer
  // file) or wrote it; 0 after a new paint. A file that now has another size was
  // changed by another program even where its card reads the same.
  qint64 LastFileSize = 0;
  // The card adapter the document was read from (a serial device or "usb") and
  // its name for the caption; empty for a file. A plain save of an untitled
  // document with an adapter writes back to the adapter.
  QString AdapterDevice;
  QString AdapterName;
  // The paint save that this document added to its card (opened without one) and
  // that no save has written to the file yet: its block (0 when none) and the
  // allocation state its directory frame had in the file (free or deleted).
  int AddedSaveBlock = 0;
  std::uint32_t AddedSaveFormerState = 0;
  bool Dirty = false;  // set by a SET or an added paint save, cleared only by a save
  // The main window's caption as the document store last set it (a cancelled Save
  // As leaves it naming the former file while CurrentPath is empty).
  Words Caption;
  QString AppDir;  // the program's folder, ending in a separator
  int CurrentArrow = 0;

  // Edit canvas.
  Picture Canvas{};
  // The canvas as the last GET, SET, load or new paint left it: a canvas that
  // differs from it holds drawing that no slot has (CanvasChanged), which counts
  // as unsaved work (HasUnsavedWork).
  Picture CanvasBaseline{};
  Surface ActualSizeSurface;  // the canvas in editor colours, shown at 1:1 and zoomed
  bool GridOn = false;
  std::array<ColourIndex, 2> PenColours{1, 0};  // [0] left button, [1] right button
  Cell DragStart;
  Cell DragEnd;
  std::array<std::int16_t, kPixels> FillMarks{};  // 0 or -1, byte x + 32 * y
  Symmetry DrawSymmetry;  // the Edit menu's two symmetry items; both off at start
  // The Edit menu's rainbow brush: the cells of a freehand or line stroke take the
  // rainbow codes one after another. Off at start.
  bool RainbowBrush = false;

  // An open shape gesture: its band is on the surface in invert mode.
  bool GestureOpen = false;
  // A press was taken as the start of a gesture (false when it was ignored).
  bool PressAccepted = false;
  // The gesture in progress: the button whose press started it (0 when none is in
  // progress, or it was ended early) and the tool it draws with.
  unsigned GestureButton = 0;
  int GestureTool = kToolFreehand;
  // DrawSymmetry as it was at the press: the whole gesture, its bands included,
  // keeps it even when the menu item is switched while the button is held.
  Symmetry GestureSymmetry;
  // A rainbow stroke in progress (RainbowBrush at the press, for the freehand pen or
  // the line): the code its next cell takes, and the step to the code after it.
  bool GestureRainbow = false;
  ColourIndex RainbowNext = 5;
  int RainbowStep = 1;
  // The redo side as it was before the gesture's press emptied it, so that a
  // gesture cancelled with Esc leaves the history as it found it.
  std::deque<Snapshot> RedoBeforeGesture;
  CanvasSelection Selection;

  // Undo and redo history, oldest first; the top is the last element.
  std::deque<Snapshot> UndoStack;
  std::deque<Snapshot> RedoStack;
  int UndoTop = -1;
  int RedoTop = -1;

  // Tools and the arrow list.
  int CurrentTool = kToolFreehand;
  int PreviousTool = kToolFreehand;
  bool GetMode = false;
  bool SetMode = false;

  // Shell.
  bool DialogShown = false;

  // Preview colour model and animation.
  std::array<PlatformColour, kRainbowEntries> RainbowTable{};
  std::array<PlatformColour, kPreviewEntries> PreviewTable{};
  int PreviewCounter = 0;
};

}  // namespace zantle
