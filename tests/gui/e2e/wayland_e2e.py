"""The demo on Wayland, through Qt's Wayland platform, under a private
headless weston: what the window asks of the compositor (its French title,
a fixed size, never a maximised or minimised state), what its client area
shows pixel for pixel, and clicks through the compositor's own pointer: a
click on the help picture shows the list and a second hides it, a click on
a sample opens the font message box. A click on the maximise box Qt's
frame draws there is refused: the program runs on, its window shown anew
at its fixed size and pixel for pixel; the message box's closes the box. A compositor places windows itself,
so where the window opens is not checked. Skips, saying what is missing, on
a machine without weston, Qt's Wayland platform or the test input module."""

import argparse
import os
import re
import sys
import tempfile
import time
from dataclasses import dataclass, field

from PIL import ImageChops

from client_picture import AQUA, BLUE, CLIENT, ClientPicture, extract_pictures
from wsession import WestonSession, missing_components
from xsession import wait_for

SKIPPED = 77
CAPTION = "Cliquez sur chacune des images"
HELP_POINT = (213, 146)
BONJOUR_POINT = (75, 85)
# A second press within the double-click interval (400 ms) is a double-click.
DOUBLE_CLICK_PAUSE = 0.6
# Time for a late answer of the compositor's to end the connection.
ANSWER_PAUSE = 0.6
REQUEST = re.compile(r"-> xdg_toplevel@(\d+)\.(\w+)\((.*)\)$")
XDG_SURFACE = re.compile(r"-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)$")
NEW_TOPLEVEL = re.compile(r"-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)$")
ENTERED = re.compile(r"\] wl_surface@(\d+)\.enter\(")
# Qt 6.4's frame draws the maximise box as an outline this big, its
# top-left corner here from the client area's; a point inside it.
MAXIMISE_CORNER = (385, -19)
MAXIMISE_SIZE = (11, 9)
MAXIMISE_INSIDE = (5, 4)
STATE_REQUESTS = ("set_maximized", "set_fullscreen", "set_minimized")


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


class Demo:
    """The program with its Wayland traffic logged, and its client area
    found on the compositor's screenshots."""

    def __init__(self, session, program, picture, artefacts):
        self.session = session
        self.picture = picture
        self.artefacts = artefacts
        self.protocol_log = os.path.join(artefacts, "wayland-protocol.log")
        with open(self.protocol_log, "w", encoding="utf-8") as log:
            self.process = session.start([program], env=dict(session.env, WAYLAND_DEBUG="client"), stderr=log)
        # The compositor draws its pointer into screenshots: keep it in a corner.
        session.send(f"move {session.size[0] - 1} {session.size[1] - 1}")
        self.find_window()

    def find_window(self):
        self.origin = wait_for(self.find_client, 20, "the window's blue client area")

    def find_client(self):
        """The client area's top-left on the screen: the box around every
        pixel of the window's blue, which is exactly the client area."""
        box = blue_mask(self.session.screenshot()).getbbox()
        if box is None or (box[2] - box[0], box[3] - box[1]) != CLIENT:
            return None
        return box[0], box[1]

    def client_shot(self, name=None):
        shot = self.session.screenshot()
        if name:
            shot.save(os.path.join(self.artefacts, f"{name}-screen.png"))
        x, y = self.origin
        client = shot.crop((x, y, x + CLIENT[0], y + CLIENT[1]))
        if name:
            client.save(os.path.join(self.artefacts, f"{name}.png"))
        return client

    def click(self, point):
        x, y = self.origin
        self.session.click(x + point[0], y + point[1])
        self.session.send(f"move {self.session.size[0] - 1} {self.session.size[1] - 1}")

    def toplevels(self):
        """Each toplevel the program made, in the order it made them (object
        ids are reused once freed): its requests in order, and whether the
        compositor has shown it, which it tells by the surface entering an
        output."""
        made, by_id, surfaces = [], {}, {}
        with open(self.protocol_log, encoding="utf-8", errors="replace") as log:
            for line in map(str.rstrip, log):
                if found := XDG_SURFACE.search(line):
                    surfaces[found[1]] = found[2]
                elif found := NEW_TOPLEVEL.search(line):
                    by_id[found[2]] = Toplevel(surfaces.get(found[1]), found[2])
                    made.append(by_id[found[2]])
                elif (found := REQUEST.search(line)) and found[1] in by_id:
                    by_id[found[1]].requests.append((found[2], found[3]))
                elif found := ENTERED.search(line):
                    shown = [toplevel for toplevel in made if toplevel.surface == found[1]]
                    if shown:
                        shown[-1].shown = True
        return made

    def toplevels_titled(self, title):
        """(which one it was made, the toplevel) of each titled so."""
        return [(made, toplevel) for made, toplevel in enumerate(self.toplevels())
                if ("set_title", f'"{title}"') in toplevel.requests]

    def toplevel_titled(self, title):
        titled = self.toplevels_titled(title)
        return titled[-1][1].requests if titled else None

    def connection_error(self):
        with open(self.protocol_log, encoding="utf-8", errors="replace") as log:
            return next((line.strip() for line in log if "wl_display@1.error" in line), None)


