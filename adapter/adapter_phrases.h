// What the adapter level says; the wording level words it (wording/adapter_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

// What went wrong with a card adapter, and what to do (no arguments unless told).
enum class AdapterPhrase : int {
  UsbNotFound,         // the PS3 adaptor is not plugged in
  SerialNotFound,      // the serial device named does not exist
  UsbNoPermission,     // %1 the path of the udev rule that grants the PS3 adaptor
  SerialNoPermission,  // the user is not in the dialout group
  Busy,
  OpenFailed,
  NotAnAdapter,
  NoAnswer,
  NoCard,
  BadReply,
  Refused,
  Mismatch,
  Lost,
  Cancelled,
};
template <>
struct PhraseBookOf<AdapterPhrase> {
  static constexpr PhraseBook value = PhraseBook::Adapter;
};

}  // namespace zantle
