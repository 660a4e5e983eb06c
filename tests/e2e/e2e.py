#!/usr/bin/env python3
"""Runs the real Settings program on a virtual display and drives it with xdotool.

Usage: e2e.py PROGRAM OUTPUT_DIR SCENARIO [WINDOW_MANAGER]
Each scenario starts its own Xvfb (on a display number Xvfb picks itself) and a window manager
(openbox unless named; "none" for a bare X server), checks what a person would see, saves
screenshots into OUTPUT_DIR and ends everything it started. Nothing here activates, places or
answers for the program's windows: that is the window manager's part.
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

from accessible_session import end_all

# The folder of this script and of the window managers' configurations.
HERE = os.path.dirname(os.path.abspath(__file__))

SCREEN = (1280, 800)
BOARD_SIZE = (499, 498)
MAROON = (128, 0, 0)
GRAY = (128, 128, 128)

# Circles: title and rectangle on the board picture.
CIRCLES = [
    ("Base Address", (145, 260, 33, 84)),
    ("IRQ Level", (68, 145, 36, 98)),
    ("PPI 0 Connector", (89, 2, 312, 66)),
    ("PPI 1 Connector", (88, 427, 313, 71)),
    ("Counter/Timer Connector", (434, 310, 64, 65)),
    ("Interrupt Enable Jumpers", (187, 235, 39, 47)),
    ("I/O Buffer Jumper", (357, 192, 47, 21)),
]
CIRCLE = dict(CIRCLES)
# Each circle's popup: where its frame's top-left corner opens, from the board picture's top-left
# corner on the screen (before it is kept on the work area), and the size of its content, which is
# its client area unless the popup's smallest size widens it.
POPUPS = {
    "Base Address": ((-174, 46), (177, 262)),
    "IRQ Level": ((137, -48), (257, 244)),
    "PPI 0 Connector": ((418, -34), (194, 118)),
    "PPI 1 Connector": ((514, 422), (194, 118)),
    "Counter/Timer Connector": ((482, 190), (194, 118)),
    "Interrupt Enable Jumpers": ((-182, 366), (249, 230)),
    "I/O Buffer Jumper": ((298, 326), (281, 209)),
}
# No popup is smaller than this, frame included.
POPUP_SMALLEST = (194, 122)
# The middles of a popup's buttons, 32 pixels above its client area's bottom edge: Previous 35
# pixels from its left edge, Next in the middle, Done 35 pixels from its right edge.
POPUP_BUTTONS_ABOVE_BOTTOM = 32
POPUP_BUTTONS_FROM_SIDE = 35
STORED_MAIN_SIZE = (981, 682)
MOVED_MAIN_PLACE = (150, 60)
NARROW_MAIN_SIZE = (420, 560)
STARTUP_RUNS = 30
# Scenarios run on a screen of more device pixels per pixel, with that scale factor.
SCALED = {"scale_factor_two": 2, "scale_factor_one_and_a_half": 1.5}
# Scenarios run on a full-HD screen at a fractional scale factor, each started anew this often:
# some faults show in some starts only.
FULL_HD = (1920, 1080)
FRACTIONAL = {"full_hd_scale_one_and_a_quarter": 1.25, "full_hd_scale_one_and_a_half": 1.5}
FRACTIONAL_STARTS = 6
SCALED.update(FRACTIONAL)
# Scenarios run on a small screen, where popups must be kept on it.
SMALL_SCREEN = (800, 600)
SCREENS = {"window_manager": SMALL_SCREEN, "no_window_manager": SMALL_SCREEN}
SCREENS.update((name, (FULL_HD[0] / scale, FULL_HD[1] / scale)) for name, scale in FRACTIONAL.items())
# Scenarios run on two monitors side by side on one screen, and the number of the primary one.
TWO_MONITORS = [(0, 0, 1280, 1024), (1280, 0, 1280, 1024)]
PRIMARY_MONITOR = {"two_monitors": 0, "two_monitors_help": 0, "two_monitors_right_primary": 1}
SCREENS.update((name, (2560, 1024)) for name in PRIMARY_MONITOR)
# Popups shown on one monitor and then on the other; the last is first shown there.
MOVED_POPUPS = ("Base Address", "IRQ Level", "I/O Buffer Jumper")
HELP_TITLE = "Instructions for Settings utility"
# How each window manager is started; some of them want a session bus of their own.
WINDOW_MANAGERS = {
    "openbox": ["openbox"],
    "metacity": ["metacity", "--no-composite"],
    "xfwm4": ["dbus-run-session", "--", "xfwm4", "--compositor=off"],
    "icewm": ["icewm"],
    "fluxbox": ["fluxbox"],
    "mutter": ["dbus-run-session", "--", "mutter", "--x11", "--replace"],
    # Without compositing, as the others: a screenshot then shows what is on the screen.
    "kwin": ["dbus-run-session", "--", "env", "KWIN_COMPOSE=N", "kwin_x11", "--replace"],
    # Tiling: windows that belong to another float, the others share the screen.
    "i3": ["i3", "-c", os.path.join(HERE, "i3.config")],
    # No EWMH at all: no work area, no frame extents, no active window, no maximising.
    "twm": ["twm", "-f", os.path.join(HERE, "twmrc")],
    "none": None,
}
# Window managers that speak no EWMH, and so name no active window.
WITHOUT_EWMH = {"twm"}
# How long a window manager may take to come up on a busy machine (some start a settings service
# on their bus first); one that does not is started once more, as a person would.
MANAGER_START_TIME = 30


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(predicate, what, timeout=5.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


class Image:
    """A screenshot as RGB pixels (read from a binary PPM written by ImageMagick)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        self.width, self.height = int(fields.group(1)), int(fields.group(2))
        self.pixels = data[fields.end():]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])


def near(colour, expected, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def contains(outer, inner):
    """Whether the rectangle inner lies wholly in the rectangle outer."""
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])


