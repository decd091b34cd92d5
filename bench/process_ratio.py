"""Reads hyperfine's JSON export of two commands, the tool first and its
anchor second, and prints the ratio of their mean times against the goal,
as the benchmark executables do. Exits 1 when the goal is missed."""
import json
import sys


def main(path, most):
    with open(path) as f:
        subject, anchor = json.load(f)["results"]
    ratio = subject["mean"] / anchor["mean"]
    met = ratio <= most
    print("\nratios (mean of the runs):")
    print(f"  {subject['command']}\n    / {anchor['command']}\n    = {ratio:.3f}  "
          f"({subject['mean'] * 1e3:.2f} ms / {anchor['mean'] * 1e3:.2f} ms; "
          f"goal at most {most:.2f}: {'met' if met else 'MISSED'})")
    return 0 if met else 1


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: process_ratio.py HYPERFINE.json GOAL")
    sys.exit(main(sys.argv[1], float(sys.argv[2])))
