"""What the voltage table's generator and its check share: the iso-codes country list, the
names the table uses, and the countries left out."""

import json
import pathlib

ISO_3166 = pathlib.Path("/usr/share/iso-codes/json/iso_3166-1.json")
TOOLS = pathlib.Path(__file__).resolve().parent
SOURCE = TOOLS / "volt_plugs.tsv"
TARGET = TOOLS.parent / "data" / "VoltPlugs.dat"
HEADER = ["Country", "Voltage", "Freq.", "Sockets"]
# No public mains supply of their own; see tools/volt_plugs.tsv.
LEFT_OUT = {"AQ", "BV", "GS", "HM", "IO", "TF", "UM"}


def countries(path=ISO_3166):
    """alpha-2 code -> iso-codes entry."""
    entries = json.loads(path.read_text(encoding="utf-8"))["3166-1"]
    return {e["alpha_2"]: e for e in entries}


def shown_name(entry):
    # The common name where iso-codes has one ("Bolivia" for "Bolivia, Plurinational State of").
    return entry.get("common_name", entry["name"])


def known_names(entries):
    names = set()
    for e in entries.values():
        names.update(e[k] for k in ("name", "common_name", "official_name") if k in e)
    return names
