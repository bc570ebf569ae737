#!/usr/bin/env python3
"""Writes the fuzzers' seed inputs: small team files in every form a reader meets, and JSON teams.

Run from anywhere; it rewrites fuzz/corpus/team_file_fuzz/, team_json_fuzz/, chart_draw_fuzz/,
chart_planner_fuzz/, vcard_reader_fuzz/ and csv_reader_fuzz/. The bytes are
spelled out here rather than saved by the program so that the seeds also hold the forms it never writes
(long counts, long tags, wide strings, plain passwords)."""
import json
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent


def u16(v):
    return struct.pack("<H", v)


def i32(v):
    return struct.pack("<i", v)


def counted(text, wide=False):
    if wide:
        data = text.encode("utf-16-le")
        return b"\xff" + u16(0xFFFE) + length_prefix(len(text)) + data
    data = text.encode("cp1252")
    return length_prefix(len(data)) + data


def length_prefix(n):
    if n < 0xFF:
        return bytes([n])
    if n < 0xFFFE:
        return b"\xff" + u16(n)
    return b"\xff" + u16(0xFFFF) + struct.pack("<I", n)


def record(name="", password="", year=1900, day=1, month=1, phases=(0, 0, 0, 0), periods=(23, 28, 38, 33),
           menstrual=0, start=(1, 1, 1), display_female=1, display=1, period_length=0, ovulation=14, wide=False):
    p, e, n, i = periods
    out = i32(year) + i32(day) + i32(month)
    out += b"".join(i32(x) for x in phases)
    out += i32(p) + i32(e) + i32(n) + i32(menstrual) + i32(i)
    out += b"".join(i32(x) for x in start)
    out += counted(name, wide) + counted(password)
    out += i32(display_female) + i32(display) + i32(period_length) + i32(ovulation)
    return out


def team(records, settings=(1, 1, 1, 1, 0, 0), long_count=False, long_tags=False):
    out = b"".join(i32(s) for s in settings)
    out += (u16(0xFFFF) + struct.pack("<I", len(records))) if long_count else u16(len(records))
    for k, rec in enumerate(records):
        if k == 0:
            out += u16(0xFFFF) + u16(2) + u16(6) + b"CBeing"
        elif long_tags:
            out += u16(0x7FFF) + struct.pack("<I", 0x80000001)
        else:
            out += u16(0x8001)
        out += rec
    return out


TEAM_FILES = {
    "empty.zyk": team([]),
    "empty-other-settings.zyk": team([], settings=(0, 1, 0, 1, 1, 1)),
    "one-default.zyk": team([record()]),
    "family.zyk": team([
        record("Anna", "demo", 1961, 14, 3, menstrual=28, start=(2024, 2, 6), period_length=5, ovulation=14),
        record("Ben", "", 1958, 30, 11, phases=(2, -3, 0, 16)),
        record("Clara", "", 2001, 29, 2, periods=(10, 99, 38, 33), display=0),
        record("Dan\xe9", "", 2004, 1, 1, display_female=0),
    ], settings=(1, 0, 1, 1, 1, 1)),
    "long-name.zyk": team([record("x" * 300)]),
    "wide-name.zyk": team([record("Zo\u00eb \u4e2d\u6587", wide=True), record("Eve")]),
    "long-count-and-tags.zyk": team([record("A"), record("B"), record("C")], long_count=True, long_tags=True),
    # Names made to break a reader: a terminal's escape sequences, a NUL, formulas for a spreadsheet, quotes,
    # separators and line breaks of every output.
    "hostile-names.zyk": team([record("\x1b]0;owned\x07\x1b[2J", year=1980), record("=cmd|' /C calc'!A0", year=1981),
                               record("-2+3", year=1982), record("@SUM(A1)\x00,\"x\"\r\n;\\", year=1983),
                               record("\tTab\x7f", year=1984), record("Same", year=1990), record("Same", year=1990)]),
    "odd-numbers.zyk": team([record("Z", year=-5, day=0, month=99, periods=(0, -1, 2147483647, -2147483648),
                                    menstrual=-3, ovulation=-1)]),
}

JSON_TEAMS = {
    "empty.json": {"settings": {}, "members": []},
    "family.json": {
        "settings": {"physical": 1, "intellectual": 0, "intuitive": 1, "emotional": 1, "female": 1, "composite": 1},
        "members": [
            {"name": "Anna", "birthYear": 1961, "birthDay": 14, "birthMonth": 3, "menstrualCycle": 28,
             "cycleStartYear": 2024, "cycleStartDay": 2, "cycleStartMonth": 6, "periodLength": 5,
             "ovulationDay": 14, "password": "demo"},
            {"name": "Ben", "birthYear": 1958, "birthDay": 30, "birthMonth": 11, "physicalPhase": 2,
             "emotionalPhase": -3, "intellectualPhase": 16},
            {"name": "Zo\u00eb \u4e2d\u6587", "display": 0, "displayFemale": 0},
        ],
    },
    "defaults-only.json": {"members": [{}]},
}


def crlf(*lines):
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


