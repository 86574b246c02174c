/*
 * Gives each slot a direction from its number and turns pictures between directions with the
 * canvas rotations. On these it builds the Arrow-menu commands: filling one player's four
 * directions, copying one player's arrows to the other, and reverting slots to the card. Each
 * command asks through Shell before writing. It writes slots with a SET's bookkeeping (slot,
 * Dirty, thumbnail), then repaints the slot marks and reports in the status bar. Reverting
 * compares the slots with the card image and clears Dirty only once no slot differs.
 */
#include "arrows/arrow_sets.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>

#include "arrows/arrow_phrases.h"
#include "arrows/arrow_slots.h"
#include "canvas/transforms.h"

namespace zantle {
namespace {

constexpr int kDirections = 4;

// A direction's place in the order a quarter turn left steps through: ← ↓ → ↑.
int LeftTurnOrder(Direction direction) {
  // This order differs from the enum's numbering, where Up is 2 and Right is 3.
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
  // Reached only for a value outside the four enumerators.
  return 0;
}

// The names of the four slots from `firstSlot` on, joined as the questions list them.
Words SlotList(int firstSlot) {
  // 0xF shifted by firstSlot sets four consecutive bits: firstSlot 4 gives 0xF0, which is slots
  // 4-7.
  return Words::Slots(0xFu << firstSlot);
}

// The question before slots are overwritten; true on Yes.
bool AskBeforeWriting(Shell& shell, const Words& title, const Words& what, int overwrittenFirstSlot,
                      const Words& yesText) {
  Question question;
  question.Title = title;
  question.Text = Words(ArrowPhrase::AskOverwrite, {what, SlotList(overwrittenFirstSlot)});
  question.Default = Answer::Yes;
  question.YesText = yesText;
  question.NoText = ArrowPhrase::Cancel;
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
  // The double modulo keeps negative slots in range: slot -1 gives ((-1 % 4) + 4) % 4 = 3, Right,
  // and slot 6 gives 2, Up.
  return static_cast<Direction>(((slot % kDirections) + kDirections) % kDirections);
}

Picture TurnedToSlot(const Picture& picture, int from, int to) {
  // This counts the left quarter turns from the difference in turn order. From slot 0 (←, order 0)
  // to slot 3 (→, order 2) it is 2, a half turn. From slot 1 (↓, order 1) to slot 0 (←, order 0)
  // it is (0 - 1 + 4) % 4 = 3, one turn right.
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
  // Any slot from 4 up counts as 2P; any smaller one, negative ones included, counts as 1P.
  return slot >= kDirections ? kDirections : 0;
}

bool MakeFourDirections(AppState& state, Shell& shell) {
  // Clamped so that an out-of-range CurrentArrow still picks a player and a preselection from 0 to
  // 3.
  const int current = std::clamp(state.CurrentArrow, 0, kSlots - 1);
  const int first = PlayerFirstSlot(current);
  DirectionQuestion question;
  question.Title = ArrowPhrase::FourTitle;
  question.Text = Words(ArrowPhrase::FourText, {SlotList(first)});
  question.Choices = {ArrowPhrase::FourLeft, ArrowPhrase::FourDown, ArrowPhrase::FourUp,
                      ArrowPhrase::FourRight};
  for (int d = 0; d < kDirections; ++d) {
    question.Slots[d] = Words::Slot(first + d);
    for (int c = 0; c < kDirections; ++c) {
      // Results[c][d] is the canvas taken as pointing in direction c, turned to direction d. c and
      // d serve as slots 0-3, which DirectionOfSlot maps to the same directions as first + c and
      // first + d.
      question.Results[c][d] = TurnedToSlot(state.Canvas, c, d);
    }
  }
  question.Preselected = current - first;
  question.YesText = ArrowPhrase::FourYes;
  const std::optional<int> chosen = shell.ChooseDirection(question);
  // Anything other than a choice from 0 to 3 counts as a cancel, and nothing is written.
  if (!chosen || *chosen < 0 || *chosen >= kDirections) return false;

  // The canvas's own slot takes it as a SET does; the others take it turned.
  const int source = first + *chosen;
  state.CurrentArrow = source;
  for (int slot = first; slot < first + kDirections; ++slot) {
    if (slot == source) {
      // Results[chosen][chosen] is the unturned canvas anyway. Going through CanvasToArrow also
      // marks the canvas unchanged.
      CanvasToArrow(state, slot);
      DrawArrowThumb(state, shell, slot);
    } else {
      WriteSlot(state, shell, slot, question.Results[*chosen][slot - first]);
    }
  }
  DrawSlotMarks(state, shell);
  shell.ShowStatus(Words(ArrowPhrase::FourDone, {SlotList(first)}));
  return true;
}

bool CopyPlayerArrows(AppState& state, Shell& shell, int fromFirstSlot) {
  const int from = PlayerFirstSlot(fromFirstSlot);
  // from is always 0 or 4, so to is the other of the two.
  const int to = kDirections - from;
  const Words title = from == 0 ? ArrowPhrase::CopyTitle1PTo2P : ArrowPhrase::CopyTitle2PTo1P;
  const Words what(ArrowPhrase::CopyWhat, {SlotList(from), SlotList(to)});
  if (!AskBeforeWriting(shell, title, what, to, ArrowPhrase::CopyYes)) return false;
  for (int d = 0; d < kDirections; ++d) {
    // Sources and targets belong to different players, so no source is overwritten before it is
    // copied.
    WriteSlot(state, shell, to + d, state.Arrows[from + d]);
  }
  DrawSlotMarks(state, shell);
  shell.ShowStatus(Words(ArrowPhrase::CopyDone, {SlotList(from), SlotList(to)}));
  return true;
}

}  // namespace zantle

namespace zantle {
namespace {

// Puts the slots of `which` back to the card's pictures; asks first when more than
// one of them differs from the card.
bool RevertSlots(AppState& state, Shell& shell, unsigned which) {
  auto onCard = std::make_unique<ArrowSlots>();
  // Without a paint save on the card there is nothing to revert to, and nothing is reported.
  if (!SlotsOnCard(state, *onCard)) return false;
  const unsigned reverted = SlotsDifferingFromCard(state) & which;
  if (reverted == 0) {
    // 0xFF is the mask RevertAllSlots passes, meaning every slot.
    shell.ShowStatus(which == 0xFFu ? Words(ArrowPhrase::AllSameAsCard)
                                    : Words(ArrowPhrase::SameAsCard, {Words::Slots(which)}));
    return false;
  }
  // A single differing slot is put back without asking.
  if (std::popcount(reverted) > 1) {
    Question question;
    question.Title = ArrowPhrase::RevertTitle;
    question.Text = Words(ArrowPhrase::RevertText, {Words::Slots(reverted)});
    question.Default = Answer::No;
    question.YesText = ArrowPhrase::RevertYes;
    question.NoText = ArrowPhrase::Cancel;
    if (shell.Ask(question) != Answer::Yes) return false;
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    if ((reverted & (1u << slot)) == 0) continue;
    state.Arrows[slot] = (*onCard)[slot];
    DrawArrowThumb(state, shell, slot);
  }
  // A partial revert leaves Dirty set while other slots still differ from the card.
  if (SlotsDifferingFromCard(state) == 0) state.Dirty = false;
  DrawSlotMarks(state, shell);
  shell.ShowStatus(Words(ArrowPhrase::Reverted, {Words::Slots(reverted)}));
  return true;
}

}  // namespace

bool RevertSelectedSlot(AppState& state, Shell& shell) {
  // Only the clamped current slot's bit is passed: CurrentArrow 5 gives 1 << 5 = 0x20.
  return RevertSlots(state, shell, 1u << std::clamp(state.CurrentArrow, 0, kSlots - 1));
}

bool RevertAllSlots(AppState& state, Shell& shell) {
  return RevertSlots(state, shell, 0xFFu);
}

}  // namespace zantle
