/*
 * Speaks the serial adapters' one-byte command protocol over a ByteLink, and computes the frame
 * checksum shared with the USB adaptor. Identify keeps probing while a board boots, recognises the
 * answer text, reads the version byte, and then reads frame 0 to prove that a card is present.
 * ReadFrame and WriteFrame each wrap a single exchange in a retry loop. Between tries they drain
 * stray bytes, so a late reply cannot be mistaken for the next one.
 */
#include "adapter/serial_adapter.h"

#include <QElapsedTimer>
#include <utility>

namespace zantle {
namespace {

constexpr char kIdentify = '\xA0';
constexpr char kVersion = '\xA1';
constexpr char kRead = '\xA2';
constexpr char kWrite = '\xA3';
constexpr std::uint8_t kGood = 0x47;
constexpr std::uint8_t kBadChecksum = 0x4E;
constexpr std::uint8_t kNoCard = 0xFF;
constexpr std::uint8_t kUnknownCommand = 0xE0;

struct Model {
  const char* Answer;
  const char* Name;
};
// Identify looks for these answer strings anywhere in what it has heard.
constexpr Model kModels[] = {{"MCDINO", "MemCARDuino"}, {"PS1CLNK", "PS1CardLink"}};

// The command and its frame address, sent in one piece: the adapters read the
// address a few milliseconds after the command without waiting for it.
QByteArray Command(char command, int frame) {
  QByteArray bytes;
  bytes.append(command);
  bytes.append(static_cast<char>((frame >> 8) & 0xFF));
  bytes.append(static_cast<char>(frame & 0xFF));
  return bytes;
}

}  // namespace

std::uint8_t FrameChecksum(int frame, const FrameBytes& data) {
  // Seeded with the frame number's two bytes XORed: for frame 0x0102 that is 0x01 ^ 0x02 = 0x03.
  // Every data byte is then XORed in.
  auto sum = static_cast<std::uint8_t>(((frame >> 8) & 0xFF) ^ (frame & 0xFF));
  for (const std::uint8_t b : data) sum ^= b;
  return sum;
}

SerialAdapter::SerialAdapter(std::unique_ptr<ByteLink> link, QString device, SerialTimings timings)
    : link_(std::move(link)), device_(std::move(device)), timings_(timings) {}

// Asks again and again while a board that restarted on opening boots; bytes it
// prints before the answer (boot messages of some boards) are skipped.
AdapterFault SerialAdapter::Identify(AdapterIdentity& who) {
  QElapsedTimer clock;
  clock.start();
  // heard keeps growing across probes, so boot text and an answer split over two probes are still
  // searched as one.
  QByteArray heard;
  bool answered = false;
  while (clock.elapsed() < timings_.BootMs) {
    if (!link_->Send(QByteArray(1, kIdentify))) return AdapterFault::Lost;
    QElapsedTimer probe;
    probe.start();
    while (probe.elapsed() < timings_.ProbeMs) {
      const qsizetype before = heard.size();
      // One more byte is asked for at a time, within what is left of this probe; a probe that
      // brings nothing breaks out to send identify again.
      if (!link_->Receive(heard, heard.size() + 1,
                          static_cast<int>(timings_.ProbeMs - probe.elapsed()))) {
        return AdapterFault::Lost;
      }
      if (heard.size() == before) break;
      answered = true;
      for (const Model& model : kModels) {
        if (!heard.contains(model.Answer)) continue;
        // Draining here drops any repeated answers to earlier probes before the version is asked
        // for.
        link_->Drain(timings_.QuietMs);
        QByteArray version;
        if (!link_->Send(QByteArray(1, kVersion))) return AdapterFault::Lost;
        if (!link_->Receive(version, 1, timings_.ReplyMs)) return AdapterFault::Lost;
        // The version is the last byte of what comes back (after any stray text).
        version += link_->Drain(timings_.QuietMs);
        who.Model = QString::fromLatin1(model.Name);
        who.Device = device_;
        who.Firmware = version.isEmpty() ? -1 : static_cast<std::uint8_t>(version.back());
        // A card is there when its first frame reads.
        FrameBytes header{};
        const AdapterFault fault = ReadFrame(0, header);
        return fault == AdapterFault::BadReply ? AdapterFault::NoCard : fault;
      }
      // A lone 0xE0 means the device rejected the command outright; an 0xE0 after other text does
      // not end the search.
      if (heard.endsWith(static_cast<char>(kUnknownCommand)) && heard.size() == 1) {
        return AdapterFault::NotAnAdapter;
      }
    }
  }
  // Bytes that never named a model mean something else is on the line; silence throughout means no
  // answer.
  return answered ? AdapterFault::NotAnAdapter : AdapterFault::NoAnswer;
}

AdapterFault SerialAdapter::ReadFrame(int frame, FrameBytes& out) {
  AdapterFault fault = AdapterFault::NoAnswer;
  for (int attempt = 0; attempt < timings_.Attempts; ++attempt) {
    fault = ReadOnce(frame, out);
    if (fault != AdapterFault::BadReply && fault != AdapterFault::NoAnswer) return fault;
    link_->Drain(timings_.QuietMs);
  }
  return fault;
}

AdapterFault SerialAdapter::ReadOnce(int frame, FrameBytes& out) {
  if (!link_->Send(Command(kRead, frame))) return AdapterFault::Lost;
  QByteArray reply;
  // A full reply is 130 bytes: 128 data bytes, the checksum at 128 and the status at 129.
  if (!link_->Receive(reply, kFrameSize + 2, timings_.ReplyMs)) return AdapterFault::Lost;
  if (reply.size() == 1 && static_cast<std::uint8_t>(reply[0]) == kUnknownCommand) {
    return AdapterFault::NotAnAdapter;
  }
  // A short reply after the timeout counts as NoAnswer, so ReadFrame tries again.
  if (reply.size() < kFrameSize + 2) return AdapterFault::NoAnswer;
  const auto status = static_cast<std::uint8_t>(reply[kFrameSize + 1]);
  if (status == kNoCard) return AdapterFault::NoCard;
  FrameBytes data{};
  std::copy_n(reply.constData(), kFrameSize, data.begin());
  if (status != kGood ||
      static_cast<std::uint8_t>(reply[kFrameSize]) != FrameChecksum(frame, data)) {
    return AdapterFault::BadReply;
  }
  out = data;
  return AdapterFault::None;
}

AdapterFault SerialAdapter::WriteFrame(int frame, const FrameBytes& data) {
  AdapterFault fault = AdapterFault::NoAnswer;
  for (int attempt = 0; attempt < timings_.Attempts; ++attempt) {
    fault = WriteOnce(frame, data);
    if (fault != AdapterFault::Refused && fault != AdapterFault::NoAnswer) return fault;
    link_->Drain(timings_.QuietMs);
  }
  return fault;
}

AdapterFault SerialAdapter::WriteOnce(int frame, const FrameBytes& data) {
  // The packet is 132 bytes: the command, the frame MSB and LSB, the data, and its checksum.
  QByteArray bytes = Command(kWrite, frame);
  bytes.append(reinterpret_cast<const char*>(data.data()), kFrameSize);
  bytes.append(static_cast<char>(FrameChecksum(frame, data)));
  if (!link_->Send(bytes)) return AdapterFault::Lost;
  QByteArray reply;
  if (!link_->Receive(reply, 1, timings_.ReplyMs)) return AdapterFault::Lost;
  if (reply.isEmpty()) return AdapterFault::NoAnswer;
  switch (static_cast<std::uint8_t>(reply[0])) {
    case kGood:
      return AdapterFault::None;
    case kNoCard:
      return AdapterFault::NoCard;
    case kUnknownCommand:
      return AdapterFault::NotAnAdapter;
    case kBadChecksum:
    default:
      return AdapterFault::Refused;
  }
}

}  // namespace zantle
