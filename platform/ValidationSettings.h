// The stored validation settings handed to the engine: the step flags of the
// main window and the removal choices, bCC and step-4 flags of the engine.
#pragma once

#include "GS.h"
#include "Settings.h"

// Engine fields from the settings (bCC only when the stored table is complete).
void ApplyValidationSettings(const TSettings& s, TGSmid& engine);
TValidationSteps ValidationSteps(const TSettings& s);
// The engine's fields back into the settings (for saving at exit).
void StoreValidationSettings(const TGSmid& engine, TSettings& s);

// Copyright text the initial block writes into songs that have none: the
// value "DefaultCopyright" of the program's settings (UTF-8 there, code page
// 1250 in the song); empty when not set or not expressible in code page 1250.
std::string StoredDefaultCopyright();
