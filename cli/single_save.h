// Single saves: one save of a card in a file of its own. An ".mcs" holds the
// directory frame of the save's first block (128 bytes) and then its block; a raw
// save is the block alone, named after the save ("BISLPM-86252paint"). The paint
// save is one block of 8192 bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "cli/messages.h"
#include "core/card_image.h"

namespace zantle::cli {

enum class SaveFormat { Mcs, Raw };

// The single-save format an output name asks for: ".mcs" (or ".ps1") and no
// extension at all (a raw save, also for "-"). Nothing for any other name.
std::optional<SaveFormat> SaveFormatOfName(const QString& path);

// The paint save at `block` of `card` as a single save file.
QByteArray MakeSingleSave(const CardBytes& card, int block, SaveFormat format);

// A paint save read from a single save file: its 8192-byte block.
struct PaintSave {
  QByteArray Block;
};

// Reads the single save at `path` (at most as much as the largest card file and
// one byte) and checks that it is the paint save: an ".mcs" of one block whose
// directory frame names it, or a raw save of one block named after it; either
// starting with "SC". Refuses anything else with a reason; a whole card file given
// in its place is named as one, with the command that takes a save out of it.
std::optional<Failure> ReadPaintSave(const QString& path, PaintSave& save);

// Where a paint save goes on `card`: its own paint save's block (replaced, its
// directory frame kept), else the first block whose directory frame says free.
// Deleted saves and unformatted blocks (state 0x00) are never written. The failure
// says why when the card has no such block.
struct Placement {
  int Block = 0;
  bool Replaces = false;  // over the card's own paint save
};
std::optional<Failure> PlacePaintSave(const CardBytes& card, const QString& path, Placement& where);

// Puts `save` into `card` at `where`. A new save gets a new directory frame in
// block 0: state 0x51, size 0x2000, next 0xFFFF, the name "BISLPM-86252paint", the
// check byte; a replaced one keeps its frame.
void PutPaintSave(CardBytes& card, const Placement& where, const PaintSave& save);

}  // namespace zantle::cli
