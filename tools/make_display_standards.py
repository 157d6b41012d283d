#!/usr/bin/python3 -B
"""Writes ScrRes.dat from display_standards.tsv beside this script (sources there).

Header table: name, resolution, aspect ratio; rows by pixel count. The ratio is the reduced ratio
of the pixel counts (8:5 written 16:10, as displays are sold), or width over height to two places
where the reduced terms grow past MAX_TERM.
"""

import math

import refdata

MAX_TERM = 64


def aspect(width: int, height: int) -> str:
    g = math.gcd(width, height)
    w, h = width // g, height // g
    if (w, h) == (8, 5):
        return "16:10"
    if max(w, h) <= MAX_TERM:
        return f"{w}:{h}"
    return f"{width / height:.2f}:1"


def main() -> None:
    rows = [(name, int(w), int(h)) for name, w, h in refdata.read_table("display_standards.tsv")]
    rows.sort(key=lambda r: (r[1] * r[2], r[1]))
    lines = [["Standard", "Resolution", "Aspect"]]
    lines += [[name, f"{w}\u00d7{h}", aspect(w, h)] for name, w, h in rows]
    path = refdata.output_dir() / "ScrRes.dat"
    refdata.write_decoded(path, [refdata.tab_line(r) for r in lines])
    refdata.report(path, len(rows), "formats")


if __name__ == "__main__":
    main()
