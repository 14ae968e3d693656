#!/usr/bin/env python3
"""Mutation campaign: whole runs of obs2samson over damaged input of the four kinds.

Each run takes one of the real ISD, LCD, QCLCD or abbreviated inputs (the
whole-run fixtures, or a window of lines of a real file in tests/data/real/ or,
for the abbreviated files, in the shared data folder beside the project),
damages it in one way (a byte flipped, deleted or inserted, a line duplicated
or joined to the next, the file cut short, a length field or a comma changed, a
huge real, a long line, CR-only line ends, or damage to the gzip stream:
flipped or cut compressed bytes, bytes after the last member), and runs the
program on it in a fresh temporary folder with standard input from /dev/null.

Independently of the program, the script decides whether the damage reached
one of the three things a reader must notice: the length of an ISD record (105
plus its length field, at most 2844 characters), the field count of an LCD row
(against the column-name line) or the gzip stream (strict decoding: every
member whole with its CRC and length, nothing but zero bytes after the last).

Each damaged run is compared with the run of the same input undamaged: a run
that ends with status 0, says nothing more on standard error than the
undamaged one and writes other SAMSON files is a silent change; those with an
empty standard error are counted apart, by kind and by damage, and the first
few of each damage are kept in the findings folder with the undamaged input.

A finding is a sanitizer report, an exit status outside 0 to 3 (a signal, or a
run still going after the time limit), a failed read (status 2) whose standard
error is not one diagnostic line, or a run that ends with status 0 and nothing
on standard error although its input was damaged in one of those three ways. Each finding's input is kept in the findings folder with its control
file, so that it can be run again by hand.

Usage:
  fuzz/mutation_campaign.py --program build-sanitize/src/obs2samson [--runs 10000]
                            [--jobs 8] [--seed 1] [--findings DIR] [--report FILE]
"""

import argparse
import collections
import gzip
import multiprocessing
import os
import random
import shutil
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
FIXTURES = REPO / "tests" / "fixtures"
REAL = REPO / "tests" / "data" / "real"
SHARED_REAL = REPO.parent / "shared" / "data" / "real"   # the non-U.S. files, beside the project
OUTPUTS = ("out1.sam", "out2.sam")   # the files compared with the undamaged run
SILENT_KEPT = 4                      # silent changes kept for each damage

ISD_MANDATORY_LENGTH = 105   # control and mandatory data sections
ISD_LONGEST_RECORD = 2844    # the format document's maximum record size
SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:")
TIME_LIMIT = 120             # seconds a run may take under the sanitizers

# The control files of the runs over windows of the real files.
ISD_CONTROL = "out1.sam out2.sam 94846 -6 N 41 59 W 087 55 0205 td3505 subslp 45\nCHICAGO/O'HARE\nIL\n"
ATLANTA_CONTROL = "out1.sam out2.sam 13874 -5 N 33 38 W 084 26 0308 lcdstd subslp 50\nATLANTA\nGA\n"
LINCOLN_CONTROL = "out1.sam out2.sam 14939 -6 N 40 51 W 096 45 0357 LCDMET none 50\nLINCOLN\nNE\n"
GROTON_CONTROL = "out1.sam out2.sam 14707 -5 N 41 20 W 072 03 0002 newcsv stnprs 0\nGROTON\nCT\n"
HELSINKI_CONTROL = "out1.sam out2.sam 29750 2 N 60 15 E 025 03 0017 abbrds subslp 50\nHELSINKI\nZZ\n"
HEADING_LINES = {"isd": 0, "lcd": 1, "qclcd": 6, "abbreviated": 1}   # kept at the top of a window


class Base:
    """An input to damage: its control file (without the input name), file name, text and container."""

    def __init__(self, name, kind, control, file_name, text, compressed, window_of=None):
        self.name = name
        self.kind = kind              # "isd", "lcd", "qclcd" or "abbreviated"
        self.control = control
        self.file_name = file_name
        self.text = text              # the decompressed bytes
        self.compressed = compressed  # written through gzip
        self.window_of = window_of    # lines of a real file to cut a window from, or None


