"""Soak test of the demo in a private X session: the window active for ten
minutes (or --minutes), a click on a sample picture every second, each box
closed by the test, and every thirty seconds a quiet stretch of five seconds
without clicks. Checks that the resident memory does not grow after a
one-minute warm-up, that the banner moves 10 px at every 200 ms tick while the
window is active and not at all while a box is open, and that Alt+F4 then
ends the program with exit code 0. Prints the figures."""

import argparse
import itertools
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gui", "e2e"))

from banner_watch import STEP, TICK, Stretch  # noqa: E402
from demo_e2e import CLIENT, PICTURES, Demo, extract_pictures  # noqa: E402
from memory import MemoryLog  # noqa: E402
from xdisplay import XDisplay  # noqa: E402
from xsession import XSession, wait_for  # noqa: E402

# Where each sample is clicked: inside it and outside every picture that lies
# over it (checked against the stored layout before the run). All lie below
# row 66, out of the banner's reach.
SAMPLES = [("Letrix3", (30, 200)), ("Letrix4", (140, 130)), ("Letrix7", (170, 210)), ("Letrix8", (320, 200)),
           ("Letrix9", (380, 85)), ("Letrix5", (215, 90)), ("Letrix2", (75, 85))]
PERIOD = 30  # seconds: a click every second, then the quiet stretch
QUIET = 5
MEMORY_EVERY = 10
WARM_UP = 60
GROWTH_LIMIT_KB = 1024
SPEED = STEP / TICK
SPEED_TOLERANCE = 0.02
# The box needs a moment to take the activation from the window in the
# program too; the two shots are then more than two ticks apart.
STILL_WAIT = 0.15
STILL_GAP = 0.45


def topmost(pictures, point):
    """The picture a click at point reaches: the last in stored order that holds it."""
    hit = None
    for name, left, top in PICTURES:
        width, height = pictures[name].size
        if left <= point[0] < left + width and top <= point[1] < top + height:
            hit = name
    return hit


def wait_until(moment):
    time.sleep(max(0.0, moment - time.monotonic()))


class Soak:
    def __init__(self, session, x, demo, title):
        self.session = session
        self.x = x
        self.demo = demo
        self.title = title
        self.memory = MemoryLog(demo.process.pid)
        self.clicks = {name: 0 for name, _ in SAMPLES}
        self.boxes_closed = 0
        self.moved_under_box = []
        self.box_sizes = {}  # the size of each sample's box at its first click
        self.longest_click = 0.0
        self.stretches = []
        self.problems = []

    def grab(self):
        """The client area with the moment it was taken."""
        before = time.monotonic()
        shot = self.x.grab(int(self.demo.window), *CLIENT)
        return shot, (before + time.monotonic()) / 2

    def active(self, window):
        return self.x.active_window() == int(window)

    def box_shown(self):
        return self.session.run(["xdotool", "search", "--onlyvisible", "--name", f"^{self.title}$"],
                                check=False).stdout.strip() != ""

    def click_sample(self, name, point):
        clicked = time.monotonic()
        self.demo.click(point)
        self.clicks[name] += 1
        box = self.session.find_window(self.title, timeout=5)
        wait_for(lambda: self.active(box), 5, f"the box of {name} to be active")
        size = self.x.size(int(box))
        if self.box_sizes.setdefault(name, size) != size:
            self.problems.append(f"the box of {name} measures {size}, at its first click {self.box_sizes[name]}")
        time.sleep(STILL_WAIT)
        opened = self.demo.banner_left(self.grab()[0])
        time.sleep(STILL_GAP)
        still = self.demo.banner_left(self.grab()[0])
        if opened != still:
            self.moved_under_box.append(f"from {opened} to {still} under the box of {name}")
        self.session.key(box, "Return")
        wait_for(lambda: not self.box_shown(), 5, f"the box of {name} to close")
        wait_for(lambda: self.active(self.demo.window), 5, "the window to be active again")
        self.boxes_closed += 1
        self.longest_click = max(self.longest_click, time.monotonic() - clicked)

    def quiet_stretch(self, until):
        stretch = Stretch()
        while time.monotonic() < until:
            shot, moment = self.grab()
            left = self.demo.banner_left(shot)
            stretch.add(moment, left)
        changed = self.demo.differences(shot, left if isinstance(left, int) else left[0])
        if changed is not None:
            self.problems.append(f"the client area differs from the stored pictures in {changed}")
        ticks = stretch.analyse()
        self.stretches.append(ticks)
        self.problems += ticks.faults
        if abs(ticks.speed - SPEED) > SPEED * SPEED_TOLERANCE:
            self.problems.append(f"the banner moved at {ticks.speed:.2f} px/s over {ticks.seconds:.1f} s")

    def run(self, periods):
        start = time.monotonic()
        samples = itertools.cycle(SAMPLES)
        for period in range(periods):
            for second in range(PERIOD - QUIET):
                elapsed = period * PERIOD + second
                wait_until(start + elapsed)
                if elapsed % MEMORY_EVERY == 0:
                    self.memory.sample(time.monotonic() - start)
                self.click_sample(*next(samples))
            stretch_start = max(time.monotonic(), start + (period + 1) * PERIOD - QUIET)
            self.quiet_stretch(stretch_start + QUIET)
        self.memory.sample(time.monotonic() - start)


