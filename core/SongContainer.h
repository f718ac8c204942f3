// The song container: header, merged event list, raw track bytes, style chunks,
// one-level undo, report lines and the engine's message texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "EditSpan.h"
#include "EventCells.h"
#include "EventTab.h"
#include "MessageSource.h"
#include "smf/SongAllocator.h"

// One event: cell 0 delta, cell 1 status (0x90-0xEF channel, 240 SysEx,
// 0xFF00 + type meta), cells 2.. data bytes.  The song is one flat array of
// them (see EventTab.h and smf/SongAllocator.h).
using TEventList = std::vector<TEventTab, SongAllocator<TEventTab>>;
using TMidiBytes = std::vector<uint8_t>;

namespace status {
constexpr int32_t NoteOn = 0x90;
constexpr int32_t SysEx = 240;
constexpr int32_t Meta = 0xFF00;
constexpr int32_t Text = 0xFF01;
constexpr int32_t Copyright = 0xFF02;
constexpr int32_t TrackName = 0xFF03;
constexpr int32_t Lyric = 0xFF05;
constexpr int32_t Marker = 0xFF06;
constexpr int32_t EndOfTrack = 0xFF2F;
constexpr int32_t Tempo = 0xFF51;
constexpr int32_t TimeSignature = 0xFF58;
constexpr int32_t KeySignature = 0xFF59;
}  // namespace status

// How the bytes of the song's text events are to be read (text/TextEncoding.h
// names them, text/SongText.h reads and writes texts in them).
enum class TTextEncoding {
  Cp1250, Utf8,
  Cp1251, Cp1252, Cp1253, Cp1254, Cp1255, Cp1256, Cp1257, Cp1258,
  Iso8859_1, Iso8859_2, Iso8859_5, Iso8859_15,
  Koi8R, Koi8U,
  ShiftJis, Gb18030, Big5, EucKr, Tis620,
};
// Where the song's encoding came from: told from its bytes, a guess among
// encodings that read them differently, or chosen by the user.
enum class TTextEncodingSource { Detected, Guessed, Chosen };
// How the song's texts are read: the encoding and where it came from.
struct TTextReading {
  TTextEncoding Encoding = TTextEncoding::Cp1250;
  TTextEncodingSource Source = TTextEncodingSource::Detected;
  bool operator==(const TTextReading&) const = default;
};

struct TTrack {
  TMidiBytes FileBytes;
  TMidiBytes CasmChunk;
  TMidiBytes OtscChunk;
  TMidiBytes FnrcChunk;
  TMidiBytes WorkBuffer;
};

struct TFlash {
  uint16_t UndoDivision = 0;
  TTextReading UndoText;
  TEventList UndoEvents;
  bool Present = false;
};

class TSongContainer {
 public:
  static constexpr int kFirstMessage = 100;
  static constexpr int kMessageSlots = 90;
  static constexpr int kSectionCount = 19;
  static constexpr int32_t kMaxVarLen = 0x0FFFFFFF;

  TSongContainer();
  virtual ~TSongContainer();
  TSongContainer(const TSongContainer&) = delete;
  TSongContainer& operator=(const TSongContainer&) = delete;

  // --- song data -----------------------------------------------------------
  TEventList SongEvents;
  TTrack Track;
  TFlash Flash;
  int32_t HeaderLength = -1;
  uint16_t SmfFormat = 0xFFFF;
  uint16_t TrackCount = 0xFFFF;
  uint16_t Division = 0xFFFF;
  bool IsStyle = false;
  bool IsValid = false;
  // Some track of the opened file could not be read whole: saving over that
  // file would lose what was not read.
  bool TrackErrors = false;
  TTextEncoding TextEncoding = TTextEncoding::Cp1250;
  TTextEncodingSource TextEncodingSource = TTextEncodingSource::Detected;
  TTextReading TextReading() const { return {TextEncoding, TextEncodingSource}; }
  void SetTextReading(const TTextReading& r) {
    TextEncoding = r.Encoding;
    TextEncodingSource = r.Source;
  }
  std::vector<std::string> Report;
  std::vector<std::string> Messages;  // slot i = message 100 + i
  std::string FileName;
  std::string ProgramDir;  // with trailing '/'
  // What the running edit touches (EditSpan.h): every call that changes the
  // list's length or writes events tells it first.
  TEditSpan Span;
  void TouchEvents(size_t first, size_t last, size_t count) { Span.Touch(SongEvents, first, last, count); }
  void TouchFrom(size_t first) { Span.TouchFrom(SongEvents, first); }
  void TouchAll() { Span.TouchFrom(SongEvents, 0); }