@dataclass
class Toplevel:
    surface: str
    id: str
    requests: list = field(default_factory=list)
    shown: bool = False


def blue_mask(shot):
    """The pure blue pixels of a shot."""
    bands = [band.point(lambda v, want=want: 255 if v == want else 0) for band, want in zip(shot.split(), BLUE)]
    return ImageChops.multiply(ImageChops.multiply(bands[0], bands[1]), bands[2])


def check_what_the_window_asks(demo):
    requests = demo.toplevel_titled(CAPTION)
    check(requests is not None, f"the window is titled {CAPTION!r}")
    titles = [args for name, args in requests if name == "set_title"]
    check(titles == [f'"{CAPTION}"'], f"and never anything else: {titles}")
    sizes = {name: args for name, args in requests if name in ("set_min_size", "set_max_size")}
    check(sizes == {"set_min_size": "427, 397", "set_max_size": "427, 397"},
          f"its size is fixed at the client area's: {sizes}")


def check_never_asked_a_state(demo, but=()):
    """but: (which toplevel, request) pairs asked by a click on Qt's frame."""
    asked = [(made, name) for made, toplevel in enumerate(demo.toplevels()) for name, _ in toplevel.requests
             if name in STATE_REQUESTS and (made, name) not in but]
    check(not asked, f"no window asked to be maximised, full screen or minimised: {asked}")


def maximise_box_outline():
    right, bottom = MAXIMISE_SIZE[0] - 1, MAXIMISE_SIZE[1] - 1
    return [(x, y) for x in range(right + 1) for y in (0, bottom)] + \
           [(x, y) for x in (0, right) for y in range(bottom + 1)]


