# SPDX-License-Identifier: MIT
"""Names and paths with a NUL inside, and arguments of the wrong kind: each
refused with the error Python's own functions give, and nothing written."""

import os

import numpy as np
import pytest

import tarnwick


@pytest.mark.parametrize("call", [
    lambda d: tarnwick.write_report("Visible Light", os.path.join(d, "x\0.txt")),
    lambda d: tarnwick.write_report("Visible Light", os.fsencode(os.path.join(d, "x\0.txt"))),
    lambda d: tarnwick.write_report("\0Visible Light", os.path.join(d, "x")),
    lambda d: tarnwick.write_report("uv\0junk", os.path.join(d, "x")),
    lambda d: tarnwick.region("\0Visible Light"),
    lambda d: tarnwick.region("uv\0junk"),
    lambda d: tarnwick.region("4\0"),
], ids=["str path", "bytes path", "name before", "name after", "region before", "region after", "number"])
def test_a_nul_inside_a_name_or_a_path_is_a_value_error(tmp_path, call):
    with pytest.raises(ValueError, match="^embedded null character$"):
        call(str(tmp_path))
    assert os.listdir(tmp_path) == []


def test_the_same_names_and_paths_without_the_nul(tmp_path):
    # What the NUL would have cut the texts to: a region found, a file written.
    assert tarnwick.region("uv").number == 5
    with pytest.raises(LookupError):
        tarnwick.region("uvjunk")
    tarnwick.write_report("Visible Light", tmp_path / "x")
    assert os.listdir(tmp_path) == ["x"]


# A number beyond any region is no region, as 11 is; a bool is not a number
# wherever a number is taken.
@pytest.mark.parametrize("call, error", [
    (lambda: tarnwick.region(2**70), LookupError),
    (lambda: tarnwick.region(-2**70), LookupError),
    (lambda: tarnwick.region(2**31), LookupError),
    (lambda: tarnwick.region(11), LookupError),
    (lambda: tarnwick.region(True), TypeError),
    (lambda: tarnwick.region(np.bool_(True)), TypeError),
    (lambda: tarnwick.value(True, "nm"), TypeError),
    (lambda: tarnwick.value(np.bool_(True), "nm"), TypeError),
    (lambda: tarnwick.value("500", "nm"), TypeError),
    (lambda: tarnwick.convert(True, "nm", "THz"), TypeError),
    (lambda: tarnwick.convert(np.bool_(False), "nm", "THz"), TypeError),
    (lambda: tarnwick.holds(True, "nm"), TypeError),
])
def test_numbers_of_no_region_and_bools(call, error):
    with pytest.raises(error):
        call()
