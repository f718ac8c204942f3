#!/usr/bin/env python3
"""Writes instrdef/GM.def (plain General MIDI) and the drum key names
(drumkey.ini) of data/.  The GS tone maps, SC-88pro.def (the default
instrument definition) among them, come from tools/make_gs_maps.py, which
takes the drum key maps below and keeps the spelling of the names below
where the tone table names the same tone.

    tools/make_instrdef.py [DATA_DIR]
"""
import os
import sys

CAPITAL = """Piano 1|Piano 2|Piano 3|Honky-tonk|E.Piano 1|E.Piano 2|Harpsichord|Clav.|Celesta|Glockenspiel|
Music Box|Vibraphone|Marimba|Xylophone|Tubular-bell|Santur|Organ 1|Organ 2|Organ 3|Church Org.1|Reed Organ|
Accordion Fr|Harmonica|Bandoneon|Nylon-str.Gt|Steel-str.Gt|Jazz Gt.|Clean Gt.|Muted Gt.|Overdrive Gt|
DistortionGt|Gt.Harmonics|Acoustic Bs.|Fingered Bs.|Picked Bs.|Fretless Bs.|Slap Bass 1|Slap Bass 2|
Synth Bass 1|Synth Bass 2|Violin|Viola|Cello|Contrabass|Tremolo Str|PizzicatoStr|Harp|Timpani|Strings|
Slow Strings|Syn.Strings1|Syn.Strings2|Choir Aahs|Voice Oohs|SynVox|OrchestraHit|Trumpet|Trombone|Tuba|
MutedTrumpet|French Horn|Brass 1|Synth Brass1|Synth Brass2|Soprano Sax|Alto Sax|Tenor Sax|Baritone Sax|Oboe|
English Horn|Bassoon|Clarinet|Piccolo|Flute|Recorder|Pan Flute|Bottle Blow|Shakuhachi|Whistle|Ocarina|
Square Wave|Saw Wave|Syn.Calliope|Chiffer Lead|Charang|Solo Vox|5th Saw Wave|Bass & Lead|Fantasia|Warm Pad|
Polysynth|Space Voice|Bowed Glass|Metal Pad|Halo Pad|Sweep Pad|Ice Rain|Soundtrack|Crystal|Atmosphere|
Brightness|Goblin|Echo Drops|Star Theme|Sitar|Banjo|Shamisen|Koto|Kalimba|Bag Pipe|Fiddle|Shanai|Tinkle Bell|
Agogo|Steel Drums|Woodblock|Taiko|Melo. Tom 1|Synth Drum|Reverse Cym.|Gt.FretNoise|Breath Noise|Seashore|Bird|
Telephone 1|Helicopter|Applause|Gun Shot""".replace("\n", "").split("|")
assert len(CAPITAL) == 128

# Variation tones by bank select MSB (LSB 0).
VARIATIONS = {
    1: {0: "UprightPiano", 4: "St.Soft EP", 16: "Organ 101", 19: "Church Org.4", 24: "Nylon Gt.o",
        25: "Steel Gt.o", 48: "Strings 101", 52: "Chorus Aahs", 61: "Brass 101", 73: "Flute 2"},
    8: {0: "Piano 1w", 1: "Piano 2w", 2: "Piano 3w", 3: "Honky-tonk w", 4: "Detuned EP 1", 5: "Detuned EP 2",
        6: "Coupled Hps.", 11: "Vib.w", 12: "Marimba w", 14: "Church Bell", 16: "Detuned Or.1",
        17: "Detuned Or.2", 19: "Church Org.2", 21: "Accordion It", 24: "Ukulele", 25: "12-str.Gt",
        26: "Hawaiian Gt.", 27: "Chorus Gt.", 28: "Funk Gt.", 30: "Feedback Gt.", 31: "Gt. Feedback",
        38: "SynthBass101", 39: "Synth Bass 4", 48: "Orchestra", 50: "Syn.Strings3", 61: "Brass 2",
        62: "Synth Brass3", 63: "Synth Brass4", 80: "Sine Wave", 81: "Doctor Solo", 107: "Taisho Koto",
        115: "Castanets", 116: "Concert BD", 117: "Melo. Tom 2", 118: "808 Tom", 122: "Rain", 123: "Dog",
        124: "Telephone 2", 125: "Car-Engine", 126: "Laughing", 127: "Machine Gun"},
    16: {0: "Piano 1d", 4: "E.Piano 1v", 16: "60's Organ 1", 19: "Church Org.3", 25: "Mandolin",
         122: "Thunder", 123: "Horse-Gallop", 124: "Door Creaking", 125: "Car-Stop", 126: "Screaming",
         127: "Lasergun"},
    24: {4: "60's E.Piano", 16: "Cheese Organ", 125: "Car-Pass", 126: "Punch", 127: "Explosion"},
    32: {16: "Organ 4", 17: "Organ 5", 19: "Church Org.5", 52: "Jazz Scat", 125: "Car-Crash",
         126: "Heart Beat", 127: "Explosion 2"},
}

