"""The demo as a screen reader reads it: the program runs in a private X
server with a window manager, a private session bus and an accessibility
bus, and this test reads its tree over AT-SPI with pyatspi: the window, the
nine pictures with their texts, fonts, roles, states and places on the
screen, the help list, and the "click" action of the pictures, which opens
the font message box and shows and hides the list; and the events that a
screen reader keeps its view by: the banner's showing state as it scrolls,
the pictures' enabled state while the box is open, the list's appearing. Skips, saying what is
missing, on a machine without the accessibility bus or pyatspi."""

import argparse
import sys

import a11ybus
from xsession import XSession, wait_for

CAPTION = "Cliquez sur chacune des images"
CLIENT = (427, 397)
# The pictures in paint order: name, text shown, font, place and size, clickable.
PICTURES = [
    ("Letrix1", "qsdfghjkmwxcvbn", "Transport MT, 64 px", (-1027, 0, 959, 67), False),
    ("Letrix3", "r", "Vacation MT, 96 px", (16, 152, 100, 100), True),
    ("Letrix4", "y", "Almanac MT, 96 px", (88, 92, 100, 96), True),
    ("Letrix7", "n", "Bon Apetit MT, 64 px", (124, 172, 88, 68), True),
    ("Letrix8", "v", "Sports Three MT, 160 px", (236, 100, 178, 164), True),
    ("Letrix9", "e", "Signs MT, 48 px", (340, 64, 80, 52), True),
    ("Letrix6", "[+] Help", "Arial, 27 px", (164, 128, 99, 36), True),
    ("Letrix5", "'-", "Lucida Bright Math Symbol, 48 px", (176, 64, 80, 55), True),
    ("Letrix2", "Bonjour", "Monotype Corsiva, 27 px", (28, 64, 96, 43), True),
]
BANNER_CYCLE = [427 - 10 * k for k in range(140)]
LIST_PLACE = (0, 276, 427, 121)
MESSAGES = [
    'Heureux utilisateur, vous avez l\' \u00e9criture : "Monotype Corsiva"\n'
    "       mais dans tous les cas nous pourrions afficher ceci !",
    'D\u00e9sol\u00e9, vous n\'avez pas l\'\u00e9criture : "Monotype Corsiva"\n'
    "mais nous pouvons quand m\u00eame afficher ceci !!!",
]


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


class Events:
    """The events the program sends, as a screen reader hears them; they
    come in while the waits of this test pump the main loop."""

    KINDS = ("object:state-changed", "object:children-changed")

    def __init__(self, pyatspi):
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, *self.KINDS)

    def hear(self, event):
        self.heard.append((event.type, event.source.name if event.source else None, event.detail1))

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait(self, kind, name, detail, timeout, what):
        def heard():
            self.pump()
            return (kind, name, detail) in self.heard
        wait_for(heard, timeout, what)
        check(True, f"{what}: {kind} from {name!r}")


class Tree:
    """The demo's accessible objects, read through pyatspi."""

    def __init__(self, pyatspi, session, program):
        self.pyatspi = pyatspi
        self.events = Events(pyatspi)
        self.session = session
        self.process = session.start([program])
        self.x_window = session.find_window(CAPTION)
        self.app = a11ybus.application(pyatspi, program)
        self.window = wait_for(lambda: next((w for w in self.app if w.name == CAPTION), None), 30,
                               "the window in the tree")

    def children(self):
        return list(self.window)

    def states(self, accessible):
        return set(accessible.getState().getStates())

    def showing(self, accessible):
        self.events.pump()
        return self.pyatspi.STATE_SHOWING in self.states(accessible)

    def extents(self, accessible):
        e = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def client_origin(self):
        return self.session.client_geometry(self.x_window)[:2]

    def on_screen(self, place):
        x, y = self.client_origin()
        return x + place[0], y + place[1], place[2], place[3]

    def click(self, accessible):
        action = accessible.queryAction()
        return action.doAction([action.getName(i) for i in range(action.nActions)].index("click"))

    def dialogs(self):
        roles = (self.pyatspi.ROLE_ALERT, self.pyatspi.ROLE_DIALOG)
        return [w for w in self.app if w.getRole() in roles and w.name != CAPTION]


def descendants(accessible):
    for child in accessible:
        yield child
        yield from descendants(child)


def check_window(tree):
    pyatspi = tree.pyatspi
    check(tree.window.getRole() == pyatspi.ROLE_DIALOG, "the window is a dialog")
    check(tree.window.name == CAPTION, f"named by its caption {CAPTION!r}")
    x, y, w, h = tree.session.client_geometry(tree.x_window)
    check(tree.extents(tree.window) == (x, y, w, h), f"its extents are its client area {w}x{h} at {x}, {y}")
    states = tree.states(tree.window)
    check(pyatspi.STATE_ACTIVE in states and pyatspi.STATE_RESIZABLE not in states, "active and not resizable")


