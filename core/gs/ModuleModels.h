// The models the module check knows and their maps: definition files in the
// program's instrdef folder, read with the SC-55 map beside them (bank
// select LSB 1 picks it on the models that have maps; it is the SC-55mkII's).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "gs/InstrumentDef.h"
#include "gs/ModuleCheck.h"

namespace modulemodels {

struct TModel {
  const char* Key;   // as the command line names it: "sc55"
  const char* Name;  // "SC-55"
  const char* File;  // in instrdef/
};

const std::array<TModel, 5>& Models();
// The model of a command-line key (any case), nullptr when unknown.
const TModel* Find(const std::string& key);

struct TLoaded {
  InstrumentDefFile Def, BaseDef;
  module::TModuleMap Map, Base;
  TLoaded() = default;
  TLoaded(const TLoaded&) = delete;
  TLoaded& operator=(const TLoaded&) = delete;
};
// Reads the model's map from `instrdefDir` (with a trailing separator); false
// with `error` set when a file is missing or not a definition file.
bool Load(const TModel& model, const std::string& instrdefDir, TLoaded& out, std::string& error);

}  // namespace modulemodels
