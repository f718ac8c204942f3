#include "TextEncodingOffer.h"

#include "MainWindowLink.h"
#include "text/SongText.h"

bool ConvertWordsToUtf8(TMainWindowLink& window) {
  if (window.SongEngine.TextEncoding == TTextEncoding::Utf8) return false;
  return window.Session.ChangeStructure([](TSongEngine& s) { return ConvertSongText(s, TTextEncoding::Utf8); },
                                        EditUndo::Snapshot, WhilePlaying::Stop, window.Msg(4511).toStdString());
}

bool OfferUtf8Conversion(TMainWindowLink& window, const std::string& badChar) {
  if (window.SongEngine.TextEncoding == TTextEncoding::Utf8) return false;
  const QString question = window.Msg(4517)
                               .arg(QString::fromStdString(badChar))
                               .arg(QString::fromLatin1(EncodingName(window.SongEngine.TextEncoding)));
  if (window.Box(question, window.Msg(4515), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return false;
  return ConvertWordsToUtf8(window);
}