def fixture_base(folder, kind):
    inputs = FIXTURES / folder / "input"
    lines = (inputs / "FILELIST.INP").read_text().splitlines()
    file_name = lines[-1].strip()
    data = (inputs / file_name).read_bytes()
    compressed = data[:2] == b"\x1f\x8b"
    text = gzip.decompress(data) if compressed else data
    return Base(folder, kind, "\n".join(lines[:-1]) + "\n", file_name, text, compressed)


def window_base(name, kind, control, file_name, path, compressed):
    if not path.exists():
        return None
    data = path.read_bytes()
    text = gzip.decompress(data) if data[:2] == b"\x1f\x8b" else data
    return Base(name, kind, control, file_name, b"", compressed, window_of=text.split(b"\n"))


def load_bases():
    bases = [
        fixture_base("isd_ohare_month_end", "isd"),
        fixture_base("isd_ohare_missing_temperature", "isd"),
        fixture_base("lcd_standard_atlanta_day", "lcd"),
        fixture_base("lcd_metric_lincoln_day", "lcd"),
        window_base("isd_ohare_2014_window", "isd", ISD_CONTROL, "725300-94846-2014.gz",
                    REAL / "isd" / "725300-94846-2014.gz", True),
        window_base("isd_newport_news_2022_window", "isd", ISD_CONTROL, "723086-93741-2022.gz",
                    REAL / "isd" / "723086-93741-2022.gz", True),
        window_base("lcd_atlanta_2020_window", "lcd", ATLANTA_CONTROL, "atlanta.csv",
                    REAL / "lcd" / "lcd-standard-72219013874-2020-01-02.csv", False),
        window_base("lcd_lincoln_2023_window", "lcd", LINCOLN_CONTROL, "lincoln.csv",
                    REAL / "lcd" / "lcd-metric-USW00014939-2023-01-excerpt.csv", False),
        fixture_base("comma_station_pressure_stnprs", "qclcd"),
        fixture_base("comma_gap_several_hours", "qclcd"),
        window_base("qclcd_groton_2008_window", "qclcd", GROTON_CONTROL, "oct08.txt",
                    REAL / "qclcd" / "NCDC-LCD.txt", False),
        fixture_base("abbreviated_gap_several_hours", "abbreviated"),
        fixture_base("abbreviated_current_layout", "abbreviated"),
        window_base("abbreviated_helsinki_2012_window", "abbreviated", HELSINKI_CONTROL, "obs.txt",
                    SHARED_REAL / "ish_abbreviated" / "1924927457196dat.txt", False),
    ]
    return [base for base in bases if base is not None]


def cut_window(base, rng):
    """The text of a base: a window of 24 to 400 lines after its heading lines."""
    if base.window_of is None:
        return base.text
    lines = [line for line in base.window_of if line]
    head = lines[:HEADING_LINES[base.kind]]
    body = lines[HEADING_LINES[base.kind]:]
    count = rng.randint(24, 400)
    start = rng.randrange(0, max(1, len(body) - count))
    return b"\n".join(head + body[start:start + count]) + b"\n"


# ---------------------------------------------------------------- damage to the text

INTERESTING_BYTES = b",\"\n\r\x00 9-+.e\xff\t0"
HUGE_REALS = [b"1e38", b"-1e38", b"3e38", b"-3e38", b"-1.9e38", b"1e39", b"-1e400", b"inf", b"-inf", b"nan",
              b"1e-50", b"99999999999", b"-99999999999"]


def line_spans(text):
    """(start, end) of each line, its LF excluded."""
    spans, start = [], 0
    while start < len(text):
        end = text.find(b"\n", start)
        if end < 0:
            end = len(text)
        spans.append((start, end))
        start = end + 1
    return spans


