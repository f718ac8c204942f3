// A song moved to another key and tempo as one edit: every note and
// polyphonic key pressure of the melodic channels moved by a number of
// semitones (the rhythm parts left alone as the song makes them, see
// gs/RhythmParts.h), every key signature spelled anew for its new tonic, and
// every tempo scaled.  All or nothing: a note that would leave 0-127 refuses
// the whole edit and names where it lies.
#pragma once

#include <cstdint>

#include "MidiSong.h"

// The key signature (sharps -7..7, negative for flats) of a key moved by
// `semitones`, spelled with the fewest accidentals; of the two six-accidental
// spellings, sharps going up and flats going down.  A move by whole octaves
// keeps the key as it was written.
int MovedKeySignature(int sharps, bool minor, int semitones);

struct TKeyTempoResult {
  bool Done = false;
  int RefusedChannel = -1;  // 0-15: the first note that would leave 0-127
  int64_t RefusedBar = 0;   // from 1
  int RefusedKey = 0;       // the key it would get
  int Notes = 0;            // note-ons moved
  int KeySignatures = 0;
  int Tempi = 0;
};

// Tempo percentages the edit takes: 100 keeps the tempo, 200 plays twice as fast.
constexpr int kKeyTempoMinPercent = 25;
constexpr int kKeyTempoMaxPercent = 400;

// Moves the song by `semitones` (-127..127) and sets its tempo to
// `tempoPercent` % of what it was.  Nothing is changed when it is refused or
// when there is nothing to do (0 and 100).
TKeyTempoResult ChangeKeyAndTempo(TMidiSong& song, int semitones, int tempoPercent);
