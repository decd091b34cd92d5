"""How long the demo takes to end after SIGTERM, as a session's end sends
it: each program given is started in a private X session (Xvfb, openbox),
left until its window shows and a moment more, then sent SIGTERM; the time
from the signal to its exit is taken. The programs take turns, the order
turned each round; medians. Each must end with exit code 0.

  shutdown_bench.py [--runs N] PROGRAM..."""

import argparse
import os
import signal
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "gui", "e2e"))

from xsession import XSession  # noqa: E402

CAPTION = "Cliquez sur chacune des images"


def shutdown_ms(session, program):
    process = subprocess.Popen([program], env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        session.find_window(CAPTION)
        time.sleep(0.5)
        sent = time.monotonic()
        process.send_signal(signal.SIGTERM)
        status = process.wait(timeout=30)
        took = (time.monotonic() - sent) * 1000
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    if status != 0:
        raise AssertionError(f"{program} ended with status {status} after SIGTERM")
    return took


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    times = {p: [] for p in args.programs}
    with XSession() as session:
        for i in range(args.runs + 1):
            turn = i % len(args.programs)
            for program in args.programs[turn:] + args.programs[:turn]:
                took = shutdown_ms(session, program)
                if i > 0:  # the first round warms the caches
                    times[program].append(took)
    print(f"from SIGTERM to exit, {args.runs} runs each, interleaved; medians:")
    for program, t in times.items():
        print(f"  {program}: {statistics.median(t):.1f} ms (range {min(t):.1f}-{max(t):.1f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
