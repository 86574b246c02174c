/*
 * Decides where a paint save goes on a card that lacks one, and asks the user about it.
 * AskAddPaintSave looks for a free block first and a deleted one second, and ChooseBlockForSaving
 * tries the card's own paint save before those; SaveLines and DeletedSaveWords word the card's
 * contents for their questions. AddPaintSave copies a paint save from another card and notes the
 * directory change in the container. OfferSavingIntoCard uses these when Save As targets a file
 * that already holds a card with other saves, so the paint can be added to that card rather than
 * replacing it.
 */
#include "editor/card_additions.h"

#include <memory>

#include "core/card_container.h"
#include "core/card_file.h"
#include "core/card_image.h"
#include "core/native_path.h"
#include "editor/editor_phrases.h"

namespace zantle {

namespace {

// The saves named one a line, as the directory lists them: title, else name.
Words SaveLines(const std::vector<DirectoryEntry>& saves) {
  // One line per save, each pairing its label with its block number.
  std::vector<Words> lines;
  lines.reserve(saves.size());
  for (const DirectoryEntry& save : saves) {
    lines.emplace_back(EditorPhrase::SaveLine,
                       std::vector<Words>{SaveLabel(save), Words::Number(save.Block)});
  }
  return Words::Lines(std::move(lines));
}

Words DeletedSaveWords(const CardBytes& card, int block) {
  const DirectoryEntry deleted = DeletedSaveAt(card, block);
  const QString label = SaveLabel(deleted);
  // A deleted save without a label is named by its block alone.
  if (label.isEmpty()) return {EditorPhrase::DeletedSave, {Words::Number(block)}};
  return {EditorPhrase::DeletedSaveNamed, {label, Words::Number(block)}};
}

// Yes and No map to the given choices, and Cancel maps to Cancel.
AddChoice::Kind ChoiceOf(Answer answer, AddChoice::Kind yes, AddChoice::Kind no) {
  switch (answer) {
    case Answer::Yes:
      return yes;
    case Answer::No:
      return no;
    case Answer::Cancel:
      break;
  }
  return AddChoice::Kind::Cancel;
}

}  // namespace

// A free block is offered with Yes as the default; a deleted block only with Cancel as the default
// and an overwrite caption, because adding there overwrites what remains of that save.
AddChoice AskAddPaintSave(Shell& shell, const CardBytes& card, const QString& path) {
  // What the card lacks, then what can be done.
  const auto text = [&path](Words what) {
    return Words(EditorPhrase::NoPaintSaveIn, {NativePath(path), std::move(what)});
  };
  Question question;
  question.Title = EditorPhrase::AddTitle;
  question.WithCancel = true;
  question.YesText = EditorPhrase::AddToCard;
  question.NoText = EditorPhrase::OpenAsNewPaint;

  const int free = FindFreeBlock(card);
  if (free != -1) {
    question.Text = text({EditorPhrase::FreeBlockOffer, {Words::Number(free)}});
    question.Default = Answer::Yes;
    return {ChoiceOf(shell.Ask(question), AddChoice::Kind::Add, AddChoice::Kind::NewPaint), free};
  }
  const int deleted = FindDeletedBlock(card);
  if (deleted != -1) {
    question.Text = text({EditorPhrase::DeletedBlockOffer, {DeletedSaveWords(card, deleted)}});
    question.Default = Answer::Cancel;
    question.YesText = EditorPhrase::OverwriteAndAdd;
    return {ChoiceOf(shell.Ask(question), AddChoice::Kind::Add, AddChoice::Kind::NewPaint),
            deleted};
  }
  // With no free or deleted block nothing can be added, so the box offers only a new paint (Yes,
  // default) or cancel, and the block is -1.
  question.Text = text({EditorPhrase::NoBlockToAdd,
                        {Words::Number(BlocksInUse(card)), SaveLines(SavesOnCard(card))}});
  question.WithCancel = false;
  question.Default = Answer::Yes;
  question.YesText = EditorPhrase::OpenAsNewPaint;
  question.NoText = EditorPhrase::Cancel;
  return {ChoiceOf(shell.Ask(question), AddChoice::Kind::NewPaint, AddChoice::Kind::Cancel), -1};
}

// The card's own paint save and a free block are taken without asking; a deleted block only after
// a Yes. The result is -1 when no block exists or the user declines.
int ChooseBlockForSaving(Shell& shell, const CardBytes& card, const QString& path) {
  const int own = FindPaintSave(card, kPaintSignature);
  if (own != -1) return own;
  const int free = FindFreeBlock(card);
  if (free != -1) return free;
  const int deleted = FindDeletedBlock(card);
  if (deleted == -1) {
    shell.ShowMessage(
        MessageIcon::Error, EditorPhrase::AddTitle,
        {EditorPhrase::NoBlockForSaving,
         {NativePath(path), Words::Number(BlocksInUse(card)), SaveLines(SavesOnCard(card))}});
    return -1;
  }
  Question question;
  question.Title = EditorPhrase::AddTitle;
  question.Text = Words(EditorPhrase::DeletedBlockForSaving,
                        {NativePath(path), DeletedSaveWords(card, deleted)});
  // Default No: overwriting a deleted save takes an explicit choice.
  question.Default = Answer::No;
  question.YesText = EditorPhrase::OverwriteAndAdd;
  question.NoText = EditorPhrase::Cancel;
  return shell.Ask(question) == Answer::Yes ? deleted : -1;
}

void AddPaintSave(CardBytes& card, CardContainer& container, int into, const CardBytes& from,
                  int fromBlock) {
  CopyPaintSave(from, fromBlock, card, into);
  // The change is noted after the copy, with the card as it now stands, and newSave marks the
  // block as a new save.
  NoteDirectoryChange(container, card, into, /*newSave=*/true);
}

std::vector<DirectoryEntry> OtherSaves(const CardBytes& card) {
  const int paint = FindPaintSave(card, kPaintSignature);
  std::vector<DirectoryEntry> saves = SavesOnCard(card);
  std::erase_if(saves, [paint](const DirectoryEntry& e) { return e.Block == paint; });
  return saves;
}

// Cancel is the default; Yes keeps the other saves by adding the paint to that card, and No
// overwrites the file with the document's card.
Question CardOfSavesQuestion(const QString& path, const std::vector<DirectoryEntry>& saves) {
  Question question;
  question.Title = EditorPhrase::CardOfSavesTitle;
  question.Text = Words(EditorPhrase::CardOfSavesText, {NativePath(path), SaveLines(saves)});
  question.WithCancel = true;
  question.Default = Answer::Cancel;
  question.YesText = EditorPhrase::AddToThatCard;
  question.NoText = EditorPhrase::OverwriteCard;
  return question;
}

// On AddedInto, card, container and paintBlock become the target's card with the paint save in it;
// on Replace they stay untouched and the file is overwritten; on Cancelled nothing is written.
SaveTarget OfferSavingIntoCard(Shell& shell, const QString& target, CardBytes& card,
                               CardContainer& container, int& paintBlock) {
  auto theirs = std::make_unique<CardBytes>();
  CardContainer theirContainer;
  const ContainerReadOutcome read = ReadContainerFile(target, theirContainer, *theirs);
  // Only a card image begins with "MC"; anything else is no card of saves.
  if (!read.Ok || (*theirs)[0] != 'M' || (*theirs)[1] != 'C') return SaveTarget::Replace;
  const std::vector<DirectoryEntry> saves = OtherSaves(*theirs);
  // A card holding no saves beyond the paint save has nothing to keep.
  if (saves.empty()) return SaveTarget::Replace;
  switch (shell.Ask(CardOfSavesQuestion(target, saves))) {
    case Answer::No:
      return SaveTarget::Replace;
    case Answer::Cancel:
      return SaveTarget::Cancelled;
    case Answer::Yes:
      break;
  }
  // Adding means writing the target's container back, so a kind that cannot be written ends the
  // save.
  if (!FactsOf(theirContainer.Kind).Writable) {
    shell.ShowMessage(MessageIcon::Error, EditorPhrase::AddTitle,
                      {EditorPhrase::SignedCardNotWritable, {NativePath(target)}});
    return SaveTarget::Cancelled;
  }
  const int into = ChooseBlockForSaving(shell, *theirs, target);
  if (into == -1) return SaveTarget::Cancelled;
  // When the target's own paint save is chosen, nothing is copied and the existing save stays
  // where it is.
  if (into != FindPaintSave(*theirs, kPaintSignature)) {
    AddPaintSave(*theirs, theirContainer, into, card, paintBlock);
  }
  // The outputs change only here, after every question, so any cancel leaves the caller's card,
  // container and block as they were.
  card = *theirs;
  container = std::move(theirContainer);
  paintBlock = into;
  return SaveTarget::AddedInto;
}

}  // namespace zantle
