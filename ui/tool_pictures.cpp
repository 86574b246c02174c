/*
 * Draws each toolbox button picture with QPainter. ToolPicture sizes an image for the screen's
 * pixel ratio and paints the raised face. A first switch then draws the tool's figure in 32-unit
 * button coordinates. After the transform and antialiasing are reset, a second switch prints the
 * button's word from the 7-row dot glyphs. Tools with no case keep the bare face, and GET and SET
 * get both an arrow and a word.
 */
#include "ui/tool_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QtMath>
#include <array>
#include <cstring>
#include <map>

#include "core/state.h"

namespace zantle {

namespace {

const QColor kFace(0xC8, 0xC8, 0xC8);
const QColor kGrey(0x80, 0x80, 0x80);

// Capital-height glyphs, 7 rows, '#' set. Enough letters for the button words.
const std::map<QChar, std::array<const char*, 7>>& Glyphs() {
  // Each glyph is 7 row strings of equal length, with '#' for a black dot; every letter is 5 wide
  // except I, which is 3. Glyphs().at throws std::out_of_range for any other character, so a drawn
  // word may use only these letters.
  static const std::map<QChar, std::array<const char*, 7>> glyphs = {
      {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
      {'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
      {'d', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"}},
      {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
      {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
      {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
      {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
      {'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
      {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
      {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
      {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
      {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
      {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
  };
  return glyphs;
}

int GlyphWidth(QChar c) {
  // The width is the length of the glyph's first row, taking every row to be as long.
  return static_cast<int>(std::strlen(Glyphs().at(c)[0]));
}

// Draws `word` dot by dot (one button pixel each), centred horizontally, its top row
// at `top`.
void DrawWord(QPainter& p, const QString& word, int top) {
  // Starting at -1 makes the gaps one fewer than the letters: "GET" is 5+1+5+1+5 = 17 dots wide.
  int width = -1;
  for (QChar c : word) width += GlyphWidth(c) + 1;
  // For "GET", the left edge is (32 - 17) / 2 = 7; the odd dot left over from truncation goes to
  // the right side.
  int left = (kToolButtonSize - width) / 2;
  for (QChar c : word) {
    const auto& rows = Glyphs().at(c);
    for (int y = 0; y < 7; ++y) {
      // Each row string is walked to its terminating NUL; '.' leaves the face showing.
      for (int x = 0; rows[y][x] != '\0'; ++x) {
        if (rows[y][x] == '#') p.fillRect(left + x, top + y, 1, 1, Qt::black);
      }
    }
    left += GlyphWidth(c) + 1;
  }
}

// Classic raised face: white and light grey on the top and left edges, black and
// dark grey on the bottom and right edges.
void DrawFace(QPainter& p) {
  // The light edges stop short (n - 1 outer, n - 3 inner), so the dark bottom and right edges own
  // the far corners; on 32 the outer white row runs 0..30 and the black right column 0..31.
  const int n = kToolButtonSize;
  p.fillRect(0, 0, n, n, kFace);
  p.fillRect(0, 0, n - 1, 1, Qt::white);
  p.fillRect(0, 0, 1, n - 1, Qt::white);
  p.fillRect(1, 1, n - 3, 1, QColor(0xE8, 0xE8, 0xE8));
  p.fillRect(1, 1, 1, n - 3, QColor(0xE8, 0xE8, 0xE8));
  p.fillRect(1, n - 2, n - 2, 1, kGrey);
  p.fillRect(n - 2, 1, 1, n - 2, kGrey);
  p.fillRect(0, n - 1, n, 1, Qt::black);
  p.fillRect(n - 1, 0, 1, n, Qt::black);
}

void ArrowHead(QPainter& p, QPointF tip, QPointF direction) {
  // side is direction turned a quarter turn. For a unit direction, the head is a triangle with its
  // point at tip and a base 5 units back and 8 units wide.
  const QPointF side(-direction.y(), direction.x());
  const QPolygonF head{tip, tip - 5 * direction + 4 * side, tip - 5 * direction - 4 * side};
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(head);
}

QPen BlackPen(qreal width) {
  // Flat caps and miter joins keep line ends and corners square, with no cap reaching past the
  // endpoints.
  return {Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

void DrawFreehand(QPainter& p) {
  QPainterPath path(QPointF(6, 25));
  path.cubicTo(QPointF(6, 4), QPointF(20, 30), QPointF(26, 7));
  QPen pen = BlackPen(1);
  // The dash pattern is in pen widths: 2 on, 2 off, which gives the freehand stroke its dotted
  // look.
  pen.setDashPattern({2, 2});
  p.setPen(pen);
  p.drawPath(path);
}

void DrawBucket(QPainter& p) {
  // Antialiasing stays on after this returns; ToolPicture turns it off before drawing words.
  p.setRenderHint(QPainter::Antialiasing);
  // save and restore confine the move to (17, 14) and the -40 degree turn to the bucket body and
  // handle, so the paint stream below is in plain button coordinates.
  p.save();
  p.translate(17, 14);
  p.rotate(-40);
  const QPolygonF body{QPointF(-7, -5), QPointF(7, -5), QPointF(5, 9), QPointF(-5, 9)};
  p.setPen(BlackPen(1.2));
  p.setBrush(Qt::white);
  p.drawPolygon(body);
  p.setBrush(Qt::NoBrush);
  // drawArc angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
  // ellipse, drawn as the handle.
  p.drawArc(QRectF(-7, -11, 14, 12), 0, 180 * 16);
  p.restore();
  // Paint running out of the tipped bucket's mouth.
  QPainterPath paint(QPointF(8, 11));
  paint.cubicTo(QPointF(4, 14), QPointF(4, 20), QPointF(5, 26));
  paint.lineTo(QPointF(8, 26));
  paint.cubicTo(QPointF(8, 21), QPointF(9, 16), QPointF(11, 14));
  paint.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPath(paint);
}

void DrawGrid(QPainter& p) {
  p.setPen(BlackPen(1));
  // i takes the values 7, 13, 19 and 25: four lines each way, 6 apart, making a 3 x 3 grid of
  // cells.
  for (int i = 7; i <= 25; i += 6) {
    p.drawLine(i, 7, i, 25);
    p.drawLine(7, i, 25, i);
  }
}

// An arrow that runs left (or right, mirrored) along the top and turns down.
void DrawTurn(QPainter& p, bool right) {
  p.setRenderHint(QPainter::Antialiasing);
  // Translating by 32 and then scaling x by -1 maps x to 32 - x, so the right turn is the left one
  // mirrored. The transform stays set until ToolPicture resets it.
  if (right) {
    p.translate(kToolButtonSize, 0);
    p.scale(-1, 1);
  }
  QPainterPath path(QPointF(26, 9));
  path.lineTo(QPointF(15, 9));
  // The arc is on the 12 x 12 box at (9, 9), centre (15, 15). It starts at 90 degrees at the top
  // point (15, 9), where the path already is, and sweeps 90 degrees to the left point (9, 15).
  path.arcTo(QRectF(9, 9, 12, 12), 90, 90);
  path.lineTo(QPointF(9, 19));
  p.setPen(BlackPen(2.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  ArrowHead(p, QPointF(9, 26), QPointF(0, 1));
}

void DrawUTurn(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path(QPointF(22, 26));
  path.lineTo(QPointF(22, 13));
  // The centre is (16, 13) with radius 6, so the arc runs from (22, 13) at 0 degrees over the top
  // to (10, 13) at 180 degrees, forming the bend of the U.
  path.arcTo(QRectF(10, 7, 12, 12), 0, 180);
  path.lineTo(QPointF(10, 19));
  p.setPen(BlackPen(2.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  ArrowHead(p, QPointF(10, 26), QPointF(0, 1));
}

// A short vertical arrow in the upper half: pointing up, or down.
void DrawShortArrow(QPainter& p, bool up) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(BlackPen(2.2));
  if (up) {
    // The up arrow's shaft runs from 9 to 15, with its head's point at 4 and base at 9. The down
    // arrow is the same shape flipped about y = 9.5.
    p.drawLine(QPointF(16, 9), QPointF(16, 15));
    ArrowHead(p, QPointF(16, 4), QPointF(0, -1));
  } else {
    p.drawLine(QPointF(16, 4), QPointF(16, 10));
    ArrowHead(p, QPointF(16, 15), QPointF(0, 1));
  }
}

}  // namespace

QImage ToolPicture(int tool, qreal devicePixelRatio) {
  // The side is rounded up so the image covers the whole button: a ratio of 1.5 gives 48 pixels,
  // and 1.3 gives 41.6, which becomes 42.
  const int side = qCeil(kToolButtonSize * devicePixelRatio);
  QImage image(side, side, QImage::Format_RGB32);
  // With the ratio set, the painter works in 32-unit button coordinates whatever the image's pixel
  // count.
  image.setDevicePixelRatio(devicePixelRatio);
  QPainter p(&image);
  DrawFace(p);
  // This pen draws the simple figures (line, box, circle) that the switch draws directly.
  p.setPen(BlackPen(1));
  switch (tool) {
    case kToolFreehand:
      DrawFreehand(p);
      break;
    case kToolLine:
      p.drawPolyline(QPolygon{{5, 25}, {11, 8}, {17, 24}, {22, 9}, {26, 20}});
      break;
    case kToolFill:
      DrawBucket(p);
      break;
    case kToolBox:
      p.drawRect(7, 7, 17, 17);
      break;
    case kToolFilledBox:
      // The filled box and filled circle differ from the outlines only by the grey brush.
      p.setBrush(kGrey);
      p.drawRect(7, 7, 17, 17);
      break;
    case kToolGrid:
      DrawGrid(p);
      break;
    case kToolCircle:
      p.drawEllipse(6, 6, 19, 19);
      break;
    case kToolFilledCircle:
      p.setBrush(kGrey);
      p.drawEllipse(6, 6, 19, 19);
      break;
    case kToolRotateLeft:
      DrawTurn(p, false);
      break;
    case kToolRotateRight:
      DrawTurn(p, true);
      break;
    case kToolRotate180:
      DrawUTurn(p);
      break;
    case kToolGet:
      DrawShortArrow(p, true);
      break;
    case kToolSet:
      DrawShortArrow(p, false);
      break;
    default:
      break;
  }
  // Figure helpers may leave a transform (DrawTurn's mirror) or antialiasing set. Words are placed
  // in plain coordinates and drawn as sharp dots.
  p.resetTransform();
  p.setRenderHint(QPainter::Antialiasing, false);
  switch (tool) {
    case kToolUndo:
      // "Undo" fills rows 12 to 18, near the middle of the button.
      DrawWord(p, QStringLiteral("Undo"), 12);
      break;
    case kToolGet:
      // The word sits below the short arrow, which takes rows 4 to 15.
      DrawWord(p, QStringLiteral("GET"), 19);
      break;
    case kToolSet:
      DrawWord(p, QStringLiteral("SET"), 19);
      break;
    case kToolPreview:
      // "PRE" fills rows 7 to 13 and "VIEW" rows 18 to 24.
      DrawWord(p, QStringLiteral("PRE"), 7);
      DrawWord(p, QStringLiteral("VIEW"), 18);
      break;
    default:
      break;
  }
  // The painter is ended before the image is returned.
  p.end();
  return image;
}

}  // namespace zantle
