// Message texts from the compiled translation files (translations/solfex_xx.qm).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "MessageSource.h"

class QTranslator;

class QtMessageSource : public MessageSource {
 public:
  // dir: the folder holding solfex_pl.qm, solfex_en.qm, solfex_de.qm, solfex_nl.qm.
  explicit QtMessageSource(std::string dir);
  ~QtMessageSource() override;
  bool Lookup(int languageBase, int id, std::string& text) const override;
  // Message id in the language, or "#id" when it is missing.
  std::string Text(int languageBase, int id) const;

  // The translations folder beside the running executable.
  static std::string DefaultDir();

  // Qt's own texts (Yes, No, Cancel, the standard dialogs) in the language:
  // Qt's translation of its base module (qtbase_xx.qm from Qt's translations
  // folder) installed in the application, in place of one installed before.
  // False when Qt has no translation for it (English needs none).
  static bool InstallQtTranslation(int languageBase);

 private:
  const QTranslator* Translator(int languageBase) const;
  std::string dir_;
  mutable std::mutex mutex_;
  mutable std::map<int, std::unique_ptr<QTranslator>> translators_;
};
