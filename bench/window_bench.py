"""Start-up and idle of the demo window, measured from outside in a private
X session (Xvfb and openbox): letrix_window_probe starts each program and
watches its window through the X server.

- Start-up: the demo beside its anchors, interleaved (the order turned each
  round): the same window written directly in Qt, its twin that also lists
  the installed fonts before showing, and a bare Qt dialog of the same size;
  each timed from its start to its window's first painted frame; medians,
  and their ratios against the goals. Peak memory (VmHWM before closing).
- Idle: the demo active for a while untouched; its processor time, and the
  area each banner tick repaints.

Prints the figures, writes them to RESULTS/window.json, exits 1 when a goal
is missed or a check fails."""

import argparse
import json
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "gui", "e2e"))

from window_ticks import ticks  # noqa: E402
from xsession import XSession  # noqa: E402

BLUE = bytes((0, 0, 255))
# Both windows are blue at their bottom-left corner once painted.
PAINTED = "10,380,0000ff"
# The demo's banner scrolls over rows 0-66 while the window is active.
BANNER_ROWS = 67
DEMO = "letrix-demo"
HAND = "letrix_hand_window"
HAND_FONTS = "letrix_hand_window_fonts"
BARE = "letrix_bare_window"
# First painted frame, demo / anchor, medians; peak memory, demo - anchor.
STARTUP_GOALS = {HAND: 1.03, HAND_FONTS: 0.85, BARE: 1.20}
MEMORY_GOALS_KB = {HAND: 1024, BARE: 4 * 1024}
IDLE_GOAL = 0.3       # per cent of one core


def read_ppm(path):
    with open(path, "rb") as f:
        magic, width, height, _, pixels = f.read().split(maxsplit=4)
    assert magic == b"P6"
    return int(width), int(height), pixels


