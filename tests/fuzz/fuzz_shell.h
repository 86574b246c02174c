// A Shell for the fuzz targets: keeps the caption and the messages, cancels every
// dialog unless a save name is given, and answers every question with its default.
#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "core/shell.h"

namespace zantle::fuzzing {

struct Message {
  MessageIcon Icon;
  QString Title;
  QString Text;
};

class FuzzShell : public Shell {
 public:
  QString Caption;
  std::vector<Message> Messages;
  std::optional<QString> SaveName;  // the save dialog's answer, taken once
  int Busy = 0;                     // SetBusy(true) minus SetBusy(false)

  void SetCaption(const QString& text) override { Caption = text; }
  void SetBusy(bool busy) override { Busy += busy ? 1 : -1; }
  void ShowMessage(MessageIcon icon, const QString& title, const QString& text) override {
    Messages.push_back({icon, title, text});
  }
  Answer Ask(const Question& question) override { return question.Default; }
  std::optional<QString> ChooseOpenFile() override { return std::nullopt; }
  std::optional<QString> ChooseSaveFile() override { return std::exchange(SaveName, {}); }
  void RefreshView() override {}
  void RepaintThumb(int) override {}
  void ShowPickFrame(int) override {}
  void SetUndoEnabled(bool) override {}
  void SetRedoEnabled(bool) override {}
  void ShowStatus(const QString&) override {}
  void MarkCurrentTool() override {}
  void UpdateCursorReadout(int, int) override {}
  void OpenPreview() override {}
};

}  // namespace zantle::fuzzing
