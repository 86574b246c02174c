/*
 * Turns model Words into display text. Word sends the Common book to Common, which builds text
 * directly. Other books get their pattern from the per-book Pattern overloads through PatternOf,
 * and Fill substitutes arguments, each worded again by Word. The question overloads word every
 * text field of a question box and copy the other fields unchanged.
 */
#include "wording/wording.h"

#include <QStringList>
#include <array>

#include "core/state.h"
#include "wording/patterns.h"

namespace zantle {
// Wording a phrase words its arguments, which nest only as deep as the program's
// own code builds them (a few levels).
// NOLINTBEGIN(misc-no-recursion)
namespace {

// Fills %1 ... %9 of `pattern` with `args` in one pass; a placeholder without an
// argument stays as it is.
QString Fill(const QString& pattern, const std::vector<Words>& args) {
  QString out;
  out.reserve(pattern.size());
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    // Only one digit after % is read, so %10 becomes argument 1 followed by "0". A trailing % is
    // copied as is.
    if (c == u'%' && i + 1 < pattern.size()) {
      const int n = pattern[i + 1].digitValue();
      // digitValue gives -1 for a non-digit, so that case and %0 fail here and are copied. With
      // pattern "%1 - x" and one argument "A", the result is "A - x".
      if (n >= 1 && n <= static_cast<int>(args.size())) {
        out += Word(args[static_cast<size_t>(n - 1)]);
        // This skips the digit so that it is not copied as well.
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

QString SlotName(unsigned slot) {
  // Index order is left, down, up, right for 1P in 0–3, then the same for 2P in 4–7.
  static const std::array<const char*, kSlots> kNames = {"←(1P)", "↓(1P)", "↑(1P)", "→(1P)",
                                                         "←(2P)", "↓(2P)", "↑(2P)", "→(2P)"};
  if (slot >= kNames.size()) return {};
  return QString::fromUtf8(kNames[slot]);
}

// which is a bit mask where bit n names slot n. For example, 5 gives "←(1P)・↑(1P)", and 0 gives an
// empty string.
QString SlotSet(unsigned which) {
  QStringList names;
  for (unsigned slot = 0; slot < kSlots; ++slot) {
    if ((which & (1u << slot)) != 0) names << SlotName(slot);
  }
  return names.join(QStringLiteral("・"));
}

unsigned FirstNumber(const std::vector<Words>& args) {
  // toUInt gives 0 when parsing fails, so a missing or non-numeric argument means slot 0 for
  // SlotName and the empty set for SlotSet.
  return args.empty() ? 0u : args.front().Text.toUInt();
}

QString Common(const Words& words) {
  switch (static_cast<Phrase>(words.Id)) {
    case Phrase::None:
      return {};
    case Phrase::Value:
      return words.Text;
    case Phrase::Lines: {
      QStringList lines;
      for (const Words& line : words.Args) {
        // Empty entries are dropped so that the join leaves no blank lines.
        if (!line.IsEmpty()) lines << Word(line);
      }
      return lines.join(u'\n');
    }
    case Phrase::SlotName:
      return SlotName(FirstNumber(words.Args));
    case Phrase::SlotSet:
      return SlotSet(FirstNumber(words.Args));
  }
  return {};
}

QString PatternOf(const Words& words) {
  switch (words.Book) {
    case PhraseBook::Common:
      return {};
    case PhraseBook::Core:
      return Pattern(static_cast<CorePhrase>(words.Id));
    case PhraseBook::Canvas:
      return Pattern(static_cast<CanvasPhrase>(words.Id));
    case PhraseBook::Preview:
      return Pattern(static_cast<PreviewPhrase>(words.Id));
    case PhraseBook::Adapter:
      return Pattern(static_cast<AdapterPhrase>(words.Id));
    case PhraseBook::Arrows:
      return Pattern(static_cast<ArrowPhrase>(words.Id));
    case PhraseBook::Editor:
      return Pattern(static_cast<EditorPhrase>(words.Id));
  }
  return {};
}

}  // namespace

QString Word(const Words& words) {
  // Common phrases have no pattern, so Fill is skipped for them.
  if (words.Book == PhraseBook::Common) return Common(words);
  return Fill(PatternOf(words), words.Args);
}

// NOLINTEND(misc-no-recursion)

WordedQuestion Word(const Question& question) {
  // The brace order follows WordedQuestion's field order: Title, Text, WithCancel, Default,
  // YesText, NoText.
  return {Word(question.Title), Word(question.Text),    question.WithCancel,
          question.Default,     Word(question.YesText), Word(question.NoText)};
}

WordedDirectionQuestion Word(const DirectionQuestion& question) {
  WordedDirectionQuestion out;
  out.Title = Word(question.Title);
  out.Text = Word(question.Text);
  // Choices and Slots are worded pairwise at the same index d.
  for (size_t d = 0; d < question.Choices.size(); ++d) {
    out.Choices[d] = Word(question.Choices[d]);
    out.Slots[d] = Word(question.Slots[d]);
  }
  // Results and Preselected carry no text, so they are copied unchanged.
  out.Results = question.Results;
  out.Preselected = question.Preselected;
  out.YesText = Word(question.YesText);
  return out;
}

}  // namespace zantle
