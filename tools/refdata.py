"""What the data generators share: country names from iso-codes and the byte layouts of the files.

Every generator writes into data/ or into the folder given as its only argument (the check script
regenerates into a temporary folder and compares).
"""

import functools
import json
import os
import pathlib
import sys
import unicodedata

DEBIAN_PYTHON = "/usr/bin/python3"
if os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON):
    raise SystemExit(f"run this with Debian's {DEBIAN_PYTHON}, which sees the Debian packages")

ISO_DIR = pathlib.Path("/usr/share/iso-codes/json")
DATA_DIR = pathlib.Path(__file__).resolve().parent.parent / "data"
TOOLS_DIR = pathlib.Path(__file__).resolve().parent
# The readers that apply the long-line cut keep 127 characters of a longer line.
LINE_LIMIT = 127


def output_dir() -> pathlib.Path:
    if len(sys.argv) > 2:
        raise SystemExit(f"usage: {sys.argv[0]} [output folder]")
    target = pathlib.Path(sys.argv[1]) if len(sys.argv) == 2 else DATA_DIR
    target.mkdir(parents=True, exist_ok=True)
    return target


@functools.cache
def iso_3166_1() -> dict:
    entries = json.loads((ISO_DIR / "iso_3166-1.json").read_text(encoding="utf-8"))["3166-1"]
    return {e["alpha_2"]: e for e in entries}


@functools.cache
def iso_3166_2() -> dict:
    entries = json.loads((ISO_DIR / "iso_3166-2.json").read_text(encoding="utf-8"))["3166-2"]
    return {e["code"]: e["name"] for e in entries}


# libphonenumber keeps Ascension and Tristan da Cunha apart from Saint Helena; ISO 3166-2 names
# all three parts of that territory.
ISO_PARTS = {"SH": "SH-HL", "AC": "SH-AC", "TA": "SH-TA"}
# Kosovo has no ISO 3166-1 entry; libphonenumber gives it the user-assigned code XK, which the
# European Commission and the Unicode CLDR use with this name (entered by hand, 2026-12-22).
NOT_IN_ISO = {"XK": "Kosovo"}


def country_name(code: str) -> str:
    """The name a list shows: ISO 3166-1's common name where it has one, else its short name."""
    if code in ISO_PARTS:
        return iso_3166_2()[ISO_PARTS[code]]
    entry = iso_3166_1().get(code)
    if entry is None:
        return NOT_IN_ISO[code]
    return entry.get("common_name", entry["name"])


def subdivision_name(code: str) -> str:
    return iso_3166_2()[code]


def sort_key(text: str) -> tuple:
    """Alphabetical order for people: accents and case do not count first."""
    plain = "".join(
        c for c in unicodedata.normalize("NFKD", text) if not unicodedata.combining(c)
    )
    return (plain.casefold(), text)


def check_text(text: str) -> str:
    if not text or any(c in text for c in "\t\r\n\0"):
        raise SystemExit(f"field holds a separator or is empty: {text!r}")
    return text


def fixed_columns(name: str, value: str, k: int) -> str:
    """A line whose first k characters hold the padded name and the rest the value."""
    check_text(name)
    check_text(value)
    if len(name) >= k:
        raise SystemExit(f"name longer than {k - 1} characters: {name!r}")
    line = name.ljust(k) + value
    if len(line) > LINE_LIMIT:
        raise SystemExit(f"line longer than {LINE_LIMIT} characters: {line!r}")
    return line


def tab_line(fields) -> str:
    return "\t".join(check_text(f) for f in fields)


def write_decoded(path: pathlib.Path, lines) -> None:
    """A file the readers decode: plain ASCII when it is, else UTF-16 LE after the mark.

    UTF-16 reads the same whatever 8-bit code page a reader assumes.
    """
    text = "".join(line + "\r\n" for line in lines)
    if text.isascii():
        path.write_bytes(text.encode("ascii"))
    else:
        path.write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))


def write_utf16(path: pathlib.Path, lines) -> None:
    """A file the readers use as UTF-16 in place: every line, the last too, ends with CR LF."""
    text = "".join(line + "\r\n" for line in lines)
    path.write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))


def read_table(name: str) -> list:
    """The rows of a hand-entered table in tools/: tab-separated, '#' starts a comment line."""
    rows = []
    for line in (TOOLS_DIR / name).read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            rows.append(line.split("\t"))
    return rows


def report(path: pathlib.Path, rows: int, what: str) -> None:
    print(f"{path}: {rows} {what}")
