// What the model asks the window to say, as a phrase and the values that fill it.
//
// The model levels hold no sentences: they name what happened (a phrase) and give
// its values (a file name, a number, a slot). The wording level above them turns a
// Words into the text the user reads, in one place, so that a phrase reads the same
// wherever it is shown and a second language is one more wording of the same table.
//
// Each level keeps its phrases in an enum of its own (its "book"), declared in its
// own header with a PhraseBookOf specialisation, so that a new phrase touches that
// level and its wording only.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <utility>
#include <vector>

namespace zantle {

enum class PhraseBook : std::uint8_t { Common, Core, Canvas, Preview, Adapter, Arrows, Editor };

template <typename E>
struct PhraseBookOf;

// The phrases every level uses.
enum class Phrase : int {
  None,      // nothing: an empty text
  Value,     // Words::Text as it stands: a name, a number, a path, an outside message
  Lines,     // the arguments, one per line (empty ones left out)
  SlotName,  // %1: a slot number 0-7, e.g. "←(1P)"
  SlotSet,   // %1: a bit set of slots (bit s: slot s), their names joined
};
template <>
struct PhraseBookOf<Phrase> {
  static constexpr PhraseBook value = PhraseBook::Common;
};

template <typename E>
concept PhraseEnum = requires {
  PhraseBookOf<E>::value;
};

// A phrase's arguments nest a few levels deep at most, built by the program's own
// code, so copying and wording them recurses only that deep.
// NOLINTBEGIN(misc-no-recursion)
struct Words {
  PhraseBook Book = PhraseBook::Common;
  int Id = static_cast<int>(Phrase::None);
  std::vector<Words> Args;  // fill %1, %2, ... of the phrase, each worded in turn
  QString Text;             // the text of Phrase::Value

  Words() = default;
  template <PhraseEnum E>
  Words(E id, std::vector<Words> args = {})  // NOLINT(google-explicit-constructor)
      : Book(PhraseBookOf<E>::value), Id(static_cast<int>(id)), Args(std::move(args)) {}
  // A text shown as it stands. Implicit for the values the model passes along
  // (names, paths, messages of the system); a sentence of the model is a phrase.
  Words(QString text)  // NOLINT(google-explicit-constructor)
      : Id(static_cast<int>(Phrase::Value)), Text(std::move(text)) {}
  Words(const char*) = delete;

  static Words Number(qint64 n) { return {QString::number(n)}; }
  static Words Slot(int slot) { return {Phrase::SlotName, {Number(slot)}}; }
  static Words Slots(unsigned which) { return {Phrase::SlotSet, {Number(which)}}; }
  static Words Lines(std::vector<Words> lines) { return {Phrase::Lines, std::move(lines)}; }

  template <PhraseEnum E>
  bool Is(E id) const {
    return Book == PhraseBookOf<E>::value && Id == static_cast<int>(id);
  }
  bool IsEmpty() const { return Is(Phrase::None) || (Is(Phrase::Value) && Text.isEmpty()); }
  friend bool operator==(const Words&, const Words&) = default;
};
// NOLINTEND(misc-no-recursion)

}  // namespace zantle