def probe(session, args, program, *options):
    path = args.also.get(program, os.path.join(args.bin, program))
    command = [os.path.join(args.bin, "letrix_window_probe"), "--painted", PAINTED, *options, "--", path]
    done = subprocess.run(command, env=session.env, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise AssertionError(f"{program}: {done.stderr.strip()}")
    figures = json.loads(done.stdout)
    if figures["exit_status"] != 0:
        raise AssertionError(f"{program} ended with status {figures['exit_status']}")
    if not figures["active"]:
        raise AssertionError(f"{program}'s window was not active")
    return figures


def check_first_frame(first, last, steady_from_row, whole_blue):
    """The frame taken as the first painted is the whole content: the same as
    the settled window where nothing moves, and blue all over for the bare one."""
    width, height, pixels = read_ppm(first)
    if (width, height) != (427, 397):
        raise AssertionError(f"{first}: window of {width}x{height}")
    start = steady_from_row * width * 3
    if pixels[start:] != read_ppm(last)[2][start:]:
        raise AssertionError(f"{first}: differs from {last} below row {steady_from_row}")
    if whole_blue and pixels != BLUE * (width * height):
        raise AssertionError(f"{first}: not blue all over")


def startup(session, args):
    # Rows below which each window stands still, and whether it is blue all over.
    programs = {DEMO: (BANNER_ROWS, False), HAND: (BANNER_ROWS, False), HAND_FONTS: (BANNER_ROWS, False),
                BARE: (0, True)}
    programs.update({name: (BANNER_ROWS, False) for name in args.also})
    names = list(programs)
    runs = {name: [] for name in programs}
    for i in range(args.warmup + args.runs):
        turn = i % len(names)
        for name in names[turn:] + names[:turn]:
            first, last = grabs(args, name)
            figures = probe(session, args, name, "--first-grab", first, "--last-grab", last)
            check_first_frame(first, last, *programs[name])
            if i >= args.warmup:
                runs[name].append(figures)
    for hand in (HAND, HAND_FONTS):
        check_same_window(grabs(args, DEMO)[1], grabs(args, hand)[1])
    return runs


def grabs(args, name):
    return tuple(os.path.join(args.results, f"{name}-{which}.ppm") for which in ("first", "last"))


def check_same_window(demo, hand):
    """The hand-written window is the demo's: the same pixels below the banner."""
    start = BANNER_ROWS * 427 * 3
    if read_ppm(demo)[2][start:] != read_ppm(hand)[2][start:]:
        raise AssertionError(f"{hand}: differs from {demo} below row {BANNER_ROWS}")


def median(runs, key):
    return statistics.median(r[key] for r in runs)


def report_startup(runs):
    demo = runs[DEMO]
    print(f"start-up, {len(demo)} runs each, interleaved; medians:")
    print(f"  {'':26} {'mapped':>9} {'painted':>9} {'VmHWM':>10} {'ru_maxrss':>10}")
    for name, r in runs.items():
        print(f"  {name:26} {median(r, 'mapped_ms'):6.1f} ms {median(r, 'painted_ms'):6.1f} ms "
              f"{median(r, 'vmhwm_kb'):7.0f} kB {median(r, 'maxrss_kb'):7.0f} kB")
    summary, met = {}, {}
    for other in runs:
        if other not in STARTUP_GOALS and other != DEMO:
            print(f"  {other} / {HAND} = {median(runs[other], 'painted_ms') / median(runs[HAND], 'painted_ms'):.3f}, "
                  f"{(median(runs[other], 'vmhwm_kb') - median(runs[HAND], 'vmhwm_kb')) / 1024:+.2f} MB")
    for anchor, goal in STARTUP_GOALS.items():
        ratio = median(demo, "painted_ms") / median(runs[anchor], "painted_ms")
        summary[f"ratio_{anchor}"] = ratio
        met[f"startup_{anchor}"] = ratio <= goal
        print(f"  first painted frame, demo / {anchor} = {ratio:.3f} "
              f"(goal at most {goal:.2f}: {'met' if ratio <= goal else 'MISSED'})")
    for anchor, goal_kb in MEMORY_GOALS_KB.items():
        extra_kb = median(demo, "vmhwm_kb") - median(runs[anchor], "vmhwm_kb")
        summary[f"extra_kb_{anchor}"] = extra_kb
        met[f"memory_{anchor}"] = extra_kb <= goal_kb
        print(f"  peak memory, demo - {anchor} = {extra_kb / 1024:+.2f} MB "
              f"(goal at most +{goal_kb / 1024:.1f} MB: {'met' if extra_kb <= goal_kb else 'MISSED'})")
    return summary, met


def idle(session, args):
    figures = probe(session, args, DEMO, "--settle", "1000", "--idle", str(args.idle_seconds))
    if not figures["active_after_idle"]:
        raise AssertionError("the demo's window did not stay active")
    return figures


def report_idle(figures):
    per_cent = 100 * figures["idle_cpu_s"] / figures["idle_wall_s"]
    repaints = ticks(figures["idle_damage"])
    areas = [t.area for t in repaints]
    widths = [t.bounds[2] for t in repaints]
    heights = {t.bounds[3] for t in repaints}
    met = per_cent < IDLE_GOAL
    print(f"idle, the demo active and untouched for {figures['idle_wall_s']:.1f} s:")
    print(f"  processor time {figures['idle_cpu_s']:.2f} s = {per_cent:.2f} % of one core "
          f"(goal under {IDLE_GOAL} %: {'met' if met else 'MISSED'})")
    print(f"  {len(repaints)} ticks repainted, {len(figures['idle_damage'])} rectangles; area per tick "
          f"median {statistics.median(areas)} px, max {max(areas)} px; "
          f"widths {min(widths)}-{max(widths)} (median {statistics.median(widths)}), heights {sorted(heights)}")
    return {"cpu_per_cent": per_cent, "ticks": len(repaints), "median_area": statistics.median(areas),
            "max_area": max(areas), "median_width": statistics.median(widths)}, {"idle": met}


def also_programs(paths):
    """Each other build under a name of its own: its base name alone would
    replace the program under test of the same name."""
    return {f"also-{number}:{os.path.basename(path)}": os.path.abspath(path)
            for number, path in enumerate(paths, 1)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bin", required=True, help="folder of the programs and letrix_window_probe")
    parser.add_argument("--results", required=True)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--idle-seconds", type=float, default=30)
    parser.add_argument("--also", action="append", default=[], metavar="PATH",
                        help="another build of the demo to time beside the others, such as one before a change")
    args = parser.parse_args()
    args.also = also_programs(args.also)
    os.makedirs(args.results, exist_ok=True)
    with XSession() as session:
        runs = startup(session, args)
        idle_figures = idle(session, args)
    startup_summary, met = report_startup(runs)
    idle_summary, idle_met = report_idle(idle_figures)
    met.update(idle_met)
    with open(os.path.join(args.results, "window.json"), "w") as f:
        json.dump({"startup": runs, "idle": idle_figures, "summary": {**startup_summary, **idle_summary},
                   "met": met}, f, indent=1)
    return 0 if all(met.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
