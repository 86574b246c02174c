// The zoomed view of the actual-size surface: every surface pixel as a 9 x 9
// block, with the grid laid over it while GridOn. Its mouse events go to the
// drawing tools as canvas cells, with Shift keeping a shape's proportions; a press
// with Ctrl held takes that button's pen from the cell instead. The selection
// shows as a dashed frame of black and white over the cells it holds.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <array>

#include "core/shell.h"
#include "core/state.h"

namespace zantle {

inline constexpr int kZoom = 9;
inline constexpr int kViewSize = kSide * kZoom;      // 288
inline constexpr int kGridViewSize = kViewSize + 1;  // 289, with the closing grid line

// The symmetry axes while a mode is on: two view pixels wide, on the last pixel
// of canvas column 15 and the first of column 16 (view columns 143 and 144; rows
// the same), over the whole height or width, grid lines included.
inline constexpr QRgb kAxisColour = 0xFFFF00FF;       // #FF00FF, apart from the grid's colours
inline constexpr int kAxisFirst = kViewSize / 2 - 1;  // 143

// The grid over a 289 x 289 view: opaque #FF0000 on the centre lines (u or v = 144),
// opaque #000080 on the other lines (u or v a multiple of 9), transparent elsewhere.
const QImage& GridOverlay();

class CanvasViewWidget : public QWidget {
  Q_OBJECT
 public:
  CanvasViewWidget(AppState& state, Shell& shell, QWidget* parent);

  // Brings the view up to state.ActualSizeSurface and sizes it by state.GridOn (288 or 289
  // pixels square), with the axes of state.DrawSymmetry over it: only the cells that
  // changed since the last refresh are built and painted again, all of them when the
  // grid or the symmetry modes were switched, and the selection frame where it was
  // and where it is. Reads the state only.
  void Refresh();
  const QImage& View() const { return view_; }

  // Shows each cell whose surface pixel mirrors the canvas in `colours` of its code
  // (the game's colours at one frame), or, with null, every surface pixel as it is.
  // Pixels that do not mirror the canvas (a rubber band) always show as they are.
  // `colours` must outlive its use; the next Refresh shows the change.
  void SetCodeColours(const std::array<Rgb, 256>* colours) { codeColours_ = colours; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  AppState& state_;
  Shell& shell_;
  QImage view_;
  // The colours the view shows for the cells: the surface's, or mapped by code.
  std::array<Rgb, kPixels> CellColours() const;

  const std::array<Rgb, 256>* codeColours_ = nullptr;
  std::array<Rgb, kPixels> shown_{};  // the cell colours as the view shows them
  bool shownGrid_ = false;            // whether the view shows the grid
  Symmetry shownSymmetry_;            // the axes the view shows
  QRect shownFrame_;                  // the selection frame the view shows; empty: none
};

// The selection's frame in view pixels: the outline of its cells. Empty when there
// is no selection.
QRect SelectionFrame(const CanvasSelection& selection);

}  // namespace zantle
