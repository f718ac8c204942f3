// Fixed names of MIDI controllers, keys and General MIDI programs, the same
// in every language.
#pragma once

#include <array>
#include <string>

// 128 texts of exactly 19 characters: name padded with blanks, then "[n]".
extern const std::array<const char*, 128> ControllerNames;
// "1=GrandPiano" .. "128=Gunshot"; entry i names program i.
extern const std::array<const char*, 128> GmProgramNames;
// "C-2" .. "G8" for keys 0-127 (60 is "C3"); "" outside.
const char* NoteName(int key);
