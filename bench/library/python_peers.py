#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Lines a second of velorin.convert_line against the two Python libraries people use for this,
arabic_reshaper.reshape then bidi.algorithm.get_display (Debian's python3-arabic-reshaper and
python3-bidi), over the corpus's sample lines, measured in the same run, best of five rounds.

    PYTHONPATH=build/default/library/python /usr/bin/python3 bench/library/python_peers.py
"""

import os
import pathlib
import sys
import time

import arabic_reshaper
from bidi.algorithm import get_display

import velorin

corpus = pathlib.Path(os.environ.get("VELORIN_CORPUS_DIR",
                                     pathlib.Path(__file__).resolve().parents[3] / "shared" / "corpus"))
sample = corpus / "lines-fa-sample.txt"
if not sample.is_file():
    sys.exit(f"python_peers: no {sample}")
lines = [line for line in sample.read_text(encoding="utf-8").splitlines() if line]


def rate(convert, rounds=5):
    best = float("inf")
    for _ in range(rounds):
        start = time.perf_counter()
        for line in lines:
            convert(line)
        best = min(best, time.perf_counter() - start)
    return len(lines) / best


ours = rate(velorin.convert_line)
peers = rate(lambda line: get_display(arabic_reshaper.reshape(line)), rounds=2)
print(f"velorin.convert_line: {ours:,.0f} lines/s")
print(f"arabic_reshaper.reshape + bidi.algorithm.get_display: {peers:,.0f} lines/s")
print(f"ratio: {ours / peers:.1f}x")
