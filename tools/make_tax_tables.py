#!/usr/bin/python3 -B
"""Writes CanVat.dat, UsaCityVat.dat and EuroVat.dat from the hand-entered rates beside this
script (tax_rates_*.tsv; their source and date are in tax_sources.txt), with the names of the
provinces, states and countries from iso-codes.

Header tables: a title line, then one line per row, fields separated by tabs; sorted by name.
"""

from decimal import Decimal

import refdata

NONE = "-"


def percent(rate: Decimal) -> str:
    return f"{rate.normalize():f}%"


def canada() -> list:
    rows = []
    for code, tax, federal, *provincial in refdata.read_table("tax_rates_canada.tsv"):
        pst = Decimal(provincial[0]) if provincial and provincial[0] else None
        if tax not in ("GST", "HST") or (tax == "HST" and pst is not None):
            raise SystemExit(f"unexpected Canadian row {code}")
        total = Decimal(federal) + (pst or 0)
        name = refdata.subdivision_name(code)
        pst_text = percent(pst) if pst else NONE
        rows.append([name, percent(Decimal(federal)), pst_text, percent(total)])
    rows.sort(key=lambda r: refdata.sort_key(r[0]))
    return [["Province", "GST/HST", "PST", "Total"]] + rows


def by_name(table: str, name, title: list) -> list:
    rows = [[name(code), percent(Decimal(rate))] for code, rate in refdata.read_table(table)]
    return [title] + sorted(rows, key=lambda r: refdata.sort_key(r[0]))


def main() -> None:
    target = refdata.output_dir()
    tables = {
        "CanVat.dat": canada(),
        "UsaCityVat.dat": by_name(
            "tax_rates_usa.tsv", refdata.subdivision_name, ["State (before local taxes)", "Rate"]
        ),
        "EuroVat.dat": by_name(
            "tax_rates_europe.tsv", refdata.country_name, ["Country (standard VAT)", "Rate"]
        ),
    }
    for file, rows in tables.items():
        refdata.write_decoded(target / file, [refdata.tab_line(r) for r in rows])
        refdata.report(target / file, len(rows) - 1, "rows")


if __name__ == "__main__":
    main()
