// The GS layer of the engine: dictionary, validation passes and revoicing.
#pragma once

#include "Midi.h"

class TGSmid : public TMidi {
 public:
  TGSmid();
  ~TGSmid() override = default;

  void LoadMessages(int languageBase) override;
};
