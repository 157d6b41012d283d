#!/usr/bin/python3
"""Writes data/VoltPlugs.dat from the hand-entered tools/volt_plugs.tsv and the country names of
Debian's iso-codes package.

A header line and one line per country, sorted by name: name, voltage ("230 V", "127/220 V"),
frequency ("50 Hz"), socket letters ("C, F"), separated by tabs; CR LF line ends, UTF-8.
Run with Debian's own interpreter: /usr/bin/python3 tools/make_volt_plugs.py
"""

import sys

import volt_plugs_common as common


def rows(entries):
    for number, line in enumerate(common.SOURCE.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or fields[0] not in entries:
            raise SystemExit(f"{common.SOURCE}:{number}: unexpected line {line!r}")
        code, volts, hertz, letters = fields
        yield [common.shown_name(entries[code]), f"{volts} V", f"{hertz} Hz",
               ", ".join(letters.split(","))]


def main():
    entries = common.countries()
    table = sorted(rows(entries), key=lambda r: r[0].casefold())
    lines = ["\t".join(common.HEADER)] + ["\t".join(r) for r in table]
    common.TARGET.write_bytes(("\r\n".join(lines) + "\r\n").encode("utf-8"))
    print(f"{common.TARGET}: {len(table)} countries")
    return 0


if __name__ == "__main__":
    sys.exit(main())
