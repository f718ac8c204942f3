// Editor of one program change: channel and program.
#pragma once

#include <QStringList>
#include <functional>

#include "DialogConventions.h"

class QComboBox;
class QListWidget;

class TProgramEditDlg : public TEventEditDlgBase {
  Q_OBJECT
 public:
  explicit TProgramEditDlg(const TDlgEnv& env, QWidget* parent = nullptr);
  QComboBox* ChanelBox = nullptr;
  QListWidget* ListaPGBox = nullptr;
  void Load() override;
  // The 128 names to list for the edited program change when its channel is
  // a rhythm part there (the drum sets of the instrument definition); empty:
  // the General MIDI voices.
  std::function<QStringList(int eventIndex)> DrumSetNames;

 protected:
  void Apply() override;

 private:
  bool loading_ = false;
};
