// The window's fonts. The Windows gothic is named first; elsewhere the IPA gothic
// stands in for it.
#pragma once

#include <QFont>

namespace zantle {

// Captions, menus, the check box and the status bar: 9 points.
QFont UiFont();
// The readout and pen labels: 12 points, bold.
QFont ReadoutFont();

}  // namespace zantle
