#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# Where the keyboard is in the running editor, as a screen reader tells it over AT-SPI.
#   keyboard_focus.py PID focused        prints the role and name of the focused control
#   keyboard_focus.py PID showing NAME   waits until a control named NAME shows
#   keyboard_focus.py PID tab-to NAME    presses Tab (real keys) until the control named NAME
#                                        has the focus; after a full round without it,
#                                        fails and lists the way
# Debian's interpreter, where python3-pyatspi lives.
import subprocess
import sys
import time

import pyatspi

DEADLINE = 10  # seconds for the editor to show up, and for the focus to move on one key


def editor_window(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for window in app:
            if window is not None and window.name.startswith("Zarvel v"):
                return window
    return None


def focused_in(node):
    """The focused control below node, looking only at what shows."""
    for child in node:
        if child is None:
            continue
        state = child.getState()
        if not state.contains(pyatspi.STATE_SHOWING):
            continue
        if state.contains(pyatspi.STATE_FOCUSED):
            return child
        found = focused_in(child)
        if found is not None:
            return found
    return None


def shows(node, name):
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if child.name == name or shows(child, name):
            return True
    return False


def until(condition, seconds=DEADLINE):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = condition()
        if found is not None:
            return found
        time.sleep(0.05)
    return None


def describe(node):
    return "none" if node is None else "%s '%s'" % (node.getRoleName(), node.name)


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    window = until(lambda: editor_window(pid))
    if window is None:
        sys.exit("the editor did not show up on the AT-SPI bus")
    if command == "focused":
        window.clearCache()
        print(describe(focused_in(window)))
        return
    wanted = sys.argv[3]
    if command == "showing":
        def named():
            window.clearCache()
            return True if shows(window, wanted) else None
        if until(named) is None:
            sys.exit("nothing named '%s' shows" % wanted)
        return
    window.clearCache()
    current = focused_in(window)
    way, seen = [describe(current)], set()
    while current is None or current.name != wanted:
        place = None if current is None else current.path
        if place in seen:
            sys.exit("a round of Tab did not reach '%s'; the way: %s" % (wanted, " > ".join(way)))
        seen.add(place)
        subprocess.run(["xdotool", "key", "Tab"], check=True)

        def moved():
            window.clearCache()
            now = focused_in(window)
            return now if now is not None and now.path != place else None

        current = until(moved)
        way.append(describe(current))
        if current is None:
            sys.exit("the focus went nowhere on the way to '%s': %s" % (wanted, " > ".join(way)))


if __name__ == "__main__":
    main()
