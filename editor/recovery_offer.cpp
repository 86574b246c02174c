/*
 * Gives unsaved work back at start. OfferRecovery walks the folder's files newest first, claims
 * each one's lock, reads it, reports and sets aside a damaged one, asks the user, and either
 * deletes the file or restores it through RestoreDocument and keeps it as this editor's own.
 * RecoveryQuestionText builds the question from the file's path and time.
 */
#include "editor/recovery_offer.h"

#include <algorithm>
#include <memory>

#include "arrows/arrow_slots.h"
#include "canvas/canvas_view.h"
#include "core/native_path.h"
#include "editor/editor_phrases.h"

namespace zantle {

namespace {

// An empty `aside` means SetAside could not rename the file, so the message says it was deleted.
void ReportDamaged(Shell& shell, const QString& file, const Words& reason, const QString& aside) {
  const Words text = Words::Lines(
      {Words(EditorPhrase::RecoveryDamaged, {NativePath(file), reason}),
       aside.isEmpty()
           ? QStringLiteral("このファイルは削除しました。")
           : QStringLiteral("このファイルは「%1」に移しました。").arg(NativePath(aside))});
  shell.ShowMessage(MessageIcon::Warning, QStringLiteral("復元エラー"), text);
}

}  // namespace

QString RecoveryQuestionText(const RecoveredDocument& doc) {
  const QString card = doc.CurrentPath.isEmpty() ? QStringLiteral("新規ペイントデータ")
                                                 : NativePath(doc.CurrentPath);
  // Written is held in UTC; it is shown in local time, to the minute.
  const QString when = doc.Written.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm"));
  return QStringLiteral("「%1」の保存されていない作業が残っています（%2）。\n作業を復元しますか？")
      .arg(card, when);
}

void RestoreDocument(AppState& state, Shell& shell, const RecoveredDocument& doc) {
  // Copies the card without a size check, relying on a successful read having found exactly
  // kCardSize bytes.
  std::copy(doc.Card.begin(), doc.Card.end(), state.CardImage.begin());
  state.Container = doc.Container;
  state.CurrentPath = doc.CurrentPath;
  state.LastFilePath = doc.LastFilePath;
  state.LastFileSize = doc.LastFileSize;
  state.Caption = doc.Caption;
  shell.SetCaption(doc.Caption);
  state.Arrows = doc.Arrows;
  state.Canvas = doc.Canvas;
  state.CanvasBaseline = doc.CanvasBaseline;
  state.CurrentArrow = doc.CurrentArrow;
  state.Dirty = doc.Dirty;
  state.AddedSaveBlock = 0;
  DrawArrowList(state, shell);
  RedrawCanvas(state, shell);
}

bool OfferRecovery(AppState& state, Shell& shell, RecoveryFolder& folder) {
  for (const QString& file : folder.RecoveryFiles()) {
    // The claim lives for this pass of the loop; its destructor releases the lock whichever way
    // the pass ends.
    const std::unique_ptr<LeftRecovery> claim = folder.Claim(file);
    if (!claim) continue;  // a running editor's, or gone meanwhile
    auto doc = std::make_unique<RecoveredDocument>();
    Words reason;
    if (!ReadRecoveryFile(file, *doc, reason)) {
      ReportDamaged(shell, file, reason, claim->SetAside());
      continue;
    }
    const Question question{QStringLiteral("復元確認"), RecoveryQuestionText(*doc),
                            /*WithCancel=*/false, Answer::Yes};
    // Any answer but Yes deletes the file.
    if (shell.Ask(question) != Answer::Yes) {
      claim->Discard();
      continue;
    }
    RestoreDocument(state, shell, *doc);
    shell.ShowStatus(
        QStringLiteral("保存されていなかった作業を復元しました（%1 の状態）。")
            .arg(doc->Written.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm"))));
    // Kept as this editor's own file at once: the restored work is unsaved. When
    // the file cannot be taken over it is written anew, and only then deleted.
    if (!folder.Adopt(*claim) &&
        folder.WriteOwn(RecoveryFileBytes(RecoveryPayload(state), doc->Written))) {
      claim->Discard();
    }
    // Only the first restored file ends the offer; older ones stay for the next start.
    return true;
  }
  return false;
}

}  // namespace zantle
