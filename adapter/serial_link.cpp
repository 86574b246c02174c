/*
 * Implements ByteLink on a QSerialPort opened at 115200 baud 8N1. The constructor opens and
 * configures the port and reports through `fault`. Send, Receive and Drain then block on Qt's
 * waitFor calls. Timeouts are normal in these calls, so Failed counts only real port errors as a
 * failed line.
 */
#include "adapter/serial_link.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace zantle {
namespace {

constexpr int kBaud = 115200;

// Maps the open error to the faults the messages tell apart; any other error becomes OpenFailed.
AdapterFault FaultOfOpen(QSerialPort::SerialPortError error) {
  switch (error) {
    case QSerialPort::DeviceNotFoundError:
      return AdapterFault::NotFound;
    case QSerialPort::PermissionError:
      return AdapterFault::NoPermission;
    case QSerialPort::OpenError:
      return AdapterFault::Busy;
    default:
      return AdapterFault::OpenFailed;
  }
}

}  // namespace

SerialLink::SerialLink(const QString& device, AdapterFault& fault) {
  // Qt takes a bare name ("ttyUSB0") as a name under /dev, a path as it is.
  port_.setPortName(QFileInfo(device).absoluteFilePath());
  if (!QFileInfo::exists(device)) {
    fault = AdapterFault::NotFound;
    return;
  }
  if (!port_.open(QIODevice::ReadWrite)) {
    fault = FaultOfOpen(port_.error());
    return;
  }
  const bool set = port_.setBaudRate(kBaud) && port_.setDataBits(QSerialPort::Data8) &&
                   port_.setParity(QSerialPort::NoParity) &&
                   port_.setStopBits(QSerialPort::OneStop) &&
                   port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!set) {
    port_.close();
    fault = AdapterFault::OpenFailed;
    return;
  }
  // A USB serial board starts its sketch when DTR rises; a pseudo-terminal has no
  // such line and refuses, which is no fault.
  port_.setDataTerminalReady(true);
  // Clearing the error drops whatever the refused DTR change set, so Failed does not report it
  // later.
  port_.clearError();
  fault = AdapterFault::None;
}

bool SerialLink::Failed() const {
  const QSerialPort::SerialPortError error = port_.error();
  return error != QSerialPort::NoError && error != QSerialPort::TimeoutError;
}

bool SerialLink::Send(const QByteArray& bytes) {
  if (port_.write(bytes) != bytes.size()) return false;
  while (port_.bytesToWrite() > 0) {
    // After a timed-out wait, success still needs no error and an empty write buffer.
    if (!port_.waitForBytesWritten(1000)) return !Failed() && port_.bytesToWrite() == 0;
  }
  return !Failed();
}

bool SerialLink::Receive(QByteArray& into, qsizetype size, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (into.size() < size) {
    if (port_.bytesAvailable() > 0) {
      // At most the missing count is read, so `into` never grows beyond `size`.
      into.append(port_.read(size - into.size()));
      continue;
    }
    const qint64 left = timeoutMs - clock.elapsed();
    if (left <= 0) break;
    if (!port_.waitForReadyRead(static_cast<int>(left))) {
      if (Failed()) return false;
      // A wait that only timed out is cleared, and the loop checks the remaining time again.
      port_.clearError();
    }
  }
  return true;
}

QByteArray SerialLink::Drain(int quietMs) {
  QByteArray drained = port_.readAll();
  while (port_.waitForReadyRead(quietMs)) drained += port_.readAll();
  port_.clearError();
  return drained;
}

std::unique_ptr<CardAdapter> OpenSerialAdapter(const QString& device, AdapterFault& fault,
                                               SerialTimings timings) {
  // The constructor sets `fault`; on failure the link is dropped when this scope ends.
  auto link = std::make_unique<SerialLink>(device, fault);
  if (fault != AdapterFault::None) return nullptr;
  return std::make_unique<SerialAdapter>(std::move(link), device, timings);
}

}  // namespace zantle
