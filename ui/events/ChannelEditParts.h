// Building blocks shared by the channel-event editors.
#pragma once

#include <QString>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QSlider;
class QWidget;

// A group with the 16-channel combo; returns the combo.
QComboBox* AddChannelGroup(QWidget* dlg, QBoxLayout* into, const QString& caption, const char* comboName);
// A value group with `WarTrk` 0-127 and `WarEdt`.
void AddValueGroup(QWidget* dlg, QBoxLayout* into, const QString& caption, QSlider*& trk, QLineEdit*& edt);
QSlider* ValueTrack(QWidget* parent, const char* name, int lo, int hi);
// A number field (digits only) of `chars` characters.
QLineEdit* ValueField(QWidget* parent, const char* name, int chars);

class QButtonGroup;
class QPushButton;
// Six checkable note-value buttons in one group (ids 0-5: whole .. 32nd),
// named CalaBtn .. TrzyDwaBtn, the whole note down.
QButtonGroup* NoteValueButtons(QWidget* parent, QBoxLayout* into);
// Ticks of note value id 0-5 (whole = 4 beats .. 32nd = beat / 8).
int NoteValueTicks(int id, int division);
