// The two views of the karaoke page: the paged lyric text and the timeline
// of one channel under it.  Both read the song and the page's state and
// change the song only through the page.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "timing/SongPositionIndex.h"

class TKaraokePage;

// The sung text, five lines a page, the current syllable inverted.
class TLyricBox : public QWidget {
 public:
  // Where each piece of the shown page is drawn.
  struct TPlacedPiece {
    QRect Area;
    int Record = -1;
    bool Current = false;
    QString Text;
  };
  std::vector<TPlacedPiece> Layout(QFont& font) const;

  explicit TLyricBox(TKaraokePage& page, QWidget* parent);
  // The syllable (record of the page's LyricLines) drawn at `at`; -1: none.
  int RecordAt(QPoint at) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  // A click on a word selects its syllable.
  void mousePressEvent(QMouseEvent*) override;

 private:
  TKaraokePage& page_;
};

// The timeline: beats and bars, notes and key signatures, lyrics, range pickers.
class TLyricTimeline : public QWidget {
 public:
  explicit TLyricTimeline(TKaraokePage& page, QWidget* parent);
  int RowHeight() const { return height() / 4; }

  // A syllable as the lyric row draws it: its box, and the wider area that
  // takes the mouse for it (the box and a few pixels either side, never less
  // than kTargetWidth from its start, over the whole row).
  struct TSyllableMark {
    int Event = -1;  // index in SongEvents
    QRect Box, Target;
    QString Text;
  };
  static constexpr int kTargetMargin = 6, kTargetWidth = 32;
  std::vector<TSyllableMark> SyllableMarks();
  // The syllable whose target holds `at` (the nearest box when targets
  // overlap); -1: none.
  int SyllableAt(QPoint at);
  // The syllable under the mouse, drawn lit; -1: none.
  int HoveredSyllable() const { return hover_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  TKaraokePage& page_;
  // Finds the first event of the view without a walk from the song's start;
  // built again after every change of the song.
  TSongPositionIndex index_;
  bool indexStale_ = true;
  // A drag of a key signature or a lyric, or a sounding note.
  enum class Drag { None, KeySignature, Lyric, Note } drag_ = Drag::None;
  int dragIndex_ = -1;
  int hover_ = -1;
  QFont SyllableFont() const;
  void SetHover(int event);
  int pressX_ = 0, dragX_ = 0;
  std::vector<uint8_t> noteOff_;
};
