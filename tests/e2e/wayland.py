#!/usr/bin/env python3
"""Runs the real program in a Wayland-only session: weston's headless compositor, no X display.

Usage: wayland.py PROGRAM OUTPUT_DIR SCENARIO
  automatic   nothing chosen: the program finds Wayland by itself
  chosen      QT_QPA_PLATFORM=wayland, with a DISPLAY that leads nowhere: the user's choice stands
The program must come up and paint its window (checked on weston's own screenshots) and must
still be running, with nothing about a missing display or plug-in in its log.
"""
import contextlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN = (1024, 768)
WHITE = (255, 255, 255)
BOARD_GREEN = (27, 78, 45)  # the solder mask of the photograph


def near(colour, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def sampled_pixels(png):
    """Every fourth pixel of every fourth row of the screenshot, as RGB triples."""
    size = "%dx%d" % (SCREEN[0] // 4, SCREEN[1] // 4)
    raw = subprocess.run(["convert", png, "-sample", size, "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def painted(png):
    """Whether the screenshot shows the main window: its white face and the board photograph."""
    colours = sampled_pixels(png)
    white = sum(1 for c in colours if c == WHITE)
    board = sum(1 for c in colours if near(c, BOARD_GREEN, 30))
    return white > 100_000 // 16 and board > 20_000 // 16


def screenshot(runtime, environment):
    """Asks weston for a screenshot; returns the file it wrote."""
    before = set(os.listdir(runtime))
    subprocess.run(["weston-screenshooter"], cwd=runtime, env=environment, timeout=10, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    made = [f for f in set(os.listdir(runtime)) - before if f.endswith(".png")]
    return os.path.join(runtime, made[0]) if made else None


def wayland_environment():
    """The environment of a Wayland-only session in a runtime folder of its own: no X display."""
    runtime = tempfile.mkdtemp(prefix="wayland-e2e-")
    os.chmod(runtime, 0o700)
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
    environment.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="wayland-e2e")
    return environment


def start_weston(environment):
    """weston's headless compositor on the environment's socket."""
    # --debug lets weston-screenshooter in; pixman draws what a screenshot can read.
    return subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--use-pixman", "--debug", "--idle-time=0",
         "--socket=" + environment["WAYLAND_DISPLAY"], "--width=%d" % SCREEN[0], "--height=%d" % SCREEN[1]],
        env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def wait_for_weston(weston, environment):
    """Waits until weston takes clients, for at most ten seconds."""
    deadline = time.time() + 10
    while not os.path.exists(os.path.join(environment["XDG_RUNTIME_DIR"], environment["WAYLAND_DISPLAY"])):
        if time.time() > deadline or weston.poll() is not None:
            raise RuntimeError("weston did not start")
        time.sleep(0.1)


@contextlib.contextmanager
def weston_session():
    """A Wayland-only session whose compositor takes clients; ended, and its runtime folder
    removed, on leaving."""
    environment = wayland_environment()
    weston = start_weston(environment)
    try:
        wait_for_weston(weston, environment)
        yield environment
    finally:
        weston.terminate()
        try:
            weston.wait(timeout=10)
        except subprocess.TimeoutExpired:
            weston.kill()
            weston.wait()
        shutil.rmtree(environment["XDG_RUNTIME_DIR"], ignore_errors=True)


def main():
    program, output_dir, scenario = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(output_dir, exist_ok=True)
    log_path = os.path.join(output_dir, "wayland-%s.log" % scenario)
    try:
        with weston_session() as environment:
            show_and_check(program, environment, output_dir, scenario, log_path)
    except RuntimeError as failure:
        print("FAIL:", failure, "(log: %s)" % log_path)
        return 1
    print("PASS: the window painted on Wayland; screenshot wayland-%s.png" % scenario)
    return 0


def show_and_check(program, environment, output_dir, scenario, log_path):
    """Starts the program in the session; raises RuntimeError unless it paints its board and runs
    on without complaint."""
    runtime = environment["XDG_RUNTIME_DIR"]
    app_environment = dict(environment)
    if scenario == "chosen":
        app_environment.update(QT_QPA_PLATFORM="wayland", DISPLAY=":987")
    with open(log_path, "wb") as log:
        app = subprocess.Popen([program], env=app_environment, stdout=log, stderr=log)
    try:
        shown = None
        deadline = time.time() + 20
        while time.time() < deadline and app.poll() is None:
            shot = screenshot(runtime, environment)
            if shot and painted(shot):
                shown = shot
                break
            time.sleep(0.5)
        if app.poll() is not None:
            raise RuntimeError("the program ended with status %d" % app.returncode)
        if not shown:
            raise RuntimeError("the program's window never showed its board")
        shutil.copy(shown, os.path.join(output_dir, "wayland-%s.png" % scenario))
        with open(log_path, errors="replace") as log:
            complaints = [line for line in log
                          if any(word in line for word in ("Could not", "could not", "Aborted", "abort"))]
        if complaints:
            raise RuntimeError("the program's log complains: " + "".join(complaints))
    finally:
        if app.poll() is None:
            app.send_signal(signal.SIGTERM)
            app.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