def flip_bit(text, rng):
    if not text:
        return text
    at = rng.randrange(len(text))
    return text[:at] + bytes([text[at] ^ (1 << rng.randrange(8))]) + text[at + 1:]


def set_byte(text, rng):
    if not text:
        return text
    at = rng.randrange(len(text))
    return text[:at] + bytes([rng.choice(INTERESTING_BYTES)]) + text[at + 1:]


def delete_bytes(text, rng):
    if not text:
        return text
    at = rng.randrange(len(text))
    return text[:at] + text[at + rng.randint(1, 16):]


def insert_bytes(text, rng):
    at = rng.randrange(len(text) + 1)
    extra = bytes(rng.choice(INTERESTING_BYTES) if rng.random() < 0.5 else rng.randrange(256)
                  for _ in range(rng.randint(1, 16)))
    return text[:at] + extra + text[at:]


def duplicate_line(text, rng):
    spans = line_spans(text)
    start, end = rng.choice(spans)
    return text[:end + 1] + text[start:end] + b"\n" + text[end + 1:]


def join_lines(text, rng):
    ends = [end for _, end in line_spans(text) if end < len(text) - 1]
    if not ends:
        return text
    at = rng.choice(ends)
    return text[:at] + text[at + 1:]


def swap_lines(text, rng):
    lines = text.split(b"\n")
    if len(lines) < 3:
        return text
    a, b = rng.randrange(len(lines) - 1), rng.randrange(len(lines) - 1)
    lines[a], lines[b] = lines[b], lines[a]
    return b"\n".join(lines)


def move_line_to_end(text, rng):
    """A line moved to the end of the file: a record out of time order."""
    lines = text.rstrip(b"\n").split(b"\n")
    if len(lines) < 3:
        return text
    at = rng.randrange(1, len(lines) - 1)
    moved = lines.pop(at)
    return b"\n".join(lines + [moved]) + b"\n"


def change_year(text, rng):
    """The year of one line's time stamp changed: YYYY of the first run of eight or twelve digits."""
    spans = line_spans(text)
    start, end = rng.choice(spans)
    line = text[start:end]
    for at in range(len(line) - 8):
        if line[at:at + 8].isdigit() and line[at:at + 2] in (b"19", b"20"):
            year = rng.choice([b"1959", b"2060", b"0000", b"2019", b"1999", b"2099"])
            return text[:start + at] + year + text[start + at + 4:]
    return text


def change_station(text, rng):
    """The station of the lines from one on replaced: another USAF and WBAN number or STATION."""
    lines = text.split(b"\n")
    if len(lines) < 4:
        return text
    at = rng.randrange(1, len(lines) - 1)
    for k in range(at, len(lines)):
        line = lines[k]
        if len(line) > 15 and line[4:15].isdigit():        # ISD: USAF and WBAN at columns 5 to 15
            lines[k] = line[:4] + b"72353013967" + line[15:]
        elif line[:6].isdigit() and line[6:7] == b" ":      # abbreviated: the USAF number first
            lines[k] = b"723530" + line[6:]
        elif line[:5].isdigit() and line[5:6] == b",":      # QCLCD: the WBAN first
            lines[k] = b"13967" + line[5:]
        elif line[:1] == b'"' and line[1:12].isdigit():     # LCD: "STATION"
            lines[k] = b'"72353013967' + line[12:]
    return b"\n".join(lines)


def truncate(text, rng):
    return text[:rng.randrange(len(text) + 1)]


def cr_line_ends(text, _rng):
    return text.replace(b"\n", b"\r")


def long_line(text, rng):
    spans = line_spans(text)
    _, end = rng.choice(spans)
    length = rng.choice([3000, 70000, 1 << 20, (1 << 20) + 1, 3 << 20])
    return text[:end] + bytes([rng.choice(b"0A, \"")]) * length + text[end:]


def blank_line(text, rng):
    spans = line_spans(text)
    _, end = rng.choice(spans)
    return text[:end + 1] + rng.choice([b"", b"   ", b"\r"]) + b"\n" + text[end + 1:]


