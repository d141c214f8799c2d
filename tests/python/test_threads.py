# SPDX-License-Identifier: MIT
"""Many threads calling at once get the answers that one thread gets."""

import threading

import numpy as np

import tarnwick
from conftest import VALUES, value_text

THREADS = 8
CALLS = 10_000


def test_eight_threads_of_ten_thousand_calls_answer_alike():
    texts = [value_text(number, unit) for number, unit in VALUES]
    wavelengths = np.geomspace(1e-15, 1e5, 64)
    expected_values = [tarnwick.value(t).to_dict() for t in texts]
    expected_convert = tarnwick.convert(wavelengths, "m", "Hz")
    expected_holds = tarnwick.holds(wavelengths, "m")
    expected_svg = tarnwick.Chart("500 nm").svg
    failures = []
    start = threading.Barrier(THREADS)

    def work(seed):
        start.wait()
        for call in range(CALLS):
            i = (seed + call) % len(texts)
            kind = call % 5
            if kind == 0:
                ok = tarnwick.value(texts[i]).to_dict() == expected_values[i]
            elif kind == 1:
                ok = np.array_equal(tarnwick.convert(wavelengths, "m", "Hz"), expected_convert)
            elif kind == 2:
                ok = np.array_equal(tarnwick.holds(wavelengths, "m"), expected_holds)
            elif kind == 3:
                ok = tarnwick.region(i % 10 + 1).number == i % 10 + 1
            else:
                ok = call % 500 != 4 or tarnwick.Chart("500 nm").svg == expected_svg
            if not ok:
                failures.append((seed, call))

    threads = [threading.Thread(target=work, args=(seed,)) for seed in range(THREADS)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert failures == []
