// Naming an adapter: "usb" is the PS3 memory card adaptor, anything else the path
// of a serial device. The editor's adapter list and zantle-cli both use these.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "adapter/card_adapter.h"
#include "core/words.h"

namespace zantle {

inline constexpr char kUsbAdaptorDevice[] = "usb";

// Opens the adapter named `device` (not yet identified); null with `fault` set
// when it cannot be opened.
std::unique_ptr<CardAdapter> OpenAdapter(const QString& device, AdapterFault& fault);

// Opens and identifies: the adapter ready for frames, or null with `fault` set.
std::unique_ptr<CardAdapter> ConnectAdapter(const QString& device, AdapterIdentity& who,
                                            AdapterFault& fault);

struct AdapterPort {
  QString Device;       // what OpenAdapter takes
  QString Description;  // the maker's words for it, or the device itself
};

// The serial ports of the system (USB serial boards first) and a plugged-in PS3
// adaptor. Lists what is there, not what answers: identifying takes seconds.
std::vector<AdapterPort> ListAdapterPorts();

// What happened and what to do, for a message box or a command-line error
// (adapter/adapter_phrases.h); nothing for AdapterFault::None. `device` is the
// device named by the user.
Words DescribeFault(AdapterFault fault, const QString& device);

// The udev rule that lets users open the PS3 adaptor (the Debian package
// installs it); its installed path for the messages.
inline constexpr char kUdevRulePath[] = "/usr/lib/udev/rules.d/70-zantle-ps3-card-adaptor.rules";

}  // namespace zantle
