/*
 * Converts the song's words between text encodings as one undoable change, and asks the user
 * before a switch to UTF-8; asking and converting are kept apart so a caller can fold the
 * conversion into its own change.
 */
#include "TextEncodingOffer.h"

#include "MainWindowLink.h"
#include "text/SongText.h"
#include "text/TextEncoding.h"

bool ConvertWordsTo(TMainWindowLink& window, TTextEncoding to) {
  // Nothing is done, and false is returned, when no song is loaded or the words already use the
  // target encoding.
  if (!window.SongEngine.IsValid || window.SongEngine.TextEncoding == to) return false;
  const QString name = QString::fromLatin1(EncodingName(to));
  const std::string bad = FirstCharNotHeld(window.SongEngine, to);
  if (!bad.empty()) {
    window.Box(window.Msg(4523).arg(QString::fromStdString(bad), name), window.Msg(4521));
    return false;
  }
  const QString step = to == TTextEncoding::Utf8 ? window.Msg(4511) : window.Msg(4527).arg(name);
  // The change is kept as an undo snapshot and stops playback; its step is named by the UTF-8 menu
  // text or by a text naming the target encoding.
  return window.Session.ChangeStructure([to](TSongEngine& s) { return ConvertSongText(s, to); }, EditUndo::Snapshot,
                                        WhilePlaying::Stop, step.toStdString());
}

bool ConvertWordsToUtf8(TMainWindowLink& window) { return ConvertWordsTo(window, TTextEncoding::Utf8); }

bool AskUtf8Conversion(TMainWindowLink& window, const std::string& badChar) {
  if (window.SongEngine.TextEncoding == TTextEncoding::Utf8) return false;
  const QString question = window.Msg(4517)
                               .arg(QString::fromStdString(badChar))
                               .arg(QString::fromLatin1(EncodingName(window.SongEngine.TextEncoding)));
  return window.Box(question, window.Msg(4515), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool OfferUtf8Conversion(TMainWindowLink& window, const std::string& badChar) {
  // Short-circuits: a no, or a song already in UTF-8, converts nothing.
  return AskUtf8Conversion(window, badChar) && ConvertWordsToUtf8(window);
}
