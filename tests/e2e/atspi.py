#!/usr/bin/env python3
"""Runs the real Settings program with Qt's accessibility bridge on and checks, through AT-SPI as
a screen reader does, what it tells: the tree of windows and controls, their names, roles and
states, the press and toggle actions, and the events that announce every change.

Usage: atspi.py PROGRAM OUTPUT_DIR
It runs itself inside a private D-Bus session (dbus-run-session), starts its own Xvfb (on a
display number Xvfb picks itself) and openbox, writes the tree it read to OUTPUT_DIR/atspi-tree.txt
and ends everything it started. It only reads and uses the accessibility interfaces: it moves no
mouse, types nothing and activates no window.
"""
import os
import subprocess
import time

from accessible_session import end_all, run_in_private_bus, start_display


# Names of components that must never reach a listener in place of a user-facing name.
COMPONENT_NAMES = {
    "MainForm", "BoardImage1", "BasePanel", "IRQPanel", "PPIPanel1", "PPIPanel2", "AD254CTRPanel",
    "InterruptControlPanel", "BufferControl", "BaseEdit", "IRQBox", "IN0Box", "IN1Box", "TriStateBox",
    "IN0Jumper", "IN1Jumper", "TriStateJumper", "PopupStatus", "StatusMemo", "PreviousButton",
    "NextButton", "DoneButton", "SetSup",
}
INTERRUPT_0_JUMPER = "Interrupt 0 jumper, IEN at the top, INP at the bottom"
BUFFER_JUMPER = "I/O buffer jumper, TST on the left, BEN on the right"
CIRCLES = ["Base Address", "IRQ Level", "PPI 0 Connector", "PPI 1 Connector", "Counter/Timer Connector",
           "Interrupt Enable Jumpers", "I/O Buffer Jumper"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def main(program, output):
    import pyatspi
    from gi.repository import GLib

    heard = []

    def listen(event):
        try:
            heard.append((event.type, event.source.name, event.source.getRoleName(), event.detail1))
        except Exception:  # the source may be gone already
            pass

    for kind in ("object:state-changed:checked", "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(listen, kind)

    def pump(seconds):
        context = GLib.MainContext.default()
        end = time.time() + seconds
        while time.time() < end:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def wait_for(predicate, what, timeout=30.0):
        end = time.time() + timeout
        while time.time() < end:
            pump(0.05)
            value = predicate()
            if value:
                return value
        raise Failure("timed out waiting for " + what)

    def children(node):
        return [node[i] for i in range(node.childCount) if node[i] is not None]

    def walk(node, depth=0):
        yield node, depth
        for child in children(node):
            yield from walk(child, depth + 1)

    def find(node, name, role=None):
        for found, _ in walk(node):
            if found.name == name and (role is None or found.getRoleName() == role):
                return found
        return None

    def states(node):
        return set(node.getState().getStates())

    def hear(kind, name, detail=None):
        return wait_for(lambda: any(e[0] == kind and e[1] == name and (detail is None or e[3] == detail)
                                    for e in heard),
                        "%s from %s" % (kind, name))

    def press(node):
        action = node.queryAction()
        check(action.nActions > 0, node.name + " offers no action")
        action.doAction(0)

    processes = []
    try:
        env = start_display(processes)
        processes.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        processes.append(subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL))

        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(lambda: next((a for a in children(desktop) if a.name == os.path.basename(program)), None),
                       "the program on the accessibility bus")
        window = lambda title: next((w for w in children(app) if w.name == title), None)
        main_window = wait_for(lambda: window("Setup"), "the main window")
        wait_for(lambda: window("Instructions for Settings utility"), "the help window")

        # Windows: the main window is a frame, the others dialogs.
        check(main_window.getRoleName() == "frame", "main window is a " + main_window.getRoleName())
        check(window("Instructions for Settings utility").getRoleName() == "dialog", "help window role")

        # The picture goes by the board's name and holds the seven circles as toggle-able buttons.
        board = wait_for(lambda: find(main_window, "MX-3348E board", "image"), "the board picture")
        circles = {c.name: c for c in children(board)}
        check(sorted(circles) == sorted(CIRCLES), "circles: %s" % sorted(circles))
        for circle in circles.values():
            check(circle.getRoleName() == "push button", circle.name + " is a " + circle.getRoleName())
            check(pyatspi.STATE_CHECKED not in states(circle), circle.name + " starts pressed")

        # Pressing a circle pins its popup: the circle is heard to be pressed.
        press(circles["Base Address"])
        hear("object:state-changed:checked", "Base Address", 1)
        popup = wait_for(lambda: window("Base Address"), "the Base Address popup")
        check(popup.getRoleName() == "dialog", "popup role " + popup.getRoleName())
        check(find(popup, "Base Address", "panel") is not None, "the popup's panel goes by its caption")
        field = find(popup, "Base address (hexadecimal)", "text")
        check(field is not None, "the address field has no name")
        text = lambda node: node.queryText().getText(0, -1)
        check(text(field) == "300", "address " + text(field))

        # Toggling a drawn jumper is heard, and the address follows.
        a8 = wait_for(lambda: find(popup, "A8", "check box"), "jumper A8")
        check(pyatspi.STATE_CHECKED not in states(a8), "A8 starts closed")
        press(a8)
        hear("object:state-changed:checked", "A8", 1)
        check(pyatspi.STATE_CHECKED in states(a8), "A8 reads open")
        wait_for(lambda: text(field) == "200", "the address 200")

        # Three-pin jumpers: a selector that says where its cap sits, and says it again on a change.
        press(circles["Interrupt Enable Jumpers"])
        interrupts = wait_for(lambda: window("Interrupt Enable Jumpers"), "the interrupt popup")
        jumper = wait_for(lambda: find(interrupts, INTERRUPT_0_JUMPER), INTERRUPT_0_JUMPER)
        check(jumper.getRoleName() == "combo box", "three-pin jumper is a " + jumper.getRoleName())
        check(jumper.description == "on the top pair", "position " + jumper.description)
        press(jumper)
        hear("object:property-change:accessible-description", INTERRUPT_0_JUMPER)
        check(jumper.description == "on the bottom pair", "position after a press " + jumper.description)
        for label in ("Interrupt 0 Jumpers", "Interrupt 1 Jumpers"):
            box = find(interrupts, label, "combo box")
            check(box is not None, "no combo box named " + label)
            relations = {r.getRelationType(): r.getTarget(0).name for r in box.getRelationSet()}
            check(relations.get(pyatspi.RELATION_LABELLED_BY) == label, label + " relations %s" % relations)

        press(circles["I/O Buffer Jumper"])
        buffers = wait_for(lambda: window("I/O Buffer Jumper"), "the buffer popup")
        buffer_jumper = wait_for(lambda: find(buffers, BUFFER_JUMPER, "combo box"), BUFFER_JUMPER)
        check(buffer_jumper.description == "on the left pair", "buffer position " + buffer_jumper.description)
        check(find(buffers, "I/O buffers", "combo box") is not None, "the buffer combo box has no name")

        # Pressing a pressed circle closes its popup, and that is heard too.
        press(circles["Base Address"])
        hear("object:state-changed:checked", "Base Address", 0)
        wait_for(lambda: window("Base Address") is None or pyatspi.STATE_SHOWING not in states(window("Base Address")),
                 "the Base Address popup to close")

        # Nothing anywhere is unknown to a screen reader or called by a component's name.
        lines = []
        for top in children(app):
            for node, depth in walk(top):
                role = node.getRoleName()
                lines.append("%s%s [%s]%s" % ("  " * depth, node.name, role,
                                              " (%s)" % node.description if node.description else ""))
                check(role != "unknown", "%r has no known role" % node.name)
                check(node.name not in COMPONENT_NAMES, "a component name reaches the listener: " + node.name)
            check(top.getRoleName() in ("frame", "dialog"), "%s is a %s" % (top.name, top.getRoleName()))
        os.makedirs(output, exist_ok=True)
        with open(os.path.join(output, "atspi-tree.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
        check(processes[-1].poll() is None, "the program ended")
    finally:
        end_all(processes)


if __name__ == "__main__":
    run_in_private_bus(main, Failure)
