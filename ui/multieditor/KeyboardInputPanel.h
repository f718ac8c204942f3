// The multi-editor's MIDI keyboard controls: real-time recording into the
// window's channel (record button, count-in, metronome, merge, quantize,
// thru) and step input (each key pressed writes a note of the chosen length
// at the step cursor and moves it on; keys held together make a chord).
// The take itself is worked out by TMidiRecorder, without a window.
#pragma once

#include <QWidget>
#include <functional>
#include <set>
#include <vector>

#include "MidiRecorder.h"

class QCheckBox;
class QComboBox;
class QTimer;
class QToolButton;

class TKeyboardInputPanel : public QWidget {
  Q_OBJECT
 public:
  TKeyboardInputPanel(TSongSession& session, std::function<QString(int)> msg, QWidget* parent);
  ~TKeyboardInputPanel() override;

  // --- controls (objectName = member name) ------------------------------------------
  QToolButton* RecordBtn = nullptr;
  QCheckBox *CountInChck = nullptr, *MetronomeChck = nullptr, *MergeChck = nullptr, *QuantizeChck = nullptr,
            *ThruChck = nullptr;
  QToolButton* StepBtn = nullptr;
  QComboBox* StepLenCmb = nullptr;

  // --- what the window gives ----------------------------------------------------------
  std::function<MidiIn*()> Input;                // the chosen MIDI input; null: none
  std::function<int()> Channel;                  // the window's channel
  std::function<int64_t()> GridStep;             // the window's grid in ticks, 0 free
  std::function<int()> StartBar;                 // the bar a take starts from
  std::function<int64_t()> StepStart;            // where step input starts
  std::function<bool(const std::function<bool(TSongEngine&)>&, int name)> Change;  // through the window's undo
  std::function<void(int message)> Warn;         // an information box (tests replace it)
  std::function<void()> Repaint;                 // the step cursor moved

  void SetCaptions();

  // --- recording --------------------------------------------------------------------------
  // The record button and its key: starts a take (after the count-in) or ends it.
  void ToggleRecording();
  bool Recording() const { return recording_ || counting_ > 0; }
  // The player's notifications: a stop ends the take, beats click the metronome.
  void OnPlayerNote(int code, int param);

  // --- step input ---------------------------------------------------------------------------
  void SetStepMode(bool on);
  bool StepMode() const { return stepMode_; }
  // A key pressed (velocity > 0) or released on the keyboard.
  void StepKey(int key, int velocity);
  // Backspace: the last step taken back, the cursor moved back to it.
  void StepBack();
  int64_t StepCursor() const { return stepCursor_; }
  int64_t StepLength() const;

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  void BeginTake();
  void EndTake();
  void Click(bool downbeat);
  void ListenForSteps(bool on);
  QString Text(int n) const { return msg_ ? msg_(n) : QString::number(n); }

  TSongSession& session_;
  std::function<QString(int)> msg_;
  TMidiRecorder recorder_;
  MidiIn* stepInput_ = nullptr;
  bool recording_ = false;
  // Count-in: beats still to click before the take starts, their length.
  QTimer* countInTimer_ = nullptr;
  int counting_ = 0;
  int beatsPerBar_ = 4, beat_ = 1;
  // Step input: the cursor, the keys held, the notes of the chord being
  // played and every step taken (its start and its keys) for Backspace.
  bool stepMode_ = false;
  int64_t stepCursor_ = 0;
  std::set<int> held_;
  struct Step {
    int64_t Tick = 0;
    int64_t Length = 0;
    std::vector<int> Keys;
  };
  std::vector<Step> steps_;
  bool chordOpen_ = false;
};