DRUM_SETS = {0: "STANDARD", 8: "ROOM", 16: "POWER", 24: "ELECTRONIC", 25: "TR-808", 32: "JAZZ",
             40: "BRUSH", 48: "ORCHESTRA", 56: "SFX", 127: "CM-64/32L"}
# Drum key map of every set (sections of drumkey.ini).
DRUM_MAPS = {0: "Standard", 8: "Room", 16: "Power", 24: "Electronic", 25: "TR-808", 32: "Jazz",
             40: "Brush", 48: "Orchestra", 56: "SFX", 127: "CM-64"}

STANDARD = {27: "High Q", 28: "Slap", 29: "Scratch Push", 30: "Scratch Pull", 31: "Sticks",
            32: "Square Click", 33: "Metronome Click", 34: "Metronome Bell", 35: "Kick Drum 2",
            36: "Kick Drum 1", 37: "Side Stick", 38: "Snare Drum 1", 39: "Hand Clap", 40: "Snare Drum 2",
            41: "Low Tom 2", 42: "Closed Hi-hat", 43: "Low Tom 1", 44: "Pedal Hi-hat", 45: "Mid Tom 2",
            46: "Open Hi-hat", 47: "Mid Tom 1", 48: "High Tom 2", 49: "Crash Cymbal 1", 50: "High Tom 1",
            51: "Ride Cymbal 1", 52: "Chinese Cymbal", 53: "Ride Bell", 54: "Tambourine", 55: "Splash Cymbal",
            56: "Cowbell", 57: "Crash Cymbal 2", 58: "Vibra-slap", 59: "Ride Cymbal 2", 60: "High Bongo",
            61: "Low Bongo", 62: "Mute High Conga", 63: "Open High Conga", 64: "Low Conga",
            65: "High Timbale", 66: "Low Timbale", 67: "High Agogo", 68: "Low Agogo", 69: "Cabasa",
            70: "Maracas", 71: "Short Whistle", 72: "Long Whistle", 73: "Short Guiro", 74: "Long Guiro",
            75: "Claves", 76: "High Wood Block", 77: "Low Wood Block", 78: "Mute Cuica", 79: "Open Cuica",
            80: "Mute Triangle", 81: "Open Triangle", 82: "Shaker", 83: "Jingle Bell", 84: "Bell Tree",
            85: "Castanets", 86: "Mute Surdo", 87: "Open Surdo"}


def variant(base, *changes):
    m = dict(base)
    for c in changes:
        m.update(c)
    return m


def merged(*parts):
    return variant({}, *parts)


TOMS = {41: "Low Tom 2", 43: "Low Tom 1", 45: "Mid Tom 2", 47: "Mid Tom 1", 48: "High Tom 2", 50: "High Tom 1"}
MAPS = {
    "Standard": STANDARD,
    "Room": variant(STANDARD, {k: "Room " + v for k, v in TOMS.items()}),
    "Power": variant(STANDARD, {36: "MONDO Kick", 38: "Gated Snare"},
                     {k: "Room " + v for k, v in TOMS.items()}),
    "Electronic": variant(STANDARD, {36: "Elec BD", 38: "Elec SD", 52: "Reverse Cymbal"},
                          {k: "Elec " + v for k, v in TOMS.items()}),
    "TR-808": variant(STANDARD, {36: "808 Bass Drum", 37: "808 Rim Shot", 38: "808 Snare Drum",
                                      42: "808 CHH", 44: "808 CHH", 46: "808 OHH", 49: "808 Cymbal",
                                      56: "808 Cowbell", 62: "808 High Conga", 63: "808 Mid Conga",
                                      64: "808 Low Conga", 70: "808 Maracas", 75: "808 Claves"},
                      {k: "808 " + v for k, v in TOMS.items()}),
    "Jazz": variant(STANDARD, {35: "Jazz BD 2", 36: "Jazz BD 1"}),
    "Brush": variant(STANDARD, {35: "Jazz BD 2", 36: "Jazz BD 1", 38: "Brush Tap", 39: "Brush Slap",
                                40: "Brush Swirl"}),
    "Orchestra": merged({27: "Closed Hi-hat", 28: "Pedal Hi-hat", 29: "Open Hi-hat", 30: "Ride Cymbal",
                       35: "Concert BD 2", 36: "Concert BD 1", 37: "Side Stick", 38: "Concert SD",
                       39: "Castanets", 40: "Concert SD", 57: "Concert Cymbal 2", 59: "Concert Cymbal 1",
                       88: "Applause"},
                        {41 + i: "Timpani " + n for i, n in enumerate(
                          ["F", "F#", "G", "G#", "A", "A#", "B", "c", "c#", "d", "d#", "e", "f"])}),
    "SFX": {39: "High Q", 40: "Slap", 41: "Scratch Push", 42: "Scratch Pull", 43: "Sticks", 44: "Square Click",
            45: "Metronome Click", 46: "Metronome Bell", 47: "Gt.Slide", 48: "Gt.Cut Noise Dn",
            49: "Gt.Cut Noise Up", 50: "Bass Slap", 51: "Fl.Key Click", 52: "Laughing", 53: "Screaming",
            54: "Punch", 55: "Heart Beat", 56: "Footsteps 1", 57: "Footsteps 2", 58: "Applause",
            59: "Door Creaking", 60: "Door", 61: "Scratch", 62: "Wind Chimes", 63: "Car-Engine",
            64: "Car-Stop", 65: "Car-Pass", 66: "Car-Crash", 67: "Siren", 68: "Train", 69: "Jetplane",
            70: "Helicopter", 71: "Starship", 72: "Gun Shot", 73: "Machine Gun", 74: "Lasergun",
            75: "Explosion", 76: "Dog", 77: "Horse-Gallop", 78: "Birds", 79: "Rain", 80: "Thunder",
            81: "Wind", 82: "Seashore", 83: "Stream", 84: "Bubble"},
    "CM-64": variant(STANDARD, {35: "Acou BD", 36: "Acou BD", 38: "Acou SD"}),
}

