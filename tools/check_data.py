#!/usr/bin/python3 -B
"""Checks the reference data files in data/ against the layouts their readers expect, and with
--regenerate also that the generators, run on the installed packages, make them byte for byte.

Run by hand: /usr/bin/python3 tools/check_data.py [--regenerate]
"""

import pathlib
import sys
import tempfile

sys.dont_write_bytecode = True

import make_data  # noqa: E402
import refdata  # noqa: E402

# Readers that apply the short-line stop end at a line shorter than this.
SHORT_LINE = 3


def fixed(k: int, rows: int) -> dict:
    return {"kind": "fixed", "k": k, "rows": rows}


def tokens(n: int, rows: int) -> dict:
    return {"kind": "tokens", "n": n, "rows": rows}


def header(n: int, rows: int) -> dict:
    return {"kind": "header", "n": n, "rows": rows}


def labels(rows: int) -> dict:
    return {"kind": "labels", "rows": rows}


# The layout of each file and the fewest rows a sound generator gives it.
LAYOUTS = {
    "Countries.dat": fixed(41, 230),
    "CountryAbbr.dat": fixed(50, 240),
    "CityArea.dat": tokens(3, 2000),
    "EmerNums.dat": tokens(4, 500),
    "CanVat.dat": header(4, 13),
    "UsaCityVat.dat": header(2, 51),
    "EuroVat.dat": header(2, 27),
    "TvSys.dat": header(3, 40),
    "DvdCodes.dat": header(2, 40),
    "MetricCook.dat": header(3, 5),
    "UsFluidCook.dat": header(5, 5),
    "UsDryCook.dat": header(5, 5),
    "OvenTemp.dat": header(4, 10),
    "LargeNum.dat": header(3, 20),
    "ScrRes.dat": header(3, 20),
    "WireGauges.dat": header(3, 44),
    "wLabels.dat": labels(35),
    "VoltPlugs.dat": header(4, 240),
}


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
            for name in LAYOUTS
            if (pathlib.Path(folder) / name).read_bytes() != (refdata.DATA_DIR / name).read_bytes()
        ]


def main() -> int:
    generated = {f for files in make_data.GENERATORS.values() for f in files}
    if generated != set(LAYOUTS):
        raise SystemExit("the generator list and the layouts name different files")
    failed = 0
    for name, layout in LAYOUTS.items():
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