def isd_length_field(text, rng):
    spans = line_spans(text)
    start, end = rng.choice(spans)
    if end - start < 4:
        return text
    field = bytearray(text[start:start + 4])
    field[rng.randrange(4)] = rng.choice(b"0123456789")
    return text[:start] + bytes(field) + text[start + 4:]


def lcd_fields(line):
    """Splits a row as LCD readers do: a field that starts with a quote runs to its closing quote."""
    fields, pos = [], 0
    while True:
        start = pos
        if pos < len(line) and line[pos:pos + 1] == b'"':
            pos += 1
            while pos < len(line):
                if line[pos:pos + 1] == b'"':
                    if line[pos + 1:pos + 2] == b'"':
                        pos += 2
                        continue
                    break
                pos += 1
        comma = line.find(b",", pos)
        if comma < 0:
            fields.append((start, len(line)))
            return fields
        fields.append((start, comma))
        pos = comma + 1


def lcd_row(text, rng):
    """A row after the column-name line: its start and the spans of its fields in it, or None."""
    spans = line_spans(text)
    if len(spans) < 2:
        return None
    start, end = rng.choice(spans[1:])
    return start, lcd_fields(text[start:end])


def huge_real(text, rng):
    row = lcd_row(text, rng)
    if row is None:
        return text
    start, fields = row
    line = text[start:start + fields[-1][1]]
    numeric = [(a, b) for a, b in fields if line[a:b].strip(b'"').replace(b".", b"").lstrip(b"-").isdigit()]
    if not numeric:
        return text
    a, b = rng.choice(numeric)
    value = rng.choice(HUGE_REALS)
    if line[a:a + 1] == b'"':
        value = b'"' + value + b'"'
    return text[:start + a] + value + text[start + b:]


def drop_comma(text, rng):
    row = lcd_row(text, rng)
    if row is None or len(row[1]) < 2:
        return text
    at = row[0] + rng.choice(row[1][:-1])[1]
    return text[:at] + text[at + 1:]


def add_comma(text, rng):
    row = lcd_row(text, rng)
    if row is None:
        return text
    at = row[0] + rng.choice(row[1])[1]
    return text[:at] + b"," + text[at:]


def drop_quote(text, rng):
    quotes = [i for i in range(len(text)) if text[i:i + 1] == b'"']
    if not quotes:
        return text
    at = rng.choice(quotes)
    return text[:at] + text[at + 1:]


COMMON_TEXT_DAMAGE = [(flip_bit, 6), (set_byte, 6), (delete_bytes, 5), (insert_bytes, 5), (duplicate_line, 3),
                      (join_lines, 4), (swap_lines, 2), (truncate, 4), (cr_line_ends, 1), (long_line, 1),
                      (blank_line, 1), (move_line_to_end, 2), (change_year, 2), (change_station, 1)]
TEXT_DAMAGE = {
    "isd": COMMON_TEXT_DAMAGE + [(isd_length_field, 3)],
    "lcd": COMMON_TEXT_DAMAGE + [(huge_real, 4), (drop_comma, 3), (add_comma, 3), (drop_quote, 2)],
    "qclcd": COMMON_TEXT_DAMAGE + [(huge_real, 4), (drop_comma, 3), (add_comma, 3)],
    "abbreviated": COMMON_TEXT_DAMAGE,
}


# ---------------------------------------------------------------- damage to the gzip stream

def gzip_bytes(text):
    return gzip.compress(text, mtime=0)


def deflate_span(data):
    """Where the compressed data of a gzip file without optional header fields lies."""
    return 10, max(10, len(data) - 8)


def gz_flip_data(data, rng, _text):
    start, end = deflate_span(data)
    if end <= start:
        return data
    at = rng.randrange(start, end)
    return data[:at] + bytes([data[at] ^ (1 << rng.randrange(8))]) + data[at + 1:]


