#!/usr/bin/env python3
"""Measures a sound and prints the gain in dB that brings it to a common loudness.

usage: loudness.py WEIGHTED.raw PLAIN.raw TARGET_DB CEILING_DB
       loudness.py --report WEIGHTED.raw PLAIN.raw

Both files hold the same sound as mono signed 32-bit little-endian samples at 44.1 kHz (sox -t raw
-e signed -b 32 -L -c 1 -r 44100): WEIGHTED through the ear-like weighting of loudness meters (a
high-pass at 38 Hz and a +4 dB shelf from 1.7 kHz), which is measured for loudness; PLAIN as it
is, which is measured for its peak.

Loudness here is the loudest 50 ms stretch (RMS over sliding windows, 10 ms apart): short effects
are heard as one event, so their loudest moment is what has to match. The gain is lowered when the
peak would pass CEILING_DB, so nothing clips; a note on stderr says so.
"""

import array
import math
import sys

WINDOW_S = 0.050
HOP_S = 0.010


RATE = 44100


def read_samples(path):
    samples = array.array("i")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    full = float(2 ** 31)
    return [s / full for s in samples], RATE


def measure(samples, rate):
    """(loudest windowed RMS in dBFS, peak in dBFS)."""
    window = max(1, int(WINDOW_S * rate))
    hop = max(1, int(HOP_S * rate))
    squares = [s * s for s in samples]
    prefix = [0.0]
    for v in squares:
        prefix.append(prefix[-1] + v)
    loudest = 0.0
    last_start = max(0, len(samples) - window)
    for start in list(range(0, last_start + 1, hop)) + [last_start]:
        end = min(len(samples), start + window)
        loudest = max(loudest, (prefix[end] - prefix[start]) / window)
    peak = max((abs(s) for s in samples), default=0.0)
    to_db = lambda v: 20.0 * math.log10(v) if v > 0 else -200.0  # noqa: E731
    return to_db(math.sqrt(loudest)), to_db(peak)


def main(argv):
    if len(argv) == 4 and argv[1] == "--report":
        weighted, rate = read_samples(argv[2])
        plain, _ = read_samples(argv[3])
        rms, peak = measure(weighted, rate)[0], measure(plain, rate)[1]
        print("loudest 50 ms %6.2f dBFS   peak %6.2f dBFS   %.3f s" % (rms, peak, len(plain) / rate))
        return 0
    if len(argv) != 5:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    weighted, rate = read_samples(argv[1])
    plain, _ = read_samples(argv[2])
    target, ceiling = float(argv[3]), float(argv[4])
    rms, peak = measure(weighted, rate)[0], measure(plain, rate)[1]
    gain = target - rms
    if peak + gain > ceiling:
        print("loudness.py: %s held back %.1f dB by its peak" % (argv[1], peak + gain - ceiling),
              file=sys.stderr)
        gain = ceiling - peak
    print("%.2f" % gain)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
