// The real PS3 memory card adaptor through libusb: USB 054c:02ea, interface 0,
// bulk OUT 0x02 and bulk IN 0x81, 5 s for each transfer.
#pragma once

#include <memory>

#include "adapter/ps3_adaptor.h"

namespace zantle {

// True when an adaptor is plugged in (whether or not this user may open it).
bool Ps3AdaptorPresent();

// Opens the first adaptor found, detaching a kernel driver that holds it, and
// claims its interface; null with `fault` set (NotFound, NoPermission, Busy,
// OpenFailed) when that fails.
std::unique_ptr<CardAdapter> OpenPs3Adaptor(AdapterFault& fault, Ps3Timings timings = {});

}  // namespace zantle
