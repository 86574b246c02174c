// A main window over a fresh state whose message boxes and file dialogs answer
// from a RecordingShell's scripted queues, and helpers to reach its controls.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "tests/support/fixtures.h"
#include "tests/support/recording_shell.h"
#include "tests/support/scripted_dialogs.h"
#include "ui/main_window.h"

namespace zantle::testing {

class WindowTest : public ::testing::Test {
 protected:
  WindowTest()
      : state(MakeState()),
        window(std::make_unique<MainWindow>(*state, std::make_unique<ScriptedDialogs>(script))) {}

  template <class T = QWidget>
  T* Find(const QString& name) const {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }

  // Top-left corner of a control in client-area pixels (below the menu bar).
  QPoint ClientPos(const QString& name) const {
    return Find(name)->mapTo(window.get(), QPoint(0, 0)) - window->centralWidget()->pos();
  }

  std::unique_ptr<AppState> state;
  RecordingShell script;
  std::unique_ptr<MainWindow> window;
};

}  // namespace zantle::testing
