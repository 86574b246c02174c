// A memory card on a PC adapter, frame by frame. A card is 1024 frames of 128
// bytes (frame f = card offsets 128*f .. 128*f + 127); every adapter reads and
// writes one whole frame at a time. The adapters players own are the serial ones
// (an Arduino running MemCARDuino, a console running PS1CardLink: see
// serial_adapter.h) and Sony's USB adaptor for the PS3 (ps3_adaptor.h).
//
// Calls block until the adapter answered or gave up, so they run on a worker
// thread (the editor) or in a command-line program; an adapter object is used by
// one thread at a time.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "core/state.h"

namespace zantle {

inline constexpr int kCardFrames = kCardSize / kFrameSize;  // 1024
using FrameBytes = std::array<std::uint8_t, kFrameSize>;

// What went wrong on the way to the card. Each has its sentence in
// adapter_faults.h.
enum class AdapterFault {
  None,
  NotFound,      // no such device; no PS3 adaptor plugged in
  NoPermission,  // the device exists but this user may not open it
  Busy,          // another program holds the device
  OpenFailed,    // the device cannot be used as a serial line or USB device
  NotAnAdapter,  // the device answered, but not as a card adapter (0xE0, or other bytes)
  NoAnswer,      // the device did not answer within the time, even after retries
  NoCard,        // the adapter says there is no card (0xFF; the PS3 adaptor's card type 00)
  BadReply,      // the frame's checksum or frame number stayed wrong through every retry
  Refused,       // the adapter kept refusing the written frame (0x4E, bad checksum)
  Mismatch,      // a written frame read back differently through every retry
  Lost,          // the device went away in the middle (unplugged, line error)
  Cancelled,     // the user stopped the transfer
};

// Which adapter answered, for the caption and the messages.
struct AdapterIdentity {
  QString Model;      // "MemCARDuino", "PS1CardLink", "PS3 memory card adaptor"
  QString Device;     // what the user named: "/dev/ttyUSB0", "usb"
  int Firmware = -1;  // the serial adapters' version byte, -1 when none
};

// One adapter with a card in it. Identify first; then any number of frame reads
// and writes. A fault leaves the adapter usable for another call, except Lost.
class CardAdapter {
 public:
  CardAdapter() = default;
  CardAdapter(const CardAdapter&) = delete;
  CardAdapter& operator=(const CardAdapter&) = delete;
  CardAdapter(CardAdapter&&) = delete;
  CardAdapter& operator=(CardAdapter&&) = delete;
  virtual ~CardAdapter() = default;

  // Makes sure the device is a card adapter with a card in it and fills `who`.
  virtual AdapterFault Identify(AdapterIdentity& who) = 0;
  // Reads frame `frame` (0-1023) into `out`, checked by its checksum; `out` is
  // written only on success.
  virtual AdapterFault ReadFrame(int frame, FrameBytes& out) = 0;
  // Writes `data` into frame `frame` (0-1023). Success means the adapter
  // accepted it; only reading the frame back proves that the card holds it.
  virtual AdapterFault WriteFrame(int frame, const FrameBytes& data) = 0;
};

// The checksum both adapters put after a frame: the frame number's high and low
// bytes and the 128 data bytes, XORed.
std::uint8_t FrameChecksum(int frame, const FrameBytes& data);

}  // namespace zantle
