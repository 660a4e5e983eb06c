#!/usr/bin/env python3
"""A listener who hears only Orca sets the base address and the IRQ, by keys alone, and finds
the File menu's entries that print and copy the settings.

Usage: orca.py PROGRAM OUTPUT_DIR
It runs itself inside a private D-Bus session (dbus-run-session), starts its own Xvfb, openbox,
the desktop's screen reader Orca and the program, and presses keys with xdotool as the user
would. Orca writes every phrase it would speak into its debug file as a line
"SPEECH OUTPUT: '...'" (no sound device is needed); each step waits for the words it expects
there, with a bound, and fails with what Orca said instead. The whole of what was said is kept in
OUTPUT_DIR/orca-speech.txt.
"""
import json
import os
import pty
import re
import shutil
import subprocess
import tempfile
import threading
import time
import tty

from accessible_session import end_all, run_in_private_bus, start_display
from e2e import Failure, wait_for

HELP_TITLE = "Instructions for Settings utility"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?=[ {\[]|$)")
# Orca's where-am-I in its desktop layout.
WHERE_AM_I = "KP_Enter"


def jumpers(address):
    """The address jumpers' words: a cap on where the address bit is 0."""
    return "Jumpers: " + ", ".join("A%d %s" % (bit, "off" if address >> bit & 1 else "on") for bit in range(4, 10))


def utterance(text):
    """A pattern for one whole thing Orca says (it ends each with a full stop or nothing)."""
    return r"(?:^|\| )%s\.?(?: \||$)" % re.escape(text)


def notice(text):
    """A pattern for words Orca says as a notification that appeared."""
    return utterance("notification " + text)


class Listener:
    """What Orca says. Orca writes its debug file through Python's buffered files, which flush
    each line only on a terminal: so the file it is given is a pseudo-terminal, read here as the
    lines come."""

    def __init__(self, copy_path):
        self.master, slave = pty.openpty()
        tty.setraw(slave)
        self.path = os.ttyname(slave)
        self.slave = slave
        self.copy = open(copy_path, "w")
        self.heard = []
        self.started = False
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # the terminal was closed
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for raw in lines:
                line = raw.decode(errors="replace").rstrip("\r")
                self.copy.write(line + "\n")
                self.started = self.started or "ORCA: Starting registry" in line
                match = SPOKEN.search(line)
                if match:
                    with self.lock:
                        self.heard.append(match.group(1))

    def mark(self):
        with self.lock:
            return len(self.heard)

    def since(self, mark):
        with self.lock:
            return self.heard[mark:]

    def wait_for(self, mark, patterns, what, timeout=30.0):
        """Waits until every pattern has been heard after the mark, in any order."""
        deadline = time.time() + timeout
        while True:
            said = " | ".join(self.since(mark))
            missing = [p for p in patterns if not re.search(p, said)]
            if not missing:
                return said
            if time.time() > deadline:
                raise Failure("%s: Orca did not say %s; it said: %s" % (what, missing, said or "nothing"))
            time.sleep(0.1)

    def close(self):
        os.close(self.slave)
        self.copy.close()


def main(program, output):
    os.makedirs(output, exist_ok=True)
    work = tempfile.mkdtemp(prefix="settings-orca-")
    processes = []
    listener = Listener(os.path.join(output, "orca-debug.txt"))
    try:
        env = start_display(processes, HOME=work)

        def run(*command):
            return subprocess.run(command, env=env, capture_output=True, text=True).stdout

        processes.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), "openbox", timeout=30)
        prefs = os.path.join(work, "orca-prefs")
        os.makedirs(prefs)
        # No speech server: Orca logs each phrase as it would hand it to one.
        quiet = {"speechServerFactory": "none", "speechFactoryModules": []}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": quiet, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": dict(quiet, profile=["Default", "default"], pronunciations={},
                                                    keybindings={})}}, f)
        processes.append(subprocess.Popen(["orca", "--replace", "--user-prefs", prefs, "--debug-file", listener.path],
                                          env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: listener.started, "Orca to start", timeout=60)
        processes.append(subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL))
        wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % HELP_TITLE).strip(),
                 "the help window", timeout=30)

        def keys(*names):
            mark = listener.mark()
            subprocess.run(["xdotool", "key", "--delay", "120"] + list(names), env=env, check=True)
            return mark

        def step(what, names, patterns, timeout=30.0):
            mark = keys(*names)
            try:
                said = listener.wait_for(mark, patterns, what, timeout)
            finally:
                print("%s: %s" % (what, " | ".join(listener.since(mark))))
            return said

        # The help window takes the focus with its Start button; Enter starts, Tab goes to the box.
        listener.wait_for(0, [r"Instructions for Settings utility"], "the help window")
        step("Start", ["Return"], [r"Base Address dialog"])
        step("Tab into the address box", ["Tab"],
             [r"Base address \(hexadecimal\) text", utterance("300 selected"), utterance(jumpers(0x300))])
        step("Type 2A0", ["2", "shift+a", "0"], [notice(jumpers(0x2A0))])
        step("Where am I", [WHERE_AM_I], [r"Base address \(hexadecimal\)", utterance("2A0"), utterance(jumpers(0x2A0))])
        step("Leave the box", ["Tab"], [r"push button"])
        step("Back to the box", ["shift+Tab"],
             [r"Base address \(hexadecimal\) text", utterance("2A0 selected"), utterance(jumpers(0x2A0))])
        step("Next", ["Tab", "Tab", "space"], [r"IRQ Level dialog"])
        step("IRQ box", ["Tab"], [r"IRQ level editable combo box", utterance("None"), utterance("Jumpers: all off")])
        step("IRQ 5", ["Down", "Down", "Down"], [utterance("IRQ5"), notice("Jumpers: IRQ 5 on, all others off")])
        # The File menu's entries for the settings on paper and on the clipboard, with their keys.
        step("Done", ["Tab", "Tab", "Tab", "space"], [r"Setup frame"])
        step("File menu", ["alt+f"], [r"Print Settings\.\.\..*Ctrl\+P"])
        step("Copy Settings", ["Down"], [r"Copy Settings"])
        step("Close the menu", ["Escape"], [utterance("File")])
    finally:
        with open(os.path.join(output, "orca-speech.txt"), "w") as f:
            f.write("\n".join(listener.since(0)) + "\n")
        end_all(processes)
        listener.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    run_in_private_bus(main, Failure)
