/*
 * Builds the USB adaptor's command packets, checks its replies, and wraps both in retry loops
 * behind the CardAdapter interface. Every operation is one BulkPipe exchange: a packet goes out
 * and a reply of at most kReplyMax bytes comes back. The free functions hold all of the byte
 * layout, so Ps3Adaptor itself only chooses which faults are tried again. Identify reuses
 * ReadFrame to prove that a card is inserted.
 */
#include "adapter/ps3_adaptor.h"

#include <QThread>
#include <utility>

namespace zantle {
namespace {

// A card-bytes reply has one byte for each byte sent, so these sizes are also the reply lengths
// that CardBytesReply demands.
constexpr int kReadPacketSize = 144;
constexpr int kWritePacketSize = 142;
constexpr int kReplyMax = 192;  // three full USB packets
// Offsets of the 128 data bytes: in a read reply, and in the write packet.
constexpr int kReadData = 14;
constexpr int kWriteData = 10;
constexpr std::uint8_t kGood = 0x47;
constexpr std::uint8_t kBadChecksum = 0x4E;

std::uint8_t At(const QByteArray& bytes, int i) {
  return static_cast<std::uint8_t>(bytes[i]);
}

// Bytes 2-3 carry the count of bytes after the 4-byte header, low byte first: a 144-byte read
// packet gives 140, sent as 8C 00. Bytes 6-7 and the rest stay zero unless the caller fills them.
QByteArray CardCommand(std::uint8_t command, int frame, int size) {
  QByteArray packet(size, '\0');
  const int cardBytes = size - 4;
  packet[0] = '\xAA';
  packet[1] = '\x42';
  packet[2] = static_cast<char>(cardBytes & 0xFF);
  packet[3] = static_cast<char>((cardBytes >> 8) & 0xFF);
  packet[4] = '\x81';
  packet[5] = static_cast<char>(command);
  packet[8] = static_cast<char>((frame >> 8) & 0xFF);
  packet[9] = static_cast<char>(frame & 0xFF);
  return packet;
}

// The adaptor's own refusal, 55 AF, or a reply that is no card-bytes reply.
bool CardBytesReply(const QByteArray& reply, int size) {
  return reply.size() == size && At(reply, 0) == 0x55 && At(reply, 1) == 0x5A;
}

}  // namespace

QByteArray Ps3CardTypePacket() {
  return {"\xAA\x40", 2};
}

QByteArray Ps3ReadPacket(int frame) {
  return CardCommand(0x52, frame, kReadPacketSize);
}

QByteArray Ps3WritePacket(int frame, const FrameBytes& data) {
  QByteArray packet = CardCommand(0x57, frame, kWritePacketSize);
  std::copy(data.begin(), data.end(), packet.begin() + kWriteData);
  // The checksum sits right after the data, at offset 138; the last three bytes stay zero.
  packet[kWriteData + kFrameSize] = static_cast<char>(FrameChecksum(frame, data));
  return packet;
}

AdapterFault Ps3ReadReply(const QByteArray& reply, int frame, FrameBytes& out) {
  if (reply.size() >= 2 && At(reply, 0) == 0x55 && At(reply, 1) == 0xAF) {
    return AdapterFault::NoCard;
  }
  if (!CardBytesReply(reply, kReadPacketSize)) return AdapterFault::BadReply;
  // The frame number is checked so that a reply for another frame is not taken as this one.
  const bool addressed = At(reply, 10) == 0x5C && At(reply, 11) == 0x5D &&
                         At(reply, 12) == ((frame >> 8) & 0xFF) && At(reply, 13) == (frame & 0xFF);
  const std::uint8_t end = At(reply, kReadPacketSize - 1);
  // An end byte of 0xFF is taken as no card before the data or checksum are looked at.
  if (end == 0xFF) return AdapterFault::NoCard;
  FrameBytes data{};
  std::copy_n(reply.constData() + kReadData, kFrameSize, data.begin());
  if (!addressed || end != kGood ||
      At(reply, kReadData + kFrameSize) != FrameChecksum(frame, data)) {
    return AdapterFault::BadReply;
  }
  out = data;
  return AdapterFault::None;
}

AdapterFault Ps3WriteReply(const QByteArray& reply) {
  if (reply.size() >= 2 && At(reply, 0) == 0x55 && At(reply, 1) == 0xAF) {
    return AdapterFault::NoCard;
  }
  if (!CardBytesReply(reply, kWritePacketSize)) return AdapterFault::Refused;
  switch (At(reply, kWritePacketSize - 1)) {
    case kGood:
      return AdapterFault::None;
    case 0xFF:
      return AdapterFault::NoCard;
    case kBadChecksum:
    default:
      return AdapterFault::Refused;
  }
}

Ps3Adaptor::Ps3Adaptor(std::unique_ptr<BulkPipe> pipe, Ps3Timings timings)
    : pipe_(std::move(pipe)), timings_(timings) {}

// Some third-party adaptors call a PS1 card a PS2 card (type 02); either is
// taken, and reading the card's first frame decides.
AdapterFault Ps3Adaptor::Identify(AdapterIdentity& who) {
  QByteArray reply;
  const AdapterFault fault = pipe_->Exchange(Ps3CardTypePacket(), reply, kReplyMax);
  if (fault != AdapterFault::None) return fault;
  if (reply.size() < 2 || At(reply, 0) != 0x55) return AdapterFault::NotAnAdapter;
  if (At(reply, 1) == 0x00) return AdapterFault::NoCard;
  who.Model = QStringLiteral("PS3 memory card adaptor");
  who.Device = QStringLiteral("usb");
  who.Firmware = -1;
  FrameBytes header{};
  const AdapterFault read = ReadFrame(0, header);
  // A header that cannot be read is reported as no card rather than as a bad reply.
  return read == AdapterFault::BadReply ? AdapterFault::NoCard : read;
}

AdapterFault Ps3Adaptor::ReadFrame(int frame, FrameBytes& out) {
  AdapterFault fault = AdapterFault::NoAnswer;
  for (int attempt = 0; attempt < timings_.Attempts; ++attempt) {
    QByteArray reply;
    fault = pipe_->Exchange(Ps3ReadPacket(frame), reply, kReplyMax);
    if (fault == AdapterFault::None) fault = Ps3ReadReply(reply, frame, out);
    // Only BadReply and NoAnswer are tried again; None, NoCard, Lost and the rest are returned at
    // once.
    if (fault != AdapterFault::BadReply && fault != AdapterFault::NoAnswer) return fault;
  }
  return fault;
}

AdapterFault Ps3Adaptor::WriteFrame(int frame, const FrameBytes& data) {
  AdapterFault fault = AdapterFault::NoAnswer;
  for (int attempt = 0; attempt < timings_.Attempts; ++attempt) {
    QByteArray reply;
    fault = pipe_->Exchange(Ps3WritePacket(frame, data), reply, kReplyMax);
    if (fault == AdapterFault::None) fault = Ps3WriteReply(reply);
    // The settle pause follows every attempt, including refused or failed ones.
    if (timings_.SettleMs > 0) QThread::msleep(timings_.SettleMs);
    if (fault != AdapterFault::Refused && fault != AdapterFault::NoAnswer) return fault;
  }
  return fault;
}

}  // namespace zantle
