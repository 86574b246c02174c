// The real line to a serial adapter: a serial device (/dev/ttyUSB0, /dev/ttyACM0,
// or any terminal device, a pseudo-terminal too) through Qt's serial port, used
// with its blocking calls, so that no event loop is needed on the thread that
// transfers.
#pragma once

#include <QSerialPort>
#include <memory>

#include "adapter/serial_adapter.h"

namespace zantle {

class SerialLink final : public ByteLink {
 public:
  // Opens `device` at 115200 baud 8N1 without flow control. On failure
  // `fault` says why (NotFound, NoPermission, Busy, OpenFailed) and the link is
  // not to be used.
  SerialLink(const QString& device, AdapterFault& fault);

  bool Send(const QByteArray& bytes) override;
  bool Receive(QByteArray& into, qsizetype size, int timeoutMs) override;
  QByteArray Drain(int quietMs) override;

 private:
  bool Failed() const;

  QSerialPort port_;
};

// Opens a serial adapter on `device`; null with `fault` set when the device
// cannot be opened. Identify is the caller's next step.
std::unique_ptr<CardAdapter> OpenSerialAdapter(const QString& device, AdapterFault& fault,
                                               SerialTimings timings = {});

}  // namespace zantle
