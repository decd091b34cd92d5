"""Times whole processes run by turns: each round runs every command once,
the order turned each round, so that the machine's load falls on all of
them alike. Each process is started with posix_spawn, its output to /dev/null, and
reaped with wait4;
the wall time from the spawn to the reaping is taken. Prints medians and the
ratio of the first command to each other against a goal; exits 1 when the
first's ratio to the second is above it, or a command fails.

  process_interleaved.py [--runs N] [--warmup W] [--goal G] COMMAND COMMAND..."""

import argparse
import os
import shlex
import statistics
import sys
import time


def run_once(argv):
    quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)]
    started = time.perf_counter()
    pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    took = (time.perf_counter() - started) * 1000
    if os.waitstatus_to_exitcode(status) != 0:
        raise AssertionError(f"{argv[0]} ended with status {os.waitstatus_to_exitcode(status)}")
    return took, (usage.ru_utime + usage.ru_stime) * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=60)
    parser.add_argument("--warmup", type=int, default=5)
    parser.add_argument("--goal", type=float, required=True, help="at most this ratio, first / second")
    parser.add_argument("commands", nargs="+")
    args = parser.parse_args()
    commands = [shlex.split(c) for c in args.commands]
    wall = [[] for _ in commands]
    cpu = [[] for _ in commands]
    for i in range(args.warmup + args.runs):
        turn = i % len(commands)
        for k in list(range(turn, len(commands))) + list(range(turn)):
            took, used = run_once(commands[k])
            if i >= args.warmup:
                wall[k].append(took)
                cpu[k].append(used)
    print(f"{args.runs} runs each, interleaved; medians (wall, processor):")
    for command, w, c in zip(args.commands, wall, cpu):
        print(f"  {statistics.median(w):6.2f} ms  {statistics.median(c):6.2f} ms  {command}")
    first = statistics.median(wall[0])
    for command, w in zip(args.commands[1:], wall[1:]):
        print(f"  first / {shlex.split(command)[0].rsplit('/', 1)[-1]} = {first / statistics.median(w):.3f}")
    ratio = first / statistics.median(wall[1])
    met = ratio <= args.goal
    print(f"  goal: at most {args.goal:.2f} against the second: {'met' if met else 'MISSED'}")
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
