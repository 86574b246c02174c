/*
 * Works the two pens, 0 for the left button and 1 for the right, apart from the palette. Each
 * entry changes state.PenColours, has the shell repaint the swatch of each pen it touched, then
 * names the result in the status bar; nothing here paints the canvas or takes an undo step.
 */
#include "editor/pens.h"

#include <utility>

#include "canvas/colour_table.h"
#include "editor/editor_phrases.h"

namespace zantle {
namespace {

// Any pen number other than 0 gets the right button's name.
QString PenName(int pen) {
  return pen == 0 ? QStringLiteral("左ボタン") : QStringLiteral("右ボタン");
}

}  // namespace

bool PickPenColour(AppState& state, Shell& shell, Cell cell, unsigned button) {
  if (!InCanvas(cell.x, cell.y)) return false;
  int pen = -1;
  if (button == kLeftButton) pen = 0;
  if (button == kRightButton) pen = 1;
  if (pen < 0) return false;
  const ColourIndex code = state.Canvas[PixelIndex(cell.x, cell.y)];
  const Words help = ColourHelpText(code);
  // An empty help text marks a code no pen may hold, so the pen is left unchanged.
  if (help.IsEmpty()) {
    shell.ShowStatus(
        QStringLiteral("この点の色番号 %1 はペンには使えません。%2の色はそのままです。")
            .arg(code)
            .arg(PenName(pen)));
    return false;
  }
  state.PenColours[pen] = code;
  shell.ShowPenColour(pen);
  shell.ShowStatus(Words(EditorPhrase::PenColourTaken, {PenName(pen), help}));
  return true;
}

void SwapPens(AppState& state, Shell& shell) {
  std::swap(state.PenColours[0], state.PenColours[1]);
  shell.ShowPenColour(0);
  shell.ShowPenColour(1);
  shell.ShowStatus(QStringLiteral("左右のボタンの色を入れ替えました。"));
}

void StepPen(AppState& state, Shell& shell, int pen, int step) {
  if (pen != 0 && pen != 1) return;
  constexpr int kPenCodes = 14;  // 0-13, the codes of the palette
  // A held code outside 0-13 counts as 0 before stepping.
  const int code = state.PenColours[pen] < kPenCodes ? state.PenColours[pen] : 0;
  // The second modulo keeps a negative step in range: code 0 with step -1 gives -1 % 14 = -1, then
  // (-1 + 14) % 14 = 13.
  state.PenColours[pen] =
      static_cast<ColourIndex>(((code + step) % kPenCodes + kPenCodes) % kPenCodes);
  shell.ShowPenColour(pen);
  shell.ShowStatus(
      Words(EditorPhrase::PenColourNow, {PenName(pen), ColourHelpText(state.PenColours[pen])}));
}

}  // namespace zantle
