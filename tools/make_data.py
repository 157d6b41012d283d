#!/usr/bin/python3 -B
"""Runs every reference data generator that data_files.py names, writing into data/ or the
folder given as argument."""

import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True

import data_files  # noqa: E402
import refdata  # noqa: E402


def run_all(target: pathlib.Path) -> None:
    """Runs the generators side by side (the area codes take a minute) and stops on a failure."""
    runs = [
        subprocess.Popen([refdata.DEBIAN_PYTHON, "-B", str(refdata.TOOLS_DIR / s), str(target)])
        for s in data_files.GENERATORS
    ]
    failed = [s for s, run in zip(data_files.GENERATORS, runs) if run.wait() != 0]
    if failed:
        raise SystemExit(f"failed: {' '.join(failed)}")


if __name__ == "__main__":
    run_all(refdata.output_dir())