def gz_flip_header(data, rng, _text):
    at = rng.randrange(10)
    return data[:at] + bytes([data[at] ^ (1 << rng.randrange(8))]) + data[at + 1:]


def gz_flip_trailer(data, rng, _text):
    at = len(data) - 1 - rng.randrange(8)
    return data[:at] + bytes([data[at] ^ (1 << rng.randrange(8))]) + data[at + 1:]


def gz_truncate(data, rng, _text):
    return data[:rng.randrange(len(data))]


def gz_delete(data, rng, _text):
    start, end = deflate_span(data)
    at = rng.randrange(start, max(start + 1, end))
    return data[:at] + data[at + rng.randint(1, 8):]


def gz_insert(data, rng, _text):
    start, end = deflate_span(data)
    at = rng.randrange(start, max(start + 1, end))
    return data[:at] + bytes(rng.randrange(256) for _ in range(rng.randint(1, 8))) + data[at:]


def gz_trailing_garbage(data, rng, _text):
    return data + bytes(rng.randrange(256) for _ in range(rng.randint(1, 64)))


def gz_trailing_text(data, rng, text):
    lines = text.split(b"\n")
    return data + b"\n".join(lines[-rng.randint(2, 20):])


def gz_trailing_zeros(data, rng, _text):
    return data + bytes(rng.randint(1, 4096))


def gz_second_member(data, rng, text):
    """A second whole member after the first: still a valid stream."""
    lines = text.split(b"\n")
    return data + gzip_bytes(b"\n".join(lines[-rng.randint(2, 20):]))


GZIP_DAMAGE = [(gz_flip_data, 6), (gz_flip_header, 2), (gz_flip_trailer, 2), (gz_truncate, 4), (gz_delete, 2),
               (gz_insert, 2), (gz_trailing_garbage, 3), (gz_trailing_text, 3), (gz_trailing_zeros, 1),
               (gz_second_member, 1)]


def weighted(rng, table):
    total = sum(weight for _, weight in table)
    pick = rng.uniform(0, total)
    for function, weight in table:
        pick -= weight
        if pick <= 0:
            return function
    return table[-1][0]


# ---------------------------------------------------------------- what the damage reached

def strict_gunzip(data):
    """The text of a gzip stream, or None when a member is damaged or non-zero bytes follow the last."""
    text, rest = b"", data
    while rest:
        if rest[:2] != b"\x1f\x8b":
            return text if rest.strip(b"\x00") == b"" and text else None
        inflater = zlib.decompressobj(16 + zlib.MAX_WBITS)
        try:
            text += inflater.decompress(rest)
        except zlib.error:
            return None
        if not inflater.eof:
            return None
        rest = inflater.unused_data
    return text


def record_lines(text):
    lines = text.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    if lines and lines[0].startswith(b"\xef\xbb\xbf"):
        lines[0] = lines[0][3:]
    return [line[:-1] if line.endswith(b"\r") else line for line in lines]


def isd_length_damaged(text):
    for line in record_lines(text):
        if not line.strip(b" "):
            continue
        if len(line) > ISD_LONGEST_RECORD or len(line) < 4 or not line[:4].isdigit():
            return True
        if len(line) != ISD_MANDATORY_LENGTH + int(line[:4]):
            return True
    return False


def lcd_field_count_damaged(text, heading_lines=0):
    lines = record_lines(text)[heading_lines:]
    if not lines:
        return False
    wanted = len(lcd_fields(lines[0]))
    return any(line.strip(b" ") and len(lcd_fields(line)) != wanted for line in lines[1:])


def qclcd_field_count_damaged(text):
    """A line after the five heading lines, long enough to be read and not a line of names, whose field
    count is not that of the line of names before it."""
    wanted = None
    for line in record_lines(text)[HEADING_LINES["qclcd"] - 1:]:
        line = line[:700]
        if len(line.rstrip(b" ")) < 28:
            continue
        if line[:1] >= b"@":
            wanted = line.count(b",") + 1
        elif wanted is not None and line.count(b",") + 1 != wanted:
            return True
    return False


