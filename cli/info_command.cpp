#include <algorithm>

#include "cli/card_input.h"
#include "cli/commands.h"
#include "core/card_directory.h"

namespace zantle::cli {
namespace {

// "使用中(先頭) / in use (first)" and so on; unknown states in hexadecimal.
QString StateWord(std::uint32_t state) {
  switch (state) {
    case kStateUnformatted:
      return QStringLiteral("未フォーマット / unformatted");
    case kStateFirst:
      return QStringLiteral("使用中(先頭) / in use (first)");
    case kStateMiddle:
      return QStringLiteral("使用中(途中) / in use (middle)");
    case kStateLast:
      return QStringLiteral("使用中(末尾) / in use (last)");
    case kStateFree:
      return QStringLiteral("空き / free");
    case kStateDeletedFirst:
      return QStringLiteral("削除済み(先頭) / deleted (first)");
    case kStateDeletedMiddle:
      return QStringLiteral("削除済み(途中) / deleted (middle)");
    case kStateDeletedLast:
      return QStringLiteral("削除済み(末尾) / deleted (last)");
    default:
      return QStringLiteral("不明 / unknown (0x%1)").arg(state, 8, 16, QChar('0'));
  }
}

}  // namespace

// Prints the card's container, one tab-separated line a directory frame, then the
// paint save's block. A card without the paint save is still listed (exit 0); a
// file shorter than a card, or one whose card does not begin with "MC", is refused
// (exit 1). Names and titles are shown through Printable, so that each block keeps
// its one line whatever bytes the card holds.
int RunInfo(const Request& request) {
  CardBytes card;
  CardContainer container;
  std::optional<Failure> failure = ReadCard(request.CardPath, CardUse::Read, container, card);
  if (failure) {
    PrintFailure(*failure);
    return kExitFailure;
  }
  QString out = QStringLiteral("カード / card: %1\n").arg(Printable(request.CardPath));
  out += QStringLiteral("形式 / container: %1\n").arg(ContainerLabel(container.Kind));
  out += QStringLiteral("ブロック / block\t状態 / state\tセーブ名 / save name\tタイトル / title\n");
  for (const DirectoryEntry& e : ReadDirectory(card)) {
    out += QStringLiteral("%1\t%2\t%3\t%4\n")
               .arg(QString::number(e.Block), StateWord(e.State), Printable(e.Name),
                    Printable(e.Title));
  }
  const int block = FindPaintSave(card, kPaintSignature);
  if (block >= 1) {
    out += QStringLiteral("ペイントデータ / paint save: ブロック / block %1\n").arg(block);
  } else {
    const std::vector<DirectoryEntry> entries = ReadDirectory(card);
    const auto free = std::count_if(entries.begin(), entries.end(),
                                    [](const DirectoryEntry& e) { return e.State == kStateFree; });
    out += QStringLiteral("ペイントデータ / paint save: なし / none\n");
    out += QStringLiteral("空きブロック / free blocks: %1\n").arg(free);
    if (free > 0) {
      out += QStringLiteral(
                 "新しいペイントデータを追加するには / to add a new paint save: zantle-cli "
                 "insert %1\n")
                 .arg(Printable(request.CardPath));
    }
  }
  PrintOut(out);
  return kExitOk;
}

}  // namespace zantle::cli
