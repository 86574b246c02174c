#include "editor/card_additions.h"

#include <QStringList>
#include <memory>

#include "core/card_container.h"
#include "core/card_file.h"
#include "core/card_image.h"
#include "core/native_path.h"

namespace zantle {

namespace {

const QString kAddTitle = QStringLiteral("ペイントデータの追加");

// The saves named one a line, as the directory lists them: title, else name.
QString SaveLines(const std::vector<DirectoryEntry>& saves) {
  QStringList lines;
  for (const DirectoryEntry& save : saves) {
    lines << QStringLiteral("・%1（ブロック %2）").arg(SaveLabel(save)).arg(save.Block);
  }
  return lines.join(QChar('\n'));
}

QString DeletedSaveWords(const CardBytes& card, int block) {
  const DirectoryEntry deleted = DeletedSaveAt(card, block);
  const QString label = SaveLabel(deleted);
  return label.isEmpty()
             ? QStringLiteral("削除済みのセーブ（ブロック %1）").arg(block)
             : QStringLiteral("削除済みのセーブ「%1」（ブロック %2）").arg(label).arg(block);
}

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

AddChoice AskAddPaintSave(Shell& shell, const CardBytes& card, const QString& path) {
  const QString head =
      QStringLiteral("「%1」にはペイントデータがありません。\n").arg(NativePath(path));
  Question question;
  question.Title = kAddTitle;
  question.WithCancel = true;
  question.YesText = QStringLiteral("カードに追加する(&A)");
  question.NoText = QStringLiteral("新規ペイントとして開く(&N)");

  const int free = FindFreeBlock(card);
  if (free != -1) {
    question.Text =
        head + QStringLiteral(
                   "空きブロック %1 に新しいペイントデータを追加できます。カードのほかの"
                   "セーブはそのまま残ります。\nファイルは保存するまで変わりません。")
                   .arg(free);
    question.Default = Answer::Yes;
    return {ChoiceOf(shell.Ask(question), AddChoice::Kind::Add, AddChoice::Kind::NewPaint), free};
  }
  const int deleted = FindDeletedBlock(card);
  if (deleted != -1) {
    question.Text = head + QStringLiteral(
                               "空きブロックがありません。追加すると%1を上書きし、そのセーブは"
                               "復元できなくなります。")
                               .arg(DeletedSaveWords(card, deleted));
    question.Default = Answer::Cancel;
    question.YesText = QStringLiteral("上書きして追加する(&A)");
    return {ChoiceOf(shell.Ask(question), AddChoice::Kind::Add, AddChoice::Kind::NewPaint),
            deleted};
  }
  question.Text = head + QStringLiteral(
                             "空きブロックがないため、追加できません（%1 ブロックを次のセーブが"
                             "使っています）。\n%2")
                             .arg(BlocksInUse(card))
                             .arg(SaveLines(SavesOnCard(card)));
  question.WithCancel = false;
  question.Default = Answer::Yes;
  question.YesText = QStringLiteral("新規ペイントとして開く(&N)");
  question.NoText = QStringLiteral("キャンセル");
  return {ChoiceOf(shell.Ask(question), AddChoice::Kind::NewPaint, AddChoice::Kind::Cancel), -1};
}

int ChooseBlockForSaving(Shell& shell, const CardBytes& card, const QString& path) {
  const int own = FindPaintSave(card, kPaintSignature);
  if (own != -1) return own;
  const int free = FindFreeBlock(card);
  if (free != -1) return free;
  const int deleted = FindDeletedBlock(card);
  if (deleted == -1) {
    shell.ShowMessage(MessageIcon::Error, kAddTitle,
                      QStringLiteral("「%1」には空きブロックがないため、ペイントデータを追加"
                                     "できません（%2 ブロックを次のセーブが使っています）。\n%3")
                          .arg(NativePath(path))
                          .arg(BlocksInUse(card))
                          .arg(SaveLines(SavesOnCard(card))));
    return -1;
  }
  Question question;
  question.Title = kAddTitle;
  question.Text = QStringLiteral(
                      "「%1」には空きブロックがありません。\n追加すると%2を上書きし、そのセーブは"
                      "復元できなくなります。")
                      .arg(NativePath(path), DeletedSaveWords(card, deleted));
  question.Default = Answer::No;
  question.YesText = QStringLiteral("上書きして追加する(&A)");
  question.NoText = QStringLiteral("キャンセル");
  return shell.Ask(question) == Answer::Yes ? deleted : -1;
}

void AddPaintSave(CardBytes& card, CardContainer& container, int into, const CardBytes& from,
                  int fromBlock) {
  CopyPaintSave(from, fromBlock, card, into);
  NoteDirectoryChange(container, card, into, /*newSave=*/true);
}

std::vector<DirectoryEntry> OtherSaves(const CardBytes& card) {
  const int paint = FindPaintSave(card, kPaintSignature);
  std::vector<DirectoryEntry> saves = SavesOnCard(card);
  std::erase_if(saves, [paint](const DirectoryEntry& e) { return e.Block == paint; });
  return saves;
}

Question CardOfSavesQuestion(const QString& path, const std::vector<DirectoryEntry>& saves) {
  Question question;
  question.Title = QStringLiteral("カードの上書き確認");
  question.Text = QStringLiteral(
                      "「%1」はメモリーカードで、次のセーブが入っています。\n%2\n"
                      "上書きすると、これらのセーブはすべて失われます。カードに追加すれば、どの"
                      "セーブも残ります。")
                      .arg(NativePath(path), SaveLines(saves));
  question.WithCancel = true;
  question.Default = Answer::Cancel;
  question.YesText = QStringLiteral("そのカードに追加する(&A)");
  question.NoText = QStringLiteral("上書きする(&O)");
  return question;
}

SaveTarget OfferSavingIntoCard(Shell& shell, const QString& target, CardBytes& card,
                               CardContainer& container, int& paintBlock) {
  auto theirs = std::make_unique<CardBytes>();
  CardContainer theirContainer;
  const ContainerReadOutcome read = ReadContainerFile(target, theirContainer, *theirs);
  // Only a card image begins with "MC"; anything else is no card of saves.
  if (!read.Ok || (*theirs)[0] != 'M' || (*theirs)[1] != 'C') return SaveTarget::Replace;
  const std::vector<DirectoryEntry> saves = OtherSaves(*theirs);
  if (saves.empty()) return SaveTarget::Replace;
  switch (shell.Ask(CardOfSavesQuestion(target, saves))) {
    case Answer::No:
      return SaveTarget::Replace;
    case Answer::Cancel:
      return SaveTarget::Cancelled;
    case Answer::Yes:
      break;
  }
  if (!FactsOf(theirContainer.Kind).Writable) {
    shell.ShowMessage(MessageIcon::Error, kAddTitle,
                      QStringLiteral("「%1」は PSP・Vita のカードのため、書き換えられません。")
                          .arg(NativePath(target)));
    return SaveTarget::Cancelled;
  }
  const int into = ChooseBlockForSaving(shell, *theirs, target);
  if (into == -1) return SaveTarget::Cancelled;
  if (into != FindPaintSave(*theirs, kPaintSignature)) {
    AddPaintSave(*theirs, theirContainer, into, card, paintBlock);
  }
  card = *theirs;
  container = std::move(theirContainer);
  paintBlock = into;
  return SaveTarget::AddedInto;
}

}  // namespace zantle
