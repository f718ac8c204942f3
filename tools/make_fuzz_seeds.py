#!/usr/bin/env python3
"""Writes the seed files of the song fuzz target (fuzz/seeds/smf): small songs
of the shapes the reader must handle."""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fuzz", "seeds", "smf")


def chunk(cid, payload):
    return cid + struct.pack(">I", len(payload)) + payload


def smf(fmt, tracks, division=480, count=None):
    head = chunk(b"MThd", struct.pack(">HHH", fmt, len(tracks) if count is None else count, division))
    return head + b"".join(chunk(b"MTrk", t) for t in tracks)


END = b"\x00\xff\x2f\x00"
seeds = {
    "format0.mid": smf(0, [b"\x00\xff\x51\x03\x07\xa1\x20\x00\x90\x3c\x64\x83\x60\x80\x3c\x40" + END]),
    "format1.mid": smf(1, [b"\x00\xff\x58\x04\x03\x02\x18\x08" + END,
                           b"\x00\xc1\x05\x00\x91\x40\x50\x60\x40\x00\x00\xff\x05\x02la" + END]),
    "sysex.mid": smf(0, [b"\x00\xf0\x0a\x41\x10\x42\x12\x40\x00\x7f\x00\x41\xf7\x00\xb0\x07\x64" + END]),
    "style.sty": smf(0, [b"\x00\x90\x3c\x64\x87\x68\x90\x3c\x00" + END]) + chunk(b"CASM", b"CSEG\x00\x00\x00\x02ab")
    + chunk(b"OTSc", b"\x01\x02\x03") + chunk(b"FNRc", b"\x04\x05"),
    "badtrack.mid": smf(1, [b"\x00\x3c\x64" + END, b"\x00\x90\x3c\x64"], count=3),
    "markers.kar": smf(1, [b"\x00\xff\x06\x06Main A\x00\xff\x01\x04@KMIDI" + END,
                           b"\x00\xff\x59\x02\xfd\x01\x10\xe0\x00\x40\x00\xd0\x20" + END]),
}
os.makedirs(OUT, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
print("%d seeds in %s" % (len(seeds), os.path.normpath(OUT)))
