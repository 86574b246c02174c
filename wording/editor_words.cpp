/*
 * Gives each EditorPhrase its Japanese pattern for editor questions and messages, to be filled by
 * Fill in wording.cpp. An id that matches no case yields an empty pattern.
 */
#include "editor/editor_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(EditorPhrase id) {
  switch (id) {
    case EditorPhrase::SlotClashText:
      return QStringLiteral(
          "「%1」の矢印%2は、ほかのプログラムとこのエディターの両方で変更されて"
          "います。\nどちらの絵をカードに残しますか？");
    case EditorPhrase::CardUnreadable:
      // The pattern ends in %1, so a reason worded from another argument is appended straight
      // after the sentence. ChangedCardText and RecoveryDamaged do the same with %2.
      return QStringLiteral("ファイルを読み込めません。%1");
    case EditorPhrase::ChangedCardText:
      return QStringLiteral(
          "「%1」は、ほかのプログラムによって変更されています。\n%2\n"
          "上書き保存すると、ほかのプログラムの変更は失われます。");
    case EditorPhrase::RecoveryDamaged:
      return QStringLiteral("保存されていない作業の復元用ファイル「%1」を復元できません。%2");
    case EditorPhrase::PenColourTaken:
      // %1 names the thing whose colour is shown and %2 the colour, here and in PenColourNow.
      return QStringLiteral("%1の色を取得しました: %2");
    case EditorPhrase::PenColourNow:
      return QStringLiteral("%1の色: %2");
    case EditorPhrase::SwatchRainbow:
      return QStringLiteral("%1 - ゲームでは5→13の向きに虹色が流れます。");
  }
  return {};
}

}  // namespace zantle
