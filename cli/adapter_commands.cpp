// The commands that work on a real memory card in a PC adapter: adapter read
// (the whole card into a file) and adapter write (only the frames that differ
// from a card file, each read back).
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "adapter/adapter_open.h"
#include "adapter/card_transfer.h"
#include "cli/card_input.h"
#include "cli/commands.h"
#include "cli/output_file.h"
#include "core/card_container.h"
#include "wording/wording.h"

namespace zantle::cli {
namespace {

// Set by the SIGINT handler and read by each progress callback to stop a transfer; every
// InterruptWatch clears it first.
std::atomic<bool> interrupted{false};

// Declared with C linkage so that it can be handed to std::signal; it only sets the flag.
extern "C" void OnInterrupt(int /*signal*/) {
  interrupted = true;
}

// Ctrl+C stops a transfer between two frames, so that the report can say which
// frames are on the card; the handler is in place only while the transfer runs.
class InterruptWatch {
 public:
  // The flag is cleared before the handler goes in, so a Ctrl+C from an earlier transfer cannot
  // stop this one; the handler that was there before is kept and put back by the destructor.
  InterruptWatch() {
    interrupted = false;
    previous_ = std::signal(SIGINT, OnInterrupt);
  }
  // Neither copied nor moved, so the previous handler is restored exactly once.
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;
  InterruptWatch(InterruptWatch&&) = delete;
  InterruptWatch& operator=(InterruptWatch&&) = delete;
  ~InterruptWatch() { std::signal(SIGINT, previous_); }

