"""A private headless weston for one test: its own runtime folder and socket,
the pixman renderer, the screenshooter (which needs --debug) and the test
input module, which gives it a pointer that the test drives. Started here
and stopped here by its process id."""

import glob
import io
import os
import shutil
import socket
import subprocess
import tempfile

from PIL import Image

from xsession import stop_processes, wait_for

QT_WAYLAND_PLUGINS = "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"
HEADLESS_BACKENDS = "/usr/lib/*/libweston-*/headless-backend.so"


def missing_components(input_module):
    """What this machine lacks to run the test, in words."""
    missing = []
    for tool in ("weston", "weston-screenshooter"):
        if shutil.which(tool) is None:
            missing.append(f"{tool} (weston)")
    if not glob.glob(HEADLESS_BACKENDS):
        missing.append("weston's headless backend")
    if not glob.glob(QT_WAYLAND_PLUGINS):
        missing.append("Qt's Wayland platform (qt6-wayland)")
    if not input_module or not os.path.exists(input_module):
        missing.append("the test input module (built with libweston-10-dev)")
    return missing


class WestonSession:
    def __init__(self, input_module, width=1280, height=1024):
        self.input_module = input_module
        self.size = (width, height)
        self.processes = []
        self.workdir = tempfile.TemporaryDirectory(prefix="letrix-wayland-")
        self.input = None

    def __enter__(self):
        # A session that fails to start stops what it started.
        try:
            return self.start_compositor()
        except BaseException:
            self.__exit__()
            raise

    def start_compositor(self):
        runtime = os.path.join(self.workdir.name, "runtime")
        os.mkdir(runtime, 0o700)
        self.shots = os.path.join(self.workdir.name, "shots")
        os.mkdir(self.shots)
        input_path = os.path.join(self.workdir.name, "input")
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="letrix-test",
                        LETRIX_TEST_INPUT=input_path, QT_QPA_PLATFORM="wayland")
        for name in ("DISPLAY", "WAYLAND_SOCKET"):
            self.env.pop(name, None)
        # Qt's Wayland platform and the Mesa it loads leak at exit, Mesa from a
        # library unloaded by then, which no suppression can name. The
        # program's own code is leak-checked by the X and offscreen tests.
        asan = os.environ.get("ASAN_OPTIONS", "")
        self.env["ASAN_OPTIONS"] = f"{asan}:detect_leaks=0" if asan else "detect_leaks=0"
        self.weston_log = os.path.join(self.workdir.name, "weston.log")
        self.weston = self.start(["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                                  "--no-config", f"--socket={self.env['WAYLAND_DISPLAY']}",
                                  f"--width={self.size[0]}", f"--height={self.size[1]}", "--idle-time=0",
                                  f"--modules={self.input_module}", f"--log={self.weston_log}"])
        # The module listens once the compositor is up.
        wait_for(lambda: self.weston.poll() is not None or os.path.exists(input_path), 10, "weston")
        if self.weston.poll() is not None:
            raise AssertionError(f"weston ended with {self.weston.returncode}: {self.log()}")
        self.input = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.input.connect(input_path)
        self.replies = self.input.makefile("r")
        return self

    def __exit__(self, *_):
        if self.input is not None:
            self.input.close()
        stop_processes(self.processes)
        self.workdir.cleanup()

    def log(self):
        with open(self.weston_log, encoding="utf-8", errors="replace") as f:
            return f.read()

    def start(self, command, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        kwargs.setdefault("env", self.env)
        process = subprocess.Popen(command, **kwargs)
        self.processes.append(process)
        return process

    def send(self, command):
        self.input.sendall((command + "\n").encode())
        answer = self.replies.readline().strip()
        if answer != "ok":
            raise AssertionError(f"the test input module answered {answer!r} to {command!r}")

    def click(self, x, y):
        self.send(f"move {x} {y}")
        self.send("down")
        self.send("up")

    def screenshot(self):
        """The whole output, as the compositor has composed it."""
        for old in glob.glob(os.path.join(self.shots, "*.png")):
            os.remove(old)
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=self.shots, check=True, capture_output=True)
        made = glob.glob(os.path.join(self.shots, "*.png"))
        if len(made) != 1:
            raise AssertionError(f"weston-screenshooter made {len(made)} files")
        with open(made[0], "rb") as f:
            return Image.open(io.BytesIO(f.read())).convert("RGB")
