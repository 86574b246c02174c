/*
 * Returns the Japanese pattern for each canvas message. These include the hints for a press while
 * GET or SET waits, the size rules and outcomes for pasted images, the colour-replacement
 * question, and the description of each colour code. Every case returns a literal, and an unlisted
 * value gives an empty string.
 */
#include "canvas/canvas_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(CanvasPhrase id) {
  switch (id) {
    case CanvasPhrase::ArmedPressGet:
      return QStringLiteral(
          "GETの途中です。矢印一覧をクリックするか、Escキーで取り消してください。");
    case CanvasPhrase::ArmedPressSet:
      return QStringLiteral(
          "SETの途中です。矢印一覧をクリックするか、Escキーで取り消してください。");
    case CanvasPhrase::PictureSize:
      // %1 is the width and %2 the height, the form in which other patterns name a picture size in
      // their own %1.
      return QStringLiteral("%1 × %2");
    case CanvasPhrase::ImageNotBlocks:
      return QStringLiteral(
          "この画像（%1）は 32 × 32 の %2 倍の大きさですが、%2 × %2 ドットごとに"
          "1色になっていないので取り込めません。");
    case CanvasPhrase::ImageEmpty:
      return QStringLiteral("この画像には点がひとつもありません。");
    case CanvasPhrase::ImageWrongSize:
      return QStringLiteral("この画像（%1）は大きさが合わないので取り込めません。");
    case CanvasPhrase::ImageSizesTaken:
      return QStringLiteral(
          "取り込める大きさ:\n"
          "・32 × 32\n"
          "・32 × 32 より小さい画像（選択範囲として置き、動かしてから確定します）\n"
          "・32 × 32 を整数倍に拡大した画像（64 × 64、96 × 96 … %1 × %1、"
          "拡大した各ドットが1色のもの）");
    case CanvasPhrase::Pasted:
      return QStringLiteral("貼り付けました。");
    case CanvasPhrase::PastePlaced:
      return QStringLiteral("%1 の画像を置きました。動かしてEnterで確定、Escで取り消し。");
    case CanvasPhrase::PasteScaled:
      return QStringLiteral("%1 の画像を %2 分の 1 に縮めて取り込みました。");
    case CanvasPhrase::PasteTaken:
      return QStringLiteral("%1 の画像を取り込みました。");
    case CanvasPhrase::ReplaceColourTitle:
      return QStringLiteral("色置換");
    case CanvasPhrase::ReplaceColourText:
      return QStringLiteral(
          "現在左ボタンの色になっている部分を右ボタンの色に置き換えます。\nよろしいですか？");
    case CanvasPhrase::ColourClear:
      return QStringLiteral("0:透明色 - 透明です。");
    case CanvasPhrase::ColourBlack:
      return QStringLiteral("1:黒色 - ずっと黒いままです。");
    case CanvasPhrase::ColourBlink1:
      return QStringLiteral("2:点滅1 - 3/4拍の間白くなり、残りは半透明になります。");
    case CanvasPhrase::ColourBlink2:
      return QStringLiteral("3:点滅2 - 2/4拍の間白くなり、残りは半透明になります。");
    case CanvasPhrase::ColourBlink3:
      return QStringLiteral("4:点滅3 - 1/4拍の間白くなり、残りは半透明になります。");
    case CanvasPhrase::ColourRainbow:
      // %1 is the code number and %2 the rest of the text, whereas codes 0 to 4 carry their number
      // in a fixed text.
      return QStringLiteral("%1:虹色%2");
  }
  // Only a value outside the enumerators reaches this empty result.
  return {};
}

}  // namespace zantle
