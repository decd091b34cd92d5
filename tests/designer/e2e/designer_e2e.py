"""The designer as a person uses it, in a private X server with a window
manager: the window being designed shows its stored pictures at their places,
F9 previews it as the program shows it, a click selects a picture, F2 and
typing change its title, the picture is
rendered at once, Ctrl+S stores it (also what is typed without Return),
another program's change to the file is asked about before saving over it,
Save as writes the form the name says, a rubber band selects two pictures
that Delete removes and Ctrl+Z brings back, a drag over the hidden aligned
list moves nothing, closing with unsaved changes asks first, and at twice
the density the whole window fits the screen. Screenshots are kept in the
artefacts folder."""

import argparse
import io
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "gui", "e2e"))
from xsession import XSession, wait_for  # noqa: E402

CLIENT = (427, 397)
BLUE = (0, 0, 255)
RED = (255, 0, 0)
# Stored order and places of the pictures.
PICTURES = [("Letrix1", -1027, 0), ("Letrix3", 16, 152), ("Letrix4", 88, 92), ("Letrix7", 124, 172),
            ("Letrix8", 236, 100), ("Letrix9", 340, 64), ("Letrix6", 164, 128), ("Letrix5", 176, 64),
            ("Letrix2", 28, 64)]
# What only the designer draws over the window: the timer's symbol and name,
# and the hidden list's outline at the bottom.
OVERLAYS = [(370, 15, CLIENT[0], 70), (0, 270, CLIENT[0], CLIENT[1])]
HELP = (164, 128)
ON_HELP = (170, 135)


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print(f"ok: {message}")


class Designer:
    def __init__(self, session, program, fonts, description, artefacts, env=None):
        self.session = session
        self.artefacts = artefacts
        self.description = description
        settings = [f"{name}={value}" for name, value in (env or {}).items()]
        self.process = session.start(["env", *settings, program, "--fonts", fonts, description])
        self.title = f"{description} — letrix-designer"
        self.window = session.find_window(self.title)
        self.session.xdotool("windowactivate", "--sync", self.window)

    def shot(self, name=None):
        png, _ = self.session.screenshot()
        image = Image.open(io.BytesIO(png)).convert("RGB")
        if name:
            image.save(os.path.join(self.artefacts, f"{name}.png"))
        return image

    def surface_origin(self, shot):
        """The window being designed is the one blue area of its width."""
        raw, width = shot.tobytes(), shot.size[0]
        run = bytes(BLUE) * (CLIENT[0] - 60)
        for y in range(shot.size[1]):
            row = raw[y * width * 3:(y + 1) * width * 3]
            at = row.find(run)
            while at >= 0 and at % 3:
                at = row.find(run, at + 1)
            if at >= 0:
                return at // 3, y
        raise AssertionError("no blue window in the shot")

    def surface(self, shot):
        x, y = self.surface_origin(shot)
        return shot.crop((x, y, x + CLIENT[0], y + CLIENT[1]))

    def click(self, point):
        x, y = self.surface_origin(self.shot())
        self.session.xdotool("mousemove", str(x + point[0]), str(y + point[1]), "click", "1")

    def type_titre(self, text):
        self.session.xdotool("key", "F2")
        self.session.xdotool("type", "--delay", "20", text)
        self.session.xdotool("key", "Return")


def expected_surface(pictures):
    image = Image.new("RGB", CLIENT, BLUE)
    for name, left, top in PICTURES:
        image.paste(pictures[name], (left, top))
    for box in OVERLAYS:
        image.paste(BLUE, box)
    return image


def without_overlays(surface):
    surface = surface.copy()
    for box in OVERLAYS:
        surface.paste(BLUE, box)
    return surface


def extract(design_tool, description, folder):
    subprocess.run([design_tool, "extract", description, "-o", folder], check=True)
    return {name: Image.open(os.path.join(folder, f"{name}.png")).convert("RGB")
            for name, _, _ in PICTURES if os.path.exists(os.path.join(folder, f"{name}.png"))}


def red_pixels(image):
    return sum(1 for p in image.getdata() if p == RED)


def check_stored_pictures_shown(designer, pictures):
    surface = designer.surface(designer.shot("opened"))
    diff = ImageChops.difference(expected_surface(pictures), without_overlays(surface)).getbbox()
    check(diff is None, f"the stored pictures are shown at their places in component order (differs in {diff})")


def check_preview_shows_the_run_time_window(designer, pictures):
    """F9 shows the window as the program does: no overlays, the hidden list
    taking no room, the pictures where they are stored."""
    session = designer.session
    session.key(designer.window, "F9")
    preview = session.find_window("Click on each of these 9 pictures")
    x, y, width, height = session.client_geometry(preview)
    check((width, height) == CLIENT, f"the preview's client area is {width} x {height}")
    expected = Image.new("RGB", CLIENT, BLUE)
    for name, left, top in PICTURES:
        expected.paste(pictures[name], (left, top))

    def shown():
        crop = designer.shot().crop((x, y, x + width, y + height))
        return crop if ImageChops.difference(expected, crop).getbbox() is None else None
    wait_for(shown, 5, "the preview as the program shows the window")
    designer.shot("preview")
    session.key(preview, "alt+F4")
    session.xdotool("windowactivate", "--sync", designer.window)


