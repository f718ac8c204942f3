/*
 * Holds fixed display texts for MIDI controller numbers and General MIDI programs as plain tables
 * indexed by number. It also builds the key names at compile time into a constant table that
 * NoteName reads with a range check. None of these tables changes after start-up, and no call has
 * to come first.
 */
#include "gs/Names.h"

// Indexed by controller number 0-127, and each entry ends with its own number in brackets, so the
// order of the entries must match those numbers.
const std::array<const char*, 128> ControllerNames = {
    "Bank Select MSB [0]", "Modulation      [1]", "Breath Control  [2]", "CC (unknown)    [3]",
    "Foot Control    [4]", "Portamento Time [5]", "Data Entry  MSB [6]", "Main Volume     [7]",
    "Balance         [8]", "CC (unknown)    [9]", "Panorama       [10]", "Expression     [11]",
    "Effect Control1[12]", "Effect Control2[13]", "CC (unknown)   [14]", "CC (unknown)   [15]",
    "Gen. Purpose1  [16]", "Gen. Purpose2  [17]", "Gen. Purpose3  [18]", "Gen. Purpose4  [19]",
    "CC (unknown)   [20]", "CC (unknown)   [21]", "CC (unknown)   [22]", "CC (unknown)   [23]",
    "CC (unknown)   [24]", "CC (unknown)   [25]", "CC (unknown)   [26]", "CC (unknown)   [27]",
    "CC (unknown)   [28]", "CC (unknown)   [29]", "CC (unknown)   [30]", "CC (unknown)   [31]",
    "Bank Select LSB[32]", "Modul.Wheel LSB[33]", "Breath Ctrl.LSB[34]", "CC (unknown)   [35]",
    "Foot Ctrl.  LSB[36]", "Porta. Time LSB[37]", "Data Entry  LSB[38]", "Main Volume LSB[39]",
    "Balance     LSB[40]", "CC (unknown)   [41]", "Panorama    LSB[42]", "Expression  LSB[43]",
    "EffectCtrl1 LSB[44]", "EffectCtrl2 LSB[45]", "CC (unknown)   [46]", "CC (unknown)   [47]",
    "GenPurpose1 LSB[48]", "GenPurpose2 LSB[49]", "GenPurpose3 LSB[50]", "GenPurpose4 LSB[51]",
    "CC (unknown)   [52]", "CC (unknown)   [53]", "CC (unknown)   [54]", "CC (unknown)   [55]",
    "CC (unknown)   [56]", "CC (unknown)   [57]", "CC (unknown)   [58]", "CC (unknown)   [59]",
    "CC (unknown)   [60]", "CC (unknown)   [61]", "CC (unknown)   [62]", "CC (unknown)   [63]",
    "Sustain        [64]", "Portamento     [65]", "Sostenuto      [66]", "Soft Pedal     [67]",
    "Legato FootSw. [68]", "Hold           [69]", "Sound Variation[70]", "Resonance      [71]",
    "Release Time   [72]", "Attack Time    [73]", "CutOff Freq.   [74]", "Decay Time     [75]",
    "Vibrato Rate   [76]", "Vibrato Depth  [77]", "Vibrato Delay  [78]", "Sound Ctrl.    [79]",
    "GenPurpose5    [80]", "GenPurpose6    [81]", "GenPurpose7    [82]", "GenPurpose8    [83]",
    "Portamento Ctrl[84]", "CC (unknown)   [85]", "CC (unknown)   [86]", "CC (unknown)   [87]",
    "CC (unknown)   [88]", "CC (unknown)   [89]", "CC (unknown)   [90]", "Reverb Send    [91]",
    "Tremolo Send   [92]", "Chorus Send    [93]", "Delay Send     [94]", "Phaser Send    [95]",
    "RPN Increment  [96]", "RPN Decrement  [97]", "NRPN LSB       [98]", "NRPN MSB       [99]",
    "RPN LSB       [100]", "RPN MSB       [101]", "CC (unknown)  [102]", "CC (unknown)  [103]",
    "CC (unknown)  [104]", "CC (unknown)  [105]", "CC (unknown)  [106]", "CC (unknown)  [107]",
    "CC (unknown)  [108]", "CC (unknown)  [109]", "CC (unknown)  [110]", "CC (unknown)  [111]",
    "CC (unknown)  [112]", "CC (unknown)  [113]", "CC (unknown)  [114]", "CC (unknown)  [115]",
    "CC (unknown)  [116]", "CC (unknown)  [117]", "CC (unknown)  [118]", "CC (unknown)  [119]",
    "All Sound Off [120]", "Reset AllCtrl.[121]", "Local Ctrl.   [122]", "All Notes Off [123]",
    "Omni Mode Off [124]", "Omni Mode On  [125]", "Mono Mode On  [126]", "Poly Mode On  [127]",
};

