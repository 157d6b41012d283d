"""The registry of the reference data files: each file in data/ that a generator writes, with its
generator and its layout. make_data.py runs the generators it names and check_data.py checks each
file against its layout; a new file is one line here.
"""


def fixed(k: int, rows: int) -> dict:
    return {"kind": "fixed", "k": k, "rows": rows}


def tokens(n: int, rows: int) -> dict:
    return {"kind": "tokens", "n": n, "rows": rows}


def header(n: int, rows: int) -> dict:
    return {"kind": "header", "n": n, "rows": rows}


def labels(rows: int) -> dict:
    return {"kind": "labels", "rows": rows}


# Each file: its generator, its layout and the fewest rows a sound generator gives it.
FILES = {
    "Countries.dat": ("make_dialing_codes.py", fixed(41, 230)),
    "CountryAbbr.dat": ("make_country_abbreviations.py", fixed(50, 240)),
    "CityArea.dat": ("make_city_area_codes.py", tokens(3, 2000)),
    "EmerNums.dat": ("make_emergency_numbers.py", tokens(4, 500)),
    "CanVat.dat": ("make_tax_tables.py", header(4, 13)),
    "UsaCityVat.dat": ("make_tax_tables.py", header(2, 51)),
    "EuroVat.dat": ("make_tax_tables.py", header(2, 27)),
    "TvSys.dat": ("make_tv_dvd_tables.py", header(3, 40)),
    "DvdCodes.dat": ("make_tv_dvd_tables.py", header(2, 40)),
    "MetricCook.dat": ("make_cooking_tables.py", header(3, 5)),
    "UsFluidCook.dat": ("make_cooking_tables.py", header(5, 5)),
    "UsDryCook.dat": ("make_cooking_tables.py", header(5, 5)),
    "OvenTemp.dat": ("make_cooking_tables.py", header(4, 10)),
    "LargeNum.dat": ("make_large_numbers.py", header(3, 20)),
    "ScrRes.dat": ("make_display_standards.py", header(3, 20)),
    "WireGauges.dat": ("make_wire_gauges.py", header(3, 44)),
    "wLabels.dat": ("make_care_labels.py", labels(35)),
    "VoltPlugs.dat": ("make_volt_plugs.py", header(4, 240)),
}

# The generators, each once, in the order of their first file.
GENERATORS = list(dict.fromkeys(generator for generator, _ in FILES.values()))
