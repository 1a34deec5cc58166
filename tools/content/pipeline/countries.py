"""The table of country names, a "code,name" line each."""
import json
from pathlib import Path

ISO_3166 = Path("/usr/share/iso-codes/json/iso_3166-1.json")


def table():
    countries = json.loads(ISO_3166.read_bytes())["3166-1"]
    return "".join(f"{country['alpha_2']},{country.get('common_name', country['name'])}\n" for country in countries)
