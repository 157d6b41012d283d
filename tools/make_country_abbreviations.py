#!/usr/bin/python3 -B
"""Writes CountryAbbr.dat: the ISO 3166-1 short names and alpha-2 codes of Debian's iso-codes.

Fixed columns: the name padded to 50 characters, then the code; sorted by name.
"""

import refdata

NAME_COLUMNS = 50


def main() -> None:
    rows = sorted(
        ((e["name"], e["alpha_2"]) for e in refdata.iso_3166_1().values()),
        key=lambda row: refdata.sort_key(row[0]),
    )
    path = refdata.output_dir() / "CountryAbbr.dat"
    refdata.write_decoded(path, [refdata.fixed_columns(n, c, NAME_COLUMNS) for n, c in rows])
    refdata.report(path, len(rows), "countries")


if __name__ == "__main__":
    main()
