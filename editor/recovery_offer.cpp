#include "editor/recovery_offer.h"

#include <algorithm>
#include <memory>

#include "arrows/arrow_slots.h"
#include "canvas/canvas_view.h"
#include "core/native_path.h"
#include "editor/editor_phrases.h"

namespace zantle {

namespace {

void ReportDamaged(Shell& shell, const QString& file, const Words& reason, const QString& aside) {
  const Words where = aside.isEmpty() ? Words(EditorPhrase::RecoveryFileDeleted)
                                      : Words(EditorPhrase::RecoveryFileMoved, {NativePath(aside)});
  shell.ShowMessage(MessageIcon::Warning, EditorPhrase::RecoveryErrorTitle,
                    {EditorPhrase::TwoLines,
                     {{EditorPhrase::RecoveryUnrestorable, {NativePath(file), reason}}, where}});
}

// When a recovery file was written, as the question and the status name it.
QString WrittenText(const RecoveredDocument& doc) {
  return doc.Written.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

}  // namespace

Words RecoveryQuestionText(const RecoveredDocument& doc) {
  const Words card = doc.CurrentPath.isEmpty() ? Words(EditorPhrase::NewPaintName)
                                               : Words(NativePath(doc.CurrentPath));
  return {EditorPhrase::RecoveryQuestionText, {card, WrittenText(doc)}};
}

void RestoreDocument(AppState& state, Shell& shell, const RecoveredDocument& doc) {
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
    const std::unique_ptr<LeftRecovery> claim = folder.Claim(file);
    if (!claim) continue;  // a running editor's, or gone meanwhile
    auto doc = std::make_unique<RecoveredDocument>();
    Words reason;
    if (!ReadRecoveryFile(file, *doc, reason)) {
      ReportDamaged(shell, file, reason, claim->SetAside());
      continue;
    }
    const Question question{EditorPhrase::RecoveryQuestionTitle, RecoveryQuestionText(*doc),
                            /*WithCancel=*/false, Answer::Yes};
    if (shell.Ask(question) != Answer::Yes) {
      claim->Discard();
      continue;
    }
    RestoreDocument(state, shell, *doc);
    shell.ShowStatus({EditorPhrase::Restored, {WrittenText(*doc)}});
    // Kept as this editor's own file at once: the restored work is unsaved. When
    // the file cannot be taken over it is written anew, and only then deleted.
    if (!folder.Adopt(*claim) &&
        folder.WriteOwn(RecoveryFileBytes(RecoveryPayload(state), doc->Written))) {
      claim->Discard();
    }
    return true;
  }
  return false;
}

}  // namespace zantle
