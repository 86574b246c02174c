/*
 * Turns a device name into an opened adapter, and lists the devices a user could pick. The name
 * equal to kUsbAdaptorDevice goes to the USB adaptor; every other name takes the serial path.
 * ConnectAdapter then runs Identify, so callers get either an adapter ready for frame reads and
 * writes or null with a fault. DescribeFault turns that fault into a phrase, choosing the USB or
 * serial wording from the same device name.
 */
#include "adapter/adapter_open.h"

#include <QSerialPortInfo>
#include <algorithm>

#include "adapter/adapter_phrases.h"
#include "adapter/serial_link.h"
#include "adapter/usb_pipe.h"

namespace zantle {

std::unique_ptr<CardAdapter> OpenAdapter(const QString& device, AdapterFault& fault) {
  if (device == QLatin1String(kUsbAdaptorDevice)) return OpenPs3Adaptor(fault);
  return OpenSerialAdapter(device, fault);
}

std::unique_ptr<CardAdapter> ConnectAdapter(const QString& device, AdapterIdentity& who,
                                            AdapterFault& fault) {
  std::unique_ptr<CardAdapter> adapter = OpenAdapter(device, fault);
  if (!adapter) return nullptr;
  fault = adapter->Identify(who);
  // who.Device is set even when identifying fails, so the caller can name the device in its
  // message.
  who.Device = device;
  if (fault != AdapterFault::None) return nullptr;
  return adapter;
}

std::vector<AdapterPort> ListAdapterPorts() {
  std::vector<AdapterPort> ports;
  const QList<QSerialPortInfo> found = QSerialPortInfo::availablePorts();
  for (const QSerialPortInfo& info : found) {
    QString description = info.description();
    // The maker's name is put in front only when the description does not already contain it, so
    // it is never doubled.
    if (!info.manufacturer().isEmpty() && !description.contains(info.manufacturer())) {
      description = info.manufacturer() + ' ' + description;
    }
    ports.push_back({info.systemLocation(), description.trimmed()});
  }
  // USB serial boards (ttyUSB, ttyACM) before the machine's own serial lines.
  std::stable_sort(ports.begin(), ports.end(), [](const AdapterPort& a, const AdapterPort& b) {
    // stable_sort keeps the system's order within each group; a device path with USB or ACM in it
    // ranks before one without.
    const auto usb = [](const AdapterPort& p) {
      return p.Device.contains(QLatin1String("USB")) || p.Device.contains(QLatin1String("ACM"));
    };
    return usb(a) && !usb(b);
  });
  // The adaptor is inserted after sorting so that it heads the list.
  if (Ps3AdaptorPresent()) {
    ports.insert(ports.begin(), {QString::fromLatin1(kUsbAdaptorDevice),
                                 QStringLiteral("PS3 memory card adaptor (USB 054c:02ea)")});
  }
  return ports;
}

Words DescribeFault(AdapterFault fault, const QString& device) {
  const bool usb = device == QLatin1String(kUsbAdaptorDevice);
  switch (fault) {
    case AdapterFault::None:
      return {};
    case AdapterFault::NotFound:
      return usb ? AdapterPhrase::UsbNotFound : AdapterPhrase::SerialNotFound;
    case AdapterFault::NoPermission:
      // Only this phrase takes an argument: the udev rule path fills its %1.
      if (usb) return {AdapterPhrase::UsbNoPermission, {QString::fromLatin1(kUdevRulePath)}};
      return AdapterPhrase::SerialNoPermission;
    case AdapterFault::Busy:
      return AdapterPhrase::Busy;
    case AdapterFault::OpenFailed:
      return AdapterPhrase::OpenFailed;
    case AdapterFault::NotAnAdapter:
      return AdapterPhrase::NotAnAdapter;
    case AdapterFault::NoAnswer:
      return AdapterPhrase::NoAnswer;
    case AdapterFault::NoCard:
      return AdapterPhrase::NoCard;
    case AdapterFault::BadReply:
      return AdapterPhrase::BadReply;
    case AdapterFault::Refused:
      return AdapterPhrase::Refused;
    case AdapterFault::Mismatch:
      return AdapterPhrase::Mismatch;
    case AdapterFault::Lost:
      return AdapterPhrase::Lost;
    case AdapterFault::Cancelled:
      return AdapterPhrase::Cancelled;
  }
  // Reached only for a value outside the enumerators.
  return {};
}

}  // namespace zantle
