#!/usr/bin/env python3
"""Writes data/CurrencyCode.dat from the ISO 4217 list of Debian's iso-codes package.

One line per currency, "CODE<TAB>Name", CR LF line ends, sorted by code, UTF-8 (plain ASCII when
every name is). The codes for testing (XTS) and for "no currency" (XXX) are left out.
"""

import json
import pathlib
import sys

SOURCE = pathlib.Path("/usr/share/iso-codes/json/iso_4217.json")
TARGET = pathlib.Path(__file__).resolve().parent.parent / "data" / "CurrencyCode.dat"
NOT_CURRENCIES = {"XTS", "XXX"}
# The picker cuts longer lines.
LINE_LIMIT = 127


def main() -> int:
    source = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else SOURCE
    entries = json.loads(source.read_text(encoding="utf-8"))["4217"]
    lines = []
    for entry in sorted(entries, key=lambda e: e["alpha_3"]):
        code, name = entry["alpha_3"], entry["name"].strip()
        if code in NOT_CURRENCIES:
            continue
        line = f"{code}\t{name}"
        if len(code) != 3 or len(line) > LINE_LIMIT or any(c in name for c in "\t\r\n"):
            raise SystemExit(f"unexpected entry: {entry!r}")
        lines.append(line)
    TARGET.write_bytes(("\r\n".join(lines) + "\r\n").encode("utf-8"))
    print(f"{TARGET}: {len(lines)} currencies")
    return 0


if __name__ == "__main__":
    sys.exit(main())
