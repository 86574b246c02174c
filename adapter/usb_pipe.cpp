/*
 * Finds the PS3 memory card adaptor through libusb, opens it, claims interface 0 and wraps the
 * handle in a UsbPipe that a Ps3Adaptor drives; Ps3AdaptorPresent only looks for the adaptor and
 * keeps nothing open. Each open creates its own libusb context. From then on the UsbPipe owns that
 * context and the handle, and its destructor releases the interface, closes the handle and exits
 * the context. Each Exchange is one bulk write followed by one bulk read, and FaultOf turns
 * libusb's codes into AdapterFault values.
 */
#include "adapter/usb_pipe.h"

#include <libusb.h>

namespace zantle {
namespace {

constexpr std::uint16_t kVendor = 0x054C;
constexpr std::uint16_t kProduct = 0x02EA;
constexpr unsigned char kOut = 0x02;
constexpr unsigned char kIn = 0x81;
constexpr unsigned kTimeoutMs = 5000;

// A vanished device and a missing device both count as NotFound, and every code not listed here
// counts as Lost.
AdapterFault FaultOf(int error) {
  switch (error) {
    case LIBUSB_SUCCESS:
      return AdapterFault::None;
    case LIBUSB_ERROR_ACCESS:
      return AdapterFault::NoPermission;
    case LIBUSB_ERROR_BUSY:
      return AdapterFault::Busy;
    case LIBUSB_ERROR_NO_DEVICE:
    case LIBUSB_ERROR_NOT_FOUND:
      return AdapterFault::NotFound;
    case LIBUSB_ERROR_TIMEOUT:
      return AdapterFault::NoAnswer;
    default:
      return AdapterFault::Lost;
  }
}

// The first adaptor on the bus, referenced; null when none.
libusb_device* FindAdaptor(libusb_context* context) {
  libusb_device** list = nullptr;
  const ssize_t count = libusb_get_device_list(context, &list);
  libusb_device* found = nullptr;
  // The loop stops at the first match, so with two adaptors plugged in the one earlier in libusb's
  // list is taken.
  for (ssize_t i = 0; i < count && found == nullptr; ++i) {
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(list[i], &descriptor) == LIBUSB_SUCCESS &&
        descriptor.idVendor == kVendor && descriptor.idProduct == kProduct) {
      // The device is referenced before the list is freed, so it outlives the list; the caller
      // must unreference it.
      found = libusb_ref_device(list[i]);
    }
  }
  // Freeing with 1 unreferences every entry, which leaves only the found device with the reference
  // taken above.
  if (list != nullptr) libusb_free_device_list(list, 1);
  return found;
}

class UsbPipe final : public BulkPipe {
 public:
  UsbPipe(libusb_context* context, libusb_device_handle* handle)
      : context_(context), handle_(handle) {}
  UsbPipe(const UsbPipe&) = delete;
  UsbPipe& operator=(const UsbPipe&) = delete;
  UsbPipe(UsbPipe&&) = delete;
  UsbPipe& operator=(UsbPipe&&) = delete;
  // Teardown runs in the reverse order of opening: the interface first, then the handle, then the
  // context the handle belongs to.
  ~UsbPipe() override {
    libusb_release_interface(handle_, 0);
    libusb_close(handle_);
    libusb_exit(context_);
  }

  AdapterFault Exchange(const QByteArray& packet, QByteArray& reply, int replyMax) override {
    // The packet is copied because libusb_bulk_transfer takes a writable buffer and `packet` is
    // const.
    QByteArray out = packet;
    int sent = 0;
    int error = libusb_bulk_transfer(handle_, kOut, reinterpret_cast<unsigned char*>(out.data()),
                                     static_cast<int>(out.size()), &sent, kTimeoutMs);
    if (error != LIBUSB_SUCCESS) return FaultOf(error);
    // A short write counts as a lost link and is not retried.
    if (sent != out.size()) return AdapterFault::Lost;
    // The reply is grown so the read has room for replyMax bytes. The resize after the read trims
    // it to the bytes that arrived, even when the read failed or timed out.
    reply.resize(replyMax);
    int got = 0;
    error = libusb_bulk_transfer(handle_, kIn, reinterpret_cast<unsigned char*>(reply.data()),
                                 replyMax, &got, kTimeoutMs);
    reply.resize(got);
    return FaultOf(error);
  }

 private:
  libusb_context* context_;
  libusb_device_handle* handle_;
};

}  // namespace

bool Ps3AdaptorPresent() {
  libusb_context* context = nullptr;
  // The context here exists only to search the bus, and it is freed again before returning.
  if (libusb_init(&context) != LIBUSB_SUCCESS) return false;
  libusb_device* device = FindAdaptor(context);
  if (device != nullptr) libusb_unref_device(device);
  libusb_exit(context);
  return device != nullptr;
}

std::unique_ptr<CardAdapter> OpenPs3Adaptor(AdapterFault& fault, Ps3Timings timings) {
  libusb_context* context = nullptr;
  if (libusb_init(&context) != LIBUSB_SUCCESS) {
    fault = AdapterFault::OpenFailed;
    return nullptr;
  }
  libusb_device* device = FindAdaptor(context);
  if (device == nullptr) {
    libusb_exit(context);
    fault = AdapterFault::NotFound;
    return nullptr;
  }
  libusb_device_handle* handle = nullptr;
  int error = libusb_open(device, &handle);
  // The open handle keeps its own reference to the device, so the reference from FindAdaptor can
  // go whether or not the open worked.
  libusb_unref_device(device);
  if (error == LIBUSB_SUCCESS) {
    // The detach's result is not checked; if a kernel driver still holds the interface, the claim
    // below reports the failure.
    if (libusb_kernel_driver_active(handle, 0) == 1) libusb_detach_kernel_driver(handle, 0);
    error = libusb_claim_interface(handle, 0);
    // A failed claim closes the handle here, so the shared failure path below only has to exit the
    // context.
    if (error != LIBUSB_SUCCESS) libusb_close(handle);
  }
  if (error != LIBUSB_SUCCESS) {
    libusb_exit(context);
    fault = FaultOf(error);
    // Lost and NoAnswer describe a running link. While opening, they are reported as OpenFailed,
    // so callers only ever see NotFound, NoPermission, Busy or OpenFailed.
    if (fault == AdapterFault::Lost || fault == AdapterFault::NoAnswer) {
      fault = AdapterFault::OpenFailed;
    }
    return nullptr;
  }
  fault = AdapterFault::None;
  // From here the UsbPipe owns the context and the handle.
  return std::make_unique<Ps3Adaptor>(std::make_unique<UsbPipe>(context, handle), timings);
}

}  // namespace zantle
