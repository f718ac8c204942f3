/*
 * Keeps the five known models in a fixed table, finds one by a command-line key in any case, and
 * loads a model's definition file together with the SC-55mkII file, turning both into maps inside
 * one TLoaded.
 */
#include "gs/ModuleModels.h"

#include <cctype>

namespace modulemodels {

const std::array<TModel, 5>& Models() {
  static const std::array<TModel, 5> models = {{{"sc55", "SC-55", "SC-55.def"},
                                                {"sc55mk2", "SC-55mkII", "SC-55mkII.def"},
                                                {"sc88", "SC-88", "SC-88.def"},
                                                {"sc88pro", "SC-88Pro", "SC-88pro.def"},
                                                {"sc8820", "SC-8820", "SC-8820.def"}}};
  return models;
}

const TModel* Find(const std::string& key) {
  std::string lower;
  // Each char goes through unsigned char so that bytes above 127 never reach std::tolower as
  // negative values.
  for (char c : key) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const TModel& m : Models())
    if (lower == m.Key) return &m;
  return nullptr;
}

bool Load(const TModel& model, const std::string& instrdefDir, TLoaded& out, std::string& error) {
  const std::string path = instrdefDir + model.File;
  // The SC-55 map as the models with maps play it (bank select LSB 1) is
  // the SC-55mkII's: the first SC-55's tones and those the mkII added.
  const std::string basePath = instrdefDir + Models()[1].File;
  if (!out.Def.Open(path)) {
    error = "cannot read the map " + path;
    return false;
  }
  // The SC-55mkII file is also read when the chosen model is the SC-55mkII itself, so a TLoaded
  // always holds two maps.
  if (!out.BaseDef.Open(basePath)) {
    error = "cannot read the map " + basePath;
    return false;
  }
  out.Map = module::TModuleMap::FromDef(out.Def);
  out.Base = module::TModuleMap::FromDef(out.BaseDef);
  if (out.Map.Model.empty()) out.Map.Model = model.Name;
  // Base points into `out` itself, so the map stays valid only while that TLoaded lives where it
  // is; TLoaded's copy is deleted.
  if (out.Map.Maps >= 1) out.Map.Base = &out.Base;
  return true;
}

}  // namespace modulemodels
