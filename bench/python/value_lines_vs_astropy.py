# SPDX-License-Identifier: MIT
"""The same file of values answered two ways, side by side in one run:
`tarnwick --value - --json` as a process, and numpy with astropy's
u.spectral() reading the same lines, converting them and writing the same
five figures per line as JSON. Prints the median of each over a few runs.

usage: /usr/bin/python3 bench/python/value_lines_vs_astropy.py HOST [LINES]
"""
import json
import random
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np
from astropy import units as u

host = sys.argv[1]
lines = int(sys.argv[2]) if len(sys.argv) > 2 else 10**6
random.seed(1)
with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as values:
    for _ in range(lines):
        values.write("%.6g nm\n" % (10 ** random.uniform(-3, 9)))
    path = values.name


def run_host():
    with open(path) as source, open("/dev/null", "w") as sink:
        subprocess.run([host, "--value", "-", "--json"], stdin=source, stdout=sink, check=False)


def run_astropy():
    with open(path) as source:
        numbers = np.array([float(line.split()[0]) for line in source])
    wavelength = (numbers * u.nm).to(u.m)
    frequency = wavelength.to(u.Hz, equivalencies=u.spectral())
    energy_ev = wavelength.to(u.eV, equivalencies=u.spectral())
    energy_j = wavelength.to(u.J, equivalencies=u.spectral())
    wavenumber = wavelength.to(1 / u.cm, equivalencies=u.spectral())
    with open("/dev/null", "w") as sink:
        for row in zip(wavelength.value, frequency.value, energy_ev.value, energy_j.value, wavenumber.value):
            sink.write(json.dumps(dict(zip(("wavelength_m", "frequency_hz", "energy_ev", "energy_j",
                                            "wavenumber_per_cm"), row))) + "\n")


def median_seconds(body, runs=3):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        body()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


host_seconds = median_seconds(run_host)
astropy_seconds = median_seconds(run_astropy)
print(f"{lines} lines: tarnwick --value - --json {host_seconds:.3f} s, "
      f"numpy + astropy {astropy_seconds:.3f} s, ratio {astropy_seconds / host_seconds:.2f}")
