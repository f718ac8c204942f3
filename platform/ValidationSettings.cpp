#include "ValidationSettings.h"

#include <QSettings>

#include "Cp1250.h"

std::string StoredDefaultCopyright() {
  QSettings settings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  const std::string utf8 = settings.value(QStringLiteral("DefaultCopyright")).toString().toStdString();
  std::string cp;
  return Utf8ToCp1250(utf8, cp) ? cp : std::string();
}
