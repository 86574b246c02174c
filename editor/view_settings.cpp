#include "editor/view_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace zantle {

namespace {

const QString kWindowScaleKey = QStringLiteral("view/windowScale");
const QString kPreviewZoomKey = QStringLiteral("view/previewZoom");
const QString kLiveViewZoomKey = QStringLiteral("liveView/zoom");
const QString kLiveViewPlaceKey = QStringLiteral("liveView/place");
const QString kGameColoursKey = QStringLiteral("view/gameColours");

// The user's settings file, named here rather than through the application
// object, so that it can be read before that exists.
QSettings UserSettings() {
  return {SettingsFilePath(), QSettings::IniFormat};
}

bool IsWindowScale(int percent) {
  return std::find(kWindowScales.begin(), kWindowScales.end(), percent) != kWindowScales.end();
}

bool IsPreviewZoom(int zoom) {
  return zoom >= 1 && zoom <= kMaxPreviewZoom;
}

// The integer stored under `key`, or `fallback` when there is none or it fails `valid`.
// Most starts find no settings file, and then cost no settings machinery. The
// file is read whole, and at start: anything but a regular file of a sensible size
// (a link to a device, a pipe, a huge file) counts as no file, unread.
template <typename Valid>
int StoredInt(const QString& key, int fallback, Valid valid) {
  const QFileInfo file(SettingsFilePath());
  if (!file.isFile() || file.size() > kLargestSettingsFile) return fallback;
  bool ok = false;
  const int value = UserSettings().value(key).toInt(&ok);
  return ok && valid(value) ? value : fallback;
}

// Stores `value` under `key` and writes the file at once; false when it could not
// be written.
bool StoreInt(const QString& key, int value) {
  QSettings settings = UserSettings();
  settings.setValue(key, value);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace

QString SettingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/zantle/zantle.conf");
}

int StoredWindowScale() {
  return StoredInt(kWindowScaleKey, 100, IsWindowScale);
}

bool StoreWindowScale(int percent) {
  return !IsWindowScale(percent) || StoreInt(kWindowScaleKey, percent);
}

int StoredPreviewZoom() {
  return StoredInt(kPreviewZoomKey, 1, IsPreviewZoom);
}

bool StorePreviewZoom(int zoom) {
  return !IsPreviewZoom(zoom) || StoreInt(kPreviewZoomKey, zoom);
}

int StoredLiveViewZoom() {
  return StoredInt(kLiveViewZoomKey, 2, IsPreviewZoom);
}

void StoreLiveViewZoom(int zoom) {
  if (IsPreviewZoom(zoom)) UserSettings().setValue(kLiveViewZoomKey, zoom);
}

std::optional<QPoint> StoredLiveViewPlace() {
  if (!QFileInfo::exists(SettingsFilePath())) return std::nullopt;
  const QVariant value = UserSettings().value(kLiveViewPlaceKey);
  if (!value.canConvert<QPoint>()) return std::nullopt;
  return value.toPoint();
}

void StoreLiveViewPlace(QPoint topLeft) {
  UserSettings().setValue(kLiveViewPlaceKey, topLeft);
}

bool StoredGameColours() {
  return StoredInt(kGameColoursKey, 0, [](int v) { return v == 0 || v == 1; }) == 1;
}

void StoreGameColours(bool on) {
  UserSettings().setValue(kGameColoursKey, on ? 1 : 0);
}

QString WindowScaleNote(int percent) {
  return QStringLiteral("ウインドウを %1% の大きさで表示します。").arg(percent);
}

QString PreviewZoomNote(int zoom) {
  return zoom == 1 ? QStringLiteral("プレビューを等倍で表示します。")
                   : QStringLiteral("プレビューを %1 倍の大きさで表示します。").arg(zoom);
}

QString SettingsWriteFailureNote() {
  return QStringLiteral("設定ファイル %1 に書き込めないため、この設定は次回の起動には残りません。")
      .arg(QDir::toNativeSeparators(SettingsFilePath()));
}

}  // namespace zantle
