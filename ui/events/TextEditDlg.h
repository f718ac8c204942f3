// Editor of a text meta event (0x01-0x07): its characters and its type.
#pragma once

#include <functional>
#include <string>

#include "DialogConventions.h"
#include "SongContainer.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;

class TTextEditDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TTextEditDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  static bool Edits(int32_t status) { return status >= 0xFF01 && status <= 0xFF07; }

  QLineEdit* Edit = nullptr;
  QGroupBox* EventyGrp = nullptr;
  QButtonGroup* EventyItems = nullptr;  // ids 0-6: Text .. Cue Point
  QPushButton* NextBtn = nullptr;
  void Load() override;
  // A character typed (or pasted) that the song's encoding cannot hold is
  // never taken as it is: this asks to convert the song's words to UTF-8
  // first and answers true when they were; the character then goes in.
  // Without it, or after a no, the character is left out.
  std::function<bool(const std::string& badChar)> OfferUtf8;

  // Song bytes to the line shown (CR as a bullet) and back.
  static QString ShownText(const TEventTab& e, TTextEncoding encoding);
  static std::string SongBytes(const QString& shown, TTextEncoding encoding);

 protected:
  void Apply() override;

 private:
  void Refused(const QString& input, int cursor, const std::string& badChar);
  bool offering_ = false, declined_ = false;
};
