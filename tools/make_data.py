#!/usr/bin/python3 -B
"""Runs every reference data generator, writing into data/ or the folder given as argument."""

import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True

import refdata  # noqa: E402

# Each generator and the files it writes.
GENERATORS = {
    "make_dialing_codes.py": ["Countries.dat"],
    "make_city_area_codes.py": ["CityArea.dat"],
    "make_emergency_numbers.py": ["EmerNums.dat"],
    "make_country_abbreviations.py": ["CountryAbbr.dat"],
    "make_tax_tables.py": ["CanVat.dat", "UsaCityVat.dat", "EuroVat.dat"],
    "make_tv_dvd_tables.py": ["TvSys.dat", "DvdCodes.dat"],
    "make_cooking_tables.py": [
        "MetricCook.dat",
        "UsFluidCook.dat",
        "UsDryCook.dat",
        "OvenTemp.dat",
    ],
    "make_large_numbers.py": ["LargeNum.dat"],
    "make_display_standards.py": ["ScrRes.dat"],
    "make_wire_gauges.py": ["WireGauges.dat"],
    "make_care_labels.py": ["wLabels.dat"],
    "make_volt_plugs.py": ["VoltPlugs.dat"],
}


def run_all(target: pathlib.Path) -> None:
    """Runs the generators side by side (the area codes take a minute) and stops on a failure."""
    runs = [
        subprocess.Popen([refdata.DEBIAN_PYTHON, "-B", str(refdata.TOOLS_DIR / s), str(target)])
        for s in GENERATORS
    ]
    failed = [s for s, run in zip(GENERATORS, runs) if run.wait() != 0]
    if failed:
        raise SystemExit(f"failed: {' '.join(failed)}")


if __name__ == "__main__":
    run_all(refdata.output_dir())
