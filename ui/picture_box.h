// A picture box that shows an image at 1:1 from its top-left corner (the
// actual-size surface, the thumbnails, the palette and the toolbox buttons) and
// hands its mouse presses to the owner.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace zantle {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  PictureBox(QWidget* parent, QSize size);

  // Shown as it is; the part of the box the image does not cover is #008600.
  // An image of device pixel ratio 1 is shown one image pixel per box pixel: on a
  // denser screen each pixel becomes a sharp block of device pixels.
  void SetImage(const QImage& image);
  const QImage& Image() const { return image_; }

  // A picture drawn in code for the screen the box is on: `draw(ratio)` gives the
  // image for a device pixel ratio; it is drawn again whenever the ratio of the box
  // changes (another screen, another scale), and shown one to one.
  void SetPicture(std::function<QImage(qreal devicePixelRatio)> draw);

  // Mouse events of the box, positions in its pixels. The release goes to the box
  // that took the press, wherever the pointer is. The second press of a double
  // click comes as a double click, never as a press: a box without OnDoubleClick
  // (a toolbox button, the palette) acts once on a double click.
  std::function<void(QMouseEvent*)> OnPress;
  std::function<void(QMouseEvent*)> OnRelease;
  std::function<void(QMouseEvent*)> OnDoubleClick;
  // Moves of the pointer over the box, with or without a button held (the owner
  // turns mouse tracking on for the moves without one).
  std::function<void(QMouseEvent*)> OnMove;

  // A tooltip that depends on where the pointer rests: the text for a point of the
  // box (its pixels) and the part of the box over which that text holds; the tip
  // goes when the pointer leaves that part. An empty text shows no tip. Without it
  // the box shows its plain toolTip().
  struct AreaTip {
    QString Text;
    QRect Area;
  };
  std::function<AreaTip(QPoint)> TipAt;

  // The keyboard: a box given `onKey` takes the focus by Tab (not by a click),
  // shows a focus frame of white and black dots around `focusArea()` (the whole box
  // when it is not given) and hands Space, Enter and the arrow keys pressed without
  // a modifier to `onKey`, which says whether it took the key. The window's
  // shortcuts for those keys wait while the box has the focus.
  void TakeKeys(std::function<bool(int key)> onKey, std::function<QRect()> focusArea = {});

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  std::function<QImage(qreal)> draw_;
  std::function<bool(int)> onKey_;
  std::function<QRect()> focusArea_;
};

}  // namespace zantle
