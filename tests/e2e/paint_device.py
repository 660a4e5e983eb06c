#!/usr/bin/env python3
"""Runs the direct-paint tests on a real display: where windows paint straight into the image the
window system gives them, and the buffered way draws the same pixels.

Usage: paint_device.py TEST_BINARY DEVICE
  x11_shared_memory   Xvfb, Qt's window images in memory shared with the X server
  x11_plain           Xvfb, the images sent over the connection (QT_XCB_NO_MITSHM)
  wayland             weston's headless compositor: Qt's shared-memory buffers
The log of Qt's platform plug-in tells which images the windows had.
"""
import subprocess
import sys

import accessible_session
import wayland

TESTS = "--gtest_filter=DirectPaintTest.*"


def run_tests(binary, environment, logged, not_logged):
    """Runs the tests; the platform's log must hold every line of logged and none of not_logged."""
    result = subprocess.run([binary, TESTS], env=environment, capture_output=True, text=True, timeout=90)
    print(result.stdout)
    missing = [sign for sign in logged if sign not in result.stderr]
    present = [sign for sign in not_logged if sign in result.stderr]
    if missing or present:
        print(result.stderr)
        print("FAIL: the platform's log lacks %r and shows %r" % (missing, present))
        return 1
    return result.returncode


def on_x11(binary, shared_memory):
    processes = []
    try:
        environment = accessible_session.start_display(processes, QT_LOGGING_RULES="qt.qpa.xcb.debug=true")
        environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")
        # Qt says whether the server offers shared memory, and gives it up where it cannot have it.
        offered, given_up = "Has MIT-SHM     : true", "disabling SHM"
        if shared_memory:
            return run_tests(binary, environment, [offered], [given_up])
        environment["QT_XCB_NO_MITSHM"] = "1"
        return run_tests(binary, environment, ["qt.qpa.xcb:"], [offered])
    finally:
        accessible_session.end_all(processes)


def on_wayland(binary):
    with wayland.weston_session() as session:
        environment = dict(session, QT_QPA_PLATFORM="wayland",
                           QT_LOGGING_RULES="qt.qpa.wayland.backingstore.debug=true")
        return run_tests(binary, environment, ["qt.qpa.wayland.backingstore"], [])


def main():
    binary, device = sys.argv[1], sys.argv[2]
    runs = {
        "x11_shared_memory": lambda: on_x11(binary, True),
        "x11_plain": lambda: on_x11(binary, False),
        "wayland": lambda: on_wayland(binary),
    }
    return runs[device]()


if __name__ == "__main__":
    sys.exit(main())
