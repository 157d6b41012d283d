#!/usr/bin/python3 -B
"""Checks the reference data files in data/ against the layouts their readers expect (as
data_files.py gives them), and with --regenerate also that the generators, run on the installed
packages, make them byte for byte.

Run by hand: /usr/bin/python3 tools/check_data.py [--regenerate]
"""

import pathlib
import sys
import tempfile

sys.dont_write_bytecode = True

import data_files  # noqa: E402
import make_data  # noqa: E402
import refdata  # noqa: E402

# Readers that apply the short-line stop end at a line shorter than this.
SHORT_LINE = 3


def lines_of(path: pathlib.Path, utf16_only: bool) -> list:
    data = path.read_bytes()
    if data.startswith(b"\xff\xfe"):
        if len(data) % 2:
            raise ValueError("odd byte count")
        text = data[2:].decode("utf-16-le")
    elif utf16_only:
        raise ValueError("not UTF-16 with a byte-order mark")
    else:
        text = data.decode("ascii")
    if "\0" in text or not text.endswith("\r\n"):
        raise ValueError("a NUL character, or no CR LF after the last line")
    lines = text[:-2].split("\r\n")
    if any("\r" in line or "\n" in line for line in lines):
        raise ValueError("a line end other than CR LF")
    return lines


def check(name: str, layout: dict) -> int:
    kind = layout["kind"]
    lines = lines_of(refdata.DATA_DIR / name, kind == "tokens")
    for number, line in enumerate(lines, 1):
        where = f"line {number}: {line!r}"
        if kind != "tokens" and len(line) < SHORT_LINE:
            raise ValueError(f"{where} would end the reading")
        if kind == "fixed":
            k = layout["k"]
            if len(line) > refdata.LINE_LIMIT or len(line) <= k or line[k - 1] != " ":
                raise ValueError(f"{where} does not fit {k} columns")
            if not line[:k].strip() or line[k] == " " or "\t" in line:
                raise ValueError(f"{where} has an empty name or a shifted value")
        elif kind == "labels":
            if len(line) > refdata.LINE_LIMIT or not line[:6].isdigit() or "\t" in line:
                raise ValueError(f"{where} has no two numbers of three digits or is too long")
            if 4 < int(line[:3]) <= 99 or not line[6:].strip():
                raise ValueError(f"{where} names a group beyond the five or has no text")
        else:
            fields = line.split("\t")
            if len(fields) != layout["n"] or not all(fields):
                raise ValueError(f"{where} does not have {layout['n']} non-empty fields")
    rows = len(lines) - (1 if kind == "header" else 0)
    if kind == "labels":
        rows = sum(1 for line in lines if int(line[:3]) > 99)
    if rows < layout["rows"]:
        raise ValueError(f"{rows} rows, fewer than {layout['rows']}")
    return rows


def regenerate() -> list:
    with tempfile.TemporaryDirectory() as folder:
        make_data.run_all(pathlib.Path(folder))
        return [
            name
            for name in data_files.FILES
            if (pathlib.Path(folder) / name).read_bytes() != (refdata.DATA_DIR / name).read_bytes()
        ]


def main() -> int:
    failed = 0
    for name, (_, layout) in data_files.FILES.items():
        try:
            print(f"{name}: {check(name, layout)} rows")
        except (OSError, ValueError) as error:
            print(f"{name}: {error}")
            failed += 1
    if "--regenerate" in sys.argv[1:]:
        for name in regenerate():
            print(f"{name}: differs from what its generator makes now")
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
