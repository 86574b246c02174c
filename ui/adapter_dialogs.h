// The windows of the card adapters: the list to choose an adapter from, and the
// progress box over a transfer that runs on a worker thread.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "core/shell.h"

class QWidget;

namespace zantle {

// "カードアダプターから開く": the serial ports and a plugged-in PS3 adaptor, listed when
// the box opens (and again on 再検索); a device path may be typed too. The chosen
// device ("usb" for the PS3 adaptor), or nothing when cancelled.
std::optional<QString> ChooseAdapterPort(QWidget* parent);

// Runs `work` on a worker thread under a window-modal progress box titled `label`
// with a 中止 button; the window keeps repainting meanwhile. Returns once `work`
// has ended (a stop is taken by `work` between two frames).
void RunWithProgress(QWidget* parent, const QString& label,
                     const std::function<void(const Shell::Progress&)>& work);

}  // namespace zantle
