// The data files (instrument definitions, drum key names, the revoice map)
// hold their texts in the Windows-1250 code page; the windows show Unicode.
#pragma once

#include <QString>
#include <string>

#include "text/Cp1250.h"

inline QString FromCodePage(const std::string& cp1250) { return QString::fromStdString(Cp1250ToUtf8(cp1250)); }
