#include "arrows/arrow_sets.h"

#include <QStringList>
#include <algorithm>
#include <bit>
#include <memory>
#include <optional>

#include "arrows/arrow_slots.h"
#include "canvas/transforms.h"

namespace zantle {
namespace {

constexpr int kDirections = 4;

// A direction's place in the order a quarter turn left steps through: ← ↓ → ↑.
int LeftTurnOrder(Direction direction) {
  switch (direction) {
    case Direction::Left:
      return 0;
    case Direction::Down:
      return 1;
    case Direction::Right:
      return 2;
    case Direction::Up:
      return 3;
  }
  return 0;
}

// The names of the four slots from `firstSlot` on, joined as the questions list them.
QString SlotList(int firstSlot) {
  return SlotNames(0xFu << firstSlot);
}

// The question before slots are overwritten; true on Yes.
bool AskBeforeWriting(Shell& shell, const QString& title, const QString& what,
                      int overwrittenFirstSlot, const QString& yesText) {
  Question question;
  question.Title = title;
  question.Text = what + "\n" + SlotList(overwrittenFirstSlot) +
                  QStringLiteral("の矢印は上書きされます。よろしいですか？");
  question.Default = Answer::Yes;
  question.YesText = yesText;
  question.NoText = QStringLiteral("キャンセル");
  return shell.Ask(question) == Answer::Yes;
}

// Writes slot := picture as a SET does: Dirty, the thumbnail repainted.
void WriteSlot(AppState& state, Shell& shell, int slot, const Picture& picture) {
  state.Arrows[slot] = picture;
  state.Dirty = true;
  DrawArrowThumb(state, shell, slot);
}

}  // namespace

Direction DirectionOfSlot(int slot) {
  return static_cast<Direction>(((slot % kDirections) + kDirections) % kDirections);
}

Picture TurnedToSlot(const Picture& picture, int from, int to) {
  const int turns =
      (LeftTurnOrder(DirectionOfSlot(to)) - LeftTurnOrder(DirectionOfSlot(from)) + kDirections) %
      kDirections;
  switch (turns) {
    case 1:
      return TurnedLeft(picture);
    case 2:
      return Turned180(picture);
    case 3:
      return TurnedRight(picture);
    default:
      return picture;
  }
}

int PlayerFirstSlot(int slot) {
  return slot >= kDirections ? kDirections : 0;
}

bool MakeFourDirections(AppState& state, Shell& shell) {
  const int current = std::clamp(state.CurrentArrow, 0, kSlots - 1);
  const int first = PlayerFirstSlot(current);
  DirectionQuestion question;
  question.Title = QStringLiteral("4方向を作成");
  question.Text = QStringLiteral("描画ウインドウの矢印が指している向きを選んでください。\n") +
                  SlotList(first) + QStringLiteral("の矢印は、次のように上書きされます。");
  question.Choices = {QStringLiteral("← 左"), QStringLiteral("↓ 下"), QStringLiteral("↑ 上"),
                      QStringLiteral("→ 右")};
  for (int d = 0; d < kDirections; ++d) {
    question.Slots[d] = SlotName(first + d);
    for (int c = 0; c < kDirections; ++c) {
      question.Results[c][d] = TurnedToSlot(state.Canvas, c, d);
    }
  }
  question.Preselected = current - first;
  question.YesText = QStringLiteral("作成");
  const std::optional<int> chosen = shell.ChooseDirection(question);
  if (!chosen || *chosen < 0 || *chosen >= kDirections) return false;

  // The canvas's own slot takes it as a SET does; the others take it turned.
  const int source = first + *chosen;
  state.CurrentArrow = source;
  for (int slot = first; slot < first + kDirections; ++slot) {
    if (slot == source) {
      CanvasToArrow(state, slot);
      DrawArrowThumb(state, shell, slot);
    } else {
      WriteSlot(state, shell, slot, question.Results[*chosen][slot - first]);
    }
  }
  DrawSlotMarks(state, shell);
  shell.ShowStatus(QStringLiteral("%1の矢印を作成しました。").arg(SlotList(first)));
  return true;
}

bool CopyPlayerArrows(AppState& state, Shell& shell, int fromFirstSlot) {
  const int from = PlayerFirstSlot(fromFirstSlot);
  const int to = kDirections - from;
  const QString title =
      from == 0 ? QStringLiteral("1Pの矢印を2Pにコピー") : QStringLiteral("2Pの矢印を1Pにコピー");
  const QString what = SlotList(from) + QStringLiteral("の矢印を、") + SlotList(to) +
                       QStringLiteral("にそれぞれコピーします。");
  if (!AskBeforeWriting(shell, title, what, to, QStringLiteral("コピー"))) return false;
  for (int d = 0; d < kDirections; ++d) {
    WriteSlot(state, shell, to + d, state.Arrows[from + d]);
  }
  DrawSlotMarks(state, shell);
  shell.ShowStatus(
      QStringLiteral("%1の矢印を%2にコピーしました。").arg(SlotList(from), SlotList(to)));
  return true;
}

}  // namespace zantle

namespace zantle {
namespace {

// Puts the slots of `which` back to the card's pictures; asks first when more than
// one of them differs from the card.
bool RevertSlots(AppState& state, Shell& shell, unsigned which) {
  auto onCard = std::make_unique<ArrowSlots>();
  if (!SlotsOnCard(state, *onCard)) return false;
  const unsigned reverted = SlotsDifferingFromCard(state) & which;
  if (reverted == 0) {
    shell.ShowStatus(
        which == 0xFFu
            ? QStringLiteral("すべての矢印はカードの内容と同じです。")
            : QStringLiteral("矢印「%1」はカードの内容と同じです。").arg(SlotNames(which)));
    return false;
  }
  if (std::popcount(reverted) > 1) {
    Question question;
    question.Title = QStringLiteral("矢印をカードの内容に戻す");
    question.Text =
        SlotNames(reverted) + QStringLiteral(
                                  "の矢印をカードの内容に戻します。\nこれらの矢印への変更は"
                                  "失われます。よろしいですか？");
    question.Default = Answer::No;
    question.YesText = QStringLiteral("戻す");
    question.NoText = QStringLiteral("キャンセル");
    if (shell.Ask(question) != Answer::Yes) return false;
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    if ((reverted & (1u << slot)) == 0) continue;
    state.Arrows[slot] = (*onCard)[slot];
    DrawArrowThumb(state, shell, slot);
  }
  if (SlotsDifferingFromCard(state) == 0) state.Dirty = false;
  DrawSlotMarks(state, shell);
  shell.ShowStatus(QStringLiteral("%1の矢印をカードの内容に戻しました。").arg(SlotNames(reverted)));
  return true;
}

}  // namespace

bool RevertSelectedSlot(AppState& state, Shell& shell) {
  return RevertSlots(state, shell, 1u << std::clamp(state.CurrentArrow, 0, kSlots - 1));
}

bool RevertAllSlots(AppState& state, Shell& shell) {
  return RevertSlots(state, shell, 0xFFu);
}

}  // namespace zantle
