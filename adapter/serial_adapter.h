// The serial card adapters: MemCARDuino on an Arduino and PS1CardLink on a
// console speak the same one-byte commands at 115200 baud 8N1:
//   0xA0 identify  -> "MCDINO" or "PS1CLNK"
//   0xA1 version   -> one byte
//   0xA2 MSB LSB   -> 128 data bytes, checksum, status
//   0xA3 MSB LSB 128 data bytes checksum -> status
// status 0x47 good, 0x4E bad checksum, 0xFF bad frame or no card; a device
// that does not know a command answers 0xE0.
#pragma once

#include <QByteArray>
#include <memory>

#include "adapter/card_adapter.h"

namespace zantle {

// The byte line to a serial adapter. SerialLink (serial_link.h) is the real one;
// the tests put a pseudo-terminal behind it.
class ByteLink {
 public:
  ByteLink() = default;
  ByteLink(const ByteLink&) = delete;
  ByteLink& operator=(const ByteLink&) = delete;
  ByteLink(ByteLink&&) = delete;
  ByteLink& operator=(ByteLink&&) = delete;
  virtual ~ByteLink() = default;

  // Sends all of `bytes`; false when the line failed.
  virtual bool Send(const QByteArray& bytes) = 0;
  // Appends what arrives to `into` until it holds `size` bytes or `timeoutMs`
  // passed; false when the line failed (not on a timeout).
  virtual bool Receive(QByteArray& into, qsizetype size, int timeoutMs) = 0;
  // Takes every byte that arrives until the line has been quiet for `quietMs`
  // and returns them (to be dropped, mostly).
  virtual QByteArray Drain(int quietMs) = 0;
};

// How long the serial adapters get. The defaults fit the boards players use; the
// tests shorten them.
struct SerialTimings {
  // An Arduino restarts when its port is opened and answers about 2 s later:
  // identify is asked every ProbeMs until BootMs passed.
  int BootMs = 3000;
  int ProbeMs = 250;
  int ReplyMs = 1000;  // for one frame's reply to arrive in full
  int QuietMs = 30;    // silence that ends the draining of stray bytes after a fault
  int Attempts = 3;    // tries of one frame before its fault is final
};

class SerialAdapter final : public CardAdapter {
 public:
  SerialAdapter(std::unique_ptr<ByteLink> link, QString device, SerialTimings timings = {});

  AdapterFault Identify(AdapterIdentity& who) override;
  AdapterFault ReadFrame(int frame, FrameBytes& out) override;
  AdapterFault WriteFrame(int frame, const FrameBytes& data) override;

 private:
  AdapterFault ReadOnce(int frame, FrameBytes& out);
  AdapterFault WriteOnce(int frame, const FrameBytes& data);

  std::unique_ptr<ByteLink> link_;
  QString device_;
  SerialTimings timings_;
};

}  // namespace zantle
