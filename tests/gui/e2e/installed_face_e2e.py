"""The window font "MS Sans Serif" where a face of that name is installed:
one is made here from a free font by renaming its family, with a taller
line, so that its "0" at the window font's height measures 16 pixels where
the usual substitute's measures 13. The tool renders with it and warns of
no substitute (and warns without it); the demo, with it installed, scales
its window by the face's own "0": a client area of 526 x 489. Skips,
saying so, without python3-fonttools."""

import argparse
import importlib.util
import os
import subprocess
import sys
import tempfile

from xsession import XSession, wait_for

SKIPPED = 77
FACE = "MS Sans Serif"
CAPTION = "Cliquez sur chacune des images"
# A line of ascent + descent pixels at 11 pixels per em: 13 + 3.
TALL_ASCENT_PER_EM = 13 / 11


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


def make_face(folder):
    """A copy of Liberation Sans named FACE, its ascent raised."""
    from fontTools.ttLib import TTFont
    source = subprocess.run(["fc-match", "-f", "%{file}", "Liberation Sans"], capture_output=True, text=True,
                            check=True).stdout
    font = TTFont(source)
    names = font["name"]
    names.names = [n for n in names.names if n.nameID not in (1, 2, 3, 4, 6, 16, 17, 21, 22)]
    for platform, encoding, language in ((1, 0, 0), (3, 1, 0x409)):
        for name_id, text in ((1, FACE), (2, "Regular"), (3, "MS Sans Serif Regular"), (4, FACE),
                              (6, "MSSansSerif")):
            names.setName(text, name_id, platform, encoding, language)
    ascent = round(font["head"].unitsPerEm * TALL_ASCENT_PER_EM)
    font["hhea"].ascent = ascent
    font["OS/2"].sTypoAscender = ascent
    font["OS/2"].usWinAscent = ascent
    path = os.path.join(folder, "ms-sans-serif-test.ttf")
    font.save(path)
    return path


def check_tool(tool, folder, work):
    render = [tool, "render", "Titre='0'", f"Font.Name='{FACE}'", "-o", os.path.join(work, "zero.png")]
    with_face = subprocess.run(render + ["--fonts", folder], capture_output=True, text=True)
    check(with_face.returncode == 0 and with_face.stderr == "",
          f"with the face installed the tool renders without a warning: {with_face.stderr!r}")
    without = subprocess.run(render, capture_output=True, text=True)
    check(without.returncode == 0 and FACE in without.stderr and "not installed" in without.stderr,
          f"without it the tool says it substitutes: {without.stderr.strip()!r}")


def check_demo(program, folder):
    with XSession() as session:
        # fontconfig's own configuration looks in the user's font folder.
        data = os.path.join(session.workdir.name, "data")
        os.makedirs(os.path.join(data, "fonts"))
        os.symlink(os.path.join(folder, "ms-sans-serif-test.ttf"), os.path.join(data, "fonts", "face.ttf"))
        process = session.start([program], env=dict(session.env, XDG_DATA_HOME=data))
        window = session.find_window(CAPTION)
        wait_for(lambda: session.client_geometry(window)[2:] == (526, 489), 5, "a client area of 526 x 489")
        check(True, "the demo scales its window by the installed face's 16-pixel \"0\": 526 x 489")
        process.terminate()
        check(process.wait(10) == 0, "and ends with exit code 0")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--design-tool", required=True)
    args = parser.parse_args()
    if importlib.util.find_spec("fontTools") is None:
        print("skipped: the Python module fontTools is missing (python3-fonttools)")
        return SKIPPED
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "fonts")
        os.mkdir(folder)
        make_face(folder)
        check_tool(args.design_tool, folder, work)
        check_demo(args.program, folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
