"""How the demo ends when its display goes away or its session ends: the X
server killed under it (also while a message box is open), the Wayland
compositor killed under it (where weston runs here), SIGHUP and SIGTERM. Each time the window's OnDestroy runs once, the components are
freed, and the exit code is 0. The program run is the demo telling on
standard output when OnDestroy runs and when the components are freed."""

import argparse
import signal
import subprocess
import sys
import time

from wayland_e2e import blue_mask
from wsession import WestonSession, missing_components
from xsession import XSession, wait_for

CAPTION = "Cliquez sur chacune des images"
BONJOUR_POINT = (75, 85)
ENDED_CLEANLY = ["FormDestroy", "components freed"]


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


def open_box(session, window, title):
    x, y, _, _ = session.client_geometry(window)
    session.xdotool("mousemove", str(x + BONJOUR_POINT[0]), str(y + BONJOUR_POINT[1]), "click", "1")
    session.find_window(title, timeout=5)


def ends_cleanly(program, what, end, with_box=False):
    with XSession() as session:
        process = session.start([program], stdout=subprocess.PIPE, text=True)
        window = session.find_window(CAPTION)
        if with_box:
            open_box(session, window, program.rsplit("/", 1)[-1].split(".")[0])
        time.sleep(0.3)
        end(session, process)
        code = process.wait(10)
        said = process.stdout.read().splitlines()
    check(code == 0 and said == ENDED_CLEANLY, f"{what}: exit code {code}, said {said}")


def ends_cleanly_on_wayland(program, input_module):
    missing = missing_components(input_module)
    if missing:
        print("skipped: the compositor killed under the window; missing " + ", ".join(missing))
        return
    with WestonSession(input_module) as session:
        process = session.start([program], stdout=subprocess.PIPE, text=True)
        wait_for(lambda: blue_mask(session.screenshot()).getbbox() is not None, 20, "the window on the screen")
        session.weston.kill()
        session.weston.wait()
        code = process.wait(10)
        said = process.stdout.read().splitlines()
    check(code == 0 and said == ENDED_CLEANLY, f"the compositor killed under the window: exit code {code}, said {said}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--input-module", default="")
    args = parser.parse_args()
    ends_cleanly_on_wayland(args.program, args.input_module)
    lost = lambda session, _: session.stop_server()
    ends_cleanly(args.program, "the X server killed under the window", lost)
    ends_cleanly(args.program, "the X server killed under a message box", lost, with_box=True)
    ends_cleanly(args.program, "SIGHUP", lambda _, p: p.send_signal(signal.SIGHUP))
    ends_cleanly(args.program, "SIGTERM under a message box", lambda _, p: p.send_signal(signal.SIGTERM), with_box=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
