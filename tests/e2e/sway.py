#!/usr/bin/env python3
"""Runs the real program under sway, a tiling Wayland compositor, on its headless output.

Usage: sway.py PROGRAM OUTPUT_DIR
No X display: the program finds Wayland by itself. sway tiles the main window and floats its
dialogs. The layout is read from sway's tree (swaymsg -t get_tree), what is drawn from grim's
screenshots. sway will not run as root: there it and the program run as the unprivileged user
nobody, the program from a copy in a folder of that user's, wherever the build tree is.
"""
import glob
import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

from accessible_session import end_all
from e2e import HELP_TITLE, Image, check, run_scenario, wait_for

OUTPUT = (1280, 1024)
UNPRIVILEGED = "nobody"
# What sway shows where no window is drawn (it clears the output to this grey).
EMPTY = (63, 63, 63)
# How long the program may take to come up, and then to settle, on a busy machine.
START_TIME = 20
SETTLE_TIME = 1.0


class SwaySession:
    """sway on a headless output, a keyboard, and the program, each ended on close."""

    def __init__(self, program, output):
        self.output = output
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="sway-e2e-")
        try:
            self.start(program)
        except BaseException:
            self.close()
            raise

    def start(self, program):
        self.runtime = os.path.join(self.folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        config = os.path.join(self.folder, "config")
        with open(config, "w") as f:
            f.write("output HEADLESS-1 mode %dx%d\nxwayland disable\n" % OUTPUT)
        copy = os.path.join(self.folder, os.path.basename(program))
        shutil.copy(program, copy)
        self.as_user = []
        if os.geteuid() == 0:
            user = pwd.getpwnam(UNPRIVILEGED)
            for path in (self.folder, self.runtime):
                os.chown(path, user.pw_uid, user.pw_gid)
            self.as_user = ["setpriv", "--reuid=%d" % user.pw_uid, "--regid=%d" % user.pw_gid, "--clear-groups", "--"]
        os.chmod(self.folder, 0o755)
        # No DISPLAY, nothing of another session; a home of the user's own.
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "SWAYSOCK")}
        self.env.update(XDG_RUNTIME_DIR=self.runtime, HOME=self.folder)
        self.spawn(["sway", "-c", config], WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_RENDERER="pixman")
        sockets = lambda: glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
        wait_for(lambda: sockets() and glob.glob(os.path.join(self.runtime, "wayland-*.lock")),
                 "sway to take clients", timeout=START_TIME)
        self.env["SWAYSOCK"] = sockets()[0]
        self.env["WAYLAND_DISPLAY"] = os.path.basename(glob.glob(os.path.join(self.runtime, "wayland-*.lock"))[0])[:-5]
        wait_for(lambda: "HEADLESS-1" in self.run("swaymsg", "-t", "get_outputs"), "sway's output")
        # The seat has a keyboard from the start, as a desktop's has: a client binds its keyboard
        # when the seat has one, so a keyboard that comes and goes with each key is not heard.
        self.spawn(["wtype", "-s", str(3600 * 1000)], as_user=False)
        self.app = self.spawn([copy])

    def spawn(self, command, as_user=True, **env):
        process = subprocess.Popen((self.as_user if as_user else []) + command, env=dict(self.env, **env),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def close(self):
        end_all(self.processes)
        shutil.rmtree(self.folder, ignore_errors=True)

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True).stdout

    def key(self, name):
        self.run("wtype", "-k", name)
        time.sleep(0.15)

    def windows(self):
        """The program's windows in sway's tree, by title: each with whether it floats."""
        found = {}

        def walk(node, floating):
            if node.get("app_id") is not None or node.get("shell"):
                found[node["name"]] = dict(node, floating=floating)
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)

        tree = self.run("swaymsg", "-t", "get_tree")
        if tree:
            walk(json.loads(tree), False)
        return found

    def window(self, title):
        return self.windows().get(title)

    def screenshot(self, name):
        path = os.path.join(self.output, name + ".png")
        self.run("grim", path)
        ppm = tempfile.NamedTemporaryFile(suffix=".ppm", delete=False).name
        subprocess.run(["convert", path, ppm], capture_output=True)
        image = Image(ppm)
        os.unlink(ppm)
        return image


def content(window):
    """Where sway shows a window's content on the output, borders and title bar left out."""
    rect, inner = window["rect"], window["window_rect"]
    return rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"]


def drawn(image, area):
    """The rectangle that a window draws in area, from what the screenshot shows along area's
    middle row and column: sway's empty grey where the window does not reach."""
    x, y, w, h = area
    row, column = y + h // 2, x + w // 2
    across = [px for px in range(x, x + w) if image.pixel(px, row) != EMPTY]
    down = [py for py in range(y, y + h) if image.pixel(column, py) != EMPTY]
    if not across or not down:
        return None
    return across[0], down[0], across[-1] + 1 - across[0], down[-1] + 1 - down[0]


def check_fills_tile(s, name):
    """The main window is tiled and draws all of its tile."""
    main = s.window("Setup")
    check(main and not main["floating"], "the main window is not tiled: %s" % main)
    tile, image = content(main), s.screenshot(name)
    shown = drawn(image, tile)
    check(shown == tile, "the main window draws %s of its tile %s" % (shown, tile))


def check_floats_over_main(s, title):
    """A window of the main window's floats, centred on the main window's tile, title bar
    included (sway centres the floating window's borders, not its own title bar)."""
    window = wait_for(lambda: s.window(title), "the window " + title)
    check(window["floating"], "%s is tiled, not floating" % title)
    main = s.window("Setup")
    tile = main["rect"]
    outer = (tile["x"], tile["y"] - main["deco_rect"]["height"], tile["width"], tile["height"] + main["deco_rect"]["height"])
    rect = window["rect"]
    for axis, (at, size) in enumerate((("x", "width"), ("y", "height"))):
        expected = outer[axis] + (outer[axis + 2] - rect[size]) // 2
        check(abs(rect[at] - expected) <= 1, "%s at %s, not centred on the main window at %s" % (title, rect, outer))


def scenario(s):
    """The main window fills its tile while the help window, which floats over it, opens by
    itself; Enter there presses Start, whose popup floats too; the main window still fills its
    tile."""
    wait_for(lambda: s.window("Setup") and s.window(HELP_TITLE), "the main and the help window", timeout=START_TIME)
    # As a person would, look once the program has settled.
    time.sleep(SETTLE_TIME)
    check_floats_over_main(s, HELP_TITLE)
    check_fills_tile(s, "started")
    wait_for(lambda: s.window(HELP_TITLE)["focused"], "the help window to have the focus")
    s.key("Return")
    wait_for(lambda: not s.window(HELP_TITLE), "Start to close the help window")
    popup = wait_for(lambda: s.window("Base Address"), "Start to open the first popup")
    check(popup["floating"], "the Base Address popup is tiled, not floating")
    time.sleep(SETTLE_TIME)
    check_fills_tile(s, "popup")


def main():
    program, output = sys.argv[1], os.path.join(sys.argv[2], "sway")
    os.makedirs(output, exist_ok=True)
    return run_scenario(lambda: SwaySession(program, output), scenario, "sway", output)


if __name__ == "__main__":
    sys.exit(main())
