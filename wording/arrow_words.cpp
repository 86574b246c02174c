/*
 * Maps each ArrowPhrase to its Japanese message pattern for the arrow commands. These cover GET
 * and SET, making four directions, copying between 1P and 2P, reverting to the card, and importing
 * eight arrows from one picture. Patterns carry Qt %n placeholders filled with QString::arg, and
 * any value not listed gives an empty string.
 */
#include "arrows/arrow_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(ArrowPhrase id) {
  switch (id) {
    case ArrowPhrase::Cancel:
      return QStringLiteral("キャンセル");
    case ArrowPhrase::PickTarget:
      return QStringLiteral("対象となる矢印を一覧からクリックしてください。");
    case ArrowPhrase::SetDone:
      // %1 is the arrow's name, inside the Japanese corner brackets; GotDone and SameAsCard use it
      // the same way.
      return QStringLiteral("矢印「%1」にSETしました。");
    case ArrowPhrase::GotDone:
      return QStringLiteral("矢印「%1」をGETしました。");
    case ArrowPhrase::GetCancelled:
      return QStringLiteral("GETを取り消しました。");
    case ArrowPhrase::SetCancelled:
      return QStringLiteral("SETを取り消しました。");
    case ArrowPhrase::AskOverwrite:
      // %1 is a whole first line and %2 names the arrows that will be overwritten, on the next
      // line.
      return QStringLiteral("%1\n%2の矢印は上書きされます。よろしいですか？");
    case ArrowPhrase::FourTitle:
      return QStringLiteral("4方向を作成");
    case ArrowPhrase::FourText:
      return QStringLiteral(
          "描画ウインドウの矢印が指している向きを選んでください。\n"
          "%1の矢印は、次のように上書きされます。");
    case ArrowPhrase::FourLeft:
      return QStringLiteral("← 左");
    case ArrowPhrase::FourDown:
      return QStringLiteral("↓ 下");
    case ArrowPhrase::FourUp:
      return QStringLiteral("↑ 上");
    case ArrowPhrase::FourRight:
      return QStringLiteral("→ 右");
    case ArrowPhrase::FourYes:
      return QStringLiteral("作成");
    case ArrowPhrase::FourDone:
      return QStringLiteral("%1の矢印を作成しました。");
    case ArrowPhrase::CopyTitle1PTo2P:
      return QStringLiteral("1Pの矢印を2Pにコピー");
    case ArrowPhrase::CopyTitle2PTo1P:
      return QStringLiteral("2Pの矢印を1Pにコピー");
    case ArrowPhrase::CopyWhat:
      // %1 names the source arrows and %2 the arrows they are copied to, one for one.
      return QStringLiteral("%1の矢印を、%2にそれぞれコピーします。");
    case ArrowPhrase::CopyYes:
      return QStringLiteral("コピー");
    case ArrowPhrase::CopyDone:
      return QStringLiteral("%1の矢印を%2にコピーしました。");
    case ArrowPhrase::AllSameAsCard:
      return QStringLiteral("すべての矢印はカードの内容と同じです。");
    case ArrowPhrase::SameAsCard:
      return QStringLiteral("矢印「%1」はカードの内容と同じです。");
    case ArrowPhrase::RevertTitle:
      return QStringLiteral("矢印をカードの内容に戻す");
    case ArrowPhrase::RevertText:
      return QStringLiteral(
          "%1の矢印をカードの内容に戻します。\nこれらの矢印への変更は失われます。よろしいですか？");
    case ArrowPhrase::RevertYes:
      return QStringLiteral("戻す");
    case ArrowPhrase::Reverted:
      return QStringLiteral("%1の矢印をカードの内容に戻しました。");
    case ArrowPhrase::SetNotBlocks:
      return QStringLiteral(
          "この画像（%1 × %2）は8つの矢印を並べた画像の大きさですが、拡大した"
          "ドットごとに1色になっていないので取り込めません。");
    case ArrowPhrase::SetReplaceText:
      return QStringLiteral(
          "この画像は8つの矢印を並べたものです。\n"
          "矢印 %1、%2、%3、%4、%5、%6、%7、%8 の8つをすべてこの画像で置き換えますか？");
    case ArrowPhrase::SetReplaceYes:
      return QStringLiteral("置き換える");
    case ArrowPhrase::SetImported:
      return QStringLiteral("8つの矢印に画像を書き込みました。");
  }
  // Only a value outside the enumerators reaches this empty result.
  return {};
}

}  // namespace zantle
