#!/usr/bin/env python3
"""Prints the budget table from Google Benchmark JSON results: budget, measured median and pass
or fail for each budget of the game. Exits 1 when a budget is missed or its benchmark gave no
result (missing, skipped with an error).

    tools/bench-table.py build/bench/results/*.json
"""
import json
import sys

# (what, benchmark run name, the measure: "time" or a counter name, unit, budget)
BUDGETS = [
    ("generating a 12 x 12 puzzle", "BM_Populate/12", "time", "ms", 0.1),
    ("a scene frame, game-screen-shaped scene", "BM_SceneFrame", "time", "ms", 0.3),
    # The real game screen's frames are ones that change (a drag moves the band): a still frame
    # draws nothing.
    ("a scene frame, real 12 x 12 game screen", "BM_GameScreenFrame", "time", "us", 5.0),
    ("a rasterised frame at 540 x 960, game-screen-shaped", "BM_RasterFrame", "time", "ms", 8.0),
    ("a rasterised frame at 540 x 960, real game screen", "BM_GameScreenRaster", "time", "ms", 2.5),
    ("start to the first frame, headless title", "BM_StartupTime/title", "time", "ms", 30.0),
    ("peak memory, whole game played twice", "BM_PeakMemory/540x960", "peak_MB", "MB", 40.0),
    # The heaviest frame sizes, so that none blows up (each was over 300 MB while texts drawn
    # at every size of an animation stayed cached).
    ("peak memory, played twice at 1080 x 2400", "BM_PeakMemory/1080x2400", "peak_MB", "MB", 80.0),
    ("peak memory, played twice at 1536 x 2048", "BM_PeakMemory/1536x2048", "peak_MB", "MB", 80.0),
    # Registries indexed by node: a 16,384-node tree costs per node about what a 1,024-node one
    # does (1.5x with the larger tree's cache misses); searching every registry per node made it 27x.
    ("tearing down a tree, cost per node 16,384 over 1,024 nodes", "BM_TreeTeardown", "per_node_growth", "x", 4.0),
    ("web page: every file of a build, as served (brotli)", "BM_WebTransfer", "served_MB", "MB", 1.5),
    ("web page: navigation to the first frame, chromium", "BM_WebFirstFrame", "time", "ms", 1500.0),
    # A weak phone's first visit: 412 x 823, CPU 4x slower, Slow 4G (562.5 ms, 1.4 Mbit/s down).
    ("web page: first frame on a slow phone, median of 3", "BM_WebSlowPhone", "time", "ms", 5000.0),
    ("web page: bytes before the first frame", "BM_WebSlowPhone", "before_first_frame_kB", "kB", 900.0),
    ("web page: a whole first visit, offline copy included, over the build", "BM_WebSlowPhone", "visit_ratio", "x",
     1.15),
    ("web page: second visit's first frame (kept copy), CPU 4x", "BM_WebSecondVisit", "time", "ms", 1000.0),
    ("web page: dearest result-screen frame, CPU 6x", "BM_WebResultFrame", "time", "ms", 16.7),
    ("web page: animation frames in 10 s of the still title", "BM_WebStillFrames", "callbacks", "", 20.0),
    ("web page: a 12 x 12 game-screen frame's CPU time", "BM_WebGameFrame", "time", "ms", 4.0),
    # In a window under Xvfb, 10 s each, all the process's threads: a still screen must not spin.
    ("CPU in a window, title screen settled", "BM_IdleCpu/title", "cpu_percent", "%", 3.0),
    ("CPU in a window, puzzle with its countdown running", "BM_IdleCpu/puzzle", "cpu_percent", "%", 5.0),
]

SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def load(paths):
    runs = []
    for path in paths:
        with open(path) as handle:
            runs += json.load(handle).get("benchmarks", [])
    return runs


def matches(run, name):
    # "BM_Populate/12" names "BM_Populate/12" but not "BM_Populate/120"; flags follow a slash.
    run_name = run.get("run_name", run.get("name", ""))
    return run_name == name or run_name.startswith(name + "/")


def median(runs, name, measure, unit):
    chosen = [r for r in runs if matches(r, name) and r.get("aggregate_name", "median") == "median"]
    if not chosen or chosen[0].get("error_occurred"):
        return None, chosen[0].get("error_message", "") if chosen else "no result"
    run = chosen[0]
    if measure == "time":
        return run["real_time"] * SECONDS[run.get("time_unit", "ns")] / SECONDS[unit], ""
    return run.get(measure), "" if measure in run else "no " + measure


def main():
    runs = load(sys.argv[1:])
    rows = [("what", "benchmark", "budget", "median", "result")]
    failed = False
    for what, name, measure, unit, budget in BUDGETS:
        value, problem = median(runs, name, measure, unit)
        if value is None:
            rows.append((what, name, "%g %s" % (budget, unit), "-", "FAIL (%s)" % problem))
            failed = True
            continue
        ok = value <= budget
        failed |= not ok
        rows.append((what, name, "%g %s" % (budget, unit), "%.3g %s" % (value, unit), "pass" if ok else "FAIL"))
    widths = [max(len(row[i]) for row in rows) for i in range(len(rows[0]))]
    for index, row in enumerate(rows):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
