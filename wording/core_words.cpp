/*
 * Maps each CorePhrase to its Japanese pattern for file reading, file saving and card-image
 * parsing errors. wording.cpp's Fill later replaces each %1, %2, ... with the matching worded
 * argument. Each case returns a literal, so wording depends only on the id.
 */
#include "core/core_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(CorePhrase id) {
  switch (id) {
    case CorePhrase::ReadMissing:
      return QStringLiteral("ファイルが見つかりません。");
    case CorePhrase::ReadFolder:
      return QStringLiteral("フォルダーはカードイメージとして読み込めません。");
    case CorePhrase::ReadNotRegular:
      return QStringLiteral("通常のファイルではありません。");
    case CorePhrase::ReadNoRights:
      return QStringLiteral("ファイルを読み込む権限がありません。");
    case CorePhrase::ReadFailed:
      return QStringLiteral("ファイルの読み込み中にエラーが発生しました。");
    case CorePhrase::ReadOpenFailed:
      return QStringLiteral(
          "ファイルを開けませんでした。他のプログラムが使用中の可能性があります。");
    case CorePhrase::WriteFolder:
      return QStringLiteral("同じ名前のフォルダーがあります。");
    case CorePhrase::WriteNotRegular:
      return QStringLiteral("同じ名前の、通常のファイルではないもの（デバイスなど）があります。");
    case CorePhrase::WriteNoFolder:
      return QStringLiteral("保存先のフォルダーが見つかりません。");
    case CorePhrase::WriteNoRights:
      return QStringLiteral("ファイルに書き込む権限がありません。");
    case CorePhrase::WriteFolderLocked:
      return QStringLiteral(
          "保存先のフォルダーに書き込めません（保存は、同じフォルダーに作った新しいファイルと"
          "置き換えて行います）。\n［名前を付けて保存］で、書き込めるフォルダーを選んでください。");
    // The two no-space phrases differ only in the second sentence. WriteNoSpaceNew says no file
    // was made, and WriteNoSpaceKept says the original file is left as it was.
    case CorePhrase::WriteNoSpaceNew:
      return QStringLiteral("ディスクの空き容量が足りません。ファイルは作られていません。");
    case CorePhrase::WriteNoSpaceKept:
      return QStringLiteral("ディスクの空き容量が足りません。元のファイルはそのまま残っています。");
    case CorePhrase::WriteFailed:
      return QStringLiteral(
          "ファイルを保存できませんでした。ディスクの空き容量と書き込み権限を確認してください。");
    // ContainerCut takes three arguments in order: the format name, the expected byte count and
    // the actual byte count. With 1024 and 600 as the second and third, it says 1024 bytes were
    // expected but only 600 are there.
    case CorePhrase::ContainerCut:
      return QStringLiteral(
          "%1 形式のカードイメージですが、ファイルが途中で切れています（%2 "
          "バイトあるはずが %3 バイトしかありません）。");
    case CorePhrase::TemplateTooShort:
      // %1 is the minimum length in bytes the file needs.
      return QStringLiteral("ファイルが短すぎます（%1 バイト以上必要です）。");
    case CorePhrase::TemplateNoPaint:
      return QStringLiteral("ブロック 1 のペイントデータが見つかりませんでした。");
  }
  // This line is reached only for an integer cast from Words.Id that matches no enumerator. The
  // empty pattern makes Word return empty text.
  return {};
}

}  // namespace zantle
