#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The sRGB colour of monochromatic light at every whole nanometre from 360 to
830 nm, in 50-digit decimal arithmetic, for the colour test to compare with.

The same definitions as the library states, computed independently of it:
the CIE 1931 2-degree colour-matching functions by the multi-lobe fit of
Wyman, Sloan and Shirley (JCGT 2(2), 2013); XYZ to linear sRGB with the
matrix of IEC 61966-2-1; white added until no channel is negative, then all
three divided by the largest where it exceeds 1; the sRGB transfer curve;
8-bit codes rounded to nearest.

usage: monochromatic_colours.py > golden/colours.txt
"""
from decimal import Decimal as D, getcontext, ROUND_HALF_EVEN

getcontext().prec = 50

X_LOBES = [("1.056", "599.8", "37.9", "31.0"), ("0.362", "442.0", "16.0", "26.7"), ("-0.065", "501.1", "20.4", "26.2")]
Y_LOBES = [("0.821", "568.8", "46.9", "40.5"), ("0.286", "530.9", "16.3", "31.1")]
Z_LOBES = [("1.217", "437.0", "11.8", "36.0"), ("0.681", "459.0", "26.0", "13.8")]

MATRIX = [
    ("3.2406", "-1.5372", "-0.4986"),
    ("-0.9689", "1.8758", "0.0415"),
    ("0.0557", "-0.2040", "1.0570"),
]


def lobes(table, nm):
    total = D(0)
    for weight, peak, below, above in table:
        width = D(below) if nm < D(peak) else D(above)
        t = (nm - D(peak)) / width
        total += D(weight) * (-(t * t) / 2).exp()
    return total


def encode(linear):
    if linear <= D("0.0031308"):
        v = linear * D("12.92")
    else:
        v = D("1.055") * ((linear.ln() / D("2.4")).exp()) - D("0.055")
    return int((v * 255).quantize(D(1), rounding=ROUND_HALF_EVEN))


def colour(nm):
    xyz = [lobes(X_LOBES, nm), lobes(Y_LOBES, nm), lobes(Z_LOBES, nm)]
    rgb = [sum(D(k) * c for k, c in zip(row, xyz)) for row in MATRIX]
    lowest = min(rgb)
    if lowest < 0:
        rgb = [c - lowest for c in rgb]
    highest = max(rgb)
    if highest > 1:
        rgb = [c / highest for c in rgb]
    return "#" + "".join("%02x" % encode(c) if c > 0 else "00" for c in rgb)


if __name__ == "__main__":
    for nm in range(360, 831):
        print(nm, colour(D(nm)))
