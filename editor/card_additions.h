// Putting the paint save into a card that has none, keeping every other save on
// it: the questions asked first (which block, whether a deleted save may go) and
// the change itself. Opening such a card and saving over another card of saves
// both go through here.
#pragma once

#include <QString>
#include <vector>

#include "core/card_directory.h"
#include "core/container.h"
#include "core/shell.h"

namespace zantle {

// What the user chose for an opened card without a paint save.
struct AddChoice {
  enum class Kind {
    Add,       // into Block, keeping the card as the document
    NewPaint,  // a new paint from the template, as before
    Cancel,    // the document stays as it was
  };
  Kind Choice = Kind::Cancel;
  int Block = -1;
};

// Asks what to do with the card read from `path`, which holds no paint save:
// - a free block (0xA0): add there (the default), new paint, or cancel;
// - only deleted saves' blocks: the same, naming the deleted save that would be
//   overwritten, cancel the default;
// - no block at all: says how many blocks which saves use; new paint (the
//   default) or cancel.
AddChoice AskAddPaintSave(Shell& shell, const CardBytes& card, const QString& path);

// Where the document's paint save goes when it is saved into the card of saves at
// `path`: the card's own paint save, else its first free block, else a deleted
// save's block once the user agreed. -1 when the user cancelled or the card has no
// room (said through the shell).
int ChooseBlockForSaving(Shell& shell, const CardBytes& card, const QString& path);

// Puts the paint save at `fromBlock` of `from` (its directory frame and block) into
// the free or deleted block `into` of `card`; a DexDrive header's copy of the frame
// follows. No other byte of the card or the header changes.
void AddPaintSave(CardBytes& card, CardContainer& container, int into, const CardBytes& from,
                  int fromBlock);

// The saves in use on `card` other than its paint save, block order.
std::vector<DirectoryEntry> OtherSaves(const CardBytes& card);

// The question before a save replaces the card of saves at `path`: Yes adds the
// paint save to that card, No overwrites it, Cancel (the default) writes nothing.
Question CardOfSavesQuestion(const QString& path, const std::vector<DirectoryEntry>& saves);

// Before a save writes `target`, a file other than the document's own: when it
// reads as a memory card holding saves other than a paint save, asks
// (CardOfSavesQuestion). Add turns `card`, `container` and `paintBlock` (the
// document's card to write, its container and its paint save's block) into the
// target's card with the paint save put in (ChooseBlockForSaving) and the target's
// container.
enum class SaveTarget {
  Replace,    // write the document's card as it is (no card of saves there, or Overwrite)
  AddedInto,  // `card` is now the target's card, holding the paint save at `paintBlock`
  Cancelled,  // nothing may be written
};
SaveTarget OfferSavingIntoCard(Shell& shell, const QString& target, CardBytes& card,
                               CardContainer& container, int& paintBlock);

}  // namespace zantle
