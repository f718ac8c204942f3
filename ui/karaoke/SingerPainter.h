// The singer's view drawn with QPainter on any paint device: the window
// paints it at the screen's refresh, the video export renders it frame by
// frame into images.  Depends on QtGui only.
//
// One painter serves one song as it is and one set of settings; make a new
// one after the song or the settings change.  Painting at a song time never
// walks the song: the frame comes from the view's lines by halving, the
// fonts are fitted once per page and size.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <map>
#include <vector>

#include "karaoke/SingerPages.h"

class QPainter;
class TMidiSong;

struct TSingerSettings {
  int Lines = 2;  // lines a page, singer::kMinLines..kMaxLines
  QColor Background{0x10, 0x14, 0x3C};
  QColor Sung{0xFF, 0xC8, 0x20};    // text already sung
  QColor ToSing{0xF4, 0xF4, 0xF4};  // text still to sing
  QString FontFamily;               // empty: the system's sans serif
  bool Bold = true;
  // The melody's notes of the page as bars on a pitch scale, above or below
  // the lines (drawn only when the song has a melody).
  enum TPitchBars { NoPitchBars = 0, PitchBarsAbove = 1, PitchBarsBelow = 2 };
  int PitchBars = PitchBarsBelow;
  int MelodyChannel = -1;  // 0-15; -1 the karaoke checker's melody channel
  // Shown under the title card of a song without lyrics.
  QString NoLyricsText = QStringLiteral("This song has no lyrics.");
};

class TSingerPainter {
 public:
  TSingerPainter(const TMidiSong& song, TSingerSettings settings);

  // The playback key: the pitch bars show the notes this many semitones moved.
  void SetKeyShift(int semitones) { keyShift_ = semitones; }
  int KeyShift() const { return keyShift_; }

  // The view at song time `songMs` (milliseconds at normal speed) in `area`.
  void Paint(QPainter& painter, const QRect& area, double songMs);
  // The same into a new image of `size`.
  QImage RenderImage(const QSize& size, double songMs);

  // Where Paint draws each syllable of the frame at songMs, with its fill.
  struct TSyllableBox {
    QRect Box;
    double Fill = 0;
    QString Text;
    int Line = 0;
    bool Preview = false;
  };
  std::vector<TSyllableBox> SyllableBoxes(const QRect& area, double songMs);
  // The letters the song's lines are drawn in at this size of the view (one
  // size for the whole song).
  QFont SongFont(const QRect& area) { return PageFont(LyricArea(area), 0); }
  // The band of one line of the page (the count-in dots sit in its top).
  QRect LineRect(const QRect& area, int line) const { return BandRect(LyricArea(area), line); }
  // The band of the pitch bars (empty when none are drawn), and where each
  // bar of the frame at songMs is drawn.
  QRect PitchBarArea(const QRect& area) const;
  struct TBarBox {
    QRect Box;
    int Key = 0;
    double Fill = 0;
    bool Lit = false;
  };
  std::vector<TBarBox> PitchBarBoxes(const QRect& area, double songMs) const;
  bool ShowsPitchBars() const;

  const singer::TSingerSong& View() const { return view_; }
  const TSingerSettings& Settings() const { return settings_; }

 private:
  // The page's font fitted to the area, kept while the page and size hold.
  const QFont& PageFont(const QRect& area, int page);
  QFont BaseFont(int pixelSize) const;
  void PaintTitle(QPainter& painter, const QRect& area, bool noLyrics);
  // The part of the area left to the lyric lines, and the band of one line in it.
  QRect LyricArea(const QRect& area) const;
  QRect BandRect(const QRect& lyricArea, int line) const;
  std::vector<TBarBox> BarBoxes(const QRect& band, const singer::TPitchBars& bars, int& lowKey, int& highKey) const;
  void PaintPitchBars(QPainter& painter, const QRect& area, const singer::TFrame& frame, double songMs);
  void Layout(const QRect& area, const singer::TFrame& frame, std::vector<TSyllableBox>& boxes);

  TSingerSettings settings_;
  singer::TSingerSong view_;
  // Each line of text drawn once in either colour.
  struct TLineImages {
    QImage Sung, ToSing;
    int Pad = 0;  // room left of the first glyph for its overhang
  };
  const TLineImages& LineImages(const std::vector<TSyllableBox>& boxes, size_t from, size_t to);
  std::map<QString, TLineImages> lines_;
  QFont font_;
  int fontPage_ = -1;
  QSize fontSize_;
  int keyShift_ = 0;
  QFont scaleFont_;
  int scaleFontHeight_ = -1;
};