def check_titre_renders_and_saves(designer, design_tool, work):
    help_box = (HELP[0] + 3, HELP[1] + 3, HELP[0] + 60, HELP[1] + 33)
    before = designer.surface(designer.shot()).crop(help_box)
    designer.click(ON_HELP)
    designer.type_titre("[?] Aide")

    def changed():
        now = designer.surface(designer.shot())
        return now if ImageChops.difference(now.crop(help_box), before).getbbox() else None
    changed_surface = wait_for(changed, 5, "the new picture of Letrix6")
    designer.shot("edited")
    check(designer.session.window_name(designer.window) == f"{designer.description}* — letrix-designer",
          "the title marks the unsaved change")

    designer.session.xdotool("key", "ctrl+s")
    wait_until_saved(designer)
    pictures = extract(design_tool, designer.description, os.path.join(work, "saved"))
    stored = pictures["Letrix6"]
    w, h = stored.size
    # The selection is drawn around the picture: all of it, frame included,
    # must be exactly what was stored.
    shown = changed_surface.crop((HELP[0], HELP[1], HELP[0] + w, HELP[1] + h))
    check(ImageChops.difference(shown, stored).getbbox() is None,
          f"the whole picture shown, frame included, is the one stored ({w} x {h})")
    check(red_pixels(stored) > 0, "the new title is drawn in the picture's red")


def as_text(design_tool, description):
    return subprocess.run([design_tool, "convert", description, "-o", "-", "--to", "text"], check=True,
                          capture_output=True).stdout


def wait_until_saved(designer):
    wait_for(lambda: designer.session.window_name(designer.window) == designer.title, 5, "the saved title")


def check_typed_value_saved_without_return(designer, design_tool):
    designer.click(ON_HELP)
    designer.session.xdotool("key", "F2")
    designer.session.xdotool("type", "--delay", "20", "SavedQ")
    designer.session.xdotool("key", "ctrl+s")
    wait_until_saved(designer)
    check(b"Titre = 'SavedQ'" in as_text(design_tool, designer.description),
          "Ctrl+S saves the value typed without Return")


def change_caption_outside(design_tool, description, caption):
    """As another program would: the tool converts the file with another Caption."""
    lines = as_text(design_tool, description).decode("cp1252").splitlines()
    changed = "\n".join(f"  Caption = '{caption}'" if line.startswith("  Caption = ") else line for line in lines)
    subprocess.run([design_tool, "convert", "-", "-o", description, "--to", "binary"], input=changed.encode("cp1252"),
                   check=True, capture_output=True)


def check_outside_change_asked(designer, design_tool):
    change_caption_outside(design_tool, designer.description, "Changed outside")
    notice = designer.session.find_window("letrix-designer")
    designer.shot("changed-on-disk")
    designer.session.key(notice, "Return")
    designer.session.xdotool("windowactivate", "--sync", designer.window)
    designer.click((5, 5))
    designer.session.xdotool("key", "Insert")
    designer.session.xdotool("key", "Escape")
    designer.session.xdotool("key", "ctrl+s")
    question = designer.session.find_window("letrix-designer")
    designer.shot("asks-before-saving-over")
    designer.session.key(question, "Escape")
    check(b"Caption = 'Changed outside'" in as_text(design_tool, designer.description),
          "saving asks first and keeps the other program's change when cancelled")


def check_save_as_by_name(designer, work):
    """Under the binary filter a name ending in .txt is asked about, and
    the answer by default is the name's form."""
    target = os.path.join(work, "x.txt")
    designer.session.xdotool("key", "alt+f")
    designer.session.xdotool("key", "a")
    dialog = designer.session.find_window("Save as")
    designer.session.xdotool("windowactivate", "--sync", dialog)
    designer.session.xdotool("key", "ctrl+a")
    designer.session.xdotool("type", "--delay", "10", target)
    designer.session.xdotool("key", "Return")
    question = designer.session.find_window("letrix-designer")
    designer.shot("save-as-name-and-filter")
    designer.session.key(question, "Return")
    designer.description = target
    designer.title = f"{target} — letrix-designer"
    wait_until_saved(designer)
    with open(target, "rb") as saved:
        check(saved.read(7) == b"object ", "Save as x.txt under the binary filter writes text")


