"""Prints the ratios of bench/goals.txt from the JSON results scripts/bench wrote.

usage: goals.py [--partial] GOALS_FILE RESULTS_DIR [PROGRAM...]
Each result is RESULTS_DIR/<program>.json (Google Benchmark's --benchmark_out). With programs
named, only their goals are printed. A goal whose program did not run, or whose benchmark was
skipped or stopped on an error, prints as "not run"; the run then fails, naming each such goal
and each benchmark that stopped, goal or not. With --partial (the benchmarks filtered) a goal left
unmeasured is only listed; a benchmark that stopped still fails the run.
"""
import json
import os
import sys

NS_PER_UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def base_name(name):
    # "EchoRoundTrip/125/iterations:2000/real_time" -> "EchoRoundTrip/125": the goals name a
    # benchmark and its arguments, not how it was run.
    return "/".join(p for p in name.split("/") if ":" not in p and p not in ("real_time", "manual_time"))


def benchmarks_of(results_dir, program):
    """The rows of a program's results; none when it wrote none, or stopped mid-write."""
    path = os.path.join(results_dir, program + ".json")
    if not os.path.exists(path):
        return []
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f).get("benchmarks", [])
    except ValueError:
        return []


def rows_of(results_dir, program, cache):
    if program not in cache:
        rows = {}
        for row in benchmarks_of(results_dir, program):
            if row.get("run_type", "iteration") == "aggregate" and row.get("aggregate_name") != "median":
                continue
            rows[base_name(row.get("run_name", row["name"]))] = row
        cache[program] = rows
    return cache[program]


def value(rows, term):
    bench, field = term.strip().rsplit(":", 1)
    row = rows.get(bench)
    if row is None or row.get("error_occurred") or row.get("skipped"):
        return None
    if field == "real_time_ns":
        return row["real_time"] * NS_PER_UNIT.get(row.get("time_unit", "ns"), 1.0)
    return row.get(field)


def stopped_benchmarks(results_dir, programs):
    """(program, benchmark, message) of each row that stopped on an error."""
    stopped = []
    for program in programs:
        for row in benchmarks_of(results_dir, program):
            if row.get("error_occurred"):
                stopped.append((program, row.get("name", "?"), row.get("error_message", "")))
    return stopped


def main(goals_file, results_dir, programs, partial):
    cache = {}
    with open(goals_file, encoding="utf-8") as f:
        lines = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    goals = [tuple(part.strip() for part in line.split("|")) for line in lines]
    if programs:
        goals = [g for g in goals if g[1] in programs]
    width = max((len(g[0]) for g in goals), default=0)
    unmeasured = []
    for name, program, figure, goal in goals:
        rows = rows_of(results_dir, program, cache)
        terms = figure.split(" / ")
        values = [value(rows, term) for term in terms]
        if any(v is None for v in values) or (len(values) == 2 and not values[1]):
            print(f"{name:<{width}}  not run            goal {goal}")
            unmeasured.append((name, program))
            continue
        figure_value = values[0] / values[1] if len(values) == 2 else values[0]
        op, limit = goal.split()
        met = figure_value <= float(limit) if op == "<=" else figure_value >= float(limit)
        print(f"{name:<{width}}  {figure_value:<18.4g} goal {goal:<8} {'met' if met else 'missed'}")
    ran = programs or {f[:-len(".json")] for f in os.listdir(results_dir) if f.endswith(".json")}
    stopped = stopped_benchmarks(results_dir, sorted(ran))
    for program, bench, message in stopped:
        print(f"stopped: bench/{program}.cpp {bench}: {message}", file=sys.stderr)
    for name, program in unmeasured:
        print(f"not measured: {name} (bench/{program}.cpp)", file=sys.stderr)
    if stopped or (unmeasured and not partial):
        return 1
    return 0


if __name__ == "__main__":
    args = sys.argv[1:]
    partial = bool(args) and args[0] == "--partial"
    if partial:
        args = args[1:]
    if len(args) < 2:
        sys.exit(__doc__)
    sys.exit(main(args[0], args[1], set(args[2:]), partial))
