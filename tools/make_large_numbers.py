#!/usr/bin/python3 -B
"""Writes LargeNum.dat: the names of large numbers with their values in the short and the long
scale, from the definitions of the two scales.

The n-th -illion is 10^(3n + 3) in the short scale (the English-speaking countries; the United
Kingdom officially since 1974) and 10^(6n) in the long scale (most of continental Europe), whose
n-th -illiard is 10^(6n + 3) and has no short-scale use. The names are Nicolas Chuquet's system
(1484) with the usual Latin prefixes; the googol is Edward Kasner's (1940) and means 10^100 in
both. Header table: name, short scale, long scale; rows by long-scale value.
"""

import refdata

ILLIONS = {
    1: "Million",
    2: "Billion",
    3: "Trillion",
    4: "Quadrillion",
    5: "Quintillion",
    6: "Sextillion",
    7: "Septillion",
    8: "Octillion",
    9: "Nonillion",
    10: "Decillion",
    11: "Undecillion",
    12: "Duodecillion",
    13: "Tredecillion",
    14: "Quattuordecillion",
    15: "Quindecillion",
    16: "Sexdecillion",
    17: "Septendecillion",
    18: "Octodecillion",
    19: "Novemdecillion",
    20: "Vigintillion",
    100: "Centillion",
}
# The -illiards in everyday use in the long-scale languages.
ILLIARDS = range(1, 5)
SUPERSCRIPT = str.maketrans(
    "0123456789", "\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079"
)
UNUSED = "-"


def power(exponent: int) -> str:
    return "10" + str(exponent).translate(SUPERSCRIPT)


def main() -> None:
    rows = [(3, "Thousand", power(3), power(3)), (100, "Googol", power(100), power(100))]
    rows += [(6 * n, name, power(3 * n + 3), power(6 * n)) for n, name in ILLIONS.items()]
    rows += [(6 * n + 3, ILLIONS[n][:-2] + "ard", UNUSED, power(6 * n + 3)) for n in ILLIARDS]
    rows.sort()
    lines = [["Name", "Short scale", "Long scale"]] + [list(r[1:]) for r in rows]
    path = refdata.output_dir() / "LargeNum.dat"
    refdata.write_decoded(path, [refdata.tab_line(r) for r in lines])
    refdata.report(path, len(rows), "names")


if __name__ == "__main__":
    main()
