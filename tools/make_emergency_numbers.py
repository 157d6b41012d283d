#!/usr/bin/python3 -B
"""Writes EmerNums.dat: the emergency numbers of libphonenumber's short-number metadata.

Each region's numbers are every digit string of its emergency lengths that its emergency pattern
matches; ten or more consecutive numbers are written as one range. The region of the tree is the
continent of the country's first time zone in tzdata's zone.tab; the service names come from
emergency_services.tsv beside this script, "Emergency" where it names none.

UTF-16 LE with CR LF; each line is region, tab, country, tab, service, tab, number.
"""

import re

import phonenumbers
from phonenumbers import PhoneMetadata
from phonenumbers.shortnumberinfo import SUPPORTED_SHORT_REGIONS

import refdata

ZONE_TABLE = "/usr/share/zoneinfo/zone.tab"
# tz names continents and oceans by one word; the tree shows what they stand for.
AREA_NAMES = {
    "America": "Americas",
    "Atlantic": "Atlantic Ocean",
    "Indian": "Indian Ocean",
    "Pacific": "Pacific Ocean",
}
# Regions zone.tab does not list, and the country whose clocks they keep.
ZONE_OF = {"AC": "SH", "TA": "SH", "XK": "RS"}
UNNAMED = "Emergency"
RANGE_MIN = 10


def continents() -> dict:
    first = {}
    with open(ZONE_TABLE, encoding="ascii") as table:
        for line in table:
            if not line.startswith("#"):
                country, _, zone = line.split("\t")[:3]
                first.setdefault(country, zone.split("/")[0])
    return {c: AREA_NAMES.get(area, area) for c, area in first.items()}


def emergency_numbers(region: str) -> list:
    desc = PhoneMetadata.short_metadata_for_region(region).emergency
    if desc is None or desc.national_number_pattern is None:
        return []
    pattern = re.compile(desc.national_number_pattern)
    return [
        text
        for length in desc.possible_length
        for text in (str(i).zfill(length) for i in range(10**length))
        if pattern.fullmatch(text)
    ]


def as_ranges(numbers: list) -> list:
    """Numbers in order, each run of RANGE_MIN or more consecutive ones as 'first-last'."""
    out, run = [], []
    for text in numbers:
        if run and len(text) == len(run[-1]) and int(text) == int(run[-1]) + 1:
            run.append(text)
            continue
        out += [f"{run[0]}-{run[-1]}"] if len(run) >= RANGE_MIN else run
        run = [text]
    return out + ([f"{run[0]}-{run[-1]}"] if len(run) >= RANGE_MIN else run)


def main() -> None:
    services = {(r, n): s for r, n, s in refdata.read_table("emergency_services.tsv")}
    area = continents()
    rows, without = [], []
    for region in sorted(SUPPORTED_SHORT_REGIONS):
        numbers = emergency_numbers(region)
        if not numbers:
            without.append(region)
        for number in numbers:
            services.setdefault((region, number), UNNAMED)
        country = refdata.country_name(region)
        for number in as_ranges(numbers):
            service = services.pop((region, number), UNNAMED)
            rows.append((area[ZONE_OF.get(region, region)], country, service, number))
    named = {k: v for k, v in services.items() if v != UNNAMED}
    if named:
        raise SystemExit(f"emergency_services.tsv names numbers the metadata lacks: {named}")
    rows.sort(key=lambda r: (r[0], refdata.sort_key(r[1]), len(r[3]), r[3]))
    path = refdata.output_dir() / "EmerNums.dat"
    refdata.write_utf16(path, [refdata.tab_line(r) for r in rows])
    refdata.report(
        path,
        len(rows),
        f"numbers, libphonenumber {phonenumbers.__version__}; none for {' '.join(without)}",
    )


if __name__ == "__main__":
    main()