def summary(soak, memory, exit_code):
    seconds = sum(t.seconds for t in soak.stretches)
    speed = sum(t.speed * t.seconds for t in soak.stretches) / seconds
    speeds = [t.speed for t in soak.stretches]
    intervals = [i for t in soak.stretches for i in t.intervals]
    return [
        f"clicks: {sum(soak.clicks.values())} ({', '.join(f'{n} {c}' for n, c in soak.clicks.items())}); "
        f"boxes closed by Return: {soak.boxes_closed}; longest from click to closed box {soak.longest_click:.2f} s",
        f"box sizes: {', '.join(f'{n} {w}x{h}' for n, (w, h) in soak.box_sizes.items())}",
        f"VmRSS: start {memory['start_kb']} kB, after the {WARM_UP} s warm-up {memory['warm_up_kb']} kB, "
        f"end {memory['end_kb']} kB, highest after the warm-up {memory['highest_after_warm_up_kb']} kB; "
        f"growth {memory['growth_kb']:+} kB (limit {GROWTH_LIMIT_KB}), slope "
        f"{memory['slope_kb_per_min']:+.1f} kB/min, {memory['samples']} samples",
        f"VmHWM (peak): {memory['peak_kb']} kB",
        f"banner while active: {len(soak.stretches)} quiet stretches, {sum(t.ticks for t in soak.stretches)} ticks "
        f"in {seconds:.1f} s, {speed:.2f} px/s (stretches {min(speeds):.2f} to {max(speeds):.2f}, limit "
        f"{SPEED:g} +- {SPEED * SPEED_TOLERANCE:g}); {len(intervals)} intervals between lone steps, "
        f"{1000 * min(intervals):.0f} to {1000 * max(intervals):.0f} ms",
        f"banner while a box was open: still in {soak.boxes_closed - len(soak.moved_under_box)} of {soak.boxes_closed}",
        f"Alt+F4: exit code {exit_code}",
    ]


def final_problems(soak, memory, exit_code):
    problems = list(soak.problems)
    if soak.moved_under_box:
        problems.append(f"the banner moved while {len(soak.moved_under_box)} boxes were open, first "
                        f"{soak.moved_under_box[0]}")
    if memory["growth_kb"] > GROWTH_LIMIT_KB:
        problems.append(f"VmRSS grew by {memory['growth_kb']} kB after the warm-up")
    if exit_code != 0:
        problems.append(f"Alt+F4 ended the program with exit code {exit_code}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--design-tool", required=True)
    parser.add_argument("--description", required=True)
    parser.add_argument("--artefacts", required=True, help="folder for a screenshot when the run breaks off")
    parser.add_argument("--minutes", type=float, default=10)
    args = parser.parse_args()
    periods = round(args.minutes * 60 / PERIOD)
    if periods * PERIOD < WARM_UP + 2 * MEMORY_EVERY:
        parser.error(f"--minutes must leave at least two memory samples after the {WARM_UP} s warm-up")
    os.makedirs(args.artefacts, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        pictures = extract_pictures(args.design_tool, args.description, folder)
    for name, point in SAMPLES:
        if topmost(pictures, point) != name:
            raise AssertionError(f"a click at {point} reaches {topmost(pictures, point)}, not {name}")
    title = os.path.basename(args.program).split(".")[0]
    with XSession() as session:
        demo = Demo(session, args.program, pictures, args.artefacts)
        with XDisplay(session.env["DISPLAY"]) as x:
            soak = Soak(session, x, demo, title)
            wait_for(lambda: soak.active(demo.window), 5, "the window to be active")
            try:
                soak.run(periods)
            except Exception:
                with open(os.path.join(args.artefacts, "broken-off.png"), "wb") as f:
                    f.write(session.screenshot()[0])
                raise
        session.key(demo.window, "alt+F4")
        exit_code = demo.process.wait(10)
    memory = soak.memory.figures(WARM_UP)
    for line in summary(soak, memory, exit_code):
        print(line)
    problems = final_problems(soak, memory, exit_code)
    for problem in problems:
        print("FAIL:", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