class Session:
    """Xvfb + openbox + the program, and the ways a person looks at and touches them."""

    def __init__(self, program, output, scale=1, screen=SCREEN, window_manager="openbox", monitors=None):
        """monitors: the rectangles the screen is split into and the number of the primary one."""
        self.program, self.output, self.manager, self.scale = program, output, window_manager, scale
        self.screen = (int(screen[0] * scale), int(screen[1] * scale))
        self.monitors, self.primary = monitors or ([(0, 0) + self.screen], 0)
        self.start()

    def start(self):
        """Starts Xvfb, the window manager and the program."""
        self.processes = []
        self.groups = []
        try:
            read_end, write_end = os.pipe()
            # -noreset: the monitors set below outlive the client that set them.
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                     "%dx%dx24" % self.screen, "-nolisten", "tcp", "-noreset"],
                                    pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.processes.append(xvfb)
            os.close(write_end)
            with os.fdopen(read_end) as f:
                number = f.readline().strip()
            self.env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(self.scale))
            self.env.pop("WAYLAND_DISPLAY", None)
            if len(self.monitors) > 1:
                self.set_monitors()
            if WINDOW_MANAGERS[self.manager]:
                self.start_window_manager(self.manager)
            self.start_program()
        except BaseException:
            # Whatever started before the failure ends with it.
            self.close()
            raise

    def start_anew(self):
        """Ends everything and starts it again on a new display, as after logging in anew: some
        faults show only at a program's first start on a display."""
        self.close()
        self.start()

    def set_monitors(self):
        """Splits the screen into RandR monitors, the primary one first among them. The first
        takes the screen's one output, whose own monitor, the whole screen, would be another."""
        for number, (x, y, w, h) in enumerate(self.monitors):
            name = ("*" if number == self.primary else "") + "monitor-%d" % number
            # Millimetres at 96 dpi.
            size = "%d/%dx%d/%d+%d+%d" % (w, w * 254 // 960, h, h * 254 // 960, x, y)
            self.run("xrandr", "--setmonitor", name, size, "screen" if number == 0 else "none")
        listed = self.run("xrandr", "--listmonitors")
        check(listed.startswith("Monitors: %d\n" % len(self.monitors)), "the monitors were not set: " + listed)

    def start_window_manager(self, name):
        """Starts the window manager and waits for the sign that it manages the screen. One that
        gives no sign in time is a fault of the machine, not of the program: it is ended and
        started once more."""
        # A home of its own, so that no earlier configuration of the window manager counts.
        self.home = tempfile.TemporaryDirectory()
        if name in WITHOUT_EWMH:
            # It names no supporting window; its first windows of its own are the sign.
            managing = lambda: "No children" not in self.run("xwininfo", "-root", "-children")
        else:
            managing = lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")
        for attempt in ("first", "second"):
            # A session of its own: whatever it starts (a bus, helpers) ends with it.
            manager = subprocess.Popen(WINDOW_MANAGERS[name], env=dict(self.env, HOME=self.home.name),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
            self.processes.append(manager)
            self.groups.append(manager.pid)
            try:
                wait_for(managing, "%s to manage the screen (%s start)" % (name, attempt), timeout=MANAGER_START_TIME)
                break
            except Failure:
                if attempt == "second":
                    raise
                print("%s gave no sign of managing the screen in %d s: started once more" % (name, MANAGER_START_TIME))
                os.killpg(manager.pid, signal.SIGKILL)
                manager.wait()
        # The sign comes first; the rest of its set-up follows at once.
        time.sleep(0.5)

    def restart(self):
        """Ends the program and starts it again on the same display."""
        self.app.terminate()
        self.app.wait(10)
        self.processes.remove(self.app)
        self.start_program()

    def start_program(self):
        self.app = subprocess.Popen([self.program], env=self.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(self.app)
        # Its id stays for the program's life; a search can miss it while the window manager
        # destroys another window's frame under the search's feet.
        self.main_window = wait_for(lambda: self.window("Setup"), "the main window")

    def close(self):
        end_all(self.processes)
        for group in self.groups:
            try:
                os.killpg(group, signal.SIGTERM)
            except ProcessLookupError:
                pass

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True).stdout

    def xdotool(self, *arguments):
        self.run("xdotool", *[str(a) for a in arguments])
        time.sleep(0.15)

    def window(self, title):
        """The id of the visible window with exactly this title, or None."""
        for line in self.run("xdotool", "search", "--onlyvisible", "--name",
                             "^%s$" % re.escape(title)).split():
            return line
        return None

    def rectangle(self, window):
        info = self.run("xwininfo", "-id", window)
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")

    def frame_window(self, window):
        """The window manager's frame around a window: its ancestor just below the root, or itself."""
        frame = window
        while True:
            tree = self.run("xwininfo", "-id", frame, "-tree")
            parent_line = tree.split("Parent window id:")[1].splitlines()[0]
            if "(the root window)" in parent_line:
                return frame
            frame = parent_line.split()[0]

    def geometry(self, window):
        """Frame and client rectangles of a window, in screen pixels. The frame is what the
        window manager says it drew around the client (_NET_FRAME_EXTENTS), or where it says
        nothing, the window it framed the client in."""
        x, y, w, h = self.rectangle(window)
        extents = re.findall(r"\d+", self.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").split("=")[-1])
        if len(extents) == 4:
            left, right, top, bottom = map(int, extents)
        else:
            fx, fy, fw, fh = self.rectangle(self.frame_window(window))
            left, top, right, bottom = x - fx, y - fy, fx + fw - x - w, fy + fh - y - h
        return {"frame": (x - left, y - top), "outer": (x - left, y - top, w + left + right, h + top + bottom),
                "client": (x, y, w, h)}

    def work_area(self):
        numbers = re.findall(r"\d+", self.run("xprop", "-root", "_NET_WORKAREA").split("=")[-1])
        if len(numbers) < 4:
            return (0, 0) + self.screen
        return tuple(int(n) for n in numbers[:4])

    def monitor_of(self, window):
        """The monitor that a window's middle is on."""
        x, y, w, h = self.geometry(window)["outer"]
        middle = (x + w // 2, y + h // 2, 1, 1)
        return next((m for m in self.monitors if contains(m, middle)), self.monitors[self.primary])

    def monitor_area(self, window):
        """The part of the work area on the monitor that a window is on."""
        monitor = self.monitor_of(window)
        area = self.work_area()
        left, top = max(area[0], monitor[0]), max(area[1], monitor[1])
        right = min(area[0] + area[2], monitor[0] + monitor[2])
        bottom = min(area[1] + area[3], monitor[1] + monitor[3])
        return left, top, right - left, bottom - top

    def active_window(self):
        # Without EWMH the window manager names no active window: the one with the focus is it.
        if self.manager in WITHOUT_EWMH:
            return self.run("xdotool", "getwindowfocus").strip()
        return self.run("xdotool", "getactivewindow").strip()

    def activate(self, window):
        """Activates a window as the user would through the window manager."""
        if self.manager in WITHOUT_EWMH:
            self.xdotool("windowraise", window)
            self.xdotool("windowfocus", window)
        else:
            self.xdotool("windowactivate", window)

    def screenshot(self, name, window="root"):
        """The screen as shown, or what one window drew (a compositing window manager shows it
        later, in its own time)."""
        path = os.path.join(self.output, name + ".png")
        self.run("import", "-window", window, path)
        ppm = tempfile.NamedTemporaryFile(suffix=".ppm", delete=False).name
        self.run("convert", path, ppm)
        image = Image(ppm)
        os.unlink(ppm)
        return image

    def move(self, x, y):
        self.xdotool("mousemove", x, y)

    def click(self, x, y):
        self.move(x, y)
        self.xdotool("click", 1)

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 60, text)

    # Where things are.
    def main_frame_size(self):
        return self.geometry(self.main_window)["outer"][2:]

    def board_origin(self, image):
        """The photograph's top-left corner on the screen, found in a screenshot: the first row
        of the main window that is green across the middle of the picture (the board's solder
        mask; the menu bar is grey and the header's letters leave gaps)."""
        client = self.geometry(self.main_window)["client"]
        centre_x = client[0] + client[2] // 2
        greenish = lambda colour: colour[1] - colour[0] > 20
        top = next(y for y in range(client[1], image.height)
                   if sum(greenish(image.pixel(x, y)) for x in range(centre_x - 150, centre_x + 150)) > 240)
        left = next(x for x in range(client[0], image.width)
                    if not near(image.pixel(x, top + 250), (255, 255, 255), 40))
        return left, top

    def expected_popup_frame(self, title, frame=(0, 0)):
        """Where the popup of a circle opens and how large it is, frame included, kept on the
        work area of the main window's monitor. frame is the width and height the window
        manager's frame adds to the client area. The program places and sizes popups in its own
        pixels, the device's divided by the scale factor."""
        (dx, dy), (client_width, client_height) = POPUPS[title]
        main_left, main_top, width, height = self.geometry(self.main_window)["outer"]
        scaled = lambda n: int(round(n * self.scale))
        left = main_left + scaled((width / self.scale - BOARD_SIZE[0]) // 2 + dx)
        top = main_top + scaled((height / self.scale - BOARD_SIZE[1]) // 2 + dy)
        outer_width = max(scaled(POPUP_SMALLEST[0]), scaled(client_width) + frame[0])
        outer_height = max(scaled(POPUP_SMALLEST[1]), scaled(client_height) + frame[1])
        area_left, area_top, area_width, area_height = self.monitor_area(self.main_window)
        left = area_left if left < area_left else min(left, area_left + area_width - outer_width)
        top = area_top if top < area_top else min(top, area_top + area_height - outer_height)
        return left, top, outer_width, outer_height

    def circle_centre(self, origin, title):
        x, y, w, h = CIRCLE[title]
        return origin[0] + x + w // 2, origin[1] + y + h // 2

    def popup_client(self, title):
        return self.geometry(wait_for(lambda: self.window(title), title))["client"]

    def press_start(self):
        """Enter in the help window, once it has opened by itself and become active, presses Start."""
        help_window = wait_for(lambda: self.window(HELP_TITLE), "help window")
        wait_for(lambda: self.active_window() == help_window, "the help window to be active")
        self.key("Return")

    def dismiss_help(self):
        """Start closes the help window and opens the first circle's popup; close that too."""
        self.press_start()
        self.press_done("Base Address")

    def choose_from_menu(self, accelerator, downs=0):
        """Opens a menu of the main window from the keyboard and chooses its entry number downs."""
        self.click(*self.empty_spot())
        self.key("alt+" + accelerator)
        for _ in range(downs):
            self.key("Down")
        self.key("Return")

    def press_popup_button(self, title, caption):
        """Clicks the middle of a popup's Previous, Next or Done button."""
        x, y, w, h = self.popup_client(title)
        middle = {"Previous": POPUP_BUTTONS_FROM_SIDE, "Next": w // 2, "Done": w - POPUP_BUTTONS_FROM_SIDE}[caption]
        self.click(x + middle, y + h - POPUP_BUTTONS_ABOVE_BOTTOM)

    def press_done(self, title):
        self.press_popup_button(title, "Done")
        wait_for(lambda: not self.window(title), title + " to close")

    def empty_spot(self):
        """A spot of the main window beside its header, where neither circles nor popups lie."""
        client = self.geometry(self.main_window)["client"]
        return client[0] + client[2] - 10, client[1] + 30


def check_popup_geometry(s, title):
    """The popup of a circle has its place and size, frame included; returns its window."""
    popup = wait_for(lambda: s.window(title), "the popup of " + title)
    geometry = s.geometry(popup)
    outer, client = geometry["outer"], geometry["client"]
    expected = s.expected_popup_frame(title, (outer[2] - client[2], outer[3] - client[3]))
    # The window manager's frame is not scaled: in the program's own pixels it is smaller than
    # at scale 1, and the popup may land off by the part of the frame's height that scaling adds.
    slack = 1 + (s.scale - 1) * (client[1] - outer[1])
    # Some window managers (metacity, mutter) announce for a window not yet shown the frame of
    # another kind of window. The first window of a kind then keeps the client area it was given
    # and its outer size may differ from the rule's by that frame's error, a few pixels.
    check(all(abs(a - b) <= slack for a, b in zip(outer[:2], expected[:2]))
          and all(abs(a - b) <= 4 for a, b in zip(outer[2:], expected[2:])),
          "%s popup is at %s (frame included), expected %s" % (title, outer, expected))
    return popup


def check_hovered_popups(s, titles, name):
    """Hovers each circle in turn: its popup opens beside it and closes when the pointer leaves."""
    origin = s.board_origin(s.screenshot(name))
    for title in titles:
        s.move(*s.circle_centre(origin, title))
        check_popup_geometry(s, title)
        s.screenshot(name + "-" + re.sub(r"\W+", "-", title.lower()))
        s.move(*s.empty_spot())
        wait_for(lambda: not s.window(title), "the popup of %s to close" % title)


def check_maximised(s, area):
    """The main window covers the work area (some window managers push a maximised window's
    borders off it)."""
    main = s.geometry(s.main_window)["outer"]
    check(contains(main, area), "main window at %s, not over the work area %s" % (main, area))


def check_centred(s, window, what):
    """A window opens centred on the main window."""
    main, shown = s.geometry(s.main_window)["outer"], s.geometry(window)["outer"]
    for axis in (0, 1):
        expected = main[axis] + (main[axis + 2] - shown[axis + 2]) // 2
        check(abs(shown[axis] - expected) <= 1, "%s at %s, not centred on %s" % (what, shown, main))


def check_on_area(s, title, popup):
    """A popup lies wholly on the work area of the main window's monitor."""
    outer, area = s.geometry(popup)["outer"], s.monitor_area(s.main_window)
    check(contains(area, outer), "%s popup %s leaves the work area %s" % (title, outer, area))


def yellowest(image, origin, title):
    """How near the most yellow pixel of a circle's ring comes to pure yellow (0 is pure)."""
    x, y, w, h = CIRCLE[title]
    return min(max(255 - r, 255 - g, b) for r, g, b in
               (image.pixel(origin[0] + x + dx, origin[1] + y + dy) for dx in range(w) for dy in range(h)))


def jumper_pixel(image, client, place, offset):
    return image.pixel(client[0] + place[0] + offset[0], client[1] + place[1] + offset[1])


def address_jumpers(image, client):
    """A4..A9 as C (closed) or O (open), read from the drawn jumpers."""
    states = ""
    for bit in range(4, 10):
        colour = jumper_pixel(image, client, (100, 17 * (bit - 5) + 24), (17, 4))
        check(near(colour, MAROON) or near(colour, GRAY), "jumper A%d shows %s" % (bit, colour))
        states += "C" if near(colour, MAROON) else "O"
    return states


# Scenarios ---------------------------------------------------------------------------------

def startup(s):
    width, height = s.main_frame_size()
    check((width, height) == SCREEN, "main window is %dx%d, not maximised" % (width, height))
    check("MAXIMIZED" in s.run("xprop", "-id", s.main_window, "_NET_WM_STATE"), "not maximised")
    wait_for(lambda: s.window(HELP_TITLE), "the help window to open by itself")
    image = s.screenshot("startup")
    left, top = s.board_origin(image)
    client = s.geometry(s.main_window)["client"]
    check(left == client[0] + (width - BOARD_SIZE[0]) // 2,
          "picture at x %d, expected centred in the window" % left)
    # Bare solder mask between the top connector and the chips, above the help window.
    check(near(image.pixel(left + 80, top + 75), (27, 78, 45), 40), "no board photograph shown")


def start_button(s):
    s.press_start()
    wait_for(lambda: not s.window(HELP_TITLE), "help window to close")
    check_popup_geometry(s, "Base Address")
    s.move(*s.empty_spot())
    time.sleep(0.3)
    check(s.window("Base Address"), "the popup that Start opened is not pinned")
    s.screenshot("start-button")


def hover_each_circle(s):
    s.dismiss_help()
    check_hovered_popups(s, [title for title, _ in CIRCLES], "hover")


def click_pins(s):
    s.dismiss_help()
    origin = s.board_origin(s.screenshot("before-click"))
    s.click(*s.circle_centre(origin, "IRQ Level"))
    s.move(*s.empty_spot())
    time.sleep(0.3)
    check(s.window("IRQ Level"), "a clicked circle's popup closed when the mouse left")
    s.screenshot("pinned-irq")
    s.press_done("IRQ Level")


def menus(s):
    s.dismiss_help()
    s.choose_from_menu("s")
    wait_for(lambda: s.window("Base Address"), "the menu to open Base Address")
    s.move(*s.empty_spot())
    time.sleep(0.3)
    check(s.window("Base Address"), "a popup opened from the menu is not pinned")
    s.click(*s.empty_spot())
    s.key("alt+s")
    s.screenshot("settings-menu-checked")
    s.key("Return")
    wait_for(lambda: not s.window("Base Address"), "a checked entry to close its popup")
    s.choose_from_menu("o", downs=1)
    wait_for(lambda: s.window("PPI 1 Connector"), "the Options menu to open PPI 1 Connector")
    # Next steps to the following entry of the same menu, Previous back, wrapping around.
    s.press_popup_button("PPI 1 Connector", "Next")
    wait_for(lambda: s.window("Counter/Timer Connector"), "Next to open the next entry")
    s.press_popup_button("Counter/Timer Connector", "Next")
    wait_for(lambda: s.window("PPI 0 Connector"), "Next on the last entry to wrap to the first")
    s.press_popup_button("PPI 0 Connector", "Previous")
    wait_for(lambda: s.window("Counter/Timer Connector"), "Previous on the first entry to wrap")


def base_address(s):
    s.press_start()
    client = s.popup_client("Base Address")
    check(address_jumpers(s.screenshot("address-300"), client) == "CCCCOO", "300 is not shown")
    s.click(client[0] + 24 + 30, client[1] + 60 + 10)  # into the edit box, after the text
    s.key("End", "BackSpace", "BackSpace", "BackSpace")
    s.type("1f0")
    check(address_jumpers(s.screenshot("address-1F0"), client) == "OOOOOC", "1F0 is not shown")
    s.click(client[0] + 100 + 17, client[1] + 7 + 9)  # the A4 jumper closes: 1E0, text selected
    check(address_jumpers(s.screenshot("address-1E0"), client) == "COOOOC", "clicking A4 failed")
    s.type("2")  # replaces the selected text
    check(address_jumpers(s.screenshot("address-2"), client) == "CCCCCC", "typed 2 is not shown")


def irq_interrupt_buffer(s):
    s.dismiss_help()
    origin = s.board_origin(s.screenshot("before-panels"))
    s.click(*s.circle_centre(origin, "IRQ Level"))
    client = s.popup_client("IRQ Level")
    s.click(client[0] + 208 + 17, client[1] + 75 + 9)  # the jumper labelled 10
    s.click(client[0] + 208 + 17, client[1] + 7 + 9)   # the jumper labelled 3
    image = s.screenshot("irq-3")
    check(near(jumper_pixel(image, client, (208, 7), (17, 4)), MAROON), "IRQ 3 jumper not closed")
    check(near(jumper_pixel(image, client, (208, 75), (17, 4)), GRAY), "IRQ 10 jumper still closed")
    s.press_done("IRQ Level")

    s.click(*s.circle_centre(origin, "Interrupt Enable Jumpers"))
    client = s.popup_client("Interrupt Enable Jumpers")
    check(near(jumper_pixel(s.screenshot("ien-start"), client, (60, 40), (9, 3)), MAROON),
          "interrupt 0 jumper does not start on IEN")
    s.click(client[0] + 60 + 9, client[1] + 40 + 21)
    image = s.screenshot("ien-gated")
    check(near(jumper_pixel(image, client, (60, 40), (9, 39)), MAROON), "interrupt 0 jumper not on INP")
    s.press_done("Interrupt Enable Jumpers")

    s.click(*s.circle_centre(origin, "I/O Buffer Jumper"))
    client = s.popup_client("I/O Buffer Jumper")
    s.click(client[0] + 115 + 21, client[1] + 16 + 9)
    image = s.screenshot("buffer-ben")
    check(near(jumper_pixel(image, client, (115, 16), (39, 9)), MAROON), "buffer jumper not on BEN")
    check(near(jumper_pixel(image, client, (115, 16), (3, 9)), GRAY), "buffer jumper still on TST")


def print_settings(s):
    """File > Copy Settings puts the settings on the clipboard; File > Print Settings... (Ctrl+P)
    prints them where the desktop's print dialog says, here a PDF file; Esc there prints nothing.
    The dialog opens above a popup left pinned on the board."""
    s.dismiss_help()
    s.choose_from_menu("s")
    client = s.popup_client("Base Address")
    s.click(client[0] + 24 + 30, client[1] + 60 + 10)
    s.key("End", "BackSpace", "BackSpace", "BackSpace")
    s.type("2a0")
    s.press_done("Base Address")
    s.choose_from_menu("s", downs=1)
    client = s.popup_client("IRQ Level")
    s.click(client[0] + 208 + 17, client[1] + 41 + 9)  # the jumper labelled 5
    popup = s.window("IRQ Level")  # stays pinned
    lines = ["MX-3348E Series Settings Program",
             "Base Address: 2A0; Jumpers: A4 on, A5 off, A6 on, A7 off, A8 on, A9 off",
             "IRQ Level: IRQ5; Jumpers: IRQ 5 on, all others off",
             "Interrupt Enable Jumpers, Interrupt 0 Jumpers: Interrupts Enabled; Jumper: on IEN0",
             "Interrupt Enable Jumpers, Interrupt 1 Jumpers: Interrupts Enabled; Jumper: on IEN1",
             "I/O Buffer Jumper: I/O Buffers Gated (ADVANCED); Jumper: on TST"]
    s.choose_from_menu("f", downs=1)
    clipboard = wait_for(lambda: s.run("xclip", "-selection", "clipboard", "-o") or None, "the clipboard's text")
    check(clipboard.splitlines() == lines, "the clipboard holds %r" % clipboard)

    with tempfile.TemporaryDirectory(prefix="settings-print-") as folder:
        print_sheet(s, os.path.join(folder, "settings.pdf"), popup)


def print_sheet(s, pdf, popup):
    """Cancels the print dialog, then prints the sheet into pdf through it."""
    folder = os.path.dirname(pdf)
    s.click(*s.empty_spot())
    s.key("ctrl+p")
    dialog = wait_for(lambda: s.window("Print"), "the print dialog")
    wait_for(lambda: s.active_window() == dialog, "the print dialog to be active")
    stacking = [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", s.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING"))]
    check(int(popup) in stacking and stacking.index(int(dialog)) > stacking.index(int(popup)),
          "the print dialog opened under the pinned popup")
    s.screenshot("print-dialog")
    s.key("Escape")
    wait_for(lambda: not s.window("Print"), "Esc to close the print dialog")
    time.sleep(0.5)
    check(not os.listdir(folder), "a cancelled print wrote %s" % os.listdir(folder))

    s.choose_from_menu("f")
    dialog = wait_for(lambda: s.window("Print"), "the print dialog from the menu")
    wait_for(lambda: s.active_window() == dialog, "the print dialog to be active")
    s.key("alt+f")  # the output file's box
    s.key("ctrl+a")
    s.type(pdf)
    s.key("Return")
    wait_for(lambda: not s.window("Print"), "Print to close the print dialog")
    wait_for(lambda: os.path.exists(pdf) and "Pages:" in s.run("pdfinfo", pdf), "the PDF to be written", timeout=20)
    check(re.search(r"Pages:\s+1\n", s.run("pdfinfo", pdf)), "the sheet is not one page")
    printed = " ".join(s.run("pdftotext", "-layout", pdf, "-").split())
    for phrase in ["MX-3348E Series Settings Program", "Base Address", "Base address (hexadecimal): 2A0",
                   "Jumpers: A4 on, A5 off, A6 on, A7 off, A8 on, A9 off", "IRQ Level", "IRQ level: IRQ5",
                   "Jumpers: IRQ 5 on, all others off", "Interrupt Enable Jumpers",
                   "Interrupt 0 Jumpers: Interrupts Enabled", "Jumper: on IEN0",
                   "Interrupt 1 Jumpers: Interrupts Enabled", "Jumper: on IEN1", "I/O Buffer Jumper",
                   "I/O buffers: I/O Buffers Gated (ADVANCED)", "Jumper: on TST"]:
        check(phrase in printed, "the printed sheet lacks %r: %s" % (phrase, printed))
    s.run("pdftoppm", "-r", "60", "-png", "-singlefile", pdf, os.path.join(s.output, "sheet"))
    check(s.window("Setup"), "the main window went away")


def help_menu(s):
    s.dismiss_help()
    s.choose_from_menu("h")
    wait_for(lambda: s.window(HELP_TITLE), "the help window from the menu")
    s.choose_from_menu("h", downs=1)
    wait_for(lambda: s.window("Technical Support"), "the support window from the menu")
    s.screenshot("help-and-support")


def exit_with_windows_open(s):
    s.press_start()
    wait_for(lambda: s.window("Base Address"), "the Base Address popup")
    s.choose_from_menu("h", downs=1)
    wait_for(lambda: s.window("Technical Support"), "the support window")
    s.choose_from_menu("f", downs=2)  # Exit, below Print Settings, Copy Settings and a line
    code = s.app.wait(10)
    check(code == 0, "the program ended with code %s" % code)


def window_manager(s):
    """What every window manager must get right, on a small screen: the main window fills the
    work area; the help window opens by itself, active and centred on the main window; Start opens the first popup at its size and
    place; a popup shown again by a hover is active and its circle glows; every popup lies
    wholly on the work area; a popup entered from its circle closes when the pointer leaves it
    through its frame; no popup can be made smaller than it opened."""
    help_window = wait_for(lambda: s.window(HELP_TITLE), "the help window to open by itself")
    wait_for(lambda: s.active_window() == help_window, "the help window to be active")
    # The main window is maximised (a tiling window manager keeps its tile for it: the help
    # window, a dialog, floats).
    check_maximised(s, s.work_area())
    check_centred(s, help_window, "help window")
    s.key("Return")
    wait_for(lambda: not s.window(HELP_TITLE), "Start to close the help window")
    check_popup_geometry(s, "Base Address")
    s.press_done("Base Address")
    origin = s.board_origin(s.screenshot("board"))
    for attempt in ("first", "second"):
        s.move(*s.circle_centre(origin, "Base Address"))
        popup = wait_for(lambda: s.window("Base Address"), "the hovered circle's popup")
        wait_for(lambda: s.active_window() == popup, "the popup shown by a %s hover to be active" % attempt)
        time.sleep(0.2)
        main = s.geometry(s.main_window)["client"]
        drawn = s.screenshot("hover-" + attempt, s.main_window)
        closeness = yellowest(drawn, (origin[0] - main[0], origin[1] - main[1]), "Base Address")
        check(closeness <= 16, "the circle does not glow after the %s hover (%d from yellow)" % (attempt, closeness))
        s.move(*s.empty_spot())
        wait_for(lambda: not s.window("Base Address"), "the popup to close when the mouse leaves")
    for title, _ in CIRCLES:
        s.move(*s.circle_centre(origin, title))
        check_on_area(s, title, check_popup_geometry(s, title))
        s.move(*s.empty_spot())
        wait_for(lambda: not s.window(title), "the popup of %s to close" % title)
    # A popup the pointer went into from its circle closes however the pointer leaves it: through
    # its title bar or its bottom border too, where the popup itself hears nothing of the pointer.
    for way in ("title bar", "bottom border"):
        s.move(*s.circle_centre(origin, "IRQ Level"))
        popup = wait_for(lambda: s.window("IRQ Level"), "the IRQ popup")
        geometry = s.geometry(popup)
        (left, top, width, height), client = geometry["outer"], geometry["client"]
        s.move(client[0] + client[2] // 2, client[1] + client[3] // 2)
        time.sleep(0.3)
        check(s.window("IRQ Level"), "the IRQ popup closed when the pointer went into it")
        # The rows of the frame's part, above or below the client area.
        first, end = (top, client[1]) if way == "title bar" else (client[1] + client[3], top + height)
        y = (first + end - 1) // 2
        if end > first:
            s.move(left + width // 2, y)
            time.sleep(0.3)
            check(s.window("IRQ Level"), "the IRQ popup closed with the pointer on its %s" % way)
        # Out to the right, away from the circle, and past the borders some frames have beyond
        # what they draw (mutter's are 10 px).
        s.move(min(left + width + 40, s.screen[0] - 1), y)
        wait_for(lambda: not s.window("IRQ Level"), "the IRQ popup to close when the pointer leaves by its " + way)
    # A popup asked to shrink keeps its first size, its smallest.
    s.move(*s.circle_centre(origin, "IRQ Level"))
    popup = wait_for(lambda: s.window("IRQ Level"), "the IRQ popup")
    first = s.geometry(popup)["client"][2:]
    s.xdotool("windowsize", popup, first[0] // 2, first[1] // 2)
    time.sleep(0.5)
    shrunk = s.geometry(popup)["client"][2:]
    check(shrunk[0] >= first[0] and shrunk[1] >= first[1], "the IRQ popup shrank from %s to %s" % (first, shrunk))
    # A menu opened from the keyboard over the hovered circle grabs the pointer, which stays on
    # the circle: the popup stays open while the menu is open and after it closes.
    s.activate(s.main_window)
    s.key("alt+s")
    time.sleep(0.3)
    check(s.window("IRQ Level"), "a keyboard menu over the hovered circle closed its popup")
    s.key("Escape")
    time.sleep(0.3)
    check(s.window("IRQ Level"), "closing the keyboard menu closed the hovered circle's popup")
    s.move(*s.empty_spot())
    wait_for(lambda: not s.window("IRQ Level"), "the IRQ popup to close")


def moved_main_window(s):
    """The user restores the main window to its own size and moves it: popups open beside the
    board where it now is."""
    s.dismiss_help()
    restore_main_window(s)
    move_main_window(s, MOVED_MAIN_PLACE)
    check_hovered_popups(s, ("IRQ Level", "I/O Buffer Jumper"), "moved")


def move_main_window(s, place):
    """Moves the main window's frame there through the window manager, as the user would."""
    before = s.geometry(s.main_window)["outer"][:2]
    s.run("wmctrl", "-r", "Setup", "-e", "0,%d,%d,-1,-1" % place)
    wait_for(lambda: s.geometry(s.main_window)["outer"][:2] != before, "the main window to move")
    time.sleep(0.3)


def restore_main_window(s):
    s.run("wmctrl", "-r", "Setup", "-b", "remove,maximized_vert,maximized_horz")
    try:
        wait_for(lambda: s.main_frame_size() == STORED_MAIN_SIZE, "the restored main window to take its stored size")
    except Failure:
        raise Failure("the restored main window is %s, frame included, not its stored size %s"
                      % (s.main_frame_size(), STORED_MAIN_SIZE))
    # As a person would, look before going on: the program settles the size a moment after
    # the window manager is done.
    time.sleep(0.5)
    check(s.main_frame_size() == STORED_MAIN_SIZE, "the restored main window changed to %s" % (s.main_frame_size(),))


def narrow_main_window(s):
    """A main window narrower than the board gets a horizontal scroll bar; scrolling to its left
    end brings the board's left edge into view, and the circles answer where they are drawn."""
    s.dismiss_help()
    restore_main_window(s)
    s.run("wmctrl", "-r", "Setup", "-e", "0,20,20,%d,%d" % NARROW_MAIN_SIZE)
    wait_for(lambda: s.geometry(s.main_window)["client"][2] == NARROW_MAIN_SIZE[0], "the main window to narrow")
    time.sleep(0.3)
    left, top, width, height = s.geometry(s.main_window)["client"]
    before = s.screenshot("narrow")
    # The picture is centred on the outer width; the bar reaches its left edge.
    hidden = -int((s.main_frame_size()[0] - BOARD_SIZE[0]) / 2)
    for _ in range(3):
        s.click(left + 5, top + height - 5)  # the scroll bar's left arrow
    time.sleep(0.3)
    after = s.screenshot("narrow-scrolled")
    row = top + height // 2
    moved = sum(after.pixel(left + hidden + x, row) == before.pixel(left + x, row) for x in range(width - hidden))
    check(moved > 0.9 * (width - hidden), "the board did not move %d px right when scrolled (%d of %d pixels)"
          % (hidden, moved, width - hidden))
    origin = s.board_origin(after)
    check(origin[0] == left, "the board's left edge is at %d, not at the window's edge %d" % (origin[0], left))
    s.move(*s.circle_centre(origin, "IRQ Level"))
    wait_for(lambda: s.window("IRQ Level"), "the IRQ circle's popup where the circle is drawn")
    s.screenshot("narrow-irq")


def no_window_manager(s):
    """On a bare X server nothing activates or maximises the main window; the program still
    prepares, and its main window takes the screen itself."""
    wait_for(lambda: s.window(HELP_TITLE), "the help window to open by itself")
    check(s.geometry(s.main_window)["outer"] == (0, 0) + s.screen, "the main window does not take the screen")
    s.key("Return")
    wait_for(lambda: s.window("Base Address"), "Start to open the first popup")
    s.screenshot("prepared")


def startup_loop(s):
    """Start after start: the first popup always opens at its size and place."""
    for run in range(STARTUP_RUNS):
        if run:
            s.restart()
        s.press_start()
        check_popup_geometry(s, "Base Address")


def open_scaled_base_address(s, scale, name):
    """Checks the window is maximised, opens Base Address with Start and reads its A4 and A8
    jumpers at their places scaled; returns the screenshot and the points read."""
    width, height = s.main_frame_size()
    check((width, height) == s.screen, "main window is %dx%d, not maximised" % (width, height))
    s.press_start()
    popup = wait_for(lambda: s.window("Base Address"), "the Base Address popup")
    s.move(*s.empty_spot())
    time.sleep(0.3)
    image = s.screenshot(name)
    client = s.geometry(popup)["client"]
    points = {}
    for bit, colour in ((4, MAROON), (8, GRAY)):
        x = client[0] + int(scale * (100 + 17))
        y = client[1] + int(scale * (17 * (bit - 5) + 24 + 4))
        check(near(image.pixel(x, y), colour), "jumper A%d shows %s" % (bit, image.pixel(x, y)))
        points[bit] = (x, y, colour)
    return image, points


def scale_factor_two(s):
    """Twice the device pixels: the same layout, shapes drawn as blocks, the photograph finer."""
    image, points = open_scaled_base_address(s, 2, "scale-two")
    for bit, (x, y, colour) in points.items():
        block = [image.pixel(x + dx, y + dy) for dx in (0, 1) for dy in (0, 1)]
        check(all(near(pixel, colour) for pixel in block), "jumper A%d shows %s" % (bit, block))
    width = s.main_frame_size()[0]
    # The photograph, away from the circles: its detail is finer than a pixel.
    centre_x = s.geometry(s.main_window)["client"][0] + width // 2
    top = next(y for y in range(120, image.height) if not near(image.pixel(centre_x, y), (255, 255, 255), 40))
    right = next(x for x in range(image.width - 1, 0, -1) if not near(image.pixel(x, top + 500), (255, 255, 255), 40))
    left = right + 1 - 2 * BOARD_SIZE[0]
    mixed = blocks = 0
    for y in range(top + 2 * 75, top + 2 * 175, 2):
        for x in range(left + 2 * 350, left + 2 * 450, 2):
            block = {image.pixel(x + dx, y + dy) for dx in (0, 1) for dy in (0, 1)}
            blocks += 1
            mixed += len(block) > 1
    check(mixed > blocks // 2, "the photograph is drawn pixel-doubled (%d of %d blocks mixed)" % (mixed, blocks))


def scale_factor_one_and_a_half(s):
    """A fractional scale: the same layout, drawn at twice and brought down smoothly."""
    open_scaled_base_address(s, 1.5, "scale-one-and-a-half")


def check_opens_on_primary(s):
    """Once the help window has opened by itself, the main window is maximised on the primary
    monitor."""
    wait_for(lambda: s.window(HELP_TITLE), "the help window to open by itself")
    primary, shown = s.monitors[s.primary], s.monitor_of(s.main_window)
    check(shown == primary, "the main window opened on the monitor at %s, not on the primary one at %s"
          % (shown, primary))
    check_maximised(s, s.monitor_area(s.main_window))


def move_to_other_monitor(s):
    """The user moves the maximised main window to the other monitor through the window
    manager: restores it, moves it there and maximises it again."""
    there = next(m for m in s.monitors if m != s.monitor_of(s.main_window))
    restore_main_window(s)
    move_main_window(s, (there[0] + MOVED_MAIN_PLACE[0], there[1] + MOVED_MAIN_PLACE[1]))
    check(s.monitor_of(s.main_window) == there, "the main window did not move to the monitor at %s" % (there,))
    s.run("wmctrl", "-r", "Setup", "-b", "add,maximized_vert,maximized_horz")
    area = s.monitor_area(s.main_window)
    wait_for(lambda: contains(s.geometry(s.main_window)["outer"], area), "the main window to be maximised again")
    # As a person would, look before going on.
    time.sleep(0.5)


def two_monitors(s):
    """Two monitors: the main window opens maximised on the primary one. Moved to the other one,
    the popups shown on the first open beside their circles where the board now is, as does one
    shown there first."""
    check_opens_on_primary(s)
    s.dismiss_help()
    check_hovered_popups(s, MOVED_POPUPS[:-1], "first-monitor")
    move_to_other_monitor(s)
    check_hovered_popups(s, MOVED_POPUPS, "other-monitor")


two_monitors_right_primary = two_monitors


def two_monitors_help(s):
    """Moved to the other monitor, the main window takes the help window along: Help > How to
    use this program opens it centred on the main window there, and its Start button opens the
    first popup, shown before on the first monitor, beside its circle."""
    check_opens_on_primary(s)
    s.dismiss_help()
    move_to_other_monitor(s)
    s.choose_from_menu("h")
    help_window = wait_for(lambda: s.window(HELP_TITLE), "the help window from the menu")
    check_centred(s, help_window, "help window")
    s.press_start()
    check_popup_geometry(s, "Base Address")


def fractional_scale(s):
    """At a fractional scale factor, start after start on a new display: the main window is
    maximised; Start opens the first popup beside its circle and wholly on the screen; the help
    window it closes leaves nothing of it drawn."""
    for start in range(1, FRACTIONAL_STARTS + 1):
        if start > 1:
            s.start_anew()
        try:
            help_window = wait_for(lambda: s.window(HELP_TITLE), "the help window to open by itself")
            wait_for(lambda: s.active_window() == help_window, "the help window to be active")
            check_maximised(s, s.work_area())
            time.sleep(0.3)
            covered = s.geometry(help_window)["outer"]
            shown = s.screenshot("help-%d" % start)
            s.key("Return")
            wait_for(lambda: not s.window(HELP_TITLE), "Start to close the help window")
            check_on_area(s, "Base Address", check_popup_geometry(s, "Base Address"))
            check_nothing_left(s, shown, covered, "closed-help-%d" % start)
        except Failure as failure:
            raise Failure("start %d of %d: %s" % (start, FRACTIONAL_STARTS, failure))


full_hd_scale_one_and_a_quarter = full_hd_scale_one_and_a_half = fractional_scale


def check_nothing_left(s, shown, covered, name):
    """Nothing of a closed window stays drawn where it was: shown is a screenshot taken while the
    window covered the rectangle covered. The main window paints anew what the window uncovers, so
    a pixel there that still shows exactly what the window showed was not painted. A screenshot
    of the main window from before is no reference: the help window opens by itself, and one
    closed before it may have left the same marks. Inside the rectangle the main window's
    picture and face differ from the help window almost everywhere: that is awaited first, as
    the sign that the main window has painted. A painting that falls short, as one rounded at a
    fractional scale can, leaves a row or a column at an edge, nearly all of whose pixels are
    still the frame's. Windows on top (popups) hide what is under them and are left out."""
    x, y, w, h = covered
    on_top = [s.geometry(window)["outer"] for window in (s.window(title) for title, _ in CIRCLES) if window]

    def left_over(image, points):
        points = [p for p in points if not any(contains(r, p + (1, 1)) for r in on_top)]
        return sum(image.pixel(*p) == shown.pixel(*p) for p in points), len(points)

    inside = [(px, py) for px in range(x + 8, x + w - 8, 7) for py in range(y + 8, y + h - 8, 7)]
    wait_for(lambda: 2 * left_over(s.screenshot(name), inside)[0] < len(inside),
             "the main window to paint where the help window was")
    image = s.screenshot(name)
    edges = {"top row": [(px, y) for px in range(x, x + w)], "bottom row": [(px, y + h - 1) for px in range(x, x + w)],
             "left column": [(x, py) for py in range(y, y + h)], "right column": [(x + w - 1, py) for py in range(y, y + h)]}
    for edge, points in edges.items():
        same, count = left_over(image, points)
        check(2 * same < count, "%d of %d pixels of the closed help window's %s are still drawn" % (same, count, edge))


def main():
    program, output, scenario = sys.argv[1:4]
    manager = sys.argv[4] if len(sys.argv) > 4 else "openbox"
    output = os.path.join(output, scenario if manager == "openbox" else scenario + "-" + manager)
    os.makedirs(output, exist_ok=True)
    monitors = (TWO_MONITORS, PRIMARY_MONITOR[scenario]) if scenario in PRIMARY_MONITOR else None
    return run_scenario(
        lambda: Session(program, output, SCALED.get(scenario, 1), SCREENS.get(scenario, SCREEN), manager, monitors),
        globals()[scenario], scenario, output, may_end=scenario == "exit_with_windows_open")


def run_scenario(make_session, scenario, name, output, may_end=False):
    """Runs a scenario in a session of its own and says how it went; a failure leaves a
    screenshot. Returns the exit status."""
    session = None
    try:
        session = make_session()
        scenario(session)
        check(may_end or session.app.poll() is None, "the program ended by itself")
    except Failure as failure:
        if session:
            session.screenshot("failure")
        print("FAILED: %s (screenshots in %s)" % (failure, output))
        return 1
    finally:
        if session:
            session.close()
    print("passed: " + name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
