#!/usr/bin/python3 -B
"""Writes wLabels.dat from care_labels.tsv beside this script (source there).

Fixed positions: characters 1 to 3 hold the picture number A, 4 to 6 the second picture's
number B, the rest the text. A of 0 to 4 starts one of the five groups; a label has A above 99.
"""

import refdata

GROUPS = 5


def line(main: str, second: str, text: str) -> str:
    a, b = int(main), int(second)
    if not (a < GROUPS or 99 < a <= 999) or not 0 <= b <= 999 or (a < GROUPS and b):
        raise SystemExit(f"not a group or label line: {main} {second} {text}")
    result = f"{a:03d}{b:03d}{refdata.check_text(text)}"
    if len(result) > refdata.LINE_LIMIT:
        raise SystemExit(f"line longer than {refdata.LINE_LIMIT} characters: {result!r}")
    return result


def main() -> None:
    lines = [line(*row) for row in refdata.read_table("care_labels.tsv")]
    path = refdata.output_dir() / "wLabels.dat"
    refdata.write_decoded(path, lines)
    refdata.report(path, sum(1 for l in lines if int(l[:3]) > 99), "care symbols")


if __name__ == "__main__":
    main()
