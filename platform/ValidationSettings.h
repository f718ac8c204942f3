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
