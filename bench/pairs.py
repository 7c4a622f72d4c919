#!/usr/bin/env python3
"""Times two commands in interleaved pairs (ours then the peer, then the peer then ours, ...),
each after PREPARE, and prints the median of each and the ratio of the medians ours / peer
(below 1: faster), with the range of the pairs' own ratios.
The line is appended to bench/out/results.tsv.

  pairs.py NAME PREPARE OURS PEER [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time


def timed(command, prepare):
    subprocess.run(prepare, shell=True, check=True)
    start = time.perf_counter()
    subprocess.run(command, shell=True, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    name, prepare, ours, peer = sys.argv[1:5]
    runs = int(sys.argv[5]) if len(sys.argv) > 5 else 5
    timed(ours, prepare)  # one warm-up each
    timed(peer, prepare)
    mine, theirs = [], []
    for run in range(runs):
        if run % 2 == 0:
            mine.append(timed(ours, prepare))
            theirs.append(timed(peer, prepare))
        else:
            theirs.append(timed(peer, prepare))
            mine.append(timed(ours, prepare))
    ratios = [m / t for m, t in zip(mine, theirs)]
    ours_median, peer_median = statistics.median(mine), statistics.median(theirs)
    line = (f"{name}\t{ours_median:.3f} s\t{peer_median:.3f} s"
            f"\tratio {ours_median / peer_median:.3f}"
            f" (pairs {min(ratios):.2f}-{max(ratios):.2f})")
    print(line)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "out")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "results.tsv"), "a") as table:
        table.write(line + "\n")


if __name__ == "__main__":
    main()
