#!/usr/bin/python3 -B
"""Writes VoltPlugs.dat from volt_plugs.tsv beside this script (source there), with the country
names from iso-codes.

A header table: a title line, then one line per country, sorted by name: name, voltage
("230 V", "127/220 V"), frequency ("50 Hz"), socket letters ("C, F"), separated by tabs.
"""

import refdata

HEADER = ["Country", "Voltage", "Freq.", "Sockets"]
# No public mains supply of their own; see volt_plugs.tsv.
LEFT_OUT = {"AQ", "BV", "GS", "HM", "IO", "TF", "UM"}


def main() -> None:
    rows = []
    for code, volts, hertz, sockets in refdata.read_table("volt_plugs.tsv"):
        if code in LEFT_OUT:
            raise SystemExit(f"{code} is left out on purpose, yet listed")
        rows.append([refdata.country_name(code), f"{volts} V", f"{hertz} Hz",
                     ", ".join(sockets.split(","))])
    rows.sort(key=lambda r: refdata.sort_key(r[0]))
    path = refdata.output_dir() / "VoltPlugs.dat"
    refdata.write_decoded(path, [refdata.tab_line(r) for r in [HEADER] + rows])
    refdata.report(path, len(rows), "countries")


if __name__ == "__main__":
    main()
