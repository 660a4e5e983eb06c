"""What the screen-reader tests share: a D-Bus session and a display of their own, and ending
what they started."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

IN_SESSION = "SETTINGS_PRIVATE_BUS"


def run_in_private_bus(main, failure_type):
    """Runs main(PROGRAM, OUTPUT_DIR) from the command line inside a private D-Bus session.

    The accessibility bus and registry start in that session and end with it. They keep their
    socket in the runtime folder, so each run gets a folder of its own, and they see no display, so
    they write nothing onto anyone's X server. A failure_type raised by main fails the test with
    its message.
    """
    if len(sys.argv) != 3:
        sys.exit(sys.modules["__main__"].__doc__)
    if not os.environ.get(IN_SESSION):
        runtime = tempfile.mkdtemp(prefix="settings-bus-")
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, **{IN_SESSION: "1"})
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        try:
            sys.exit(subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env))
        finally:
            shutil.rmtree(runtime, ignore_errors=True)
    try:
        main(os.path.abspath(sys.argv[1]), sys.argv[2])
    except failure_type as failure:
        print("FAILED:", failure)
        sys.exit(1)
    print("passed")


def start_display(processes, **settings):
    """Starts Xvfb, 1280 x 800, on a display number it picks itself, and returns the environment
    (with the settings given) in which Qt programs open their windows there, accessibility on."""
    read_end, write_end = os.pipe()
    processes.append(subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                                       "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL))
    os.close(write_end)
    with os.fdopen(read_end) as f:
        display = ":" + f.readline().strip()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **settings)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def end_all(processes):
    """Asks every process to end at once, the last started first, then kills what is still there
    after five seconds."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
    deadline = time.time() + 5
    for process in processes:
        try:
            process.wait(max(0.1, deadline - time.time()))
        except subprocess.TimeoutExpired:
            process.kill()