 private:
  void (*previous_)(int) = nullptr;
};

// The progress shown on a terminal's stderr, redrawn in place; nothing when
// stderr goes to a file or a pipe.
TransferProgress Progress(const QString& what) {
  // Whether stderr is a terminal is checked once, when the callback is built, and captured.
  const bool terminal = ::isatty(STDERR_FILENO) != 0;
  return [terminal, what](int done, int total) {
    // Redraws at every sixteenth frame and at the last one; the carriage return overwrites the
    // line, and a newline follows only at done == total.
    if (terminal && (done % 16 == 0 || done == total)) {
      PrintErr(QStringLiteral("\r%1 %2/%3").arg(what).arg(done).arg(total) +
               (done == total ? QStringLiteral("\n") : QString()));
    }
    // Returns false once Ctrl+C has been pressed, which tells the transfer to stop.
    return !interrupted;
  };
}

// The English half of a fault's report; the Japanese half is the window's wording.
QString EnglishFault(AdapterFault fault, const QString& device) {
  // The USB adaptor's device name selects the USB wording; any other device gets the serial-port
  // wording.
  const bool usb = device == QLatin1String(kUsbAdaptorDevice);
  switch (fault) {
    case AdapterFault::None:
      return {};
    case AdapterFault::NotFound:
      return usb ? QStringLiteral("no PS3 memory card adaptor found; check that it is plugged in")
                 : QStringLiteral("no such device");
    case AdapterFault::NoPermission:
      return usb ? QStringLiteral(
                       "no permission to use the PS3 memory card adaptor; "
                       "install the udev rule %1 (the Debian package "
                       "installs it) and plug the adaptor in again")
                       .arg(QLatin1String(kUdevRulePath))
                 : QStringLiteral(
                       "no permission to open the device; add the user to "
                       "the dialout group (sudo usermod -aG dialout $USER) "
                       "and log in again");
    case AdapterFault::Busy:
      return QStringLiteral("another program is using the device");
    case AdapterFault::OpenFailed:
      return QStringLiteral("the device cannot be used as a serial port");
    case AdapterFault::NotAnAdapter:
      return QStringLiteral(
          "the device is not a memory card adapter (it does not answer as "
          "MemCARDuino or PS1CardLink)");
    case AdapterFault::NoAnswer:
      return QStringLiteral(
          "the adapter does not answer; check the connection and the speed (115200 baud)");
    case AdapterFault::NoCard:
      return QStringLiteral("there is no memory card in the adapter");
    case AdapterFault::BadReply:
      return QStringLiteral(
          "the card does not read correctly (checksums do not match); check "
          "that the card is seated");
    case AdapterFault::Refused:
      return QStringLiteral("the adapter refuses the write");
    case AdapterFault::Mismatch:
      return QStringLiteral(
          "a written frame reads back differently; check the card and the adapter's voltage");
    case AdapterFault::Lost:
      return QStringLiteral("the connection to the adapter was lost");
    case AdapterFault::Cancelled:
      return QStringLiteral("stopped");
  }
  // Reached only for a value outside the listed faults.
  return {};
}

Failure FaultFailure(AdapterFault fault, const QString& device, const QString& detail) {
  // Japanese wording, English text and the detail, in that order.
  return {Word(DescribeFault(fault, device)), EnglishFault(fault, device), detail};
}

// "MemCARDuino (version 0x09) on /dev/ttyUSB0".
QString Naming(const AdapterIdentity& who) {
  QString name = who.Model;
  // A negative firmware is left out; otherwise two zero-padded hex digits, so firmware 9 gives
  // "(version 0x09)".
  if (who.Firmware >= 0) {
    name += QStringLiteral(" (version 0x%1)").arg(who.Firmware, 2, 16, QChar('0'));
  }
  return name + QStringLiteral(" / ") + who.Device;
}

std::optional<Failure> Connect(const QString& device, std::unique_ptr<CardAdapter>& adapter,
                               AdapterIdentity& who) {
  AdapterFault fault = AdapterFault::None;
  // A null adapter means the connection failed, and `fault` then says why; the device name becomes
  // the detail.
  adapter = ConnectAdapter(device, who, fault);
  if (!adapter) return FaultFailure(fault, device, device);
  PrintErr(QStringLiteral("アダプター / adapter: %1\n").arg(Printable(Naming(who))));
  return std::nullopt;
}

std::optional<Failure> ReadFromAdapter(CardAdapter& adapter, const QString& device,
                                       CardBytes& card) {
  const ReadReport read =
      ReadWholeCard(adapter, card, Progress(QStringLiteral("読み込み / reading")));
  // When the read names a failed frame, the detail is that frame's number; otherwise it is the
  // device.
  if (read.Fault == AdapterFault::None) return std::nullopt;
  return FaultFailure(
      read.Fault, device,
      read.FailedFrame >= 0 ? QStringLiteral("frame %1").arg(read.FailedFrame) : device);
}

}  // namespace

int RunAdapterRead(const Request& request) {
  ContainerKind kind = ContainerKind::Raw;
  // The output target is checked before any adapter is opened, so a bad target fails without
  // touching the card.
  std::optional<Failure> failure = TargetContainer(request.To, request.ImagePath, kind);
  std::unique_ptr<CardAdapter> adapter;
  AdapterIdentity who;
  if (!failure) failure = Connect(request.Device, adapter, who);
  auto card = std::make_unique<CardBytes>();
  if (!failure) {
    // The interrupt handler is in place only while the card is read; the file is written after it
    // is restored.
    const InterruptWatch watch;
    failure = ReadFromAdapter(*adapter, request.Device, *card);
  }
  if (!failure) {
    // The raw card bytes are converted into the requested container kind and wrapped for the
    // output file.
    const QByteArray bytes = WrapCard(ConvertContainer(CardContainer{}, kind, *card), *card);
    failure = WriteOutputFile(request.ImagePath, bytes, request.Device);
  }
  // Report turns the first failure from any of the steps into the exit code.
  if (failure) return Report(failure);
  PrintOut(QStringLiteral("%1 フレームを読みました / read %1 frames: %2\n")
               .arg(kCardFrames)
               .arg(Printable(request.ImagePath)));
  return kExitOk;
}

// Reads the card on the adapter first, so that only the frames that differ are
// written; a second run after an interrupted one therefore writes the rest.
int RunAdapterWrite(const Request& request) {
  auto wanted = std::make_unique<CardBytes>();
  CardContainer container;
  // The card file is read before connecting, so a bad file fails without touching the adapter.
  std::optional<Failure> failure = ReadCard(request.CardPath, CardUse::Read, container, *wanted);
  std::unique_ptr<CardAdapter> adapter;
  AdapterIdentity who;
  if (!failure) failure = Connect(request.Device, adapter, who);
  auto onCard = std::make_unique<CardBytes>();
  // This watch stays in place until the function returns, covering both the read and the write
  // below.
  const InterruptWatch watch;
  if (!failure) failure = ReadFromAdapter(*adapter, request.Device, *onCard);
  if (failure) return Report(failure);

  // The frame numbers where the card on the adapter and the card file differ; when there are none,
  // nothing is written.
  const std::vector<int> frames = ChangedFrames(*onCard, *wanted);
  if (frames.empty()) {
    PrintOut(
        QStringLiteral("カードはすでに同じです。何も書き込んでいません / the card already "
                       "holds CARD; nothing written\n"));
    return kExitOk;
  }
  const QString list = FrameList(frames);
  // A dry run lists the frames it would write and stops before WriteFrames.
  if (request.DryRun) {
    PrintOut(QStringLiteral("書き込むフレーム / frames to write (%1): %2\n"
                            "確認のみ、カードは書き換えていません / dry run, card not written\n")
                 .arg(frames.size())
                 .arg(list));
    return kExitOk;
  }
  // Writes each listed frame in turn and reads it back; the report names the frames written, the
  // failed frame and those left.
  const WriteReport written =
      WriteFrames(*adapter, *wanted, frames, Progress(QStringLiteral("書き込み / writing")));
  if (written.Fault == AdapterFault::None) {
    PrintOut(QStringLiteral("%1 フレームを書き込み、読み返して確かめました / wrote %1 frames, "
                            "each read back and verified: %2\n")
                 .arg(frames.size())
                 .arg(list));
    return kExitOk;
  }
  // On failure the fault is printed first, then which frames are safely on the card, which one may
  // be partial and which were never reached; an empty list shows as "-".
  PrintFailure(FaultFailure(written.Fault, request.Device,
                            written.FailedFrame >= 0
                                ? QStringLiteral("frame %1").arg(written.FailedFrame)
                                : request.Device));
  QString state =
      QStringLiteral("書き込み済み (確認済み) / written and verified: %1\n")
          .arg(written.Written.empty() ? QStringLiteral("-") : FrameList(written.Written));
  if (written.FailedFrame >= 0) {
    state +=
        QStringLiteral("途中かもしれません / may be partly written: %1\n").arg(written.FailedFrame);
  }
  state += QStringLiteral("未書き込み / not written: %1\n")
               .arg(written.Left.empty() ? QStringLiteral("-") : FrameList(written.Left));
  state += QStringLiteral(
      "同じコマンドをもう一度実行すると残りを書き込みます / run the same command again to "
      "write the rest\n");
  PrintErr(state);
  // A partial write is a failure even though some frames were written and verified.
  return kExitFailure;
}

}  // namespace zantle::cli
