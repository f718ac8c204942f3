#include "ValidationSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "text/Cp1250.h"

std::string StoredDefaultCopyright() {
  QSettings settings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  const std::string utf8 = settings.value(QStringLiteral("DefaultCopyright")).toString().toStdString();
  std::string cp;
  // Text that has no code page 1250 form gives an empty string rather than a partial conversion.
  return Utf8ToCp1250(utf8, cp) ? cp : std::string();
}

std::string UserRevoiceMapFile() {
  QSettings settings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  const QString dir = QFileInfo(settings.fileName()).absolutePath();
  // The path is turned into the file system's local 8-bit encoding.
  return QFile::encodeName(dir + QStringLiteral("/revoice.ini")).toStdString();
}

std::string RevoiceMapFile(const std::string& programDir) {
  const std::string own = UserRevoiceMapFile();
  if (QFileInfo::exists(QFile::decodeName(own.c_str()))) return own;
  return programDir + "revoice.ini";
}
