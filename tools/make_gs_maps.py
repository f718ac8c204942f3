#!/usr/bin/env python3
"""Writes the Sound Canvas tone maps of data/instrdef/ from the GS tone table
(MIT licence, see data/instrdef/LICENSE.tone-tables):

    SC-55mkII.def  the SC-55 map (bank select LSB ignored)
    SC-88.def      SC-88 map; LSB 1 reads the SC-55 map of SC-55mkII.def
    SC-88pro.def   SC-88Pro map, the SC-88 map at LSB 2; also the program's
                   default instrument definition (drum key maps, layers)
    SC-8820.def    SC-8850 map, SC-88Pro map at LSB 3, SC-88 map at LSB 2

    tools/make_gs_maps.py TABLE_DIR [DATA_DIR]

TABLE_DIR holds gs_instruments.csv (CC00, PC, then the tone name in the
SC-8850, SC-88Pro, SC-88 and SC-55 maps; an empty cell: the map lacks the
tone) and gs_drumkits.csv (PC, then the drum set in the same four maps).
SC-55.def (the first SC-55) is written by hand and left alone.
"""
import csv
import os
import re
import sys

import make_instrdef as base

# Columns of the table, after the bank and program.
SC8850, SC88PRO, SC88, SC55 = range(4)

LICENCE_NOTE = ("; Tone list from the GS tone table by Nathan Sheldon (MIT licence, see\n"
                "; LICENSE.tone-tables in this folder), written by tools/make_gs_maps.py.")
BANK_NOTE = ("; Banks are bank select MSB * 128 + LSB; programs count from 0.\n"
             "; Model, Maps (how many tone maps bank select LSB picks, 0: LSB ignored) and\n"
             "; SystemMode (1: SC-88 System Mode Set known) tell the module check the model.")


def read_tones(path):
    """{column: {msb: {program: name}}}.  A program above 127 is a slip in the
    table: the row belongs to the program of the row before it."""
    tones = {c: {} for c in range(4)}
    last = 0
    with open(path, newline="", encoding="utf-8") as f:
        rows = csv.reader(f)
        next(rows)
        for row in rows:
            if len(row) < 6 or not row[0].strip():
                continue
            msb, program = int(row[0]), int(row[1])
            if program > 127:
                program = last
            last = program
            if not 0 <= msb <= 127:
                raise ValueError("bank %d out of range in %s" % (msb, path))
            for c in range(4):
                name = row[2 + c].strip()
                if name:
                    tones[c].setdefault(msb, {})[program] = name
    return tones


def read_drums(path):
    sets = {c: {} for c in range(4)}
    with open(path, newline="", encoding="utf-8") as f:
        rows = csv.reader(f)
        next(rows)
        for row in rows:
            if len(row) < 5 or not row[0].strip():
                continue
            for c in range(4):
                name = row[1 + c].strip()
                if name:
                    sets[c][int(row[0])] = name
    return sets


def folded(name):
    return re.sub(r"[^a-z0-9]", "", name.lower())


def keep_spelling(tones, names):
    """The table's tones, named as `names` (bank -> program -> name) does where
    the two differ only in spelling."""
    out = {}
    for msb, programs in tones.items():
        out[msb] = {}
        for p, name in programs.items():
            old = names.get(msb, {}).get(p)
            out[msb][p] = old if old and folded(old) == folded(name) else name
    return out


def key_lines():
    """Drum key maps: each set of the table reads the key names of its own map
    in drumkey.ini, a set named after one of those (STANDARD 2, ROOM L/R,
    BRUSH 2, SFX 2) that set's, any other the standard GS key names."""
    named = {}
    for column in range(4):
        for p, name in DRUMS[column].items():
            named.setdefault(p, name)
    lines = []
    for p, name in sorted(named.items()):
        if p in base.DRUM_MAPS:
            key = base.DRUM_MAPS[p]
        else:
            key = next((base.DRUM_MAPS[q] for q, known in base.DRUM_SETS.items()
                        if name.upper().startswith(known.upper())), base.DRUM_MAPS[0])
        lines.append("Key[0,%d]=%s" % (p, key))
    return lines


def voice_sections(maps, prefix_of):
    """maps: [(lsb, {msb: {program: name}})].  Returns the [VOICE] lines and
    the bank sections."""
    patches, sections = [], []
    for lsb, tones in maps:
        for msb in sorted(tones):
            title = prefix_of(lsb, msb)
            patches.append((msb * 128 + lsb, title))
            sections += ["", "[%s]" % title]
            sections += ["%d=%s" % (p, n) for p, n in sorted(tones[msb].items())]
    voice = ["Patch[%d]=%s" % (bank, title) for bank, title in sorted(patches)]
    return voice, sections


