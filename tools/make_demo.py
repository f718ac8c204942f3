#!/usr/bin/env python3
"""Writes data/demo.mid: a short karaoke song of our own (format 1, GS reset,
melody, bass, strings, drums and a lyric track, English and Polish verses).

    tools/make_demo.py [OUTPUT]
"""
import os
import struct
import sys

DIV = 480
Q = DIV            # quarter note
E = DIV // 2       # eighth
BAR = 4 * Q


def varlen(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.insert(0, 0x80 | (v & 0x7F))
        v >>= 7
    return bytes(out)


def roland(addr, data):
    body = list(addr) + list(data)
    checksum = (128 - sum(body) % 128) % 128
    return bytes([0xF0]) + varlen(len(body) + 6) + bytes([0x41, 0x10, 0x42, 0x12] + body + [checksum, 0xF7])


class Track:
    def __init__(self):
        self.events = []  # (tick, order, bytes)

    def add(self, tick, data):
        self.events.append((tick, len(self.events), data))

    def meta(self, tick, kind, data):
        self.add(tick, bytes([0xFF, kind]) + varlen(len(data)) + data)

    def text(self, tick, kind, s):
        self.meta(tick, kind, s.encode("cp1250"))

    def note(self, tick, ch, key, vel, length):
        self.add(tick, bytes([0x90 | ch, key, vel]))
        self.add(tick + length, bytes([0x80 | ch, key, 0x40]))

    def cc(self, tick, ch, ctrl, val):
        self.add(tick, bytes([0xB0 | ch, ctrl, val]))

    def program(self, tick, ch, prog):
        self.add(tick, bytes([0xC0 | ch, prog]))

    def chunk(self):
        out = b""
        last = 0
        # Note-offs before note-ons at the same tick keep repeated keys apart.
        evs = sorted(self.events, key=lambda e: (e[0], 0 if (e[2][0] & 0xF0) == 0x80 else 1, e[1]))
        for tick, _, data in evs:
            out += varlen(tick - last) + data
            last = tick
        out += varlen(0) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + out


# The tune: (bar, beat in eighths, key, length in eighths, syllable)
VERSE_EN = [
    ("Here ", 67, 2), ("comes ", 69, 2), ("the ", 71, 2), ("mor", 74, 1), ("ning ", 72, 3),
    ("light\r", 71, 4), (None, 0, 4),
    ("o", 69, 2), ("ver ", 71, 2), ("the ", 72, 2), ("sleep", 71, 2), ("ing ", 69, 2),
    ("town\r", 67, 6),
    ("sing ", 67, 2), ("a", 69, 2), ("long ", 71, 4), ("with ", 74, 2), ("me\r", 72, 6),
    ("all ", 71, 2), ("the ", 69, 2), ("way ", 67, 2), ("home\r", 69, 8), (None, 0, 2),
]
VERSE_PL = [
    ("Śpie", 67, 2), ("waj ", 69, 2), ("ze ", 71, 2), ("mną ", 74, 2), ("do ", 72, 2),
    ("rana\r", 71, 6),
    ("nim ", 69, 2), ("za", 71, 2), ("śnie ", 72, 2), ("ca", 71, 2), ("łe ", 69, 2),
    ("miasto\r", 67, 6),
    ("la ", 67, 2), ("la ", 69, 2), ("la ", 71, 4), ("la ", 74, 2), ("la\r", 72, 6),
    ("aż ", 71, 2), ("po ", 69, 2), ("sam ", 67, 2), ("dom\r", 67, 8), (None, 0, 2),
]
CHORDS = [(43, [55, 59, 62]), (48, [55, 60, 64]), (50, [54, 57, 62]), (43, [55, 59, 62])]


def build():
    conductor, melody, bass, strings, drums, lyrics = (Track() for _ in range(6))
    conductor.text(0, 0x03, "Morning Light")
    conductor.text(0, 0x02, "(c) Solfex GS demo, free to use")
    conductor.meta(0, 0x58, bytes([4, 2, 24, 8]))
    conductor.meta(0, 0x59, bytes([1, 0]))       # G major
    conductor.meta(0, 0x51, struct.pack(">I", 600000)[1:])  # 100 BPM
    conductor.add(0, roland([0x40, 0x00, 0x7F], [0x00]))   # GS reset
    conductor.add(E, roland([0x40, 0x01, 0x30], [0x04]))   # reverb macro: hall 2
    conductor.add(E, roland([0x40, 0x01, 0x38], [0x02]))   # chorus macro: chorus 3
    conductor.add(E, roland([0x40, 0x10, 0x15], [0x01]))   # part 10 plays rhythm (MAP1)
    conductor.text(0, 0x06, "Intro")

    melody.text(0, 0x03, "Melody")
    melody.cc(Q, 0, 0, 8)        # bank select MSB 8: Piano 1w
    melody.cc(Q, 0, 32, 0)
    melody.program(Q, 0, 0)
    melody.cc(Q, 0, 7, 110)
    melody.cc(Q, 0, 10, 64)
    melody.cc(Q, 0, 91, 40)
    bass.text(0, 0x03, "Bass")
    bass.program(Q, 1, 33)
    bass.cc(Q, 1, 7, 100)
    strings.text(0, 0x03, "Strings")
    strings.program(Q, 2, 48)
    strings.cc(Q, 2, 7, 80)
    strings.cc(Q, 2, 10, 40)
    strings.cc(Q, 2, 93, 60)
    drums.text(0, 0x03, "Drums")
    drums.program(Q, 9, 0)
    drums.cc(Q, 9, 7, 100)

    lyrics.text(0, 0x03, "Words")
    start = 2 * BAR  # one bar of intro after the set-up bar
    conductor.text(start, 0x06, "Verse")
    tick = start
    for verse in (VERSE_EN, VERSE_PL):
        for syllable, key, eighths in verse:
            if syllable:
                melody.note(tick, 0, key, 96, eighths * E - 20)
                lyrics.text(tick, 0x05, syllable)
            tick += eighths * E
    end = tick
    conductor.text(start + 8 * BAR, 0x06, "Chorus")
    conductor.meta(start + 8 * BAR, 0x59, bytes([0, 1]))  # A minor colour for the second verse

    bar = 0
    for t in range(BAR, end, BAR):
        root, chord = CHORDS[bar % 4]
        bass.note(t, 1, root, 100, Q - 20)
        bass.note(t + 2 * Q, 1, root + 7, 90, Q - 20)
        for k in chord:
            strings.note(t, 2, k, 70, BAR - 10)
        for beat in range(4):
            bt = t + beat * Q
            drums.note(bt, 9, 36 if beat % 2 == 0 else 38, 100, 60)
            drums.note(bt, 9, 42, 70, 60)
            drums.note(bt + E, 9, 42, 50, 60)
        bar += 1
    conductor.text(end, 0x06, "End")
    return [conductor, melody, bass, strings, drums, lyrics]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "demo.mid")
    tracks = build()
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), DIV)
    for t in tracks:
        data += t.chunk()
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
