/*
 * Gives the Japanese message pattern for each memory-card adapter outcome. A switch over the
 * AdapterPhrase values returns a literal for each one, and any other value returns an empty
 * string. The only placeholder is %1 in the USB no-permission text.
 */
#include "adapter/adapter_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(AdapterPhrase id) {
  switch (id) {
    case AdapterPhrase::UsbNotFound:
      return QStringLiteral(
          "PS3 メモリーカードアダプターが見つかりません。USB "
          "につながっているか確かめてください。");
    case AdapterPhrase::SerialNotFound:
      return QStringLiteral("このデバイスはありません。");
    case AdapterPhrase::UsbNoPermission:
      // %1 stands where the text names the udev rule, so the pattern needs one QString::arg before
      // it is shown.
      return QStringLiteral(
          "PS3 メモリーカードアダプターを使う権限がありません。udev "
          "規則 %1 (Zantle の Debian パッケージが入れます) を置き、"
          "アダプターを差し直してください。");
    case AdapterPhrase::SerialNoPermission:
      // Unlike the USB case, the serial no-permission text has no placeholder; it spells out the
      // dialout group command itself.
      return QStringLiteral(
          "このデバイスを開く権限がありません。ユーザーを dialout グループに"
          "入れ (sudo usermod -aG dialout $USER)、ログインし直してください。");
    case AdapterPhrase::Busy:
      return QStringLiteral("ほかのプログラムがこのデバイスを使っています。");
    case AdapterPhrase::OpenFailed:
      return QStringLiteral("このデバイスはシリアルポートとして使えません。");
    case AdapterPhrase::NotAnAdapter:
      return QStringLiteral(
          "このデバイスはメモリーカードアダプターではありません "
          "(MemCARDuino、PS1CardLink の応答がありません)。");
    case AdapterPhrase::NoAnswer:
      return QStringLiteral(
          "アダプターが応答しません。接続と通信速度 (115200 bps) を確かめてください。");
    case AdapterPhrase::NoCard:
      return QStringLiteral("アダプターにメモリーカードが入っていません。");
    case AdapterPhrase::BadReply:
      return QStringLiteral(
          "カードから正しく読めません (チェックサムが合いません)。カードの"
          "差し込みを確かめてください。");
    case AdapterPhrase::Refused:
      return QStringLiteral("アダプターが書き込みを受け付けません。");
    case AdapterPhrase::Mismatch:
      return QStringLiteral(
          "書き込んだフレームを読み返すと内容が違います。カードかアダプターの"
          "電圧を確かめてください。");
    case AdapterPhrase::Lost:
      return QStringLiteral("アダプターとの接続が切れました。");
    case AdapterPhrase::Cancelled:
      return QStringLiteral("中止しました。");
  }
  // Every enumerator above returns, so only a value outside them reaches this empty result.
  return {};
}

}  // namespace zantle