def damage_reached(kind, data):
    """The checked things the damage reached: a subset of {"gzip", "length", "fields"}."""
    reached = set()
    text = data
    if data[:2] == b"\x1f\x8b":
        text = strict_gunzip(data)
        if text is None:
            return {"gzip"}
    if kind == "isd" and isd_length_damaged(text):
        reached.add("length")
    if kind == "lcd" and lcd_field_count_damaged(text):
        reached.add("fields")
    if kind == "qclcd" and qclcd_field_count_damaged(text):
        reached.add("fields")
    return reached


# ---------------------------------------------------------------- one run

BASES = []


def make_mutant(index, seed):
    """The base, the damage's name, the damaged bytes and the undamaged ones."""
    rng = random.Random(f"{seed}-{index}")
    base = rng.choice(BASES)
    text = cut_window(base, rng)
    undamaged = text
    compressed = base.compressed or (base.kind == "lcd" and rng.random() < 0.15)
    if compressed and rng.random() < 0.35:
        damage = weighted(rng, GZIP_DAMAGE)
        data = damage(gzip_bytes(text), rng, text)
    else:
        damage = weighted(rng, TEXT_DAMAGE[base.kind])
        text = damage(text, rng)
        data = gzip_bytes(text) if compressed else text
    return base, damage.__name__, data, gzip_bytes(undamaged) if compressed else undamaged


def run_in_folder(program, base, data):
    """Status, standard error and the SAMSON files of one run in a fresh folder."""
    folder = Path(tempfile.mkdtemp(prefix="obs2samson-campaign-"))
    try:
        (folder / "FILELIST.INP").write_text(base.control + base.file_name + "\n")
        (folder / base.file_name).write_bytes(data)
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1", UBSAN_OPTIONS="print_stacktrace=1")
        try:
            done = subprocess.run([program], cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, env=env, timeout=TIME_LIMIT)
            status, stderr = done.returncode, done.stderr.decode("latin-1")
        except subprocess.TimeoutExpired:
            status, stderr = "timeout", ""
        outputs = tuple((folder / name).read_bytes() if (folder / name).exists() else b"" for name in OUTPUTS)
        return status, stderr, outputs
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run_one(job):
    index, seed, program, findings = job
    base, damage, data, undamaged = make_mutant(index, seed)
    reached = damage_reached(base.kind, data)
    status, stderr, outputs = run_in_folder(program, base, data)
    silent = ""
    if status == 0 and data != undamaged:
        plain_status, plain_stderr, plain_outputs = run_in_folder(program, base, undamaged)
        if plain_status == 0 and outputs != plain_outputs and stderr == plain_stderr:
            silent = "empty" if not stderr else "same"
    problems = []
    if any(mark in stderr for mark in SANITIZER_MARKS):
        problems.append("sanitizer")
    if status not in (0, 1, 2, 3):
        problems.append("status")
    if status == 0 and not stderr and reached:
        problems.append("silent")
    if status == 2 and not (stderr.startswith("obs2samson: ") and stderr.count("\n") == 1 and stderr.endswith("\n")):
        problems.append("diagnostic")
    if problems or silent:
        keep = Path(findings) / ("silent" if silent and not problems else "") / f"{index:05d}-{base.name}-{damage}"
        keep.mkdir(parents=True, exist_ok=True)
        (keep / "FILELIST.INP").write_text(base.control + base.file_name + "\n")
        (keep / base.file_name).write_bytes(data)
        if silent:
            (keep / ("undamaged-" + base.file_name)).write_bytes(undamaged)
        (keep / "stderr.txt").write_text(stderr)
    first_line = stderr.splitlines()[0] if stderr else ""
    return index, base.name, base.kind, damage, sorted(reached), status, first_line, problems, silent


