#!/usr/bin/python3 -B
"""Writes Countries.dat: every region of libphonenumber's metadata with its international dialing
code, names from iso-codes.

Fixed columns: the name padded to 41 characters, then the code. In the North American Numbering
Plan the United States and Canada show 1; every other member shows 1- and its area code (1-242),
one row per area code that libphonenumber gives that region.
"""

import re

import phonenumbers
from phonenumbers import PhoneMetadata

import refdata

NAME_COLUMNS = 41
NANP_WHOLE = {"US", "CA"}


def codes(region: str) -> list:
    code = phonenumbers.country_code_for_region(region)
    if code != 1 or region in NANP_WHOLE:
        return [str(code)]
    leading = PhoneMetadata.metadata_for_region(region).leading_digits
    areas = [n for n in range(200, 1000) if re.fullmatch(leading, str(n))]
    if not areas:
        raise SystemExit(f"no area code for {region}")
    return [f"1-{n}" for n in areas]


def main() -> None:
    rows = []
    for region in phonenumbers.SUPPORTED_REGIONS:
        rows += [(refdata.country_name(region), code) for code in codes(region)]
    rows.sort(key=lambda row: (refdata.sort_key(row[0]), row[1]))
    path = refdata.output_dir() / "Countries.dat"
    refdata.write_decoded(path, [refdata.fixed_columns(n, c, NAME_COLUMNS) for n, c in rows])
    refdata.report(path, len(rows), f"rows, libphonenumber {phonenumbers.__version__}")


if __name__ == "__main__":
    main()
