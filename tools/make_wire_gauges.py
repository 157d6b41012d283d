#!/usr/bin/python3 -B
"""Writes WireGauges.dat from the definition of the American Wire Gauge (ASTM B258): the diameter
of gauge n is 0.005 inch x 92^((36 - n) / 39), that is 0.127 mm x 92^((36 - n) / 39); gauge 0000
is n = -3, 000 is -2, 00 is -1. Gauges 0000 to 44.

Header table: gauge, diameter in mm, cross-section in mm^2, both to four significant digits.
"""

import math
from decimal import Decimal

import refdata

LARGEST, SMALLEST = -3, 44
DIGITS = 4


def name(n: int) -> str:
    return "0" * (1 - n) if n <= 0 else str(n)


def significant(value: float) -> str:
    exponent = math.floor(math.log10(value)) - DIGITS + 1
    return f"{Decimal(value).quantize(Decimal(1).scaleb(exponent)):f}"


def main() -> None:
    lines = [["AWG", "Diameter mm", "Area mm\u00b2"]]
    for n in range(LARGEST, SMALLEST + 1):
        diameter = 0.127 * 92 ** ((36 - n) / 39)
        lines.append([name(n), significant(diameter), significant(math.pi / 4 * diameter**2)])
    path = refdata.output_dir() / "WireGauges.dat"
    refdata.write_decoded(path, [refdata.tab_line(r) for r in lines])
    refdata.report(path, len(lines) - 1, "gauges")


if __name__ == "__main__":
    main()
