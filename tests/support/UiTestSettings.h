// Window tests keep the program's settings in a scratch folder, never in the
// user's own configuration.
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

inline void UseTemporarySettings(const QTemporaryDir& dir) {
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("config"));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("config"));
}
