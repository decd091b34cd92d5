"""Times the tool over a corpus the way build tools run it: one
`letrix-design convert` process per file, against one `letrix_copy_floor`
process per file (the least that reads the file and writes it back as the
tool writes), by turns, the order turned from one file to the next. Each
round covers every file; prints the medians of the rounds' totals and their
ratio against a goal. Exits 1 when the ratio is above it or a command
fails; exits 0 saying so when the corpus is absent. Files the tool refuses
are left out, and counted.

  process_corpus.py [--rounds N] --goal G TOOL FLOOR CORPUS_DIR OUT_DIR"""

import argparse
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from process_interleaved import run_once  # noqa: E402


def converted_files(tool, corpus, out):
    """The corpus's text files, those the tool converts."""
    names = sorted(n for n in os.listdir(corpus) if n.endswith(".txt"))
    kept = []
    for name in names:
        probe = [tool, "convert", os.path.join(corpus, name), "-o", out, "--to", "text"]
        if subprocess.run(probe, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
            kept.append(os.path.join(corpus, name))
    return kept, len(names) - len(kept)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--goal", type=float, required=True)
    parser.add_argument("tool")
    parser.add_argument("floor")
    parser.add_argument("corpus")
    parser.add_argument("out")
    args = parser.parse_args()
    if not os.path.isdir(args.corpus):
        print(f"no corpus at {args.corpus}: not measured")
        return 0
    os.makedirs(args.out, exist_ok=True)
    tool_out = os.path.join(args.out, "converted.txt")
    floor_out = os.path.join(args.out, "copied.txt")
    files, refused = converted_files(args.tool, args.corpus, tool_out)
    if not files:
        print(f"the tool converts none of the text files of {args.corpus}: not measured")
        return 1
    totals = {"tool": [], "floor": []}
    for round_ in range(args.rounds + 1):  # the first warms the cache
        took = {"tool": 0.0, "floor": 0.0}
        for i, path in enumerate(files):
            runs = [("tool", [args.tool, "convert", path, "-o", tool_out, "--to", "text"]),
                    ("floor", [args.floor, path, floor_out])]
            if (i + round_) % 2:
                runs.reverse()
            for side, argv in runs:
                took[side] += run_once(argv)[0]
        if round_ > 0:
            for side in totals:
                totals[side].append(took[side])
    tool, floor = statistics.median(totals["tool"]), statistics.median(totals["floor"])
    print(f"{len(files)} files ({refused} the tool refuses left out), {args.rounds} rounds, one process a file; "
          "medians of the rounds' totals:")
    print(f"  {tool:8.1f} ms  letrix-design convert")
    print(f"  {floor:8.1f} ms  letrix_copy_floor")
    ratio = tool / floor
    met = ratio <= args.goal
    print(f"  tool / floor = {ratio:.3f}; goal: at most {args.goal:.2f}: {'met' if met else 'MISSED'}")
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