def initialise(bases):
    BASES.extend(bases)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True, help="the obs2samson to run (the sanitize build's)")
    parser.add_argument("--runs", type=int, default=10000)
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--seed", default="1", help="the same seed gives the same inputs")
    parser.add_argument("--findings", default="campaign-findings", help="folder for the inputs of findings")
    parser.add_argument("--report", help="also write the report to this file")
    args = parser.parse_args()
    program = str(Path(args.program).resolve())

    bases = load_bases()
    jobs = [(index, args.seed, program, args.findings) for index in range(args.runs)]
    outcomes = collections.Counter()
    by_damage = collections.defaultdict(collections.Counter)
    reached_runs = collections.Counter()
    findings = []
    warned_damage = collections.Counter()
    kind_runs = collections.Counter()
    kind_silent = collections.Counter()        # status 0, empty standard error, other SAMSON files
    kind_silent_same = collections.Counter()   # the same warnings as the undamaged run, other SAMSON files
    silent_by_damage = collections.defaultdict(collections.Counter)
    silent_examples = collections.defaultdict(list)
    with multiprocessing.Pool(args.jobs, initializer=initialise, initargs=(bases,)) as pool:
        for done, result in enumerate(pool.imap_unordered(run_one, jobs, chunksize=4), 1):
            index, base, kind, damage, reached, status, first_line, problems, silent = result
            kind_runs[kind] += 1
            if silent == "empty":
                kind_silent[kind] += 1
                silent_by_damage[kind][damage] += 1
                if len(silent_examples[(kind, damage)]) < SILENT_KEPT:
                    silent_examples[(kind, damage)].append(f"{index:05d}-{base}-{damage}")
            elif silent == "same":
                kind_silent_same[kind] += 1
            outcomes[status] += 1
            by_damage[damage][status] += 1
            for what in reached:
                reached_runs[(what, status)] += 1
            if reached and status == 0 and first_line:
                warned_damage[first_line[:110]] += 1
            if problems:
                findings.append((index, base, damage, reached, status, first_line, problems))
            if done % 500 == 0:
                print(f"{done} runs, {len(findings)} findings", file=sys.stderr, flush=True)

    lines = [f"Mutation campaign: {args.runs} runs, seed {args.seed}, {args.jobs} at a time",
             "", "Exit statuses: " + ", ".join(f"{s}: {n}" for s, n in sorted(outcomes.items(), key=str)), "",
             "By damage (status: runs):"]
    for damage in sorted(by_damage):
        lines.append(f"  {damage:22} " + ", ".join(f"{s}: {n}" for s, n in sorted(by_damage[damage].items(), key=str)))
    lines += ["", "Runs whose damage reached a record's length, a row's field count or the gzip stream (status: runs):"]
    for what in ("length", "fields", "gzip"):
        counts = {s: n for (w, s), n in reached_runs.items() if w == what}
        lines.append(f"  {what:8} " + ", ".join(f"{s}: {n}" for s, n in sorted(counts.items(), key=str)))
    if warned_damage:
        lines += ["", "Damaged runs that ended with status 0 and a warning (first line):"]
        lines += [f"  {n:5}  {text}" for text, n in warned_damage.most_common()]
    lines += ["", "Silent changes: status 0, nothing on standard error, SAMSON files other than the undamaged run's"]
    for kind in sorted(kind_runs):
        lines.append(f"  {kind:12} {kind_silent[kind]} of {kind_runs[kind]} runs"
                     f" (and {kind_silent_same[kind]} more with only the undamaged run's warnings)")
        for damage, n in silent_by_damage[kind].most_common():
            lines.append(f"    {damage:22} {n:5}  e.g. {', '.join(silent_examples[(kind, damage)])}")
    lines += ["", f"Findings: {len(findings)}"]
    for index, base, damage, reached, status, first_line, problems in sorted(findings):
        lines.append(f"  {index:05d} {base} {damage} reached={','.join(reached) or '-'} status={status} "
                     f"{'+'.join(problems)}: {first_line[:120]}")
    report = "\n".join(lines) + "\n"
    print(report)
    if args.report:
        Path(args.report).write_text(report)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
