// Validation settings that live outside the switches of TValidationOptions.
#pragma once

#include <string>

// Copyright text the initial block writes into songs that have none: the
// value "DefaultCopyright" of the program's settings (UTF-8 there, code page
// 1250 in the song); empty when not set or not expressible in code page 1250.
std::string StoredDefaultCopyright();

// The Super Revoice map in use: the user's own copy in the configuration
// folder when there is one (the installed data folder is read-only), else
// the one shipped in `programDir`.
std::string RevoiceMapFile(const std::string& programDir);
// Where the user's own copy of the map lives.
std::string UserRevoiceMapFile();