GM_NAMES = """Acoustic Grand Piano|Bright Acoustic Piano|Electric Grand Piano|Honky-tonk Piano|Electric Piano 1|
Electric Piano 2|Harpsichord|Clavi|Celesta|Glockenspiel|Music Box|Vibraphone|Marimba|Xylophone|Tubular Bells|
Dulcimer|Drawbar Organ|Percussive Organ|Rock Organ|Church Organ|Reed Organ|Accordion|Harmonica|Tango Accordion|
Acoustic Guitar (nylon)|Acoustic Guitar (steel)|Electric Guitar (jazz)|Electric Guitar (clean)|
Electric Guitar (muted)|Overdriven Guitar|Distortion Guitar|Guitar harmonics|Acoustic Bass|
Electric Bass (finger)|Electric Bass (pick)|Fretless Bass|Slap Bass 1|Slap Bass 2|Synth Bass 1|Synth Bass 2|
Violin|Viola|Cello|Contrabass|Tremolo Strings|Pizzicato Strings|Orchestral Harp|Timpani|String Ensemble 1|
String Ensemble 2|SynthStrings 1|SynthStrings 2|Choir Aahs|Voice Oohs|Synth Voice|Orchestra Hit|Trumpet|
Trombone|Tuba|Muted Trumpet|French Horn|Brass Section|SynthBrass 1|SynthBrass 2|Soprano Sax|Alto Sax|Tenor Sax|
Baritone Sax|Oboe|English Horn|Bassoon|Clarinet|Piccolo|Flute|Recorder|Pan Flute|Blown Bottle|Shakuhachi|
Whistle|Ocarina|Lead 1 (square)|Lead 2 (sawtooth)|Lead 3 (calliope)|Lead 4 (chiff)|Lead 5 (charang)|
Lead 6 (voice)|Lead 7 (fifths)|Lead 8 (bass + lead)|Pad 1 (new age)|Pad 2 (warm)|Pad 3 (polysynth)|
Pad 4 (choir)|Pad 5 (bowed)|Pad 6 (metallic)|Pad 7 (halo)|Pad 8 (sweep)|FX 1 (rain)|FX 2 (soundtrack)|
FX 3 (crystal)|FX 4 (atmosphere)|FX 5 (brightness)|FX 6 (goblins)|FX 7 (echoes)|FX 8 (sci-fi)|Sitar|Banjo|
Shamisen|Koto|Kalimba|Bag pipe|Fiddle|Shanai|Tinkle Bell|Agogo|Steel Drums|Woodblock|Taiko Drum|Melodic Tom|
Synth Drum|Reverse Cymbal|Guitar Fret Noise|Breath Noise|Seashore|Bird Tweet|Telephone Ring|Helicopter|
Applause|Gunshot""".replace("\n", "").split("|")
assert len(GM_NAMES) == 128


def write(path, lines):
    with open(path, "w", encoding="ascii", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


def gm(path):
    out = ["; Instrument definition of a plain General MIDI sound module.",
           "[MAIN]", "TEST=1", "SYSDEF=exclusive.ini", "Key[0,0]=Standard",
           "", "[VOICE]", "Patch[0]=General MIDI", "", "[DRUM]", "Patch[0]=GM Drums",
           "", "[General MIDI]"]
    out += ["%d=%s" % (p, n) for p, n in enumerate(GM_NAMES)]
    out += ["", "[GM Drums]", "0=Standard"]
    write(path, out)


def drumkey(path):
    out = ["; Drum instrument names of every drum key map (key = MIDI note number)."]
    for name, keys in MAPS.items():
        out += ["", "[%s]" % name]
        out += ["%d=%s" % (k, v) for k, v in sorted(keys.items())]
    write(path, out)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    os.makedirs(os.path.join(data, "instrdef"), exist_ok=True)
    gm(os.path.join(data, "instrdef", "GM.def"))
    drumkey(os.path.join(data, "drumkey.ini"))


if __name__ == "__main__":
    main()
