/*
 * Holds the Japanese patterns for errors met while reading a palette file. Every one names the
 * file as %1, and all but the open failure give the line number as %2.
 */
#include "preview/preview_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(PreviewPhrase id) {
  switch (id) {
    case PreviewPhrase::PaletteOpenFailed:
      return QStringLiteral("パレットファイル「%1」を開けませんでした。");
    case PreviewPhrase::PaletteLineMissing:
      // %3 is the number of lines the file must have.
      return QStringLiteral("パレットファイル「%1」の %2 行目がありません（%3 行必要です）。");
    case PreviewPhrase::PaletteLineTooLong:
      // %3 is the most bytes a line may hold.
      return QStringLiteral("パレットファイル「%1」の %2 行目が長すぎます（%3 バイトまでです）。");
    case PreviewPhrase::PaletteLineFailed:
      return QStringLiteral("パレットファイル「%1」の %2 行目を読み込めませんでした。");
    case PreviewPhrase::PaletteNumberOutside:
      return QStringLiteral("パレットファイル「%1」の %2 行目の数値が範囲外です。");
  }
  return {};
}

}  // namespace zantle
