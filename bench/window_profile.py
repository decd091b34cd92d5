"""Where the demo's start-up goes, beside an anchor (the bare Qt dialog
unless --anchor names another), in a private X session:

- processor time before each window's first painted frame, by shared
  object (the kernel split into page faults and the rest), from
  `perf record` over alternating runs of letrix_window_probe;
- resident memory just before closing, by mapping (/proc/PID/smaps).

Prints both as milliseconds per run and kB, demo against the anchor,
largest difference first. Needs perf (Debian package linux-perf)."""

import argparse
import collections
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "gui", "e2e"))

from window_bench import PAINTED  # noqa: E402
from xsession import XSession  # noqa: E402

PROGRAMS = ["letrix-demo", "letrix_bare_window"]
SAMPLE_HZ = 5000
SAMPLE_HEAD = re.compile(r"\s*(\d+)/(\d+)\s+([\d.]+):\s*$")
FRAME = re.compile(r"\s*[0-9a-f]+ (.*) \((.*)\)\s*$")


def probe_command(args, program, *options):
    return [os.path.join(args.bin, "letrix_window_probe"), "--painted", PAINTED, *options, "--",
            os.path.join(args.bin, program)]


def record(session, args):
    """Runs each program args.runs times under perf; returns the probe's figures by pid."""
    runs_file = os.path.join(args.results, "profile-runs.jsonl")
    one_round = " ".join(f"{subprocess.list2cmdline(probe_command(args, p, '--settle', '0'))} >> {runs_file};"
                         for p in PROGRAMS)
    open(runs_file, "w").close()
    subprocess.run(["perf", "record", "-q", "-F", str(SAMPLE_HZ), "-g", "-o", args.perf_data, "--",
                    "sh", "-c", one_round * args.runs], env=session.env, check=True, capture_output=True)
    runs = {}
    with open(runs_file) as f:
        for i, line in enumerate(f):
            figures = json.loads(line)
            runs[str(figures["pid"])] = (PROGRAMS[i % len(PROGRAMS)], figures["painted_ms"] / 1e3)
    return runs


def samples(perf_data):
    """(pid, tid, seconds, frames) of each sample; frames innermost first, each (symbol, object)."""
    script = subprocess.run(["perf", "script", "-i", perf_data, "-F", "pid,tid,time,ip,sym,dso"],
                            capture_output=True, text=True, check=True).stdout
    head, frames = None, []
    for line in script.splitlines():
        if match := SAMPLE_HEAD.match(line):
            if head:
                yield (*head, frames)
            head, frames = (match[1], match[2], float(match[3])), []
        elif match := FRAME.match(line):
            frames.append((match[1], os.path.basename(match[2])))
    if head:
        yield (*head, frames)


def where(pid, tid, frames):
    if tid != pid:
        return "other threads"
    symbol, shared_object = frames[0] if frames else ("?", "?")
    if shared_object == "[kernel.kallsyms]":
        return "kernel: page faults" if any("exc_page_fault" in s for s, _ in frames) else "kernel: the rest"
    return shared_object


def processor_time(runs, perf_data):
    """Milliseconds per run by place, for samples taken before the process's first painted frame."""
    by_pid = collections.defaultdict(list)
    for pid, tid, seconds, frames in samples(perf_data):
        if pid in runs:
            by_pid[pid].append((seconds, where(pid, tid, frames)))
    table = {p: collections.Counter() for p in PROGRAMS}
    count = collections.Counter(program for program, _ in runs.values())
    for pid, taken in by_pid.items():
        program, painted = runs[pid]
        start = min(seconds for seconds, _ in taken)
        for seconds, place in taken:
            if seconds - start <= painted:
                table[program][place] += 1e3 / SAMPLE_HZ / count[program]
    return table


def mappings(session, args):
    """Resident kB by mapping, for one run of each program."""
    table = {}
    for program in PROGRAMS:
        path = os.path.join(args.results, f"{program}.smaps")
        subprocess.run(probe_command(args, program, "--mappings", path), env=session.env, check=True,
                       capture_output=True)
        table[program] = collections.Counter()
        name = None
        with open(path) as f:
            for line in f:
                fields = line.split()
                if re.match(r"[0-9a-f]+-[0-9a-f]+$", fields[0]):
                    name = os.path.basename(fields[5]) if len(fields) > 5 else "[anonymous]"
                    if name.endswith(".cache-8"):
                        name = "fontconfig caches"
                elif fields[0] == "Rss:":
                    table[program][name] += int(fields[1])
    return table


def print_difference(title, table, unit, rows):
    demo, bare = (table[p] for p in PROGRAMS)
    print(f"{title}: {PROGRAMS[0]} {sum(demo.values()):.1f} {unit}, {PROGRAMS[1]} {sum(bare.values()):.1f} {unit}")
    for place in sorted(set(demo) | set(bare), key=lambda p: bare[p] - demo[p])[:rows]:
        print(f"  {place:42} {demo[place]:8.1f} {bare[place]:8.1f} {demo[place] - bare[place]:+8.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bin", required=True, help="folder of letrix-demo, the anchor, letrix_window_probe")
    parser.add_argument("--results", required=True)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--rows", type=int, default=14)
    parser.add_argument("--anchor", default=PROGRAMS[1], help="the program beside the demo, from --bin")
    args = parser.parse_args()
    PROGRAMS[1] = args.anchor
    os.makedirs(args.results, exist_ok=True)
    args.perf_data = os.path.join(args.results, "profile.data")
    with XSession() as session:
        runs = record(session, args)
        memory = mappings(session, args)
    print_difference(f"processor time before the first painted frame, ms per run ({args.runs} runs each)",
                     processor_time(runs, args.perf_data), "ms", args.rows)
    print_difference("resident memory before closing, kB", memory, "kB", args.rows)


if __name__ == "__main__":
    main()
