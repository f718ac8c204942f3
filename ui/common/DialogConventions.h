// What every small editing dialog shares: Enter is OK and Esc is Cancel, number
// fields that take digits only and never become empty, a track bar mirrored
// by its edit field (and up-down), and OK/Cancel captions of equal width.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "SongSession.h"

class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class TMidiSong;

// What a dialog needs from the main window.
struct TDlgEnv {
  // Every change of the song goes through the session.
  TSongSession* Session = nullptr;
  std::function<QString(int)> Msg;                        // message n of the interface
  std::function<void(const std::vector<uint8_t>&)> Send;  // preview on the MIDI output
  std::function<bool()> IsPlaying;
  std::function<void()> StopAndWait;

  QString Text(int n) const { return Msg ? Msg(n) : QString::number(n); }
  void Preview(const std::vector<uint8_t>& bytes) const {
    if (Send) Send(bytes);
  }
};

// A dialog with OkBtn and AnulujBtn.  Enter anywhere clicks OkBtn (when it is
// enabled); Esc cancels.  Subclasses fill Load() (reload the controls from the
// song, run by exec()) and Apply() (write the song, run by OkBtn).
class TEventEditDlgBase : public QDialog {
  Q_OBJECT
 public:
  TEventEditDlgBase(const TDlgEnv& env, QWidget* parent);
  int EventIndex = -1;
  QPushButton* OkBtn = nullptr;
  QPushButton* AnulujBtn = nullptr;

  virtual void Load() {}
  int exec() override;

 protected:
  virtual void Apply() {}
  // Asked before Apply when OK is clicked: false keeps the dialog open.
  virtual bool MayApply() { return true; }
  // Builds the two buttons (OK caption given) into a row; call once the
  // other buttons exist so that none of them catches Enter.
  QWidget* MakeButtons(const QString& okCaption, bool padCaptions = true);
  void keyPressEvent(QKeyEvent* event) override;
  TDlgEnv env_;
  TSongEngine& song() const { return env_.Session->Song(); }
  // Values of events in place (allowed while playing).
  bool WriteValues(const std::vector<TCellWrite>& writes) const { return env_.Session->WriteValues(writes); }
  // A change of the list's length or of an event's size; a playing song plays
  // on from the same song time.
  bool ChangeStructure(const std::function<bool(TSongEngine&)>& edit) const {
    return env_.Session->ChangeStructure(edit, EditUndo::None, WhilePlaying::KeepPlaying);
  }
};

// Number field rules on a QLineEdit: digits and Backspace only (and "-" when
// onMinus is given, which then decides what the sign key does); Backspace on a
// single character leaves "0"; a digit typed over 0 replaces it.
void MakeNumberField(QLineEdit* edit, int maxChars, std::function<void()> onMinus = {});
// "-" simply negates the number in the field.
void NegateField(QLineEdit* edit);

// Keeps a track bar, its edit field and an optional up-down showing one value.
// The value at OK is the track bar's (or the up-down's) position, so a typed
// value beyond the range counts as the nearest limit.
class TValueMirror : public QObject {
  Q_OBJECT
 public:
  TValueMirror(QLineEdit* edit, QSlider* trk, QSpinBox* upDn, QObject* parent);
  int Value() const;
  void SetValue(int v);
  void SetRange(int lo, int hi);
  // Applied to the typed number before it reaches the track bar; when it
  // changes the number, the field shows the result.
  std::function<int(int)> ClampTyped;
 signals:
  void Changed(int value);

 private:
  void FromEdit();
  void FromControl(int v);
  QLineEdit* edit_;
  QSlider* trk_;
  QSpinBox* upDn_;
  bool busy_ = false;
};

// Shows an edit field and its up-down as one spin box: the field sits over
// the up-down's own text, Up and Down (and the wheel) on the field step it.
// Both keep their names and roles; the up-down takes the width given.
void JoinAsSpinBox(QLineEdit* edit, QSpinBox* upDn, int width);

// Pads OK and Cancel with blanks on both sides, in turn, until neither is
// narrower than the other.
void PadCaptions(QPushButton* ok, QPushButton* cancel);

// Parses a field's number; text that is no number counts as 0.
int FieldNumber(const QLineEdit* edit);