# Address-book exports in each version and the shapes that break a card.
VCARDS = {
    "phone-2.1.vcf": crlf("BEGIN:VCARD", "VERSION:2.1",
                          "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen;;;",
                          "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen =",
                          "M=C3=BCller", "BDAY:19930102", "END:VCARD",
                          "BEGIN:VCARD", "VERSION:2.1", "N;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:Dupr=E9;Ren=E9e",
                          "BDAY:--0119", "END:VCARD"),
    "export-3.0.vcf": crlf("BEGIN:VCARD", "VERSION:3.0", "N:Berg;Anna;;;", "FN:Anna Berg",
                           "item1.BDAY;VALUE=date:1990-05-17", "END:VCARD",
                           "BEGIN:VCARD", "VERSION:3.0", "FN:Smith\\, John", " Jr.", "BDAY:1993-01-02T00:00:00Z",
                           "END:VCARD", "BEGIN:VCARD", "FN:Never Closed", "BDAY:1900-02-29"),
    "export-4.0.vcf": b"\xef\xbb\xbf" + "\n".join([
        "BEGIN:VCARD", "VERSION:4.0", "FN:Zo\u00eb", "\tTab", "BDAY:19900517T120000", "END:VCARD",
        "BEGIN:VCARD", "VERSION:4.0", "FN:Circa", "BDAY;VALUE=text:circa 1800", "END:VCARD",
        "BEGIN:VCARD", "VERSION:4.0", "FN:Same", "BDAY:2001-03-04", "END:VCARD",
        "BEGIN:VCARD", "VERSION:4.0", "FN:Same", "BDAY:2001-03-05", "END:VCARD", ""]).encode("utf-8"),
}

# Spreadsheet and mail-program exports: delimiters, quoting, headings, encodings and date orders.
CSVS = {
    "google.csv": crlf("Name,Given Name,Family Name,Birthday", "Anna Berg,Anna,Berg,1990-05-17",
                       "\"Ott, Ben\",Ben,Ott,19880229", ",Cleo,,"),
    "outlook.csv": crlf("\"First Name\",\"Last Name\",\"Birthday\"", "\"John\",\"Smith\",\"5/17/1990\"",
                        "\"Mary\",\"Jones\",\"0/0/00\"", "\"Old\",\"Timer\",\"1/2/85\"",
                        "\"Multi\",\"Line\nName\",\"12/25/1975\""),
    "german-1252.csv": "Vorname;Nachname;Geburtstag\r\nJ\u00fcrgen;M\u00fcller;2.1.1993\r\n"
                       "B\u00e4rbel;Gro\u00df;29.02.1900\r\n".encode("cp1252"),
    "utf16.csv": b"\xff\xfe" + "Display Name\tDate of Birth\r\nZo\u00eb\t1999/12/31\r\n".encode("utf-16-le"),
}


def main():
    files = HERE / "team_file_fuzz"
    files.mkdir(exist_ok=True)
    for name, data in TEAM_FILES.items():
        (files / name).write_bytes(data)
    jsons = HERE / "team_json_fuzz"
    jsons.mkdir(exist_ok=True)
    for name, data in JSON_TEAMS.items():
        (jsons / name).write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    # The example team as the program saved it, with a real password hash.
    examples = HERE.parent.parent / "examples"
    (files / "example-family.zyk").write_bytes((examples / "family.zyk").read_bytes())
    (jsons / "example-family.json").write_bytes((examples / "family.json").read_bytes())
    for folder, seeds in (("vcard_reader_fuzz", VCARDS), ("csv_reader_fuzz", CSVS)):
        (HERE / folder).mkdir(exist_ok=True)
        for name, data in seeds.items():
            (HERE / folder / name).write_bytes(data)
    # The chart fuzzer's inputs: one byte of view switches, then a team file.
    charts = HERE / "chart_draw_fuzz"
    charts.mkdir(exist_ok=True)
    for name in ("family.zyk", "odd-numbers.zyk", "example-family.zyk", "wide-name.zyk", "empty.zyk"):
        for switches in (0x00, 0x19, 0x6A, 0x53):
            (charts / f"{switches:02x}-{name}").write_bytes(bytes([switches]) + (files / name).read_bytes())
    # The planner fuzzer's inputs: a byte of switches, a byte of range, then a team file.
    planners = HERE / "chart_planner_fuzz"
    planners.mkdir(exist_ok=True)
    for name in ("family.zyk", "odd-numbers.zyk", "example-family.zyk", "wide-name.zyk", "empty.zyk"):
        for switches, days in ((0x78, 0xFF), (0x8A, 0x24), (0x02, 0x00), (0x51, 0xFF)):
            (planners / f"{switches:02x}{days:02x}-{name}").write_bytes(bytes([switches, days]) + (files / name).read_bytes())
    # The text outputs' fuzzer: one byte that moves the range, then a team file.
    reports = HERE / "report_output_fuzz"
    reports.mkdir(exist_ok=True)
    for name in ("family.zyk", "odd-numbers.zyk", "example-family.zyk", "wide-name.zyk", "hostile-names.zyk"):
        for start in (0x00, 0x02, 0x8D, 0xFF):
            (reports / f"{start:02x}-{name}").write_bytes(bytes([start]) + (files / name).read_bytes())


if __name__ == "__main__":
    main()
