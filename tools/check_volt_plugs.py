#!/usr/bin/python3
"""Checks data/VoltPlugs.dat (or the file named): the header, and for every row a country name
that iso-codes knows, a voltage from 100 to 240 V, a frequency of 50 or 60 Hz and socket letters
from A to M, once each and in order; every iso-codes country but the ones left out on purpose has
exactly one row. Prints each fault and exits with 1 when there is one.

Run with Debian's own interpreter: /usr/bin/python3 tools/check_volt_plugs.py [FILE]
"""

import pathlib
import re
import sys

import volt_plugs_common as common

VOLTAGE = re.compile(r"^(\d+)(?:/(\d+))? V$")
FREQUENCY = re.compile(r"^(\d+)(?:/(\d+))? Hz$")
SOCKETS = re.compile(r"^[A-M](?:, [A-M])*$")


def values(match):
    return [int(v) for v in match.groups() if v is not None]


def check(path, entries):
    faults = []
    lines = path.read_bytes().decode("utf-8").split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0].split("\t") != common.HEADER:
        faults.append(f"{path}: the first line is not the header {common.HEADER}")
    known = common.known_names(entries)
    seen = {}
    for number, line in enumerate(lines[1:], 2):
        where = f"{path}:{number}"
        fields = line.split("\t")
        if len(fields) != 4:
            faults.append(f"{where}: {len(fields)} fields, not 4")
            continue
        name, voltage, frequency, sockets = fields
        if name not in known:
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
            faults.append(f"{where}: socket letters {sockets!r} are not A to M, once each, in order")
    shown = {common.shown_name(e): code for code, e in entries.items()}
    for name, code in sorted(shown.items()):
        if code in common.LEFT_OUT and name in seen:
            faults.append(f"{path}: {name} ({code}) is listed but has no public mains supply")
        elif code not in common.LEFT_OUT and name not in seen:
            faults.append(f"{path}: no row for {name} ({code})")
    return faults


def main():
    path = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else common.TARGET
    faults = check(path, common.countries())
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print(f"{path}: {len(path.read_bytes().splitlines()) - 1} rows, all plausible")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
