// The view choices that last from one run of the editor to the next: the scale of
// the windows, the size of the preview, the live view's size and place, and the
// game's colours on the canvas. They live in the user's settings file
// ($XDG_CONFIG_HOME/zantle/zantle.conf, ~/.config when the variable is not set),
// which holds nothing else; a missing, unreadable or strange value counts as the
// default. Nothing here needs the application object: the scale is read before
// it is made.
#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "preview/preview_animation.h"

namespace zantle {

// $XDG_CONFIG_HOME/zantle/zantle.conf (~/.config when the variable is not set).
QString SettingsFilePath();

// The scales the windows can be shown at, in percent of their fixed size.
inline constexpr std::array<int, 4> kWindowScales = {100, 150, 200, 300};

// The stored window scale, one of kWindowScales; 100 when none is stored.
int StoredWindowScale();
// The largest settings file read: it holds two numbers.
inline constexpr qint64 kLargestSettingsFile = 64 * 1024;

// Stores `percent` for the next start; a value outside kWindowScales is ignored.
// False when the settings file could not be written.
bool StoreWindowScale(int percent);

// The stored preview size, 1 to kMaxPreviewZoom; 1 when none is stored.
int StoredPreviewZoom();
// Stores `zoom`; a value outside 1 to kMaxPreviewZoom is ignored. False when the
// settings file could not be written.
bool StorePreviewZoom(int zoom);

// The live view: each canvas pixel as a square of 1 to kMaxPreviewZoom pixels, 2
// when none is stored; and its window's outer top-left corner on the screen,
// nothing when none is stored.
int StoredLiveViewZoom();
void StoreLiveViewZoom(int zoom);
std::optional<QPoint> StoredLiveViewPlace();
void StoreLiveViewPlace(QPoint topLeft);

// Whether the canvas and the palette show the game's colours; false when none is
// stored.
bool StoredGameColours();
void StoreGameColours(bool on);

// What the status bar says once the window scale `percent` was chosen.
QString WindowScaleNote(int percent);
// What the status bar says once the preview size `zoom` was chosen.
QString PreviewZoomNote(int zoom);
// What the status bar says when a choice could not be stored.
QString SettingsWriteFailureNote();

}  // namespace zantle
