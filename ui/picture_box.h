// A picture box that shows an image at 1:1 from its top-left corner (the
// actual-size surface, the thumbnails, the palette and the toolbox buttons) and
// hands its mouse presses to the owner.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace zantle {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  PictureBox(QWidget* parent, QSize size);

  // Shown as it is; the part of the box the image does not cover is #008600.
  void SetImage(const QImage& image);
  const QImage& Image() const { return image_; }

  // Mouse events of the box, positions in its pixels. The release goes to the box
  // that took the press, wherever the pointer is. Without OnDoubleClick the second
  // press of a double click counts as a press.
  std::function<void(QMouseEvent*)> OnPress;
  std::function<void(QMouseEvent*)> OnRelease;
  std::function<void(QMouseEvent*)> OnDoubleClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage image_;
};

}  // namespace zantle
