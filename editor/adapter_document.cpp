#include "editor/adapter_document.h"

#include <algorithm>
#include <memory>

#include "adapter/adapter_open.h"
#include "adapter/card_transfer.h"
#include "arrows/arrow_slots.h"
#include "canvas/canvas_changes.h"
#include "canvas/canvas_view.h"
#include "canvas/history.h"
#include "core/card_directory.h"
#include "core/card_file.h"
#include "core/card_image.h"
#include "editor/card_additions.h"
#include "editor/commands.h"

namespace zantle {
namespace {

const QString kAdapterTitle = QStringLiteral("カードアダプター");

// "MemCARDuino (/dev/ttyUSB0)".
QString AdapterName(const AdapterIdentity& who) {
  return QStringLiteral("%1 (%2)").arg(who.Model, who.Device);
}

void ShowFault(Shell& shell, AdapterFault fault, const QString& device, const QString& what) {
  shell.ShowMessage(MessageIcon::Error, kAdapterTitle,
                    Words::Lines({what, DescribeFault(fault, device)}));
}

// What one background run brought back.
struct Transfer {
  AdapterFault Fault = AdapterFault::None;
  AdapterIdentity Who;
  std::unique_ptr<CardBytes> Card = std::make_unique<CardBytes>();
};

// Connects to `device` and reads the whole card, in the background.
Transfer ReadCard(Shell& shell, const QString& device, const QString& label) {
  Transfer t;
  shell.RunInBackground(label, [&](const Shell::Progress& progress) {
    std::unique_ptr<CardAdapter> adapter = ConnectAdapter(device, t.Who, t.Fault);
    if (adapter) t.Fault = ReadWholeCard(*adapter, *t.Card, progress).Fault;
  });
  return t;
}

// How the card in the adapter stands against the document's card.
enum class CardStand { Unchanged, Mergeable, AddedSave, Conflict };

// Mergeable: the paint save is in the same block under the same directory frame,
// so the document's arrows can go into the card as it is now. AddedSave: the
// paint save this document added is not on the card yet and its block is still
// as it was at open, so it can go in beside whatever else changed.
CardStand Judge(const AppState& state, const CardBytes& now, int block) {
  if (now == state.CardImage) return CardStand::Unchanged;
  if (state.AddedSaveBlock != 0 && state.AddedSaveBlock == block) {
    const bool stillFree = FindPaintSave(now, state.PaintSignature) == -1 &&
                           FrameState(now, block) == state.AddedSaveFormerState;
    return stillFree ? CardStand::AddedSave : CardStand::Conflict;
  }
  if (FindPaintSave(now, state.PaintSignature) != block) return CardStand::Conflict;
  const auto frame = static_cast<std::ptrdiff_t>(block) * kFrameSize;
  const bool sameEntry = std::equal(now.begin() + frame, now.begin() + frame + kFrameSize,
                                    state.CardImage.begin() + frame);
  return sameEntry ? CardStand::Mergeable : CardStand::Conflict;
}

bool CanvasIsInASlot(const AppState& state) {
  return std::find(state.Arrows.begin(), state.Arrows.end(), state.Canvas) != state.Arrows.end();
}

}  // namespace

void CommandOpenAdapter(AppState& state, Shell& shell) {
  if (!AskUnsavedWork(state, shell)) return;
  const std::optional<QString> device = shell.ChooseAdapter();
  if (!device) return;
  OpenFromAdapter(state, shell, *device);
}

bool OpenFromAdapter(AppState& state, Shell& shell, const QString& device) {
  const Transfer read =
      ReadCard(shell, device, QStringLiteral("カードを読み込んでいます (%1)…").arg(device));
  if (read.Fault == AdapterFault::Cancelled) return false;
  if (read.Fault != AdapterFault::None) {
    ShowFault(shell, read.Fault, device,
              QStringLiteral("「%1」のカードを読み込めませんでした。").arg(device));
    return false;
  }
  int block = FindPaintSave(*read.Card, state.PaintSignature);
  int added = 0;
  std::uint32_t formerState = 0;
  if (block == -1) {
    // A card without a paint save gets the same choice as a card file: the
    // template's paint save added in memory, a new paint, or nothing.
    const AddChoice choice = AskAddPaintSave(shell, *read.Card, AdapterName(read.Who));
    if (choice.Choice == AddChoice::Kind::Cancel) return false;
    if (choice.Choice == AddChoice::Kind::NewPaint) return NewPaint(state, shell);
    auto blank = std::make_unique<CardBytes>();
    Words reason;
    if (!ReadTemplateCard(state.AppDir + QString::fromLatin1(kTemplateFileName), *blank, reason)) {
      shell.ShowMessage(
          MessageIcon::Error, QStringLiteral("読み込みエラー"),
          Words::Lines({QStringLiteral("空のカードイメージを読み込めませんでした。"), reason}));
      return false;
    }
    formerState = FrameState(*read.Card, choice.Block);
    CardContainer raw;
    AddPaintSave(*read.Card, raw, choice.Block, *blank, 1);
    block = added = choice.Block;
  }
  const bool titled = !state.CurrentPath.isEmpty() || !state.AdapterDevice.isEmpty();
  state.CardImage = *read.Card;
  state.Container = CardContainer{};
  DecodeArrows(state, block);
  ArrowToCanvas(state, 0);
  MarkCanvasUnchanged(state);
  state.CurrentArrow = 0;
  DrawArrowList(state, shell);
  RedrawCanvas(state, shell);
  if (titled) PushUndo(state, shell);
  state.CurrentPath.clear();
  state.LastFilePath.clear();
  state.LastFileSize = 0;
  state.AdapterDevice = device;
  state.AdapterName = AdapterName(read.Who);
  state.AddedSaveBlock = added;
  state.AddedSaveFormerState = formerState;
  if (added != 0) state.Dirty = true;
  state.Caption = QStringLiteral("Zantle - ") + state.AdapterName;
  shell.SetCaption(state.Caption);
  QString status = QStringLiteral("%1 からカードを読み込みました。").arg(state.AdapterName);
  if (added != 0) {
    status += QStringLiteral(
                  "ブロック %1 にペイントデータを追加しました（保存するとカードに書き込まれ"
                  "ます）。")
                  .arg(added);
  }
  shell.ShowStatus(status);
  return true;
}

SaveResult SaveToAdapter(AppState& state, Shell& shell) {
  const QString device = state.AdapterDevice;
  const int block = FindPaintSave(state.CardImage, state.PaintSignature);
  auto wanted = std::make_unique<CardBytes>(state.CardImage);
  bool merged = false;
  // The card is read again first: another console or program may have saved on
  // it since it was opened here.
  Transfer now = ReadCard(shell, device,
                          QStringLiteral("カードを確かめています (%1)…").arg(state.AdapterName));
  if (now.Fault == AdapterFault::Cancelled) return SaveResult::Cancelled;
  if (now.Fault != AdapterFault::None) {
    ShowFault(shell, now.Fault, device,
              QStringLiteral("%1 に保存できませんでした。").arg(state.AdapterName));
    return SaveResult::Failed;
  }
  switch (Judge(state, *now.Card, block)) {
    case CardStand::Unchanged:
      break;
    case CardStand::Mergeable:
      *wanted = *now.Card;
      merged = true;
      break;
    case CardStand::AddedSave:
      *wanted = *now.Card;
      CopyPaintSave(state.CardImage, block, *wanted, block);
      merged = true;
      break;
    case CardStand::Conflict: {
      Question question;
      question.Title = QStringLiteral("カードの変更");
      question.Text = QStringLiteral(
                          "%1 のカードは、読み込んだ後に変更されています。\n"
                          "ペイントデータの場所かディレクトリが変わっています。\n"
                          "上書き保存すると、その変更は失われます。")
                          .arg(state.AdapterName);
      question.WithCancel = true;
      question.Default = Answer::Cancel;
      question.YesText = QStringLiteral("上書き保存(&O)");
      question.NoText = QStringLiteral("別の名前で保存(&A)");
      const Answer answer = shell.Ask(question);
      if (answer == Answer::Cancel) return SaveResult::Cancelled;
      if (answer == Answer::No) {
        // A file instead, through the save dialog.
        state.AdapterDevice.clear();
        const SaveResult saved = SavePaint(state, shell);
        if (saved != SaveResult::Saved) state.AdapterDevice = device;
        return saved;
      }
      break;
    }
  }
  EncodeArrows(state.Arrows, block, *wanted);

  const std::vector<int> frames = ChangedFrames(*now.Card, *wanted);
  WriteReport report;
  shell.RunInBackground(QStringLiteral("カードに書き込んでいます (%1)…").arg(state.AdapterName),
                        [&](const Shell::Progress& progress) {
                          AdapterIdentity who;
                          std::unique_ptr<CardAdapter> adapter =
                              ConnectAdapter(device, who, report.Fault);
                          if (adapter) report = WriteFrames(*adapter, *wanted, frames, progress);
                        });
  if (report.Fault != AdapterFault::None) {
    QString what = QStringLiteral("%1 への書き込みが途中で止まりました。").arg(state.AdapterName);
    if (!report.Written.empty()) {
      what +=
          QStringLiteral("\n書き込み済み (確認済み) のフレーム: %1").arg(FrameList(report.Written));
    }
    if (report.FailedFrame >= 0) {
      what += QStringLiteral("\n途中かもしれないフレーム: %1").arg(report.FailedFrame);
    }
    if (!report.Left.empty()) {
      what += QStringLiteral("\nまだ書き込んでいないフレーム: %1").arg(FrameList(report.Left));
    }
    what += QStringLiteral("\nもう一度保存すると残りを書き込みます。");
    if (report.Fault == AdapterFault::Cancelled) {
      shell.ShowMessage(MessageIcon::Warning, kAdapterTitle, what);
    } else {
      ShowFault(shell, report.Fault, device, what);
    }
    return SaveResult::Failed;
  }
  state.CardImage = *wanted;
  state.AddedSaveBlock = 0;
  state.Dirty = false;
  if (CanvasIsInASlot(state)) MarkCanvasUnchanged(state);
  DrawSlotMarks(state, shell);
  state.Caption = QStringLiteral("Zantle - ") + state.AdapterName;
  shell.SetCaption(state.Caption);
  shell.ShowStatus(
      (merged ? QStringLiteral("カードがほかで変更されていたため、矢印の絵だけを書き込みました。")
              : QString()) +
      QStringLiteral("%1 に %2 フレームを書き込み、読み返して確かめました。")
          .arg(state.AdapterName)
          .arg(frames.size()));
  return SaveResult::Saved;
}

}  // namespace zantle