def write(path, lines):
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def model_file(path, header, model, maps, system_mode, voice_maps, prefix_of, drums, drum_title, extra=()):
    voice, sections = voice_sections(voice_maps, prefix_of)
    out = header + [LICENCE_NOTE, BANK_NOTE, "[MAIN]", "TEST=1", "SYSDEF=exclusive.ini",
                    "Model=%s" % model, "Maps=%d" % maps, "SystemMode=%d" % system_mode]
    out += key_lines()
    out += ["", "[VOICE]"] + voice + ["", "[DRUM]", "Patch[0]=%s" % drum_title] + sections
    out += ["", "[%s]" % drum_title] + ["%d=%s" % (p, n) for p, n in sorted(drums.items())]
    out += list(extra)
    write(path, out)


def plain_title(names):
    def title(lsb, msb):
        return "%sCapital" % names[lsb] if msb == 0 else "%sBank %d" % (names[lsb], msb)
    return title


# Velocity layer tops of the default instrument definition; each list ends with a separator.
LAYERS = ["", "[LayerVoice]", "000000=48,96,127,", "000100=64,127,", "000400=80,127,",
          "001900=56,100,127,", "001A00=70,127,",
          "", "[LayerDrum]", "0024=60,127,", "0026=40,90,127,", "0826=40,90,127,", "1926=64,127,"]

DRUMS = {}


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    table = sys.argv[1]
    data = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "data")
    tones = read_tones(os.path.join(table, "gs_instruments.csv"))
    DRUMS.update(read_drums(os.path.join(table, "gs_drumkits.csv")))
    # The CM-64/32L set (128) that plays MT-32 songs stays on every Sound
    # Canvas; the table names it in the SC-55 column only.
    for c in DRUMS:
        DRUMS[c].setdefault(127, DRUMS[SC55][127])
    folder = os.path.join(data, "instrdef")

    model_file(os.path.join(folder, "SC-55mkII.def"),
               ["; Roland SC-55mkII: the SC-55 map as the later models play it: the GS",
                ";  capital tones, their variations, the CM-64 tones (banks 126 and 127)."],
               "SC-55mkII", 0, 0, [(0, tones[SC55])], plain_title({0: ""}), DRUMS[SC55], "Drum Sets")

    model_file(os.path.join(folder, "SC-88.def"),
               ["; Roland SC-88: its own map (LSB 0 and 2); LSB 1 picks the SC-55 map (SC-55mkII.def)."],
               "SC-88", 2, 1, [(0, tones[SC88])], plain_title({0: ""}), DRUMS[SC88], "Drum Sets")

    model_file(os.path.join(folder, "SC-8820.def"),
               ["; Roland SC-8820: the SC-8850 map (LSB 0 and 4); LSB 3 picks the SC-88Pro map,",
                ";  2 the SC-88 map, 1 the SC-55 map (SC-55mkII.def)."],
               "SC-8820", 4, 1, [(0, tones[SC8850]), (3, tones[SC88PRO]), (2, tones[SC88])],
               plain_title({0: "", 3: "SC-88Pro ", 2: "SC-88 "}), DRUMS[SC8850], "Drum Sets")

    # The default instrument definition keeps the names it showed so far where
    # only the spelling differs, and its section titles.
    shown = {0: dict(enumerate(base.CAPITAL))}
    shown.update(base.VARIATIONS)
    native = keep_spelling(tones[SC88PRO], shown)
    shown_drums = {0: base.DRUM_SETS}
    drums = keep_spelling({0: DRUMS[SC88PRO]}, shown_drums)[0]

    def pro_title(lsb, msb):
        name = "GS" if lsb == 0 else "SC-88"
        return "%s Capital" % name if msb == 0 else "%s Var %d" % (name, msb)

    model_file(os.path.join(folder, "SC-88pro.def"),
               ["; Instrument definition of a Roland GS sound module: the SC-88Pro map",
                ";  (LSB 0 and 3); LSB 2 picks the SC-88 map, 1 the SC-55 map (SC-55mkII.def)."],
               "SC-88Pro", 3, 1, [(0, native), (2, tones[SC88])], pro_title, drums, "GS Drum Sets",
               LAYERS)


if __name__ == "__main__":
    main()