def dark_pixels(shot):
    """The pixels in the dark ink of an active frame's title and boxes."""
    width = shot.size[0]
    ink = shot.convert("L").point(lambda v: 255 if v < 100 else 0).getdata()
    return {(i % width, i // width) for i, v in enumerate(ink) if v}


def maximise_boxes(shot):
    """Where maximise boxes are drawn: each one's outline in dark ink, its
    inside light, by its top-left corner."""
    dark = dark_pixels(shot)
    outline = maximise_box_outline()
    return [(x, y) for x, y in dark if (x + MAXIMISE_INSIDE[0], y + MAXIMISE_INSIDE[1]) not in dark
            and all((x + dx, y + dy) in dark for dx, dy in outline)]


def maximise_box_of_main_window(demo):
    return demo.origin[0] + MAXIMISE_CORNER[0], demo.origin[1] + MAXIMISE_CORNER[1]


def click_maximise_box(demo, corner):
    demo.session.click(corner[0] + MAXIMISE_INSIDE[0], corner[1] + MAXIMISE_INSIDE[1])
    demo.session.send(f"move {demo.session.size[0] - 1} {demo.session.size[1] - 1}")


def unless_disconnected(condition):
    """condition, failing at once once the compositor has ended the
    program's connection."""
    def checked(demo):
        error = demo.connection_error()
        if error:
            raise AssertionError(f"the compositor ended the program's connection: {error}")
        return condition(demo)
    return checked


def check_connection_kept(demo):
    time.sleep(ANSWER_PAUSE)
    check(demo.process.poll() is None and demo.connection_error() is None,
          f"and the program runs on, its connection kept: {demo.connection_error()}")


def check_maximise_box_refused(demo):
    """Qt's frame asks to maximise even a window of fixed size; the
    compositor would demand the maximised size and end the connection of a
    window that keeps its own. The program refuses the request."""
    corner = maximise_box_of_main_window(demo)
    check(corner in maximise_boxes(demo.session.screenshot()), "Qt's frame draws a maximise box")
    click_maximise_box(demo, corner)

    @unless_disconnected
    def shown_anew(demo):
        return next((toplevel for _, toplevel in demo.toplevels_titled(CAPTION)[1:] if toplevel.shown), None)
    anew = wait_for(lambda: shown_anew(demo), 10, "the window shown anew")
    made, first = demo.toplevels_titled(CAPTION)[0]
    check(("set_maximized", "") in first.requests, "a click on it asks to maximise the window, which is shown anew")
    check_connection_kept(demo)
    sizes = {name: args for name, args in anew.requests if name in ("set_min_size", "set_max_size")}
    check(sizes == {"set_min_size": "427, 397", "set_max_size": "427, 397"}, f"at its fixed size: {sizes}")
    demo.find_window()
    check_client_area(demo, "wayland-04-maximise-refused")
    return [(made, "set_maximized")]


def check_client_area(demo, name="wayland-01-started"):
    def banner_in_sight():
        client = demo.client_shot()
        left = demo.picture.banner_left(client)
        return (client, left) if isinstance(left, int) and left != -1027 else None
    client, left = wait_for(banner_in_sight, 10, "the banner to come into sight")
    demo.client_shot(name)
    check(demo.picture.differences(client, left) is None,
          f"every stored picture shows pixel for pixel, blue elsewhere (banner at {left})")


def wait_for_strip(demo, colour, what):
    return wait_for(lambda: demo.client_shot().getpixel((2, 390)) == colour, 10, what)


def check_help_list(demo):
    demo.click(HELP_POINT)
    wait_for_strip(demo, AQUA, "the help list")
    client = demo.client_shot("wayland-02-help-shown")
    check(demo.picture.differences(client, demo.picture.banner_left(client), upto_row=276) is None,
          "a click on the help picture shows the list, which covers no picture")
    time.sleep(DOUBLE_CLICK_PAUSE)
    demo.click(HELP_POINT)
    wait_for_strip(demo, BLUE, "the help list to hide")
    check(True, "a second click hides it")


def check_message_box(demo, title):
    demo.click(BONJOUR_POINT)
    wait_for(lambda: demo.toplevel_titled(title), 10, f"a window titled {title!r}")
    demo.client_shot("wayland-03-message-box")
    check(True, f"a click on a sample opens a box titled {title!r}")
    main = demo.toplevels_titled(CAPTION)[-1][1]
    parents = [args for name, args in demo.toplevel_titled(title) if name == "set_parent"]
    check(parents == [f"xdg_toplevel@{main.id}"], f"its parent is the main window's toplevel: {parents}")


def check_box_maximise_refused(demo, title):
    """The message box is of fixed size too. Waiting for its OK, it cannot
    be shown anew: it closes as its OK would."""
    boxes = [corner for corner in maximise_boxes(demo.session.screenshot())
             if corner != maximise_box_of_main_window(demo)]
    check(len(boxes) == 1, f"the box's frame draws a maximise box too: {boxes}")
    made, _ = demo.toplevels_titled(title)[-1]
    click_maximise_box(demo, boxes[0])

    @unless_disconnected
    def closed(demo):
        return all(("destroy", "") in toplevel.requests for _, toplevel in demo.toplevels_titled(title))
    wait_for(lambda: closed(demo), 10, "the box to close")
    check(("set_maximized", "") in demo.toplevels()[made].requests, "a click on it asks to maximise the box, which closes")
    check_connection_kept(demo)
    return [(made, "set_maximized")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--design-tool", required=True)
    parser.add_argument("--description", required=True)
    parser.add_argument("--input-module", default="")
    parser.add_argument("--artefacts", required=True)
    args = parser.parse_args()
    missing = missing_components(args.input_module)
    if missing:
        print("skipped: no headless Wayland session here; missing " + ", ".join(missing))
        return SKIPPED
    os.makedirs(args.artefacts, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        picture = ClientPicture(extract_pictures(args.design_tool, args.description, folder))
    title = os.path.basename(args.program).split(".")[0]
    with WestonSession(args.input_module) as session:
        demo = Demo(session, args.program, picture, args.artefacts)
        check_what_the_window_asks(demo)
        check_client_area(demo)
        check_help_list(demo)
        check_never_asked_a_state(demo)
        refused = check_maximise_box_refused(demo)
        check_message_box(demo, title)
        refused += check_box_maximise_refused(demo, title)
        check_help_list(demo)
        check_never_asked_a_state(demo, but=refused)
        demo.process.terminate()
        check(demo.process.wait(10) == 0, "ended with the session (SIGTERM) it ends with exit code 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
