"""How the demo ends when its display goes away or its session ends: the X
server killed under it (also while a message box is open), SIGHUP and
SIGTERM. Each time the window's OnDestroy runs once, the components are
freed, and the exit code is 0. The program run is the demo telling on
standard output when OnDestroy runs and when the components are freed."""

import argparse
import signal
import subprocess
import sys
import time

from xsession import XSession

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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    lost = lambda session, _: session.stop_server()
    ends_cleanly(args.program, "the X server killed under the window", lost)
    ends_cleanly(args.program, "the X server killed under a message box", lost, with_box=True)
    ends_cleanly(args.program, "SIGHUP", lambda _, p: p.send_signal(signal.SIGHUP))
    ends_cleanly(args.program, "SIGTERM under a message box", lambda _, p: p.send_signal(signal.SIGTERM), with_box=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
