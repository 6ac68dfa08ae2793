#!/usr/bin/env python3
"""Writes the seed corpus of each fuzzer into OUT/<name>/: small sound files of each format, as the
readers' own tests build them, and the sample files written by other programs where they are."""

import pathlib
import shutil
import struct
import sys
import zlib

out = pathlib.Path(sys.argv[1])
samples = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else None


def seed(target, name, data):
    folder = out / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def number(value):
    return struct.pack("<i", value)


def entry(name, content):
    return number(len(name)) + name + number(len(content)) + zlib.compress(content)


def archive(*entries):
    return number(len(entries)) + b"".join(entry(n, c) for n, c in entries)


seed("archive", "empty", archive())
seed("archive", "one", archive((b"Gospodar.dbf", b"\x03" + b"\0" * 40)))
seed("archive", "two", archive((b"Pag1.dbf", b"abc" * 50), (b"Zumiro.set", b"[CONST]\r\nAN=2027\r\n")))
seed("archive", "same-name", archive((b"a.dbf", b"first"), (b"A.DBF", b"second")))
seed("archive", "empty-file", archive((b"empty.txt", b""), (b"b.txt", b"b")))
# An entry of the largest size that one holds: it declares 2,147,483,647 bytes and gives the start of
# their stream, zeros compressed, then a second entry.
largest = zlib.compressobj()
seed("archive", "largest", number(2) + number(5) + b"a.dbf" + number(2**31 - 1) +
     largest.compress(b"\0" * (1 << 20)) + largest.flush(zlib.Z_SYNC_FLUSH) + entry(b"b.txt", b"b"))

seed("response", "messages", b"/PASS OK\r\n/MSG_DLG Salvare reusita\r\n/DATAIN 30.12.2026\r\n/END\r\n")
seed("response", "wrong-password", b"/PASS NO\r\n/END\r\n")
seed("response", "verification", b"/CODCONF NO\r\n/MSG_DLG Verificati e-mailul\r\n/END\r\n")
seed("response", "attachments",
     b"/PASS OK\r\n#ATTACH Srv : 5\r\n#ATTACH lista.txt : 3\r\n/END\r\nhelloabc")
seed("response", "no-end", b"/MSG_DLG a\r\n/MSG_DLG b")


def table():
    """A dBase III table of a text, a number, a date and a logical column, with two rows."""
    fields = [(b"NUME", b"C", 10, 0), (b"SUMA", b"N", 12, 2), (b"DATA", b"D", 8, 0), (b"DA", b"L", 1, 0)]
    length = 1 + sum(f[2] for f in fields)
    rows = [b" POPESCU    1234.50 20270331T", b"*IONESCU      -0.25 20261230F"]
    header = struct.pack("<BBBBIHH20x", 3, 126, 12, 30, len(rows), 32 + 32 * len(fields) + 1, length)
    descriptors = b"".join(struct.pack("<11sc4xBB14x", n, t, w, d) for n, t, w, d in fields)
    return header + descriptors + b"\r" + b"".join(rows) + b"\x1a"


seed("table", "own", table())


def record(kind, body):
    return struct.pack("<HH", kind, len(body)) + body


# A workbook stream of its globals alone: the fuzzer puts one that begins so into a container.
seed("workbook", "own-globals",
     record(0x0809, struct.pack("<HHHHII", 0x0600, 0x0005, 0, 0, 0, 0x0600)) + record(0x000A, b""))

if samples and samples.is_dir():
    for target, pattern in (("table", "dbf/**/*.dbf"), ("workbook", "xls/**/*.xls")):
        for index, path in enumerate(sorted(samples.glob(pattern))):
            if path.stat().st_size <= 1 << 20:
                seed(target, f"sample-{index}-{path.name}", path.read_bytes())
