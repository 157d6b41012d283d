#!/usr/bin/python3 -B
"""Writes TvSys.dat and DvdCodes.dat from tv_dvd.tsv beside this script (sources there), with the
country names from iso-codes.

Header tables: a title line, then one line per country, fields separated by tabs; sorted by name.
"""

import refdata


def main() -> None:
    rows = sorted(
        ([refdata.country_name(code)] + rest for code, *rest in refdata.read_table("tv_dvd.tsv")),
        key=lambda r: refdata.sort_key(r[0]),
    )
    tables = {
        "TvSys.dat": [["Country", "Digital TV", "Analog"]]
        + [[name, digital, analog] for name, digital, analog, _, _ in rows],
        "DvdCodes.dat": [["Country", "DVD / Blu-ray"]]
        + [[name, f"{dvd} / {bluray}"] for name, _, _, dvd, bluray in rows],
    }
    target = refdata.output_dir()
    for file, lines in tables.items():
        refdata.write_decoded(target / file, [refdata.tab_line(r) for r in lines])
        refdata.report(target / file, len(lines) - 1, "countries")


if __name__ == "__main__":
    main()
