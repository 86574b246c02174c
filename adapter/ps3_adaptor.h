// Sony's memory card adaptor for the PS3 (USB 054c:02ea): every exchange is one
// bulk OUT transfer to endpoint 0x02 and one bulk IN transfer from 0x81.
//   card type:  AA 40                 -> 55 tt (00 none, 01 PS1, 02 PS2)
//   card bytes: AA 42 lenLo lenHi ... -> 55 5A lenLo lenHi, one card byte per byte sent
//                                        (55 AF: refused)
// The card bytes are the card's own read (81 52) and write (81 57) commands; the
// packet layouts are built and taken apart by the functions below.
#pragma once

#include <QByteArray>
#include <memory>

#include "adapter/card_adapter.h"

namespace zantle {

// The two bulk transfers to the adaptor. UsbPipe (usb_pipe.h) is the real one;
// the tests answer in-process.
class BulkPipe {
 public:
  BulkPipe() = default;
  BulkPipe(const BulkPipe&) = delete;
  BulkPipe& operator=(const BulkPipe&) = delete;
  BulkPipe(BulkPipe&&) = delete;
  BulkPipe& operator=(BulkPipe&&) = delete;
  virtual ~BulkPipe() = default;

  // One OUT transfer of `packet`, then one IN transfer of at most `replyMax`
  // bytes into `reply`. NoAnswer on a timeout, Lost when the device went away.
  virtual AdapterFault Exchange(const QByteArray& packet, QByteArray& reply, int replyMax) = 0;
};

// AA 40.
QByteArray Ps3CardTypePacket();
// The 144-byte packet that reads `frame`: AA 42 8C 00, 81 52 00 00 MSB LSB,
// 00 × 4, 128 × 00, 00 00.
QByteArray Ps3ReadPacket(int frame);
// The 142-byte packet that writes `data` into `frame`: AA 42 8A 00,
// 81 57 00 00 MSB LSB, the data, its checksum (bytes 8-137 XORed), 00 00 00.
QByteArray Ps3WritePacket(int frame, const FrameBytes& data);
// Takes the reply to Ps3ReadPacket(frame) apart: 55 5A at 0, 5C 5D MSB LSB at
// 10-13, the data at 14-141, its checksum at 142, end byte 0x47 at 143. `out`
// is written only when all of that holds.
AdapterFault Ps3ReadReply(const QByteArray& reply, int frame, FrameBytes& out);
// The reply to Ps3WritePacket: 55 5A, and the end byte at 141 (0x47 good, 0x4E
// bad checksum, 0xFF bad frame).
AdapterFault Ps3WriteReply(const QByteArray& reply);

struct Ps3Timings {
  int Attempts = 3;
  // The card is given this long after each written frame, as card managers do.
  int SettleMs = 50;
};

class Ps3Adaptor final : public CardAdapter {
 public:
  explicit Ps3Adaptor(std::unique_ptr<BulkPipe> pipe, Ps3Timings timings = {});

  AdapterFault Identify(AdapterIdentity& who) override;
  AdapterFault ReadFrame(int frame, FrameBytes& out) override;
  AdapterFault WriteFrame(int frame, const FrameBytes& data) override;

 private:
  std::unique_ptr<BulkPipe> pipe_;
  Ps3Timings timings_;
};

}  // namespace zantle
