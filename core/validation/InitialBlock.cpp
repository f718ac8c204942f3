// Step 8 of "Validation SMF": the initial controller block.
#include "GS.h"

void TGSmid::ArrangeInitialControllers() {
  if (!IsValid) return;
  AddReport(Msg(178));
}
