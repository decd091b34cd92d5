"""The designer's canvas as a screen reader reads it over AT-SPI, in a
private X server with a window manager, session bus and accessibility bus:
a named canvas whose children are the things it shows, with their names,
roles, places and selected state, a click selecting one and an arrow key
moving it, which the place read back follows. Skips, saying what is
missing, on a machine without the accessibility bus or pyatspi."""

import argparse
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "gui", "e2e"))
import a11ybus  # noqa: E402
from xsession import XSession, wait_for  # noqa: E402

# Name, role and place in the window's client coordinates.
EXPECTED = [
    ("Letrix6 : TLetrix", "ROLE_IMAGE", (164, 128, 99, 36)),
    ("ListBox1 : TListBox (hidden)", "ROLE_LIST", (0, 276, 427, 121)),
    ("Timer1 : TTimer", "ROLE_IMAGE", (380, 20, 28, 28)),
]


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--designer", required=True)
    parser.add_argument("--description", required=True)
    parser.add_argument("--fonts", required=True)
    args = parser.parse_args()
    if a11ybus.skipped_here():
        return a11ybus.SKIPPED
    with tempfile.TemporaryDirectory(prefix="letrix-designer-a11y-") as work, XSession() as session:
        description = os.path.join(work, "Form1.bin")
        shutil.copyfile(args.description, description)
        session.env["XDG_CONFIG_HOME"] = os.path.join(work, "config")
        a11ybus.start_buses(session)
        import pyatspi
        process = session.start([args.designer, "--fonts", args.fonts, description])
        window = session.find_window(f"{description} — letrix-designer")
        session.xdotool("windowactivate", "--sync", window)
        app = a11ybus.application(pyatspi, args.designer)
        canvas = wait_for(lambda: next((c for c in descendants(app) if c.getRole() == pyatspi.ROLE_CANVAS), None),
                          30, "the canvas in the tree")
        check(canvas.name == "The window Form1 being designed", f"the canvas is named ({canvas.name!r})")
        check(canvas.childCount == 11, f"it has a child for each of the 11 things it shows ({canvas.childCount})")

        def extents(accessible):
            e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return e.x, e.y, e.width, e.height

        children = {c.name: c for c in canvas}
        # The window's client area starts where Letrix1, 1,027 pixels left of it, lets it.
        banner = extents(children["Letrix1 : TLetrix"])
        origin = (banner[0] + 1027, banner[1])
        for name, role, (left, top, width, height) in EXPECTED:
            child = children.get(name)
            check(child is not None, f"{name} is a child of the canvas")
            check(child.getRole() == getattr(pyatspi, role), f"{name} is read as {role}")
            check(extents(child) == (origin[0] + left, origin[1] + top, width, height),
                  f"{name} lies at its place on the screen {extents(child)}")
        help_picture = children["Letrix6 : TLetrix"]
        check(pyatspi.STATE_SELECTABLE in help_picture.getState().getStates()
              and pyatspi.STATE_SELECTED not in help_picture.getState().getStates(), "Letrix6 is selectable, not selected")

        x, y, _, _ = extents(help_picture)
        session.xdotool("mousemove", str(x + 6), str(y + 7), "click", "1")
        wait_for(lambda: pyatspi.STATE_SELECTED in help_picture.getState().getStates(), 10, "Letrix6 selected")
        check(True, "a click on the canvas selects Letrix6, as the screen reader reads it")
        session.xdotool("key", "Right")
        wait_for(lambda: extents(help_picture)[0] == x + 1, 10, "Letrix6 one pixel to the right")
        check(True, "an arrow key moves it, and its place read back follows")

        process.terminate()
        process.wait(10)
    return 0


if __name__ == "__main__":
    sys.exit(main())
