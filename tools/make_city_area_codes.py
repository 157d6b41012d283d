#!/usr/bin/python3 -B
"""Writes CityArea.dat from libphonenumber's geocoding data: one principal place per area code.

The geocoding data names the places of number ranges (prefixes). For every prefix that no longer
prefix refines, libphonenumber's own metadata tells, from a valid fixed-line number under that
prefix, the region and the geographic area code. Each area code of one to three digits then gets
the place that most of its ranges name; the name given to the area code as a whole (often a state
or a province) counts only when nothing under it is named. Shorter codes are the larger places
where codes have several lengths, which keeps the file to a few thousand lines. Area codes
beginning with 0 (Italy, for example) are left out: the list shows area codes as numbers.

UTF-16 LE with CR LF; each line is place, tab, country, tab, area code.
"""

import collections
import functools

import phonenumbers
from phonenumbers import COUNTRY_CODE_TO_REGION_CODE, PhoneMetadata, PhoneNumberType
from phonenumbers.geodata import GEOCODE_DATA

import refdata

LANGUAGE = "en"
MAX_CODE_DIGITS = 3
# The list cuts longer place names.
NAME_LIMIT = 31
FIXED_LINE = (PhoneNumberType.FIXED_LINE, PhoneNumberType.FIXED_LINE_OR_MOBILE)
# Subscriber digits tried after a prefix until the number is valid.
FILLS = [d * 16 for d in "0123456789"] + [("0123456789" * 3)[i : i + 16] for i in range(10)]
# Misspellings in the geocoding data as Debian ships it (libphonenumber 8.12.57), checked against
# the same entries' names in the other languages of that data (2026-12-22).
CORRECTIONS = {"Heart": "Herat"}


def country_code_of(prefix: str) -> str:
    for n in (1, 2, 3):
        if int(prefix[:n]) in COUNTRY_CODE_TO_REGION_CODE:
            return prefix[:n]
    raise SystemExit(f"no country code in {prefix}")


@functools.cache
def lengths(code: str) -> list:
    found = set()
    for region in COUNTRY_CODE_TO_REGION_CODE[int(code)]:
        meta = PhoneMetadata.metadata_for_region(region)
        if meta is not None and meta.fixed_line is not None:
            found.update(meta.fixed_line.possible_length or ())
    return sorted(found)


@functools.cache
def area_of(code: str, national: str):
    """(region, area code length) of the fixed-line numbers starting with these digits, or None."""
    for length in lengths(code):
        if length < len(national):
            continue
        for fill in FILLS:
            number = phonenumbers.parse("+" + code + national + fill[: length - len(national)])
            kind = phonenumbers.number_type(number)
            if kind == PhoneNumberType.UNKNOWN:
                continue
            if kind not in FIXED_LINE:
                return None
            region = phonenumbers.region_code_for_number(number)
            return region, phonenumbers.length_of_geographical_area_code(number)
    return None


def short_name(name: str) -> str:
    """A name the list shows whole: later alternatives are dropped at a separator."""
    while len(name) > NAME_LIMIT:
        cut = max(name.rfind("/"), name.rfind(", "))
        if cut <= 0:
            return name[:NAME_LIMIT].rstrip()
        name = name[:cut]
    return name


def main() -> None:
    names = {
        p: CORRECTIONS.get(d[LANGUAGE], d[LANGUAGE])
        for p, d in GEOCODE_DATA.items()
        if LANGUAGE in d
    }
    prefixes = sorted(names)
    places = collections.defaultdict(collections.Counter)
    for i, prefix in enumerate(prefixes):
        if i + 1 < len(prefixes) and prefixes[i + 1].startswith(prefix):
            continue
        code = country_code_of(prefix)
        national = prefix[len(code) :]
        # Six digits decide region and area code length everywhere in the data.
        found = area_of(code, national[:6]) if national else None
        if found is None:
            continue
        region, digits = found
        if not 0 < digits <= min(len(national), MAX_CODE_DIGITS) or national.startswith("0"):
            continue
        places[(region, code, national[:digits])][names[prefix]] += 1

    rows = []
    for (region, code, area), counts in places.items():
        whole = names.get(code + area)
        if whole in counts and len(counts) > 1:
            del counts[whole]
        place = min(counts, key=lambda n: (-counts[n], refdata.sort_key(n)))
        rows.append((short_name(place), refdata.country_name(region), area))
    rows.sort(key=lambda r: (refdata.sort_key(r[1]), refdata.sort_key(r[0]), int(r[2])))
    path = refdata.output_dir() / "CityArea.dat"
    refdata.write_utf16(path, [refdata.tab_line(r) for r in rows])
    regions = sorted({region for region, _, _ in places})
    refdata.report(path, len(rows), f"area codes of {len(regions)} regions: {' '.join(regions)}")


if __name__ == "__main__":
    main()
