/*
 * Two dialogs for reading a memory card through an adapter. ChooseAdapterPort offers the ports
 * from ListAdapterPorts in an editable combo box and returns the chosen or typed device, or
 * nullopt when the dialog is not accepted. RunWithProgress runs a job on a worker thread.
 * Meanwhile a window-modal progress dialog polls shared atomic counters every 50 ms, and a cancel
 * request reaches the job through its progress callback.
 */
#include "ui/adapter_dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <memory>

#include "adapter/adapter_open.h"

namespace zantle {
namespace {

const QString kTitle = QStringLiteral("カードアダプターから開く");

void FillPorts(QComboBox* box) {
  box->clear();
  for (const AdapterPort& port : ListAdapterPorts()) {
    // The description is shown only when it is present and differs from the device. The item data
    // always keeps the bare device name, which ChosenDevice hands back.
    const QString text = port.Description.isEmpty() || port.Description == port.Device
                             ? port.Device
                             : QStringLiteral("%1 — %2").arg(port.Device, port.Description);
    box->addItem(text, port.Device);
  }
}

// The device of the entry shown, or the text typed in its place.
QString ChosenDevice(const QComboBox* box) {
  const QString text = box->currentText().trimmed();
  // The trimmed text matches a listed entry, which then yields that entry's device; otherwise the
  // typed text itself is used, so unlisted devices still work.
  const int index = box->findText(text);
  return index >= 0 ? box->itemData(index).toString() : text;
}

}  // namespace

std::optional<QString> ChooseAdapterPort(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(kTitle);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(
      new QLabel(QStringLiteral("メモリーカードを読み込むアダプターを選んでください。"), &dialog));

  auto* row = new QHBoxLayout;
  auto* ports = new QComboBox(&dialog);
  ports->setObjectName(QStringLiteral("adapterPorts"));
  ports->setEditable(true);
  ports->setInsertPolicy(QComboBox::NoInsert);
  ports->setMinimumContentsLength(36);
  ports->setToolTip(QStringLiteral(
      "シリアルアダプター (MemCARDuino, PS1CardLink) のデバイスか、PS3 メモリーカード"
      "アダプター (usb)。一覧にないデバイスは名前を入力できます。"));
  auto* label = new QLabel(QStringLiteral("アダプター(&P):"), &dialog);
  label->setBuddy(ports);
  auto* refresh = new QPushButton(QStringLiteral("再検索(&R)"), &dialog);
  row->addWidget(label);
  row->addWidget(ports, 1);
  row->addWidget(refresh);
  layout->addLayout(row);

  auto* hint = new QLabel(
      QStringLiteral("シリアルポートを開く権限がないときは、ユーザーを dialout グループに入れて"
                     "ログインし直してください (sudo usermod -aG dialout $USER)。"
                     "PS3 メモリーカードアダプターには udev 規則が要ります "
                     "(Zantle の Debian パッケージが入れます)。"),
      &dialog);
  hint->setWordWrap(true);
  layout->addWidget(hint);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("読み込む(&L)"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  layout->addWidget(buttons);

  // OK is enabled only while ChosenDevice is non-empty, so blank or whitespace-only input keeps it
  // disabled.
  const auto update = [&] {
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!ChosenDevice(ports).isEmpty());
  };
  QObject::connect(refresh, &QPushButton::clicked, &dialog, [&] {
    FillPorts(ports);
    update();
  });
  QObject::connect(ports, &QComboBox::currentTextChanged, &dialog, update);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  FillPorts(ports);
  update();

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ChosenDevice(ports);
}

void RunWithProgress(QWidget* parent, const QString& label,
                     const std::function<void(const Shell::Progress&)>& work) {
  // Shared by the worker thread, which writes done and total and reads stop, and by the timer on
  // the GUI thread.
  std::atomic<int> done{0};
  std::atomic<int> total{0};
  std::atomic<bool> stop{false};

  // A 0-0 range shows a busy indicator until the job reports a positive total.
  QProgressDialog progress(label, QStringLiteral("中止"), 0, 0, parent);
  progress.setWindowTitle(QStringLiteral("カードアダプター"));
  progress.setWindowModality(Qt::WindowModal);
  // With auto close and auto reset off, reaching the maximum neither hides nor resets the dialog
  // while the worker is still running.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setMinimumDuration(0);
  progress.setMinimumWidth(360);

  std::unique_ptr<QThread> worker(QThread::create([&] {
    // The callback records the counts and returns false once cancel has been pressed.
    work([&](int d, int t) {
      done = d;
      total = t;
      return !stop.load();
    });
  }));
  QEventLoop loop;
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
  QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&] {
    stop = true;
    progress.setLabelText(QStringLiteral("中止しています…"));
    // Cancelling hides the dialog, so it is shown again with the stopping text while the worker
    // winds down.
    progress.show();
  });
  QTimer timer;
  timer.setInterval(50);
  QObject::connect(&timer, &QTimer::timeout, &progress, [&] {
    // Updates stop after cancel, so the bar keeps the last count beneath the stopping text.
    if (total > 0 && !stop) {
      progress.setMaximum(total);
      progress.setValue(done);
    }
  });
  timer.start();
  worker->start();
  progress.show();
  loop.exec();
  // The loop quits when the thread finishes. wait() then joins it before the captured locals go
  // out of scope.
  worker->wait();
}

}  // namespace zantle
