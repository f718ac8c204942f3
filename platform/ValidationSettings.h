// Validation settings that live outside the switches of TValidationOptions.
#pragma once

#include <string>

// Copyright text the initial block writes into songs that have none: the
// value "DefaultCopyright" of the program's settings (UTF-8 there, code page
// 1250 in the song); empty when not set or not expressible in code page 1250.
std::string StoredDefaultCopyright();
