// Test fixtures: temporary folders with the data files, card images built in
// memory, pictures drawn as rows of text.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "core/card_image.h"
#include "core/container.h"
#include "core/state.h"

// Texts in failure messages as text, not as a list of 16-bit units.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace zantle::testing {

// The source tree and the folder the data files are copied to by the build.
QString SourceDir();
QString RuntimeDir();

// A fresh state record on the heap (it is large), as the program has it before
// start-up.
std::unique_ptr<AppState> MakeState();

// A card image with the paint save in directory frame `block` (PutSignature) and every
// other byte a fixed pseudo-random pattern (seeded by `seed`), so that a test sees
// any byte that changes.
CardBytes MakeCard(int block, unsigned seed = 1);
// Makes directory frame f (1-15) the paint save's entry: the save name and the
// state of a save's first block (0x51). Frame 0 and frames past the directory
// get the name alone.
void PutSignature(CardBytes& card, int frame);

// A card with "MC" in frame 0 and the paint save in block `block`, the rest of the
// pseudo-random pattern of MakeCard: a card as container files carry it.
CardBytes MakeMcCard(int block, unsigned seed = 1);

// The header of `kind` as the card managers write it, built here from the published
// facts (and not with the program's own writer): DexDrive with the directory mirrors
// taken from `card` and empty comments, VGS with its four numbers, PSP/Vita with a
// salt and signature of pseudo-random bytes. Empty for raw.
QByteArray NoteHeader(ContainerKind kind, const CardBytes& card);
// A whole container file: NoteHeader(kind, card), then the card.
QByteArray ContainerFile(ContainerKind kind, const CardBytes& card);

// A temporary folder that holds copies of the program's data files (template,
// palettes, help), usable as AppDir.
class DataDir {
 public:
  DataDir();
  QString Path() const;  // ends in '/'
  QString File(const QString& name) const;
  bool Write(const QString& name, const QByteArray& bytes) const;

 private:
  QTemporaryDir dir_;
};

QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& bytes);
QByteArray ToBytes(const CardBytes& card);

// A picture from 32 rows of 32 characters: '.' is code 0, '0'-'9' codes 0-9,
// 'a'-'f' codes 10-15. Missing rows and columns are code 0.
Picture PictureFromText(const char* rows);
// The same rows back, for readable failure messages.
QString PictureToText(const Picture& picture);

}  // namespace zantle::testing