def check_band_selects_and_delete_removes(designer):
    """Letrix3 and Letrix2 lie in the band; Delete takes both, Ctrl+Z gives both back."""
    # Their own pixels: the selection is drawn around them once they are back.
    areas = [(28, 64, 124, 107), (16, 152, 88, 252)]
    shown = designer.surface(designer.shot())
    before = [shown.crop(area) for area in areas]
    x, y = designer.surface_origin(designer.shot())
    session = designer.session
    session.xdotool("mousemove", str(x + 2), str(y + 62), "mousedown", "1")
    session.xdotool("mousemove", str(x + 30), str(y + 150))
    session.xdotool("mousemove", str(x + 60), str(y + 240), "mouseup", "1")
    session.xdotool("key", "Delete")

    def gone():
        now = designer.surface(designer.shot())
        return now if now.getpixel((30, 66)) == BLUE and now.getpixel((20, 200)) == BLUE else None
    wait_for(gone, 5, "Letrix3 and Letrix2 removed together")
    designer.shot("band-deleted")
    check(True, "a rubber band and Delete remove both pictures it touched")
    session.xdotool("key", "ctrl+z")

    def back():
        now = designer.surface(designer.shot())
        same = all(ImageChops.difference(now.crop(area), was).getbbox() is None for area, was in zip(areas, before))
        return now if same else None
    wait_for(back, 5, "both pictures back in one undo step")
    designer.shot("band-undone")
    check(True, "one Ctrl+Z brings both back as they were")
    wait_for(lambda: designer.session.window_name(designer.window) == designer.title, 5, "the saved state again")

    # Only the hidden, bottom-aligned list lies in the window's lower third.
    session.xdotool("mousemove", str(x + 200), str(y + 350), "mousedown", "1")
    session.xdotool("mousemove", str(x + 100), str(y + 330))
    session.xdotool("mousemove", str(x + 20), str(y + 326), "mouseup", "1")
    session.xdotool("key", "Up")
    time.sleep(0.5)  # what the designer would do with them, done by now
    designer.shot("lower-third-dragged")
    check(designer.session.window_name(designer.window) == designer.title,
          "a drag on the lower third and an arrow key move nothing: the hidden aligned list is not picked")


def check_fits_a_dense_screen(session, program, fonts, description, artefacts):
    """At QT_SCALE_FACTOR=2 the 1280 x 1024 screen is 640 x 512 to the window."""
    designer = Designer(session, program, fonts, description, artefacts, {"QT_SCALE_FACTOR": "2"})
    screen = session.size

    def fits():
        x, y, width, height = session.client_geometry(designer.window)
        left, right, top, bottom = session.frame_extents(designer.window)
        inside = x - left >= 0 and y - top >= 0 and x + width + right <= screen[0] and y + height + bottom <= screen[1]
        return (width, height, x, y) if inside else None
    # The window manager may take a moment to place it.
    width, height, x, y = wait_for(fits, 5, "the window within the screen")
    designer.shot("twice-the-density")
    check(True, f"at twice the density the window ({width} x {height} at {x}, {y}) fits the {screen[0]} x {screen[1]} screen")
    session.run(["wmctrl", "-i", "-c", designer.window])
    check(designer.process.wait(10) == 0, "it closes at once, with nothing to save")


def check_close_asks_first(designer, design_tool):
    designer.click(ON_HELP)
    designer.type_titre("Aide")
    wait_for(lambda: designer.session.window_name(designer.window).startswith(designer.description + "*"), 5,
             "the unsaved mark")
    designer.session.run(["wmctrl", "-i", "-c", designer.window])
    box = designer.session.find_window("letrix-designer")
    designer.shot("asks-before-closing")
    designer.session.key(box, "Escape")
    wait_for(lambda: not designer.session.run(["xdotool", "search", "--onlyvisible", "--name", "^letrix-designer$"],
                                              check=False).stdout.strip(), 5, "the question to go")
    check(designer.process.poll() is None, "cancelling the question keeps the designer open")

    designer.session.run(["wmctrl", "-i", "-c", designer.window])
    box = designer.session.find_window("letrix-designer")
    designer.session.key(box, "Return")  # Save is the default answer
    check(designer.process.wait(10) == 0, "saving at the question closes the designer with exit code 0")
    text = subprocess.run([design_tool, "convert", designer.description, "-o", "-", "--to", "text"], check=True,
                          capture_output=True).stdout
    check(b"Titre = 'Aide'" in text, "the answer saved the last change")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--designer", required=True)
    parser.add_argument("--design-tool", required=True)
    parser.add_argument("--description", required=True)
    parser.add_argument("--fonts", required=True)
    parser.add_argument("--artefacts", required=True)
    args = parser.parse_args()
    os.makedirs(args.artefacts, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="letrix-designer-e2e-") as work:
        description = os.path.join(work, "Form1.bin")
        shutil.copyfile(args.description, description)
        pictures = extract(args.design_tool, description, os.path.join(work, "stored"))
        with XSession() as session:
            session.env["XDG_CONFIG_HOME"] = os.path.join(work, "config")  # recent files, not the user's
            designer = Designer(session, args.designer, args.fonts, description, args.artefacts)
            check_stored_pictures_shown(designer, pictures)
            check_preview_shows_the_run_time_window(designer, pictures)
            check_titre_renders_and_saves(designer, args.design_tool, work)
            check_band_selects_and_delete_removes(designer)
            check_typed_value_saved_without_return(designer, args.design_tool)
            check_outside_change_asked(designer, args.design_tool)
            check_save_as_by_name(designer, work)
            check_close_asks_first(designer, args.design_tool)
            check_fits_a_dense_screen(session, args.designer, args.fonts, description, args.artefacts)
    print("designer end to end: all checks passed")


if __name__ == "__main__":
    main()