def check_pictures(tree):
    pyatspi = tree.pyatspi
    children = tree.children()
    check([c.name for c in children[:9]] == [p[1] for p in PICTURES],
          "the nine pictures come first, in paint order, named by their texts")
    for accessible, (name, _, font, place, clickable) in zip(children, PICTURES):
        role = pyatspi.ROLE_PUSH_BUTTON if clickable else pyatspi.ROLE_IMAGE
        check(accessible.getRole() == role, f"{name} is a {accessible.getRoleName()}")
        check(accessible.description == font, f"{name} is described by its font: {font!r}")
        if clickable:
            action = accessible.queryAction()
            check([action.getName(i) for i in range(action.nActions)] == ["click"], f"{name} has one action, click")
        if name == "Letrix1":
            continue
        check(tree.extents(accessible) == tree.on_screen(place), f"{name}'s extents are its bounds on the screen")
        check({pyatspi.STATE_SHOWING, pyatspi.STATE_VISIBLE, pyatspi.STATE_ENABLED} <= tree.states(accessible),
              f"{name} is showing and enabled")


def check_banner(tree):
    """The banner moves, so each sample is taken between two equal reads of
    its extents; it is showing exactly while it meets the client area."""
    banner = tree.children()[0]
    seen = {}

    def sample():
        before = tree.extents(banner)
        showing = tree.showing(banner)
        if tree.extents(banner) != before:
            return None
        x, y = tree.client_origin()
        left = before[0] - x
        if left not in BANNER_CYCLE + [-1027] or before[1:] != (y, 959, 67):
            raise AssertionError(f"the banner's extents {before} are no place of the banner rule")
        if showing != (left < CLIENT[0] and left + 959 > 0):
            raise AssertionError(f"at {left} the banner is {'' if showing else 'not '}showing")
        seen.setdefault(showing, left)
        return len(seen) == 2
    # Out of sight two ticks in each cycle of 28 s.
    wait_for(sample, 40, "the banner in sight and out of sight")
    tree.events.wait("object:state-changed:showing", banner.name, 1, 28, "the banner told it came into sight")
    check(True, f"the banner is showing at {seen[True]} and not showing at {seen[False]}, outside the client area")


def check_help_list(tree):
    pyatspi = tree.pyatspi
    children = tree.children()
    help_picture, listbox = children[6], children[9]
    check(listbox.getRole() == pyatspi.ROLE_LIST and listbox.childCount == 9, "the list box comes last, nine lines")
    check(not tree.showing(listbox), "the hidden list is not showing")
    check(listbox.name == "ListBox1", "the list is named by its component's name")
    check(tree.click(help_picture), "the click action on Letrix6 is taken")
    wait_for(lambda: tree.showing(listbox), 10, "the list to show")
    tree.events.wait("object:state-changed:showing", "ListBox1", 1, 5, "the list told it appeared")
    check(tree.extents(listbox) == tree.on_screen(LIST_PLACE), "the list shows across the bottom of the window")
    tree.click(help_picture)
    wait_for(lambda: not tree.showing(listbox), 10, "the list to hide")
    check(True, "a second click action hides it again")


def check_message_box(tree):
    pyatspi = tree.pyatspi
    children = tree.children()
    bonjour, help_picture, listbox = children[8], children[6], children[9]
    # Were the call to wait for the handler, it would not return while the
    # modal box is open, and the box would not be read here.
    check(tree.click(bonjour), "the click action on Letrix2 is taken")
    box = wait_for(lambda: next(iter(tree.dialogs()), None), 10, "the message box in the tree")
    check(box.name == tree.app.name, f"the box is a {box.getRoleName()} named by the application's title")
    texts = [c.name for c in box if c.getRole() == pyatspi.ROLE_LABEL and c.name]
    check(len(texts) == 1 and texts[0] in MESSAGES, f"it holds the font message: {texts}")
    wait_for(lambda: pyatspi.STATE_ENABLED not in tree.states(bonjour), 10, "the pictures to be disabled")
    check(True, "the pictures are not enabled while the box is open")
    tree.events.wait("object:state-changed:enabled", bonjour.name, 0, 5, "the pictures told they are disabled")
    tree.click(help_picture)
    # The program takes the click after the call returns and before it answers
    # the next question, so the list's state now tells whether it came.
    check(not tree.showing(listbox), "a click action on Letrix6 does nothing while the box is open")
    ok = next(c for c in descendants(box) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == "OK")
    ok.queryAction().doAction(0)
    wait_for(lambda: not tree.dialogs(), 10, "the box to close")
    wait_for(lambda: pyatspi.STATE_ENABLED in tree.states(bonjour), 10, "the pictures to be enabled again")
    check(True, "its OK button closes it and the pictures take clicks again")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    if a11ybus.skipped_here():
        return a11ybus.SKIPPED
    with XSession() as session:
        a11ybus.start_buses(session)
        import pyatspi
        tree = Tree(pyatspi, session, args.program)
        check_window(tree)
        check_pictures(tree)
        check_banner(tree)
        check_help_list(tree)
        check_message_box(tree)
        tree.process.terminate()
        check(tree.process.wait(10) == 0, "the program ends with exit code 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
