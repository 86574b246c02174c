// Fuzz target: a card file of any bytes and any length.
//
// Properties: the file reads back as its first 131072 bytes padded with zeros;
// its container (raw, DexDrive, VGS, PSP/Vita) and the card inside agree with a
// plain reference of the published layouts, for the input itself and for the input
// laid into a container file of exact size (with its magic or with damaged magic);
// FindPaintSave agrees with a plain reference; unpacking then packing any block of
// the card as read (and of the input repeated over a whole card) changes no byte,
// and packing writes only the 4096 arrow bytes of its block;
// LoadPaintFile leaves a consistent document (the card loaded in its container, or
// the new paint of the no-save fallback, or for an empty file or a container cut
// short the previous document with a report); SavePaint then writes exactly the
// header as read and the card image, which differs from the loaded one in the
// arrow bytes alone; a PSP/Vita card is explained and saved raw elsewhere. The card
// file opened is never changed.
#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/card_container.h"
#include "core/card_file.h"
#include "core/card_image.h"
#include "core/state.h"
#include "editor/document_store.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/recording_shell.h"

namespace zantle::fuzzing {
namespace {

using testing::RecordingShell;

using ArrowSet = std::array<Picture, kSlots>;

int ReferenceFind(const CardBytes& card) {
  static const Signature sig = kPaintSignature;
  int found = -1;
  for (int f = 1; f <= 15; ++f) {
    const std::uint8_t* frame = card.data() + kFrameSize * f;
    const bool firstBlock = frame[0] == 0x51 && frame[1] == 0 && frame[2] == 0 && frame[3] == 0;
    if (firstBlock && std::memcmp(frame + 12, sig.data(), sig.size()) == 0) found = f;
  }
  return found;
}

void ReferenceDecode(const CardBytes& card, int block, ArrowSet& arrows) {
  for (int a = 0; a < kSlots; ++a) {
    for (int j = 0; j < 512; ++j) {
      const int v = card[kBlockSize * block + 512 + 512 * a + j];
      const int x = 2 * (j % 16), y = j / 16;
      arrows[a][PixelIndex(x, y)] = static_cast<ColourIndex>(v % 16);
      arrows[a][PixelIndex(x + 1, y)] = static_cast<ColourIndex>(v / 16);
    }
  }
}

// True when `a` and `b` differ only inside the arrow bytes of `block`.
bool SameOutsideArrows(const CardBytes& a, const CardBytes& b, int block) {
  const int first = ArrowOffset(block, 0), end = ArrowOffset(block, kSlots);
  return std::equal(a.begin(), a.begin() + first, b.begin()) &&
         std::equal(a.begin() + end, a.end(), b.begin() + end);
}

bool SameBytes(const QByteArray& file, const QByteArray& header, const CardBytes& card) {
  return file.size() == header.size() + kCardSize && file.startsWith(header) &&
         std::memcmp(file.data() + header.size(), card.data(), kCardSize) == 0;
}

// The published container layouts, checked the plain way.
struct Layout {
  ContainerKind Kind;
  const char* Magic;
  std::size_t MagicSize;
  std::size_t CardAt;
  std::size_t FileSize;
  bool BySize;  // also taken by size and "MC" where the card starts, without the magic
};
constexpr Layout kLayouts[] = {
    {ContainerKind::DexDrive, "123-456-STD", 11, 0xF40, 0xF40 + 131072, true},
    {ContainerKind::Vgs, "VgsM", 4, 0x40, 0x40 + 131072, true},
    {ContainerKind::PspVita, "\0PMV", 4, 0x80, 0x80 + 131072, true},
};

struct Expected {
  bool Ok = true;
  ContainerKind Kind = ContainerKind::Raw;
  std::size_t CardAt = 0;
};

Expected ReferenceUnwrap(const std::uint8_t* data, std::size_t size) {
  auto has = [&](std::size_t at, const char* text, std::size_t n) {
    return size >= at + n && std::memcmp(data + at, text, n) == 0;
  };
  for (const Layout& l : kLayouts) {
    if (has(0, l.Magic, l.MagicSize)) return {size >= l.FileSize, l.Kind, l.CardAt};
  }
  for (const Layout& l : kLayouts) {
    if (l.BySize && size == l.FileSize && has(l.CardAt, "MC", 2)) return {true, l.Kind, l.CardAt};
  }
  return {};
}

// The card inside a file taken apart as `e` says: bytes from the card's start,
// zeros past the file's end.
CardBytes Inner(const std::uint8_t* data, std::size_t size, const Expected& e) {
  CardBytes card{};
  if (size > e.CardAt) {
    std::memcpy(card.data(), data + e.CardAt, std::min<std::size_t>(size - e.CardAt, kCardSize));
  }
  return card;
}

// The input laid into a container file of exact size: the input repeated over
// the whole file, then the magic written, or for `damaged` the magic spoiled and
// "MC" written where the card starts.
QByteArray LaidInto(const Layout& l, bool damaged, const std::uint8_t* data, std::size_t size) {
  QByteArray file(qsizetype(l.FileSize), '\0');
  for (std::size_t i = 0; size > 0 && i < l.FileSize; ++i)
    file[qsizetype(i)] = char(data[i % size]);
  file.replace(0, qsizetype(l.MagicSize), QByteArray(l.Magic, qsizetype(l.MagicSize)));
  if (damaged) {
    file[0] = char(file[0] ^ 0x20);
    file.replace(qsizetype(l.CardAt), 2, "MC");
  }
  return file;
}

void CheckContainer(const std::uint8_t* data, std::size_t size) {
  static CardBytes* const card = new CardBytes;
  card->fill(0xEE);
  CardContainer container{ContainerKind::PspVita, "before"};
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const UnwrapOutcome u = UnwrapCard(bytes, container, *card);
  const Expected e = ReferenceUnwrap(data, std::min<std::size_t>(size, kContainerReadLimit));
  FUZZ_REQUIRE(u.Ok == e.Ok);
  FUZZ_REQUIRE(u.Kind == e.Kind);
  FUZZ_REQUIRE(DetectContainer(data, qint64(std::min<std::size_t>(size, kContainerReadLimit))) ==
               e.Kind);
  if (!e.Ok) {
    FUZZ_REQUIRE(container.Kind == ContainerKind::PspVita && container.Header == "before");
    FUZZ_REQUIRE((*card)[0] == 0xEE);
    FUZZ_REQUIRE(!u.Error.IsEmpty());
    return;
  }
  FUZZ_REQUIRE(container.Kind == e.Kind);
  FUZZ_REQUIRE(container.Header == bytes.left(qsizetype(e.CardAt)));
  FUZZ_REQUIRE(*card == Inner(data, size, e));
  // Written back, a container of exact size is the very same file.
  const QByteArray wrapped = WrapCard(container, *card);
  if (e.Kind != ContainerKind::Raw && size == std::size_t(ContainerFileSize(e.Kind))) {
    FUZZ_REQUIRE(wrapped == bytes);
  }
  FUZZ_REQUIRE(SameBytes(wrapped, container.Header, *card));
}

struct Fixture {
  QString Dir = ScratchDir();
  QString CardPath = Dir + "card.ps";
  QString SavePath = Dir + "saved.ps";
  QString PreviousPath = Dir + "previous.ps";
  CardBytes Template{};  // the template as NewPaint makes it into a card
  ArrowSet TemplateArrows{};
  std::unique_ptr<AppState> NewPaintState = std::make_unique<AppState>();
};

const Fixture& Setup() {
  static const std::unique_ptr<Fixture> fixture = [] {
    auto fx = std::make_unique<Fixture>();
    QFile::remove(fx->Dir + "emptymc.dat");
    if (!QFile::copy(QStringLiteral(ZANTLE_RUNTIME_DIR "/emptymc.dat"), fx->Dir + "emptymc.dat")) {
      Fail("no template " ZANTLE_RUNTIME_DIR "/emptymc.dat", __FILE__, __LINE__);
    }
    const QByteArray t = ReadBytes(fx->Dir + "emptymc.dat");
    std::memcpy(fx->Template.data(), t.data(), std::min<qsizetype>(t.size(), kCardSize));
    ReferenceDecode(fx->Template, 1, fx->TemplateArrows);

    AppState& s = *fx->NewPaintState;
    s.PaintSignature = kPaintSignature;
    s.AppDir = fx->Dir;
    RecordingShell shell;
    if (!NewPaint(s, shell)) Fail("the template makes no new paint", __FILE__, __LINE__);
    return fx;
  }();
  return *fixture;
}

// The file as read: its first 131072 bytes, zeros after its end.
CardBytes Padded(const std::uint8_t* data, std::size_t size) {
  CardBytes card{};
  std::memcpy(card.data(), data, std::min<std::size_t>(size, kCardSize));
  return card;
}

void CheckCodec(const CardBytes& card, int block, int other) {
  ArrowSet arrows{}, reference{};
  DecodeArrows(card, block, arrows);
  ReferenceDecode(card, block, reference);
  FUZZ_REQUIRE(arrows == reference);
  CardBytes packed = card;
  EncodeArrows(arrows, block, packed);
  FUZZ_REQUIRE(packed == card);

  // The pictures of another block packed here: its arrow bytes move, nothing else.
  DecodeArrows(card, other, arrows);
  EncodeArrows(arrows, block, packed);
  FUZZ_REQUIRE(SameOutsideArrows(packed, card, block));
  FUZZ_REQUIRE(std::equal(packed.begin() + ArrowOffset(block, 0),
                          packed.begin() + ArrowOffset(block, kSlots),
                          card.begin() + ArrowOffset(other, 0)));
}

// Loads the file at fx.CardPath (which holds `data`) and saves the document.
void CheckLoadAndSave(const Fixture& fx, const std::uint8_t* data, std::size_t size) {
  // Large records, kept for the whole process.
  static AppState* const state = new AppState;
  static AppState* const saved = new AppState;
  *state = *fx.NewPaintState;
  const std::uint8_t flags = size > 0 ? data[size - 1] : 0;
  const bool titled = flags & 1;
  if (titled) state->CurrentPath = fx.PreviousPath;
  state->Dirty = flags & 2;
  RecordingShell shell;
  shell.Caption = titled ? "Zantle - " + fx.PreviousPath : "Zantle - 新規ペイントデータ";
  state->Caption = shell.Caption;
  *saved = *state;
  const AppState& before = *saved;
  const QString captionBefore = shell.Caption;

  LoadPaintFile(*state, shell, fx.CardPath);

  FUZZ_REQUIRE(shell.BusyOn == shell.BusyOff);
  FUZZ_REQUIRE(state->Dirty == (state->AddedSaveBlock != 0 || before.Dirty));
  const std::size_t read = std::min<std::size_t>(size, kContainerReadLimit);
  const Expected e = ReferenceUnwrap(data, read);
  const CardBytes inner = Inner(data, read, e);
  const int block = e.Ok ? ReferenceFind(inner) : -1;
  if (block >= 1 && size > 0) {
    FUZZ_REQUIRE(shell.Messages.empty());
    FUZZ_REQUIRE(state->CardImage == inner);
    FUZZ_REQUIRE(state->Container.Kind == e.Kind);
    FUZZ_REQUIRE(state->Container.Header ==
                 QByteArray(reinterpret_cast<const char*>(data), qsizetype(e.CardAt)));
    ArrowSet arrows{};
    ReferenceDecode(inner, block, arrows);
    FUZZ_REQUIRE(state->Arrows == arrows);
    FUZZ_REQUIRE(state->CurrentPath == fx.CardPath);
    FUZZ_REQUIRE(shell.Caption == "Zantle - " + fx.CardPath);
    FUZZ_REQUIRE(state->UndoTop == before.UndoTop + (titled ? 1 : 0));
    if (titled) FUZZ_REQUIRE(state->UndoStack.back() == state->Canvas);
  } else if (e.Ok && !shell.Questions.empty()) {
    // A memory card without a paint save: one question, answered with its default
    // (add where a block is free, cancel where only deleted saves are, a new
    // paint where no block is left).
    FUZZ_REQUIRE(shell.Questions.size() == 1);
    FUZZ_REQUIRE(shell.Messages.empty());
    FUZZ_REQUIRE(inner[0] == 'M' && inner[1] == 'C');
    if (state->AddedSaveBlock != 0) {
      // Added: only the block's directory frame and the block itself differ.
      const int added = state->AddedSaveBlock;
      FUZZ_REQUIRE(ReferenceFind(state->CardImage) == added);
      CardBytes expected = inner;
      std::memcpy(expected.data() + kFrameSize * added,
                  state->CardImage.data() + kFrameSize * added, kFrameSize);
      std::memcpy(expected.data() + kBlockSize * added,
                  state->CardImage.data() + kBlockSize * added, kBlockSize);
      FUZZ_REQUIRE(state->CardImage == expected);
      FUZZ_REQUIRE(state->Arrows == fx.TemplateArrows);
      FUZZ_REQUIRE(state->CurrentPath == fx.CardPath);
      FUZZ_REQUIRE(state->Dirty);
    } else if (shell.Questions[0].Default != Answer::Cancel) {
      // No block left: a new paint.
      FUZZ_REQUIRE(state->CardImage == fx.Template);
      FUZZ_REQUIRE(state->Arrows == fx.TemplateArrows);
      FUZZ_REQUIRE(state->CurrentPath.isEmpty());
      FUZZ_REQUIRE(shell.Caption == "Zantle - 新規ペイントデータ");
    } else {
      // Only deleted saves' blocks: cancelled, the document as it was.
      FUZZ_REQUIRE(state->CardImage == before.CardImage);
      FUZZ_REQUIRE(state->Arrows == before.Arrows);
      FUZZ_REQUIRE(state->CurrentPath == before.CurrentPath);
      FUZZ_REQUIRE(shell.Caption == captionBefore);
    }
    return;
  } else if (e.Ok && state->CardImage == fx.Template) {
    // No paint save in a file that is no memory card: the report, then a new paint.
    FUZZ_REQUIRE(shell.Messages.size() == 1);
    FUZZ_REQUIRE(shell.Messages[0].Title == "読み込みエラー");
    FUZZ_REQUIRE(shell.Messages[0].Text ==
                 "ペイントデータが見つかりませんでした。\n新規にペイントを作成します。");
    FUZZ_REQUIRE(state->Arrows == fx.TemplateArrows);
    FUZZ_REQUIRE(state->Container.Kind == ContainerKind::Raw);
    FUZZ_REQUIRE(state->Container.Header.isEmpty());
    FUZZ_REQUIRE(state->CurrentPath.isEmpty());
    FUZZ_REQUIRE(shell.Caption == "Zantle - 新規ペイントデータ");
    FUZZ_REQUIRE(state->UndoTop == before.UndoTop);
  } else {
    // Refused (an empty file is no card; a container cut short is a read error):
    // reported, the previous document kept.
    FUZZ_REQUIRE(size == 0 || !e.Ok);
    FUZZ_REQUIRE(shell.Messages.size() == 1);
    FUZZ_REQUIRE(state->CardImage == before.CardImage);
    FUZZ_REQUIRE(state->Container.Kind == before.Container.Kind);
    FUZZ_REQUIRE(state->Arrows == before.Arrows);
    FUZZ_REQUIRE(state->Canvas == before.Canvas);
    FUZZ_REQUIRE(state->CurrentPath == before.CurrentPath);
    FUZZ_REQUIRE(shell.Caption == captionBefore);
    FUZZ_REQUIRE(state->UndoTop == before.UndoTop);
    return;
  }
  FUZZ_REQUIRE(state->Canvas == state->Arrows[0]);
  FUZZ_REQUIRE(state->CurrentArrow == 0);

  // Change one slot, then save onto a file of some other length (or none).
  const int slot = flags >> 5;
  for (int p = 0; p < kPixels; ++p)
    state->Arrows[slot][p] ^= static_cast<ColourIndex>((p + size) & 15);
  const CardBytes loaded = state->CardImage;
  const CardContainer container = state->Container;
  const int saveBlock = ReferenceFind(loaded);
  FUZZ_REQUIRE(saveBlock >= 1);
  QFile::remove(fx.SavePath);
  if (flags & 4) {
    const QByteArray old(flags & 8 ? 200000 : 1000, 'x');
    FUZZ_REQUIRE(WriteBytes(fx.SavePath, old.data(), old.size()));
  }
  // A signed card is explained and then saved through the dialog, like an untitled
  // one; "saved.ps" names a raw card.
  const bool signedCard = container.Kind == ContainerKind::PspVita;
  if (state->CurrentPath.isEmpty() || signedCard) {
    shell.SaveFiles.push_back(fx.SavePath);
  } else {
    state->CurrentPath = fx.SavePath;
  }
  shell.Messages.clear();
  FUZZ_REQUIRE(SavePaint(*state, shell) == SaveResult::Saved);
  FUZZ_REQUIRE(shell.Messages.size() == (signedCard ? 1u : 0u));
  if (signedCard) FUZZ_REQUIRE(shell.Messages[0].Icon == MessageIcon::Information);
  FUZZ_REQUIRE(!state->Dirty);
  FUZZ_REQUIRE(state->CurrentPath == fx.SavePath);
  FUZZ_REQUIRE(shell.Caption == "Zantle - " + fx.SavePath);
  const QByteArray header = signedCard ? QByteArray() : container.Header;
  FUZZ_REQUIRE(state->Container.Kind == (signedCard ? ContainerKind::Raw : container.Kind));
  FUZZ_REQUIRE(SameBytes(ReadBytes(fx.SavePath), header, state->CardImage));
  FUZZ_REQUIRE(SameOutsideArrows(state->CardImage, loaded, saveBlock));
  ArrowSet written{};
  ReferenceDecode(state->CardImage, saveBlock, written);
  FUZZ_REQUIRE(written == state->Arrows);
}

}  // namespace
}  // namespace zantle::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zantle;
  using namespace zantle::fuzzing;
  const Fixture& fx = Setup();
  FUZZ_REQUIRE(
      WriteBytes(fx.CardPath, reinterpret_cast<const char*>(data), static_cast<qint64>(size)));
  const CardBytes padded = Padded(data, size);

  static CardBytes* const read = new CardBytes;
  read->fill(0xEE);
  const ReadOutcome outcome = ReadCardFile(fx.CardPath, *read);
  FUZZ_REQUIRE(outcome.Ok || size == 0);
  if (outcome.Ok) {
    FUZZ_REQUIRE(outcome.BytesRead == static_cast<qint64>(std::min<std::size_t>(size, kCardSize)));
    FUZZ_REQUIRE(*read == padded);
  }

  const int any = 1 + (size > 0 ? data[0] : 0) % 15;
  const int other = 1 + (size > 1 ? data[1] : 0) % 15;
  // The file as read, and the input repeated over a whole card so that short
  // inputs reach the arrow bytes of every block too.
  static CardBytes* const tiled = new CardBytes;
  for (int i = 0; i < kCardSize; ++i) (*tiled)[i] = size > 0 ? data[i % size] : 0;
  for (const CardBytes* card : {&padded, static_cast<const CardBytes*>(tiled)}) {
    const int found = ReferenceFind(*card);
    FUZZ_REQUIRE(FindPaintSave(*card, kPaintSignature) == found);
    CheckCodec(*card, any, other);
    if (found >= 1) CheckCodec(*card, found, any);
  }

  // The input itself, and the input laid into a container chosen by its third byte
  // (none, or one of the layouts with its magic or with damaged magic).
  CheckContainer(data, size);
  const int variant = (size > 2 ? data[2] : 0) % 6;
  QByteArray laid;
  if (variant > 0) {
    laid = LaidInto(kLayouts[(variant - 1) / 2], variant % 2 == 0, data, size);
    CheckContainer(reinterpret_cast<const std::uint8_t*>(laid.constData()),
                   std::size_t(laid.size()));
  }
  const auto* file = variant > 0 ? reinterpret_cast<const std::uint8_t*>(laid.constData()) : data;
  const std::size_t fileSize = variant > 0 ? std::size_t(laid.size()) : size;
  if (variant > 0) {
    FUZZ_REQUIRE(WriteBytes(fx.CardPath, laid.constData(), laid.size()));
  }

  CheckLoadAndSave(fx, file, fileSize);
  const QByteArray after = ReadBytes(fx.CardPath);
  FUZZ_REQUIRE(after.size() == static_cast<qsizetype>(fileSize) &&
               (fileSize == 0 || std::memcmp(after.data(), file, fileSize) == 0));
  return 0;
}
