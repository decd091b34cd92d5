"""A private session bus and accessibility bus for one test, on top of an
XSession: dbus-daemon and at-spi-bus-launcher started here, stopped by the
session by their process ids. The test's own process reads the tree through
them, so it points its environment at them before pyatspi is imported."""

import importlib.util
import os
import shutil

from xsession import wait_for

LAUNCHER_PLACES = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
# The exit code by which a test says it was skipped (ctest's SKIP_RETURN_CODE).
SKIPPED = 77


def missing_components():
    """What this machine lacks to run an accessibility bus, in words."""
    missing = []
    for tool in ("dbus-daemon", "dbus-send"):
        if shutil.which(tool) is None:
            missing.append(tool)
    if launcher() is None:
        missing.append("at-spi-bus-launcher (at-spi2-core)")
    # Not imported yet: it reads the bus addresses when it is.
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("pyatspi (python3-pyatspi)")
    return missing


def skipped_here():
    """True, having said why, on a machine that cannot run the buses."""
    missing = missing_components()
    if missing:
        print("skipped: no accessibility bus here; missing " + ", ".join(missing))
    return bool(missing)


def application(pyatspi, program):
    """The program's application object once it is on the accessibility bus."""
    desktop = pyatspi.Registry.getDesktop(0)
    name = program.rsplit("/", 1)[-1]
    return wait_for(lambda: next((a for a in desktop if a is not None and a.name == name), None), 30,
                    f"the application {name!r} on the accessibility bus")


def launcher():
    return next((p for p in LAUNCHER_PLACES if os.access(p, os.X_OK)), None)


def start_buses(session):
    """Starts both buses for session and sets their addresses in session.env
    and in this process's environment."""
    read_end, write_end = os.pipe()
    session.start(["dbus-daemon", "--session", "--nofork", "--nosyslog", f"--print-address={write_end}"],
                  pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        address = pipe.readline().strip()
    if not address:
        raise AssertionError("the session bus did not start")
    session.env["DBUS_SESSION_BUS_ADDRESS"] = address
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    session.start([launcher(), "--launch-immediately"])

    # Asking the bus for the name before the launcher has it would make the
    # bus start a launcher of its own.
    def launcher_ready():
        out = session.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                          check=False)
        return out.returncode == 0 and "true" in out.stdout
    wait_for(launcher_ready, 10, "at-spi-bus-launcher")

    def a11y_address():
        out = session.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
                           "org.a11y.Bus.GetAddress"], check=False)
        return out.stdout.strip() if out.returncode == 0 and out.stdout.strip() else None
    # Only the reader is given the address: a Qt program given it connects
    # to the bus but leaves its accessibility off.
    os.environ["AT_SPI_BUS_ADDRESS"] = wait_for(a11y_address, 10, "the accessibility bus")
    session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
