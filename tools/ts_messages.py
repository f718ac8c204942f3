#!/usr/bin/env python3
"""Adds or updates numbered messages in the four translation files.

Input: a UTF-8 TSV file (or '-' for stdin), one message per line:
    id <TAB> Polish <TAB> English <TAB> German <TAB> Dutch
Escapes \\t, \\n and \\r in the texts stand for TAB, LF and CR.  Lines starting
with '#' are skipped.  The files are rewritten sorted by id, under a lock so
that several writers never lose each other's messages.

    tools/ts_messages.py add messages.tsv
    tools/ts_messages.py get 102        # prints the message in every language
    tools/ts_messages.py move 645 991   # renumbers a message in every language
"""
import fcntl
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TS_DIR = os.path.join(HERE, "..", "resources", "translations")
LANGS = [("pl", "pl_PL"), ("en", "en_US"), ("de", "de_DE"), ("nl", "nl_NL")]


def ts_path(code):
    return os.path.join(TS_DIR, "solfex_%s.ts" % code)


def unescape(s):
    out, i = [], 0
    while i < len(s):
        if s[i] == "\\" and i + 1 < len(s):
            out.append({"t": "\t", "n": "\n", "r": "\r", "\\": "\\"}.get(s[i + 1], s[i:i + 2]))
            i += 2
        else:
            out.append(s[i])
            i += 1
    return "".join(out)


def load(code):
    """Returns {id: (source, translation)}."""
    path = ts_path(code)
    if not os.path.exists(path):
        return {}
    root = ET.parse(path).getroot()
    msgs = {}
    for m in root.iter("message"):
        mid = m.get("id")
        src = m.findtext("source") or ""
        tr = m.findtext("translation") or ""
        msgs[int(mid)] = (src, tr)
    return msgs


def esc(s):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
    return s.replace("\r", "&#13;").replace("\t", "&#9;")


def save(code, lang, msgs):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="%s">' % lang, "<context>", "    <name></name>"]
    for mid in sorted(msgs):
        src, tr = msgs[mid]
        lines.append('    <message id="%d">' % mid)
        lines.append("        <source>%s</source>" % esc(src))
        lines.append("        <translation>%s</translation>" % esc(tr))
        lines.append("    </message>")
    lines += ["</context>", "</TS>", ""]
    tmp = ts_path(code) + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))
    os.replace(tmp, ts_path(code))


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("add", "get", "move"):
        print(__doc__)
        return 2
    os.makedirs(TS_DIR, exist_ok=True)
    with open(os.path.join(TS_DIR, ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if sys.argv[1] == "get":
            for code, _ in LANGS:
                print(code, repr(load(code).get(int(sys.argv[2]), ("", ""))[1]))
            return 0
        if sys.argv[1] == "move":
            old, new = int(sys.argv[2]), int(sys.argv[3])
            for code, lang in LANGS:
                msgs = load(code)
                if new in msgs:
                    print("message %d exists already" % new, file=sys.stderr)
                    return 1
                if old in msgs:
                    msgs[new] = msgs.pop(old)
                    save(code, lang, msgs)
            return 0
        src = sys.stdin if sys.argv[2] == "-" else open(sys.argv[2], encoding="utf-8")
        rows = []
        for n, line in enumerate(src, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 5:
                print("line %d: expected 5 columns, got %d" % (n, len(cells)), file=sys.stderr)
                return 1
            rows.append((int(cells[0]), [unescape(c) for c in cells[1:]]))
        all_msgs = {code: load(code) for code, _ in LANGS}
        for mid, texts in rows:
            english = texts[1]
            for (code, _), text in zip(LANGS, texts):
                all_msgs[code][mid] = (english, text)
        for code, lang in LANGS:
            save(code, lang, all_msgs[code])
        print("%d messages written" % len(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
