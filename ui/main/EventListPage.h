// The event list page of the main window: channel filter, search by kind,
// the move buttons, the list itself with its pop-up menu, and audition of
// the selected event with Space.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QMenu;
class QAction;
class QTableView;
class QToolButton;
class TMainWindow;
class TEventListModel;

class TEventListPage : public QWidget {
  Q_OBJECT
 public:
  TEventListPage(TMainWindow& window, QWidget* parent);
  ~TEventListPage() override;

  // --- controls, each with its name as objectName ---------------------------
  QTableView* EkranGrid = nullptr;
  TEventListModel* EventModel = nullptr;
  std::array<QCheckBox*, 16> Ch{};
  QToolButton *AllBtn = nullptr, *RevBtn = nullptr, *FindBtn = nullptr;
  QComboBox* TypCmb = nullptr;
  std::array<QToolButton*, 6> MoveBtns{};  // Up1Btn Up2Btn Up3Btn Dn1Btn Dn2Btn Dn3Btn
  QMenu* EventPop = nullptr;
  QAction *EdytujPop = nullptr, *WstawPop = nullptr, *UsunPop = nullptr, *OfsetPop = nullptr;

  // --- commands ----------------------------------------------------------------
  void RebuildList();
  void CheckAllChannels();
  void ReverseChannels();
  // Search from the row after the selected one; false when nothing was found.
  bool FindNext();
  void MoveSelected(int ticks);
  int SelectedEvent() const;
  void SelectEvent(int eventIndex);
  // Background and text colour of the list, 0xRRGGBB.
  void ApplyColours(uint32_t background, uint32_t text);
  void SetCaptions();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SizeColumns();
  void Audition(int eventIndex);
  void StopAudition();

  TMainWindow& window_;
  QWidget* gridViewport_ = nullptr;
  bool suppressFilter_ = false;
  bool auditionOn_ = false;
};
