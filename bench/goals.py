"""Prints the ratios of bench/goals.txt from the JSON results scripts/bench wrote.

usage: goals.py GOALS_FILE RESULTS_DIR
Each result is RESULTS_DIR/<program>.json (Google Benchmark's --benchmark_out). A goal whose
program did not run, or whose benchmark was skipped, prints as "not run".
"""
import json
import os
import sys

NS_PER_UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def base_name(name):
    # "EchoRoundTrip/125/iterations:2000/real_time" -> "EchoRoundTrip/125": the goals name a
    # benchmark and its arguments, not how it was run.
    return "/".join(p for p in name.split("/") if ":" not in p and p not in ("real_time", "manual_time"))


def rows_of(results_dir, program, cache):
    if program not in cache:
        path = os.path.join(results_dir, program + ".json")
        rows = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for row in json.load(f).get("benchmarks", []):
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


def main(goals_file, results_dir):
    cache = {}
    with open(goals_file, encoding="utf-8") as f:
        lines = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    width = max(len(line.split("|")[0].strip()) for line in lines)
    for line in lines:
        name, program, figure, goal = (part.strip() for part in line.split("|"))
        rows = rows_of(results_dir, program, cache)
        terms = figure.split(" / ")
        values = [value(rows, term) for term in terms]
        if any(v is None for v in values) or (len(values) == 2 and not values[1]):
            print(f"{name:<{width}}  not run            goal {goal}")
            continue
        figure_value = values[0] / values[1] if len(values) == 2 else values[0]
        op, limit = goal.split()
        met = figure_value <= float(limit) if op == "<=" else figure_value >= float(limit)
        print(f"{name:<{width}}  {figure_value:<18.4g} goal {goal:<8} {'met' if met else 'missed'}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
