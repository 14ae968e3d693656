#!/usr/bin/env python3
"""Shows what each silent change of a mutation campaign damaged and what it changed.

The campaign (mutation_campaign.py) keeps the input of every silent change under
FINDINGS/silent/, beside the undamaged input. For each such case this script
runs the program on both inputs again, in fresh folders, and prints one block:
the lines of the input that differ (undamaged, then damaged) and the SAMSON
lines of the unfilled output that differ, cut to their first characters. With
--summary it prints one line per case instead, for sorting into classes.

Usage:
  fuzz/silent_cases.py --program build/obs2samson FINDINGS/silent [--kind abbreviated] [--summary]
"""

import argparse
import difflib
import gzip
import shutil
import subprocess
import tempfile
from pathlib import Path

SHOWN = 160   # characters of a line shown
MOST_LINES = 4  # differing lines shown of each side


def text_of(path):
    data = path.read_bytes()
    if data[:2] == b"\x1f\x8b":
        try:
            data = gzip.decompress(data)
        except (OSError, EOFError):
            return "<damaged gzip>"
    return data.decode("latin-1")


def run(program, control, name, data):
    folder = Path(tempfile.mkdtemp(prefix="obs2samson-silent-"))
    try:
        (folder / "FILELIST.INP").write_text(control)
        (folder / name).write_bytes(data)
        done = subprocess.run([program], cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, timeout=120)
        out = folder / control.split()[0]
        return done.returncode, done.stderr.decode("latin-1"), out.read_text("latin-1") if out.exists() else ""
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def changed_lines(before, after):
    """The lines only the undamaged text has, and those only the damaged text has."""
    old, new = [], []
    matcher = difflib.SequenceMatcher(a=before, b=after, autojunk=False)
    for tag, a0, a1, b0, b1 in matcher.get_opcodes():
        if tag != "equal":
            old += [(k + 1, before[k]) for k in range(a0, a1)]
            new += [(k + 1, after[k]) for k in range(b0, b1)]
    return old, new


def shown(lines, mark):
    rows = [f"  {mark}{number:6} {line[:SHOWN]!r}" for number, line in lines[:MOST_LINES]]
    if len(lines) > MOST_LINES:
        rows.append(f"  {mark}   ... {len(lines) - MOST_LINES} more")
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("folder", help="the campaign's silent/ folder")
    parser.add_argument("--kind", help="only cases whose base name starts with this (isd, lcd, qclcd, ...)")
    parser.add_argument("--summary", action="store_true", help="one line per case")
    args = parser.parse_args()
    program = str(Path(args.program).resolve())
    for case in sorted(Path(args.folder).iterdir()):
        base = case.name.split("-", 1)[1]
        if args.kind and not base.startswith(args.kind):
            continue
        control = (case / "FILELIST.INP").read_text()
        name = control.split("\n")[-2].strip()
        damaged = (case / name).read_bytes()
        undamaged = (case / ("undamaged-" + name)).read_bytes()
        old_in, new_in = changed_lines(text_of(case / ("undamaged-" + name)).split("\n"),
                                       text_of(case / name).split("\n"))
        status, stderr, out = run(program, control, name, damaged)
        plain_status, _, plain_out = run(program, control, name, undamaged)
        old_out, new_out = changed_lines(plain_out.split("\n"), out.split("\n"))
        if args.summary:
            first_old = old_in[0][1][:90] if old_in else ""
            first_new = new_in[0][1][:90] if new_in else ""
            print(f"{case.name}\tstatus {status}/{plain_status}\tin -{len(old_in)} +{len(new_in)}"
                  f"\tout -{len(old_out)} +{len(new_out)}\t{first_old!r} -> {first_new!r}")
            continue
        print(f"== {case.name}: status {status} (undamaged {plain_status}), stderr {stderr.strip()[:100]!r}")
        print(" input:")
        print("\n".join(shown(old_in, "-") + shown(new_in, "+")))
        print(" unfilled output:")
        print("\n".join(shown(old_out, "-") + shown(new_out, "+")))


if __name__ == "__main__":
    main()
