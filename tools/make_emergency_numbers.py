#!/usr/bin/python3 -B
"""Writes EmerNums.dat: the emergency numbers of libphonenumber's short-number metadata.

Each region's numbers are every digit string of its emergency lengths that its emergency pattern
matches. Ten or more consecutive numbers are a block the pattern reserves, not a number to call
(Gabon's 1300 to 1399), and are left out. The region of the tree is the continent of the UN M49
regions, as the Unicode CLDR's territory containment gives it, named as CLDR's English names it.
The metadata names no service: the names come from emergency_services.tsv beside this script,
"Emergency" where it names none.

Needs Debian's unicode-cldr-core (CLDR's common data) besides python3-phonenumbers and
iso-codes; only this generator reads it, so only a machine that runs it needs it installed.

UTF-16 LE with CR LF; each line is region, tab, country, tab, service, tab, number.
"""

import pathlib
import re
import xml.etree.ElementTree as ElementTree

import phonenumbers
from phonenumbers import PhoneMetadata
from phonenumbers.shortnumberinfo import SUPPORTED_SHORT_REGIONS

import refdata

CLDR_DIR = pathlib.Path("/usr/share/unicode/cldr/common")
SUPPLEMENTAL = CLDR_DIR / "supplemental/supplementalData.xml"
ENGLISH = CLDR_DIR / "main/en.xml"
WORLD = "001"
# CLDR files Ascension and Tristan da Cunha under its own "Outlying Oceania", outside the UN's
# data; they are parts of Saint Helena, which the UN places in Western Africa.
PART_OF = {"AC": "SH", "TA": "SH"}
UNNAMED = "Emergency"
BLOCK_MIN = 10


def continents() -> dict:
    """Each territory's continent: the group of the world that contains it, as CLDR names it."""
    if not SUPPLEMENTAL.exists():
        raise SystemExit(f"{SUPPLEMENTAL} is missing: install Debian's unicode-cldr-core")
    parent = {}
    for group in ElementTree.parse(SUPPLEMENTAL).iterfind("territoryContainment/group"):
        # Only the regions proper: not groupings (EU, UN, Latin America) or deprecated codes.
        if group.get("status") or group.get("grouping"):
            continue
        for child in group.get("contains").split():
            parent[child] = group.get("type")
    names = {
        t.get("type"): t.text
        for t in ElementTree.parse(ENGLISH).iterfind("localeDisplayNames/territories/territory")
        if t.get("alt") is None
    }
    area = {}
    for territory in parent:
        code = territory
        while parent.get(code) not in (WORLD, None):
            code = parent[code]
        if parent.get(code) == WORLD and len(territory) == 2:
            area[territory] = names[code]
    return area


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


def without_blocks(numbers: list) -> list:
    """Numbers in order, less each run of BLOCK_MIN or more consecutive ones."""
    out, run = [], []
    for text in numbers + [None]:
        if text and run and len(text) == len(run[-1]) and int(text) == int(run[-1]) + 1:
            run.append(text)
            continue
        out += run if len(run) < BLOCK_MIN else []
        run = [text]
    return out


def main() -> None:
    services = {(r, n): s for r, n, s in refdata.read_table("emergency_services.tsv")}
    area = continents()
    rows, without = [], []
    for region in sorted(SUPPORTED_SHORT_REGIONS):
        numbers = without_blocks(emergency_numbers(region))
        if not numbers:
            without.append(region)
        country = refdata.country_name(region)
        for number in numbers:
            service = services.pop((region, number), UNNAMED)
            rows.append((area[PART_OF.get(region, region)], country, service, number))
    if services:
        raise SystemExit(f"emergency_services.tsv names numbers the metadata lacks: {services}")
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
