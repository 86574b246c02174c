#include "arrows/arrow_sets.h"

#include <QStringList>
#include <algorithm>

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
  QStringList names;
  for (int d = 0; d < kDirections; ++d) names << SlotName(firstSlot + d);
  return names.join(QStringLiteral("・"));
}

// The question before slots are overwritten; true on Yes.
bool AskBeforeWriting(Shell& shell, const QString& title, const QString& what,
                      int overwrittenFirstSlot, const QString& yesText) {
  Question question;
  question.Title = title;
  question.Text = what + "\n" + SlotList(overwrittenFirstSlot) +
                  QStringLiteral("の矢印は上書きされ、元に戻せません。よろしいですか？");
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
  const int source = std::clamp(state.CurrentArrow, 0, kSlots - 1);
  const int first = PlayerFirstSlot(source);
  const QString what = QStringLiteral("描画ウインドウの絵を") + SlotName(source) +
                       QStringLiteral("の矢印として回転させ、4方向の矢印を作ります。");
  if (!AskBeforeWriting(shell, QStringLiteral("4方向を作成"), what, first,
                        QStringLiteral("作成"))) {
    return false;
  }
  // The canvas's own slot takes it as a SET does; the others take it turned.
  for (int slot = first; slot < first + kDirections; ++slot) {
    if (slot == source) {
      CanvasToArrow(state, slot);
      DrawArrowThumb(state, shell, slot);
    } else {
      WriteSlot(state, shell, slot, TurnedToSlot(state.Canvas, source, slot));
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
