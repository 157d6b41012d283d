#!/usr/bin/python3 -B
"""Checks VoltPlugs.dat (data/, or the file named): the title line, and for every row a country
name of iso-codes, a voltage from 100 to 240 V, a frequency of 50 or 60 Hz and socket letters
from A to O (the IEC's types, N and O beyond the program's pictures), once each and in order; and that every ISO 3166-1 country but those left out on
purpose has exactly one row. Prints each fault and exits with 1 when there is one.

Run with Debian's own interpreter: /usr/bin/python3 tools/check_volt_plugs.py [FILE]
"""

import pathlib
import re
import sys

sys.dont_write_bytecode = True

import make_volt_plugs  # noqa: E402
import refdata  # noqa: E402

VOLTAGE = re.compile(r"^(\d+)(?:/(\d+))? V$")
FREQUENCY = re.compile(r"^(\d+)(?:/(\d+))? Hz$")
SOCKETS = re.compile(r"^[A-O](?:, [A-O])*$")


def values(match) -> list:
    return [int(v) for v in match.groups() if v is not None]


def text_of(path: pathlib.Path) -> str:
    data = path.read_bytes()
    return data[2:].decode("utf-16-le") if data.startswith(b"\xff\xfe") else data.decode("ascii")


def check(path: pathlib.Path) -> list:
    lines = text_of(path).split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    faults = []
    if not lines or lines[0].split("\t") != make_volt_plugs.HEADER:
        faults.append(f"{path}: the first line is not the titles {make_volt_plugs.HEADER}")
    codes = {refdata.country_name(code): code for code in refdata.iso_3166_1()}
    seen = {}
    for number, line in enumerate(lines[1:], 2):
        where = f"{path}:{number}"
        fields = line.split("\t")
        if len(fields) != 4:
            faults.append(f"{where}: {len(fields)} fields, not 4")
            continue
        name, voltage, frequency, sockets = fields
        if name not in codes:
            faults.append(f"{where}: {name!r} is no iso-codes country name")
        if name in seen:
            faults.append(f"{where}: {name!r} again (first on line {seen[name]})")
        seen.setdefault(name, number)
        match = VOLTAGE.match(voltage)
        if not match or not all(100 <= v <= 240 for v in values(match)):
            faults.append(f"{where}: implausible voltage {voltage!r}")
        match = FREQUENCY.match(frequency)
        if not match or not all(v in (50, 60) for v in values(match)):
            faults.append(f"{where}: implausible frequency {frequency!r}")
        letters = sockets.split(", ")
        if not SOCKETS.match(sockets) or letters != sorted(set(letters)):
            faults.append(f"{where}: socket letters {sockets!r} are not A to O, once each, in order")
    for name, code in sorted(codes.items()):
        if code in make_volt_plugs.LEFT_OUT and name in seen:
            faults.append(f"{path}: {name} ({code}) is listed but has no public mains supply")
        elif code not in make_volt_plugs.LEFT_OUT and name not in seen:
            faults.append(f"{path}: no row for {name} ({code})")
    return faults


def main() -> int:
    path = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else refdata.DATA_DIR / "VoltPlugs.dat"
    faults = check(path)
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print(f"{path}: every row plausible")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
