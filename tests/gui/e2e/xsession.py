"""A private X session for one test: Xvfb on a display number of its own and
openbox with a placement that does not centre windows, both started here and
stopped here by their process ids."""

import os
import subprocess
import tempfile
import time

OPENBOX_CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <placement><policy>Smart</policy><center>no</center></placement>
</openbox_config>
"""



def stop_processes(processes):
    """Newest first, as each may depend on those started before it."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

# A loaded machine (a sanitized build, other tests beside) is slower by some
# factor; a wait that succeeds returns at once, so only a failure waits longer.
LOAD_ALLOWANCE = 3


def wait_for(condition, timeout, what):
    timeout *= LOAD_ALLOWANCE
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.02)
    raise AssertionError(f"timed out after {timeout} s waiting for {what}")


class XSession:
    """dpi: the screen's density, given to Xvfb and, as a desktop does,
    to the programs as the resource Xft.dpi."""

    def __init__(self, width=1280, height=1024, dpi=None):
        self.size = (width, height)
        self.dpi = dpi
        self.processes = []
        self.workdir = tempfile.TemporaryDirectory(prefix="letrix-e2e-")

    def __enter__(self):
        # A session that fails to start stops what it started.
        try:
            return self.start_session()
        except BaseException:
            self.__exit__()
            raise

    def start_session(self):
        runtime = os.path.join(self.workdir.name, "runtime")
        os.mkdir(runtime, 0o700)
        config = os.path.join(self.workdir.name, "openbox.xml")
        with open(config, "w", encoding="utf-8") as f:
            f.write(OPENBOX_CONFIG)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
        self.env["LSAN_OPTIONS"] = f"suppressions={suppressions}"
        self.env["DISPLAY"] = f":{self.start_xvfb()}"
        wait_for(lambda: self.run(["xdpyinfo"], check=False).returncode == 0, 10, "Xvfb")
        self.start_window_manager(config)
        if self.dpi:
            # Set while openbox holds the server, which forgets it when its last client leaves.
            self.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                      f"Xft.dpi:\t{self.dpi}\n"])
        return self

    def start_window_manager(self, config):
        """openbox, started again should it end before taking the screen, as
        it has been seen to on a loaded machine; its last words are kept."""
        log = os.path.join(self.workdir.name, "openbox.log")
        for _ in range(3):
            with open(log, "w", encoding="utf-8") as out:
                openbox = self.start(["openbox", "--config-file", config], stderr=out)
            managing = wait_for(lambda: openbox.poll() is not None or "window id" in self.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout, 10, "openbox")
            if managing and openbox.poll() is None:
                return
        with open(log, encoding="utf-8") as out:
            raise AssertionError(f"openbox ended with status {openbox.returncode}: {out.read().strip()}")

    def __exit__(self, *_):
        stop_processes(self.processes)
        self.workdir.cleanup()

    def start_xvfb(self):
        """Xvfb picks a free display number itself and writes it to a pipe."""
        read_end, write_end = os.pipe()
        dpi = ["-dpi", str(self.dpi)] if self.dpi else []
        self.xvfb = self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                f"{self.size[0]}x{self.size[1]}x24", *dpi, "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        return number

    def start(self, command, **kwargs):
        options = dict(env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        options.update(kwargs)
        process = subprocess.Popen(command, **options)
        self.processes.append(process)
        return process

    def stop_server(self):
        """The display goes away under whatever runs on it."""
        self.xvfb.kill()
        self.xvfb.wait()

    def run(self, command, check=True):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, check=check)

    def xdotool(self, *args):
        return self.run(["xdotool", *args]).stdout.strip()

    # Keys that close a window are sent to the active window, never with
    # --window: that leaves the key held on the server.
    def key(self, window, *keys):
        self.xdotool("windowactivate", "--sync", window)
        self.xdotool("key", *keys)
        self.xdotool("keyup", "alt", "Return")

    def find_window(self, name, timeout=10):
        def search():
            found = self.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], check=False).stdout.split()
            return found[0] if found else None
        return wait_for(search, timeout, f"a window named {name!r}")

    def window_name(self, window):
        out = self.run(["xprop", "-id", window, "_NET_WM_NAME"]).stdout
        return out.split("=", 1)[1].strip().strip('"')

    def client_geometry(self, window):
        values = {}
        for line in self.run(["xwininfo", "-id", window]).stdout.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def frame_extents(self, window):
        out = self.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"]).stdout
        left, right, top, bottom = (int(v) for v in out.split("=", 1)[1].split(","))
        return left, right, top, bottom

    def screenshot(self):
        """The whole screen as PNG bytes, with the moment it was taken."""
        before = time.monotonic()
        png = subprocess.run(["import", "-window", "root", "png:-"], env=self.env, capture_output=True,
                             check=True).stdout
        return png, (before + time.monotonic()) / 2
