// The card rows: finding the paint save, unpacking and packing the arrows, opening a
// card file (raw and in each container) into the shown window and saving it.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench/fixtures.h"
#include "core/card_container.h"
#include "core/card_image.h"
#include "editor/document_store.h"
#include "ui/main_window.h"

namespace zantle::bench {
namespace {

void FindSave(benchmark::State& st) {
  const auto state = StartedState();
  if (!state) return st.SkipWithError("start-up failed");
  for (auto _ : st) benchmark::DoNotOptimize(FindPaintSave(*state));
  if (FindPaintSave(*state) != 1) st.SkipWithError("the template's paint save was not found");
}
BENCHMARK(FindSave)->Name("Card/FindPaintSave");

// Unpacks the eight arrows of the save and packs them back: the codec work of an
// open and a save.
void DecodeEncode(benchmark::State& st) {
  const auto state = StartedState();
  if (!state) return st.SkipWithError("start-up failed");
  const CardBytes before = state->CardImage;
  for (auto _ : st) {
    DecodeArrows(*state, 1);
    EncodeArrows(*state, 1);
    benchmark::ClobberMemory();
  }
  if (state->CardImage != before) st.SkipWithError("decode + encode changed the card");
}
BENCHMARK(DecodeEncode)->Name("Card/DecodeEncode");

// LoadPaintFile on a card file, then the repaints it asked for: thumbnails, the
// actual-size surface, the zoomed view and the caption of the shown window.
void Open(benchmark::State& st) {
  EditorWindow* editor = SharedWindow();
  if (editor == nullptr) return st.SkipWithError("the main window could not be started");
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.PS"));
  if (!QFile::copy(ProgramDir() + QStringLiteral("emptymc.dat"), path)) {
    return st.SkipWithError("no card file to open");
  }
  const std::size_t messages = editor->Script.Messages.size();
  for (auto _ : st) {
    LoadPaintFile(*editor->State, *editor->Window, path);
    RunPendingRepaints();
  }
  if (editor->Script.Messages.size() != messages || editor->State->CurrentPath != path) {
    st.SkipWithError("the card was not opened");
  }
}
BENCHMARK(Open)->Name("Card/Open")->Unit(benchmark::kMicrosecond);

// The same open of a card inside a container: the template's card behind a header
// (the program's own for DexDrive and VGS, the magic alone for PSP/Vita), told
// apart by content and taken apart before the paint save is looked for.
void OpenContainer(benchmark::State& st, ContainerKind kind) {
  EditorWindow* editor = SharedWindow();
  if (editor == nullptr) return st.SkipWithError("the main window could not be started");
  QFile source(ProgramDir() + QStringLiteral("emptymc.dat"));
  if (!source.open(QIODevice::ReadOnly)) return st.SkipWithError("no card to put in a container");
  auto card = std::make_unique<CardBytes>();
  const QByteArray bytes = source.read(kCardSize);
  std::copy(bytes.begin(), bytes.end(), card->begin());
  QByteArray header = MakeContainerHeader(kind, *card);
  if (kind == ContainerKind::PspVita) header.replace(0, 4, QByteArray("\0PMV", 4));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.") + FactsOf(kind).Extensions.front());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(WrapCard({kind, header}, *card)) < 0) {
    return st.SkipWithError("the container file could not be written");
  }
  file.close();
  const std::size_t messages = editor->Script.Messages.size();
  for (auto _ : st) {
    LoadPaintFile(*editor->State, *editor->Window, path);
    RunPendingRepaints();
  }
  const bool opened = editor->Script.Messages.size() == messages &&
                      editor->State->CurrentPath == path && editor->State->Container.Kind == kind;
  // The rows after this one save the document as a raw card.
  editor->State->Container = CardContainer{};
  if (!opened) st.SkipWithError("the card was not opened in its container");
}
BENCHMARK_CAPTURE(OpenContainer, DexDrive, ContainerKind::DexDrive)
    ->Name("Card/Open/DexDrive")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenContainer, Vgs, ContainerKind::Vgs)
    ->Name("Card/Open/VGS")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenContainer, PspVita, ContainerKind::PspVita)
    ->Name("Card/Open/PSPVita")
    ->Unit(benchmark::kMicrosecond);

// SavePaint to the document's own path: pack the arrows, write a temporary file,
// flush it to disk and rename it over the card.
void Save(benchmark::State& st) {
  EditorWindow* editor = SharedWindow();
  if (editor == nullptr) return st.SkipWithError("the main window could not be started");
  QTemporaryDir dir;
  editor->State->CurrentPath = dir.filePath(QStringLiteral("saved.PS"));
  bool saved = true;
  for (auto _ : st) {
    saved = SavePaint(*editor->State, *editor->Window) == SaveResult::Saved && saved;
    RunPendingRepaints();
  }
  if (!saved || QFile(editor->State->CurrentPath).size() != kCardSize) {
    st.SkipWithError("the card was not saved");
  }
  editor->State->CurrentPath.clear();
}
BENCHMARK(Save)->Name("Card/Save")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zantle::bench
