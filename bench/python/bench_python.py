# SPDX-License-Identifier: MIT
"""The Python module beside its baselines, in one run: 10^6 wavelengths to
frequencies (numpy's c / x, astropy's u.spectral()), the regions of 10^6
values (a numpy search over the ten ranges), and one value's answer (one
astropy conversion). Run with the module on PYTHONPATH:

    PYTHONPATH=build/release/python /usr/bin/python3 bench/python/bench_python.py
"""

import timeit

import numpy as np
from astropy import units as u

import tarnwick

N = 10**6
REPEAT = 7
C = 299792458.0


def best(function, number=1):
    return min(timeit.repeat(function, number=number, repeat=REPEAT)) / number


def row(name, seconds, baseline=None):
    ratio = f"{seconds / baseline:6.2f}x" if baseline else "       "
    print(f"  {name:<44} {seconds * 1e3:10.3f} ms  {ratio}")


def main():
    rng = np.random.default_rng(17)
    wavelengths_m = 10.0 ** rng.uniform(-14, 4, N)
    quantity = wavelengths_m * u.m
    freq_min = np.array([r.freq_min for r in tarnwick.regions()])
    freq_max = np.array([r.freq_max for r in tarnwick.regions()])

    def numpy_holds():
        f = C / wavelengths_m
        return (f[:, None] >= freq_min) & (f[:, None] <= freq_max)

    print(f"tarnwick {tarnwick.__version__}, numpy {np.__version__}; best of {REPEAT}")
    print(f"10^6 wavelengths (m) to frequencies (Hz):")
    numpy_time = best(lambda: C / wavelengths_m)
    row("numpy: 299792458 / x (baseline)", numpy_time)
    row("tarnwick.convert(x, 'm', 'Hz', exact=True)", best(lambda: tarnwick.convert(wavelengths_m, "m", "Hz", exact=True)),
        numpy_time)
    row("astropy: (x * u.m).to(u.Hz, u.spectral())", best(lambda: quantity.to(u.Hz, equivalencies=u.spectral())),
        numpy_time)
    print("regions of 10^6 wavelengths, shape (10^6, 10):")
    search_time = best(numpy_holds)
    row("numpy search over the ten ranges (baseline)", search_time)
    row("tarnwick.holds(x, 'm', exact=True)", best(lambda: tarnwick.holds(wavelengths_m, "m", exact=True)), search_time)
    print("one value:")
    one = 500 * u.nm
    astropy_time = best(lambda: one.to(u.THz, equivalencies=u.spectral()), number=2000)
    row("astropy: (500 * u.nm).to(u.THz, u.spectral())", astropy_time)
    row("tarnwick.value('500 nm')", best(lambda: tarnwick.value("500 nm"), number=20000), astropy_time)


if __name__ == "__main__":
    main()
