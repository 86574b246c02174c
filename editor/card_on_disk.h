// Saving beside another program: emulators rewrite the card file whenever a game
// saves, also while the card is open here. Before a save replaces the document's
// own file, the file is read once more and compared with what this document last
// read from it or wrote to it (CardImage in its Container), so that no other
// program's save is undone.
#pragma once

#include <QString>
#include <memory>

#include "core/card_image.h"
#include "core/container.h"
#include "core/state.h"
#include "core/words.h"

namespace zantle {

struct CardOnDisk {
  enum class Verdict {
    Unchanged,  // the file holds what the document last read or wrote
    Mergeable,  // changed, but the paint save is where and as it was: Card and
                // Container are the file's, ready for the document's arrows
    Conflict,   // changed in any other way (Why says how) or unreadable
  };
  Verdict Verdict = Verdict::Unchanged;
  CardContainer Container;
  std::unique_ptr<CardBytes> Card;
  Words Why;  // for the question (Conflict only)
};

// Reads the file at `path` once (at most the largest container, about 132 KB) and
// judges it against the document. Unchanged needs the same container, header, card
// and file size as the document last read or wrote (CardImage, Container,
// LastFileSize). Mergeable needs the same container kind, a file that holds a
// whole card, and the paint save in the same block under the same directory frame
// (its allocation state and its whole name). A paint save the document added
// (AddedSaveBlock) is first put into the file's card where its block is still as
// it was; where it is not, the file is a Conflict. Reads the state only.
CardOnDisk ExamineCardOnDisk(const AppState& state, const QString& path);

}  // namespace zantle