  // --- container -----------------------------------------------------------
  void Reset();
  // Where LoadMessages takes its texts from; the engine never owns it.
  void SetMessageSource(const MessageSource* source) { messageSource_ = source; }
  virtual void LoadMessages(int languageBase);
  // Text of engine message m (100-189).
  const std::string& Msg(int m) const;

  void SaveUndo();
  void RestoreUndo();
  bool CanUndo() const { return Flash.Present; }
  void ClearUndo();

  std::string EventText(int index) const;
  std::string SectionName(int index) const;
  int SectionIndex(const std::string& text) const;
  static const std::array<const char*, kSectionCount>& SectionNames();

  // Index of the End of Track (the last event), -1 when the song is empty.
  int LastIndex() const { return static_cast<int>(SongEvents.size()) - 1; }
  bool ValidIndex(int index) const { return index >= 0 && index < static_cast<int>(SongEvents.size()); }
  // Absolute tick of an event (sum of deltas up to and including it); linear.
  int64_t TickOf(int index) const;
  // Sum of every delta of the song.
  int64_t SongLength() const;
  // The meter a time signature event sets: beat length in ticks and beats per
  // bar.  False (meter unchanged) for a malformed one, e.g. 0 beats or a beat
  // shorter than a tick, so that no timing walk ever divides by zero.
  static bool TimeSignatureMeter(const TEventTab& e, int division, int32_t& beatLength, int32_t& beatsPerBar);

  // --- reader ----------------------------------------------------------------
  // Files above this size are refused (message 130) before anything is read:
  // real songs are far below a megabyte, a generated million-event song about 5 MB.
  static constexpr uint64_t kMaxSongFileBytes = uint64_t{64} << 20;
  // Never throws: running out of memory ends the open with message 100.
  void LoadSmf(const std::string& path);
  // LoadSmf for a file that is a song; one that is not (or cannot be read)
  // leaves the loaded song as it was and only adds the reason to Report.
  bool LoadSmfKeepingSong(const std::string& path);
  // The same from a file's bytes in memory; FileName becomes `name`.  More
  // than kMaxSongFileBytes are refused as a file that large is.
  void LoadSmf(const uint8_t* data, size_t size, const std::string& name);
  void ParseTracks();
  // Inserts events whose cell 0 is an absolute tick at startTick + that tick.
  void MergeEvents(const TEventList& list, int64_t startTick);

  // --- writer ----------------------------------------------------------------
  bool EncodeSmf0(const TEventList& events, int lastIndex);
  bool IsModified();
  int64_t AlignSongEnd(bool force);
  // The bytes SaveSmf writes (the song end aligned first for a style);
  // false when the events cannot be written.
  bool EncodeSmfFile(TMidiBytes& file);
  bool SaveSmf(const std::string& path);

 protected:
  // Fills the slots of messages [first, last] from the message source.
  void LoadMessageRange(int languageBase, int first, int last);
  // One message outside the slots into `text`; unchanged when the source has none.
  void LoadMessageInto(int languageBase, int id, std::string& text) const {
    std::string found;
    if (messageSource_ && messageSource_->Lookup(languageBase, id, found)) text = std::move(found);
  }
  void AddReport(const std::string& line) { Report.push_back(line); }

 private:
  // Reads a whole song file already in memory (after Reset and FileName).
  void ParseSmf(TMidiBytes&& bytes);

  const MessageSource* messageSource_ = nullptr;
};

// Directory of the running executable with a trailing separator.
std::string ExecutableDir();
// Where the data files (instrument definitions, dictionary, translations) are:
// beside the executable in a build tree, share/solfexgs of an installed one.
// With a trailing separator; the engine's ProgramDir starts as this.
std::string DataDir();
