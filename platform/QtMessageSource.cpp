/*
 * Looks up message texts by numeric id in per-language Qt translation files. Each language's
 * translator is loaded on first request and cached. It also swaps Qt's own base-module translation
 * into the application.
 */
#include "QtMessageSource.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include "SongContainer.h"

QtMessageSource::QtMessageSource(std::string dir) : dir_(std::move(dir)) {}
QtMessageSource::~QtMessageSource() = default;

std::string QtMessageSource::DefaultDir() { return DataDir() + "translations"; }

const QTranslator* QtMessageSource::Translator(int languageBase) const {
  // The cache is mutable and filled from const methods; the lock serializes loading and lookups
  // into it.
  std::lock_guard lock(mutex_);
  auto it = translators_.find(languageBase);
  if (it != translators_.end()) return it->second.get();
  auto translator = std::make_unique<QTranslator>();
  const QString name = QStringLiteral("solfex_") + QString::fromLatin1(language::Code(languageBase));
  // A failed load still stores a null entry, so later calls return null at once without trying the
  // file again.
  if (!translator->load(name, QString::fromStdString(dir_))) translator.reset();
  return (translators_[languageBase] = std::move(translator)).get();
}

bool QtMessageSource::InstallQtTranslation(int languageBase) {
  // The function-local static holds the one translation installed so far. It is removed before the
  // new one is loaded, so after a failed load no Qt translation is installed at all.
  static std::unique_ptr<QTranslator> installed;
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  auto translator = std::make_unique<QTranslator>();
  const QString name = QStringLiteral("qtbase_") + QString::fromLatin1(language::Code(languageBase));
  if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  if (!QCoreApplication::installTranslator(translator.get())) return false;
  installed = std::move(translator);
  return true;
}

bool QtMessageSource::Lookup(int languageBase, int id, std::string& text) const {
  const QTranslator* translator = Translator(languageBase);
  if (!translator) return false;
  // Messages are keyed by the decimal text of the id with no context, so id 1203 is looked up as
  // "1203". A null result means the file has no entry for it.
  const QByteArray key = QByteArray::number(id);
  const QString found = translator->translate(nullptr, key.constData());
  if (found.isNull()) return false;
  text = found.toStdString();
  return true;
}

std::string QtMessageSource::Text(int languageBase, int id) const {
  std::string text;
  if (Lookup(languageBase, id, text)) return text;
  return "#" + std::to_string(id);
}
