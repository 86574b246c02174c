// Save and Save As through the real main window and its real file dialog: the
// dialog opens in the card's folder with its name filled in, the card's own
// container first; a bare name gets the chosen entry's extension and the card is
// written in that container. A PSP/Vita card explains itself first.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/card_container.h"
#include "editor/document_store.h"
#include "tests/support/fixtures.h"
#include "ui/main_window.h"

namespace zantle::testing {
namespace {

// What the save dialog showed when it came up.
struct SeenDialog {
  bool Shown = false;
  QString Folder;
  QString Name;
  QStringList Entries;
  QString Selected;
};

// Answers the modal boxes and dialogs that come up while `run` runs: each message
// box with OK (counting them), the file dialog with `entry` picked and `typed` as
// the name.
class ModalScript {
 public:
  ModalScript(QString entry, QString typed) : entry_(std::move(entry)), typed_(std::move(typed)) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Step(); });
  }

  void Run(const std::function<void()>& run) {
    poll_.start();
    run();
    poll_.stop();
  }

  SeenDialog Dialog;
  QStringList Boxes;  // titles of the message boxes, in order

 private:
  void Step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      Boxes << box->windowTitle();
      box->button(QMessageBox::Ok)->click();
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) return;
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (combo == nullptr || name == nullptr) return;
    Dialog.Shown = true;
    Dialog.Folder = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
    Dialog.Name = name->text();
    for (int i = 0; i < combo->count(); ++i) Dialog.Entries << combo->itemText(i);
    Dialog.Selected = combo->currentText();
    const int index = combo->findText(entry_);
    if (index >= 0) {
      combo->setCurrentIndex(index);
      emit combo->activated(index);
      emit combo->textActivated(combo->itemText(index));
    }
    name->setText(typed_);
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  }

  QString entry_;
  QString typed_;
  QTimer poll_;
};

class SaveAsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_->AppDir = data_.Path();
    state_->PaintSignature = kPaintSignature;
    window_ = std::make_unique<MainWindow>(*state_);
    window_->show();
  }

  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = QFileInfo(dir_.path()).canonicalFilePath() + "/" + name;
    EXPECT_TRUE(WriteAll(path, bytes));
    return path;
  }

  // One changed slot, as a SET leaves it; the card the save must then hold.
  CardBytes Edit(const CardBytes& card) {
    for (int p = 0; p < kPixels; ++p) state_->Arrows[2][p] = ColourIndex(p % 14);
    state_->Dirty = true;
    CardBytes edited = card;
    EncodeArrows(state_->Arrows, kBlock, edited);
    return edited;
  }

  void Trigger(const char* action) {
    window_->findChild<QAction*>(QLatin1String(action))->trigger();
  }

  static constexpr int kBlock = 3;
  const CardBytes card_ = MakeMcCard(kBlock, 17);
  DataDir data_;
  QTemporaryDir dir_;
  std::unique_ptr<AppState> state_ = MakeState();
  std::unique_ptr<MainWindow> window_;
};

TEST_F(SaveAsTest, ProposesTheCardAndGivesABareNameTheChosenEntrysExtension) {
  const QString path = Write("mine.gme", ContainerFile(ContainerKind::DexDrive, card_));
  LoadPaintFile(*state_, *window_, path);
  ASSERT_EQ(path, state_->CurrentPath);
  const CardBytes edited = Edit(card_);

  ModalScript script(QStringLiteral("VGS形式(*.MEM, *.VGS)"), QStringLiteral("copy"));
  script.Run([this] { Trigger("mnuFile_SaveAs"); });
  ASSERT_TRUE(script.Dialog.Shown);
  EXPECT_EQ(QFileInfo(dir_.path()).canonicalFilePath(), script.Dialog.Folder);
  EXPECT_EQ(QStringLiteral("mine.gme"), script.Dialog.Name);
  EXPECT_EQ(QStringLiteral("DexDrive形式(*.GME)"), script.Dialog.Selected);
  ASSERT_FALSE(script.Dialog.Entries.isEmpty());
  EXPECT_EQ(QStringLiteral("DexDrive形式(*.GME)"), script.Dialog.Entries.front());

  const QString saved = QFileInfo(dir_.path()).canonicalFilePath() + "/copy.mem";
  EXPECT_EQ(saved, state_->CurrentPath);
  EXPECT_EQ(ContainerKind::Vgs, state_->Container.Kind);
  EXPECT_EQ(ContainerFile(ContainerKind::Vgs, edited), ReadAll(saved));
  EXPECT_EQ(ContainerFile(ContainerKind::DexDrive, card_), ReadAll(path));
  EXPECT_TRUE(script.Boxes.isEmpty()) << script.Boxes.join(", ").toStdString();
}

TEST_F(SaveAsTest, ASignedCardExplainsThenProposesARawCardBesideIt) {
  const QByteArray vmp = ContainerFile(ContainerKind::PspVita, card_);
  const QString path = Write("SCEVMC0.VMP", vmp);
  LoadPaintFile(*state_, *window_, path);
  ASSERT_EQ(path, state_->CurrentPath);
  const CardBytes edited = Edit(card_);

  // Accepted as proposed: the name stays, the entry is the one selected.
  ModalScript script(QStringLiteral("bleem!形式(*.MCD)"), QStringLiteral("SCEVMC0.mcd"));
  script.Run([this] { Trigger("mnuFile_Save"); });
  EXPECT_EQ(QStringList{QStringLiteral("PSP・Vita のカード")}, script.Boxes);
  ASSERT_TRUE(script.Dialog.Shown);
  EXPECT_EQ(QStringLiteral("SCEVMC0.mcd"), script.Dialog.Name);
  EXPECT_EQ(QStringLiteral("bleem!形式(*.MCD)"), script.Dialog.Selected);
  EXPECT_EQ(QStringLiteral("Winpsm形式(*.PS)"), script.Dialog.Entries.value(0));

  const QString saved = QFileInfo(dir_.path()).canonicalFilePath() + "/SCEVMC0.mcd";
  EXPECT_EQ(ToBytes(edited), ReadAll(saved));
  EXPECT_EQ(vmp, ReadAll(path));
  EXPECT_EQ(saved, state_->CurrentPath);
  EXPECT_FALSE(state_->Dirty);
}

}  // namespace
}  // namespace zantle::testing
