// Engines with the real message texts of the translation files.
#pragma once

#include "SongEngine.h"
#include "QtMessageSource.h"

inline const QtMessageSource& TestMessages() {
  static QtMessageSource source(QtMessageSource::DefaultDir());
  return source;
}

template <class Base = TSongEngine>
struct TestEngineOf : Base {
  explicit TestEngineOf(int languageBase = language::English) {
    this->SetMessageSource(&TestMessages());
    this->LoadMessages(languageBase);
  }
};
using TestEngine = TestEngineOf<>;
