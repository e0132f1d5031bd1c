#!/usr/bin/env python3
"""Generates the 480 stored constants of the cumulative normal table.

v(k) stands for 100000000 x Phi(k/100 - 0.0005). The program keeps a fixed set of
telling rows exactly as they have always been; every other value is the integer
nearest to 100000000 x Phi(x) plus an offset that runs linearly between the offsets
of the nearest kept values below and above. The tail is fixed: from k = 452 to 475
the values rise by exactly 10 per step up to 99999998, and from 476 on they are
100000000. The script checks every rule (offset 44 to 100 units, never decreasing)
and prints the C++ initialiser for src/engines/normal_table.cpp.

Usage: python3 tools/normal_constants/generate.py > constants.txt
"""
import math
import sys

SCALE = 100000000
COUNT = 480
MIN_OFFSET, MAX_OFFSET = 44, 100

KEPT = {
    0: [49980099, 50379036, 50777934, 51176756, 51575459, 51974004, 52372351, 52770462, 53168297, 53565817],
    10: [53962980, 54359748, 54756082, 55151944, 55547293, 55942091, 56336299, 56729879, 57122791, 57514999],
    100: [84122429, 84363310, 84601773, 84837817, 85071443, 85302653, 85531449, 85757834, 85981812, 86203382],
    200: [97722346, 97775854, 97828297, 97879691, 97930053, 97979397, 98027740, 98075098, 98121487, 98166922],
    300: [99864852, 99869225, 99873468, 99877585, 99881579, 99885453, 99889212, 99892857, 99896392, 99899818],
    400: [99996895, 99997025, 99997153, 99997273, 99997391, 99997501, 99997611, 99997712, 99997812, 99997907],
    450: [99999733, 99999753, 99999768, 99999778, 99999788, 99999798, 99999808, 99999818, 99999828, 99999838],
    470: [99999948, 99999958, 99999968, 99999978, 99999988, 99999998, SCALE, SCALE, SCALE, SCALE],
}


def exact(k):
    x = k / 100 - 0.0005
    return round(SCALE * 0.5 * math.erfc(-x / math.sqrt(2)))


def main():
    v = [None] * COUNT
    for start, row in KEPT.items():
        for i, value in enumerate(row):
            v[start + i] = value
    for k in range(452, 476):
        fixed = 99999768 + 10 * (k - 452)
        assert v[k] is None or v[k] == fixed, k
        v[k] = fixed
    for k in range(476, COUNT):
        v[k] = SCALE

    known = [k for k in range(COUNT) if v[k] is not None]
    for k in range(COUNT):
        if v[k] is not None:
            continue
        lo = max(j for j in known if j < k)
        hi = min(j for j in known if j > k)
        off_lo = v[lo] - exact(lo)
        off_hi = v[hi] - exact(hi)
        offset = off_lo + (off_hi - off_lo) * (k - lo) / (hi - lo)
        v[k] = exact(k) + round(offset)

    for k in range(COUNT):
        offset = v[k] - exact(k)
        if not MIN_OFFSET <= offset <= MAX_OFFSET:
            sys.exit(f"v({k}) = {v[k]} is {offset} units above the exact value")
        if k > 0 and v[k] < v[k - 1]:
            sys.exit(f"v({k}) = {v[k]} falls below v({k - 1}) = {v[k - 1]}")

    for start in range(0, COUNT, 10):
        row = ", ".join(str(x) for x in v[start:start + 10])
        print(f"    {row},  // {start}")


if __name__ == "__main__":
    main()
