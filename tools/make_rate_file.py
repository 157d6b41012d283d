#!/usr/bin/python3
"""Writes data/zqrCurRates.dat from a saved copy of the ECB's euro reference rates feed.

The source is tools/eurofxref-daily.xml (see tools/rate_file_source.txt for where its figures come
from), or the file named on the command line: a copy of
https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml saved on any working day.

The result has the form the program writes for a downloaded feed: the date line (YYYYMMDD),
"EUR 1", then one line per quoted currency with the euro value of one unit (1 / the quoted rate)
in 17 significant digits; CR LF line ends.
"""

import pathlib
import re
import sys
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE / "eurofxref-daily.xml"
TARGET = HERE.parent / "data" / "zqrCurRates.dat"
ENVELOPE = "{http://www.gesmes.org/xml/2002-08-01}Envelope"
CUBE = "{http://www.ecb.int/vocabulary/2002-08-01/eurofxref}Cube"
DAY = re.compile(r"(\d{4})-(\d{2})-(\d{2})")
CODE = re.compile(r"[A-Z]{3}")
RATE = re.compile(r"[0-9]+(?:\.[0-9]*)?|\.[0-9]+")


def rate_file(root: ET.Element) -> str:
    if root.tag != ENVELOPE:
        raise SystemExit("not the euro reference rates feed")
    days = [cube for cube in root.iter(CUBE) if "time" in cube.attrib]
    if not days:
        raise SystemExit("the feed holds no day")
    day = DAY.fullmatch(days[0].attrib["time"])
    if not day:
        raise SystemExit(f"unexpected day: {days[0].attrib['time']!r}")
    lines = ["".join(day.groups()), "EUR 1"]
    for cube in days[0].iter(CUBE):
        if "currency" not in cube.attrib:
            continue
        code, rate = cube.attrib["currency"], cube.attrib.get("rate", "")
        if not CODE.fullmatch(code) or not RATE.fullmatch(rate) or not float(rate) > 0:
            raise SystemExit(f"unexpected quote: {code!r} {rate!r}")
        lines.append(f"{code} {1 / float(rate):.17g}")
    if len(lines) == 2:
        raise SystemExit("the feed quotes no currency")
    return "\r\n".join(lines) + "\r\n"


def main() -> int:
    source = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else SOURCE
    text = rate_file(ET.parse(source).getroot())
    TARGET.write_bytes(text.encode("ascii"))
    print(f"{TARGET}: {text.count(chr(10)) - 2} currencies, {text[:8]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
