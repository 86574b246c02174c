#include "cli/card_directory.h"
#include "cli/card_input.h"
#include "cli/commands.h"

namespace zantle::cli {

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
  out += block < 1
             ? QStringLiteral("ペイントデータ / paint save: なし / none\n")
             : QStringLiteral("ペイントデータ / paint save: ブロック / block %1\n").arg(block);
  PrintOut(out);
  return kExitOk;
}

}  // namespace zantle::cli
