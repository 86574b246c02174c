#include "adapter/adapter_open.h"

#include <QSerialPortInfo>
#include <algorithm>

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
  who.Device = device;
  if (fault != AdapterFault::None) return nullptr;
  return adapter;
}

std::vector<AdapterPort> ListAdapterPorts() {
  std::vector<AdapterPort> ports;
  const QList<QSerialPortInfo> found = QSerialPortInfo::availablePorts();
  for (const QSerialPortInfo& info : found) {
    QString description = info.description();
    if (!info.manufacturer().isEmpty() && !description.contains(info.manufacturer())) {
      description = info.manufacturer() + ' ' + description;
    }
    ports.push_back({info.systemLocation(), description.trimmed()});
  }
  // USB serial boards (ttyUSB, ttyACM) before the machine's own serial lines.
  std::stable_sort(ports.begin(), ports.end(), [](const AdapterPort& a, const AdapterPort& b) {
    const auto usb = [](const AdapterPort& p) {
      return p.Device.contains(QLatin1String("USB")) || p.Device.contains(QLatin1String("ACM"));
    };
    return usb(a) && !usb(b);
  });
  if (Ps3AdaptorPresent()) {
    ports.insert(ports.begin(), {QString::fromLatin1(kUsbAdaptorDevice),
                                 QStringLiteral("PS3 memory card adaptor (USB 054c:02ea)")});
  }
  return ports;
}

FaultText DescribeFault(AdapterFault fault, const QString& device) {
  const bool usb = device == QLatin1String(kUsbAdaptorDevice);
  switch (fault) {
    case AdapterFault::None:
      return {};
    case AdapterFault::NotFound:
      return usb ? FaultText{QStringLiteral("PS3 メモリーカードアダプターが見つかりません。USB "
                                            "につながっているか確かめてください。"),
                             QStringLiteral("no PS3 memory card adaptor found; check that it is "
                                            "plugged in")}
                 : FaultText{QStringLiteral("このデバイスはありません。"),
                             QStringLiteral("no such device")};
    case AdapterFault::NoPermission:
      return usb ? FaultText{QStringLiteral(
                                 "PS3 メモリーカードアダプターを使う権限がありません。udev "
                                 "規則 %1 (Zantle の Debian パッケージが入れます) を置き、"
                                 "アダプターを差し直してください。")
                                 .arg(QLatin1String(kUdevRulePath)),
                             QStringLiteral("no permission to use the PS3 memory card adaptor; "
                                            "install the udev rule %1 (the Debian package "
                                            "installs it) and plug the adaptor in again")
                                 .arg(QLatin1String(kUdevRulePath))}
                 : FaultText{
                       QStringLiteral(
                           "このデバイスを開く権限がありません。ユーザーを dialout グループに"
                           "入れ (sudo usermod -aG dialout $USER)、ログインし直してください。"),
                       QStringLiteral("no permission to open the device; add the user to "
                                      "the dialout group (sudo usermod -aG dialout $USER) "
                                      "and log in again")};
    case AdapterFault::Busy:
      return {QStringLiteral("ほかのプログラムがこのデバイスを使っています。"),
              QStringLiteral("another program is using the device")};
    case AdapterFault::OpenFailed:
      return {QStringLiteral("このデバイスはシリアルポートとして使えません。"),
              QStringLiteral("the device cannot be used as a serial port")};
    case AdapterFault::NotAnAdapter:
      return {QStringLiteral("このデバイスはメモリーカードアダプターではありません "
                             "(MemCARDuino、PS1CardLink の応答がありません)。"),
              QStringLiteral("the device is not a memory card adapter (it does not answer as "
                             "MemCARDuino or PS1CardLink)")};
    case AdapterFault::NoAnswer:
      return {QStringLiteral(
                  "アダプターが応答しません。接続と通信速度 (115200 bps) を確かめてください。"),
              QStringLiteral("the adapter does not answer; check the connection and the speed "
                             "(115200 baud)")};
    case AdapterFault::NoCard:
      return {QStringLiteral("アダプターにメモリーカードが入っていません。"),
              QStringLiteral("there is no memory card in the adapter")};
    case AdapterFault::BadReply:
      return {QStringLiteral("カードから正しく読めません (チェックサムが合いません)。カードの"
                             "差し込みを確かめてください。"),
              QStringLiteral("the card does not read correctly (checksums do not match); check "
                             "that the card is seated")};
    case AdapterFault::Refused:
      return {QStringLiteral("アダプターが書き込みを受け付けません。"),
              QStringLiteral("the adapter refuses the write")};
    case AdapterFault::Mismatch:
      return {QStringLiteral("書き込んだフレームを読み返すと内容が違います。カードかアダプターの"
                             "電圧を確かめてください。"),
              QStringLiteral("a written frame reads back differently; check the card and the "
                             "adapter's voltage")};
    case AdapterFault::Lost:
      return {QStringLiteral("アダプターとの接続が切れました。"),
              QStringLiteral("the connection to the adapter was lost")};
    case AdapterFault::Cancelled:
      return {QStringLiteral("中止しました。"), QStringLiteral("stopped")};
  }
  return {};
}

}  // namespace zantle
