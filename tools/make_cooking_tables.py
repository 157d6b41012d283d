#!/usr/bin/python3 -B
"""Writes MetricCook.dat, UsFluidCook.dat, UsDryCook.dat and OvenTemp.dat from exact definitions.

US customary units as defined in metres (the inch is 0.0254 m): the US gallon is 231 cubic
inches, the quart 1/4, the pint 1/8, the cup 1/16, the fluid ounce 1/128 of it, the tablespoon
1/2 and the teaspoon 1/6 fluid ounce; the bushel is 2150.42 cubic inches, the peck 1/4, the dry
gallon 1/8, the dry quart 1/32 and the dry pint 1/64 of it (NIST Handbook 44, Appendix C). The
pound is 0.45359237 kg, the ounce 1/16 pound. Metric kitchen measures: the metric cup 250 mL, the
tablespoon 15 mL (20 mL in Australia), the teaspoon 5 mL. Gas mark n is 250 + 25 n degrees
Fahrenheit, mark 1/4 is 225 and mark 1/2 250; Celsius = (F - 32) * 5 / 9, to the nearest degree.
The oven descriptions are the customary British ones; cookbooks differ from them by a step.

Header tables: a title line, then one line per row, fields separated by tabs.
"""

from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

import refdata

INCH_CM = Decimal("2.54")
CUBIC_INCH_ML = INCH_CM**3
GALLON_ML = 231 * CUBIC_INCH_ML
TEASPOON_ML = GALLON_ML / 768
BUSHEL_ML = Decimal("2150.42") * CUBIC_INCH_ML
POUND_G = Decimal("453.59237")
OUNCE_G = POUND_G / 16

# Fluid measures in teaspoons, dry measures in dry pints.
FLUID = {"gallon": 768, "quart": 192, "pint": 96, "cup": 48, "fl oz": 6, "tbsp": 3, "tsp": 1}
DRY = {"bushel": 64, "peck": 16, "gallon": 8, "quart": 2, "pint": 1}
PLURAL = {"quart": "quarts", "pint": "pints", "cup": "cups", "peck": "pecks", "gallon": "gallons"}


def significant(value: Decimal, digits: int) -> str:
    """The value to a number of significant digits, without an exponent or trailing zeros."""
    if value == 0:
        return "0"
    exponent = value.adjusted() - digits + 1
    rounded = value.quantize(Decimal(1).scaleb(exponent), rounding=ROUND_HALF_UP)
    text = f"{rounded:f}"
    return text.rstrip("0").rstrip(".") if "." in text else text


def fraction(value: Fraction) -> str:
    whole, part = divmod(value, 1)
    if part == 0:
        return str(whole)
    text = f"{part.numerator}/{part.denominator}"
    return f"{whole} {text}" if whole else text


def amount(value: Fraction, unit: str) -> str:
    plural = value > 1 and unit in PLURAL
    return f"{fraction(value)} {PLURAL[unit] if plural else unit}"


def metric() -> list:
    rows = [["Measure", "Metric", "US"]]
    spoons = [("Teaspoon", 5, "tsp"), ("Tablespoon", 15, "tbsp"), ("Tablespoon (AU)", 20, "tbsp")]
    for name, ml, unit in spoons:
        us = significant(ml / (FLUID[unit] * TEASPOON_ML), 3)
        rows.append([name, f"{ml} mL", f"{us} {unit}"])
    rows.append(["Cup", "250 mL", f"{significant(250 / (48 * TEASPOON_ML), 3)} cups"])
    rows.append(["Decilitre", "100 mL", f"{significant(100 / (6 * TEASPOON_ML), 3)} fl oz"])
    rows.append(["Litre", "1000 mL", f"{significant(1000 / (192 * TEASPOON_ML), 3)} quarts"])
    rows.append(["Gram", "1 g", f"{significant(1 / OUNCE_G, 3)} oz"])
    rows.append(["100 grams", "100 g", f"{significant(100 / OUNCE_G, 3)} oz"])
    rows.append(["Kilogram", "1000 g", f"{significant(1000 / POUND_G, 3)} lb"])
    return rows


def us_fluid() -> list:
    rows = [["Measure", "Equals", "Equals", "fl oz", "mL"]]
    measures = [
        ("Gallon", 768, "quart", "cup"),
        ("Quart", 192, "pint", "cup"),
        ("Pint", 96, "cup", "tbsp"),
        ("Cup", 48, "tbsp", "tsp"),
        ("1/2 cup", 24, "tbsp", "tsp"),
        ("1/3 cup", 16, "tbsp", "tsp"),
        ("1/4 cup", 12, "tbsp", "tsp"),
        ("Fluid ounce", 6, "tbsp", "tsp"),
        ("Tablespoon", 3, "tsp", "cup"),
        ("Teaspoon", 1, "tbsp", "cup"),
    ]
    for name, tsp, first, second in measures:
        rows.append(
            [
                name,
                amount(Fraction(tsp, FLUID[first]), first),
                amount(Fraction(tsp, FLUID[second]), second),
                fraction(Fraction(tsp, 6)),
                significant(tsp * TEASPOON_ML, 4),
            ]
        )
    return rows


def us_dry() -> list:
    rows = [["Measure", "Equals", "Equals", "cu in", "Litres"]]
    measures = [
        ("Bushel", 64, "peck", "quart"),
        ("Peck", 16, "gallon", "quart"),
        ("Gallon (dry)", 8, "quart", "pint"),
        ("Quart (dry)", 2, "pint", "peck"),
        ("Pint (dry)", 1, "quart", "peck"),
    ]
    for name, pints, first, second in measures:
        ml = BUSHEL_ML * pints / 64
        rows.append(
            [
                name,
                amount(Fraction(pints, DRY[first]), first),
                amount(Fraction(pints, DRY[second]), second),
                significant(ml / CUBIC_INCH_ML, 7),
                significant(ml / 1000, 4),
            ]
        )
    return rows


def oven() -> list:
    rows = [["Gas mark", "\u00b0F", "\u00b0C", "Description"]]
    marks = [
        ("\u00bc", 225, "Very cool"),
        ("\u00bd", 250, "Very cool"),
        ("1", 275, "Cool"),
        ("2", 300, "Cool"),
        ("3", 325, "Warm"),
        ("4", 350, "Moderate"),
        ("5", 375, "Moderately hot"),
        ("6", 400, "Fairly hot"),
        ("7", 425, "Hot"),
        ("8", 450, "Very hot"),
        ("9", 475, "Very hot"),
    ]
    for mark, fahrenheit, description in marks:
        if mark.isdigit() and fahrenheit != 250 + 25 * int(mark):
            raise SystemExit(f"gas mark {mark} is not {fahrenheit} F")
        celsius = ((Decimal(fahrenheit) - 32) * 5 / 9).quantize(1, rounding=ROUND_HALF_UP)
        rows.append([mark, str(fahrenheit), str(celsius), description])
    return rows


def main() -> None:
    target = refdata.output_dir()
    tables = {
        "MetricCook.dat": metric(),
        "UsFluidCook.dat": us_fluid(),
        "UsDryCook.dat": us_dry(),
        "OvenTemp.dat": oven(),
    }
    for file, rows in tables.items():
        refdata.write_decoded(target / file, [refdata.tab_line(r) for r in rows])
        refdata.report(target / file, len(rows) - 1, "rows")


if __name__ == "__main__":
    main()
