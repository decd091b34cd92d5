"""The designer's inspector as a screen reader reads it, over AT-SPI in a
private X server with a window manager, session bus and accessibility bus:
every value cell has the text its editor shows, every editor is named after
its property, and after Return in an editor the focus told of is that
editor, where the keys go. Skips, saying what is missing, on a machine
without the accessibility bus or pyatspi."""

import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "gui", "e2e"))
import a11ybus  # noqa: E402
from xsession import XSession, wait_for  # noqa: E402

from designer_e2e import ON_HELP, Designer, check  # noqa: E402

# Letrix6's rows, each kind of editor: the property cell's text and the value cell's.
ROWS = [("Name", "Letrix6"), ("Titre", "[+] Help"), ("Font", "Arial, -27"), ("Color", "clRed"), ("Height", "-27"),
        ("Cadre", "caStandard"), ("DecalHor", "2"), ("AutoSize", "False"), ("Style", "[]"),
        ("Picture", "TBitmap 99 × 36")]


class Reader:
    """The designer's accessible objects, and the focus events it sends."""

    def __init__(self, pyatspi, program):
        self.pyatspi = pyatspi
        self.app = a11ybus.application(pyatspi, program)
        self.focused = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_focus(self, event):
        if event.detail1:
            self.focused.append((event.source.name, event.source.getRoleName()))

    def pump(self, seconds):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            context.iteration(False)
            time.sleep(0.01)

    def find(self, accessible, wanted, depth=0):
        if accessible is None or depth > 40:
            return None
        if wanted(accessible):
            return accessible
        for child in accessible:
            found = self.find(child, wanted, depth + 1)
            if found is not None:
                return found
        return None

    def inspector(self):
        return self.find(self.app, lambda a: a.name == "Properties" and a.getRoleName() in ("tree", "tree table"))


def check_cells(reader):
    inspector = wait_for(reader.inspector, 10, "the inspector in the tree")

    def cells():
        """The rows as the tree lists them: a property's cell, then its value's."""
        names = [c.name for c in inspector if c.getRoleName() == "table cell"]
        rows = {}
        for prop, value in zip(names[0::2], names[1::2]):
            rows.setdefault(prop, value)  # the component's Name and Height, not its font's
        return rows
    rows = wait_for(lambda: (lambda c: c if c.get("Name") == "Letrix6" else None)(cells()), 10, "Letrix6's rows")
    for prop, value in ROWS:
        check(rows.get(prop) == value, f"the value cell of {prop} reads {value!r} (reads {rows.get(prop)!r})")


def check_focus_after_return(reader, designer):
    reader.pump(0.5)
    designer.session.xdotool("key", "F2")
    reader.pump(1)
    check(reader.focused and reader.focused[-1] == ("Titre", "text"),
          f"F2 puts the focus in the editor named Titre (told: {reader.focused[-3:]})")
    designer.session.xdotool("type", "--delay", "20", "Aide")
    reader.focused.clear()
    designer.session.xdotool("key", "Return")
    reader.pump(2)
    told = reader.focused[-1] if reader.focused else None
    check(told in (None, ("Titre", "text")),
          f"after Return the focus told of is still the Titre editor (told: {reader.focused})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--designer", required=True)
    parser.add_argument("--description", required=True)
    parser.add_argument("--fonts", required=True)
    parser.add_argument("--artefacts", required=True)
    args = parser.parse_args()
    if a11ybus.skipped_here():
        return a11ybus.SKIPPED
    os.makedirs(args.artefacts, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="letrix-designer-a11y-") as work:
        description = os.path.join(work, "Form1.bin")
        shutil.copyfile(args.description, description)
        with XSession() as session:
            session.env["XDG_CONFIG_HOME"] = os.path.join(work, "config")
            a11ybus.start_buses(session)
            import pyatspi
            designer = Designer(session, args.designer, args.fonts, description, args.artefacts)
            reader = Reader(pyatspi, args.designer)
            designer.click(ON_HELP)
            check_cells(reader)
            check_focus_after_return(reader, designer)
            designer.shot("accessibility")
            designer.process.terminate()
            designer.process.wait(10)
    print("designer accessibility end to end: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