// Index 0 holds program 1: the text shows the one-based program number, while the index is the
// zero-based value a program change carries.
const std::array<const char*, 128> GmProgramNames = {
    "1=GrandPiano", "2=BrightPiano", "3=ElecGrandPno", "4=Honkytonk", "5=El.Piano1", "6=El.Piano2",
    "7=Harpsichord", "8=Clavi", "9=Celesta", "10=Glockenspiel", "11=MusicBox", "12=Vibraphone",
    "13=Marimba", "14=Xylophone", "15=TubularBells", "16=Dulcimer", "17=DrawbarOrgan", "18=Perc.Organ",
    "19=RockOrgan", "20=ChurchOrgan", "21=ReedOrgan", "22=Accordion", "23=Hamonica", "24=TangoAccord",
    "25=NylonGuitar", "26=SteelGuitar", "27=JazzGuitar", "28=Clean Guitar", "29=MutedGuitar", "30=Overdriven",
    "31=Distortion", "32=GtrHarmonics", "33=AcousticBass", "34=FingerBass", "35=PickBass", "36=FretlessBass",
    "37=SlapBass1", "38=SlapBass2", "39=SynthBass1", "40=SynthBass2", "41=Violin", "42=Viola",
    "43=Cello", "44=Contrabass", "45=Trem.Strings", "46=PizzicatoStr", "47=Orch.Harp", "48=Timpani",
    "49=Strings1", "50=Strings2", "51=SynStrings1", "52=SynStrings2", "53=ChoirAahs", "54=VoiceOohs",
    "55=SynthVoice", "56=OrchestraHit", "57=Trumpet", "58=Trombone", "59=Tuba", "60=MutedTrumpet",
    "61=FrenchHorn", "62=BrassSection", "63=SynthBrass1", "64=SynthBrass2", "65=SopranoSax", "66=AltoSax",
    "67=TenorSax", "68=BaritoneSax", "69=Oboe", "70=EnglishHorn", "71=Bassoon", "72=Clarinet",
    "73=Piccolo", "74=Flute", "75=Recorder", "76=PanFlute", "77=BlownBottle", "78=Shakuhachi",
    "79=Whistle", "80=Ocarina", "81=SquareLead", "82=SawtoothLead", "83=CalliopeLead", "84=ChiffLead",
    "85=CharangLead", "86=VoiceLead", "87=FifthsLead", "88=Bass&Lead", "89=NewAgePad", "90=WarmPad",
    "91=PolySynthPad", "92=ChoirPad", "93=BowedPad", "94=MetallicPad", "95=HaloPad", "96=SweepPad",
    "97=Rain", "98=SoundTrack", "99=Crystal", "100=Atmosphere", "101=Brightness", "102=Goblins",
    "103=Echoes", "104=Sci-Fi", "105=Sitar", "106=Banjo", "107=Shamisen", "108=Koto",
    "109=Kalimba", "110=Bagpipe", "111=Fiddle", "112=Shanai", "113=TinkleBell", "114=Agogo",
    "115=SteelDrums", "116=Woodblock", "117=TaikoDrum", "118=MelodicTom", "119=SynthDrum", "120=Rev.Cymbal",
    "121=GtrFretNoise", "122=BreathNoise", "123=Seashore", "124=BirdTweet", "125=TelephoneRing", "126=Helicopter",
    "127=Applause", "128=Gunshot",
};

namespace {
// Five bytes per key fit the longest name, such as "C#-2" with its terminator; the constexpr
// constructor lets the whole table be filled during compilation.
struct NoteTable {
  // Zero-initialised, so every byte after a name's terminator stays 0.
  char text[128][5] = {};
  constexpr NoteTable() {
    const char* letters[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int n = 0; n < 128; ++n) {
      char* p = text[n];
      // Copies the one or two letter characters without their terminator, so the octave digit
      // follows directly.
      for (const char* l = letters[n % 12]; *l; ++l) *p++ = *l;
      // Key 60 gives letter index 60 % 12 = 0 and octave 60 / 12 - 2 = 3, so "C3"; keys 0-23 get
      // negative octaves, and since 127 / 12 - 2 = 8 every octave is a single digit.
      const int octave = n / 12 - 2;
      // A negative octave writes the minus sign and then its magnitude, so key 0 becomes "C-2" and
      // key 13 becomes "C#-1".
      if (octave < 0) *p++ = '-';
      *p++ = static_cast<char>('0' + (octave < 0 ? -octave : octave));
      *p = 0;
    }
  }
};
// Built as a constant expression, so the table is complete before any code runs.
constexpr NoteTable kNotes;
}  // namespace

// A key outside 0-127 yields an empty string instead of reading past the table.
const char* NoteName(int key) { return key >= 0 && key < 128 ? kNotes.text[key] : ""; }
