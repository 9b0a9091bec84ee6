#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# Reads a few of the running editor's texts over AT-SPI, as a screen reader does, and checks
# that each is its translation in the given .ts file and that none is left in English.
# Each check prints PASS or FAIL with what it found; exit 1 when any fails.
# Usage: language_check.py PID TS_FILE
# Debian's interpreter, where python3-pyatspi lives.
import re
import sys
import time
import xml.etree.ElementTree as ET

import pyatspi

DEADLINE = 20  # seconds for the editor to show up on the bus with its texts

# (role, English text): the page switch, a frame, a button and a check box of "Main options".
TEXTS = [
    ("radio button", "Main options"),
    ("radio button", "Weapons"),
    ("panel", "Crates"),
    ("push button", "Randomize"),
    ("check box", "Enable team weapons"),
]

failures = []


def report(ok, what, detail=""):
    print(("PASS " if ok else "FAIL ") + what + (": " + detail if detail else ""))
    if not ok:
        failures.append(what)


def spoken(text):
    """A control's text as its accessible name: "&x" is x with a shortcut, "&&" one "&"."""
    return re.sub(r"&(.)", r"\1", text)


def translations(path):
    """Each source text to the set of its finished translations, as a screen reader hears them."""
    found = {}
    for message in ET.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") or not (translation.text or "").strip():
            continue
        source = message.findtext("source", default="")
        found.setdefault(source, set()).add(spoken(translation.text))
    return found


def editor_window(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for window in app:
            if window is not None and window.name.startswith("Zarvel v") and window.childCount:
                return window
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def shown(window):
    """(role, name) of everything that shows now."""
    window.clearCache()
    return {(node.getRoleName(), node.name) for node in walk(window)
            if node.getState().contains(pyatspi.STATE_SHOWING)}


def main():
    pid, ts_file = int(sys.argv[1]), sys.argv[2]
    known = translations(ts_file)
    wanted = {}
    for role, english in TEXTS:
        names = known.get(english, set())
        if not names or english in names:
            # A text the file leaves out or keeps in English cannot tell the languages apart.
            report(False, "'%s' has a translation other than itself in %s" % (english, ts_file),
                   ", ".join(sorted(names)) or "none")
        else:
            wanted[(role, english)] = names
    if failures:
        return

    end = time.monotonic() + DEADLINE
    window = None
    while time.monotonic() < end and window is None:
        window = editor_window(pid)
        if window is None:
            time.sleep(0.1)
    if window is None:
        report(False, "the editor showed up on the AT-SPI bus")
        return
    # Texts set when the controls are made are there with the window; a later retranslation
    # is given until the deadline.
    while True:
        now = shown(window)
        if all(any((role, name) in now for name in names) for (role, _), names in wanted.items()):
            break
        if time.monotonic() > end:
            break
        time.sleep(0.1)
    for (role, english), names in wanted.items():
        alike = sorted(name for r, name in now if r == role)
        found = any(name in names for name in alike)
        report(found, "a %s '%s' reads as %s" % (
            role, english, " or ".join("'%s'" % name for name in sorted(names))),
               "" if found else "shown: %s" % (", ".join("'%s'" % n for n in alike) or "none"))
        report(english not in alike, "no %s '%s' in English" % (role, english))
    print("%d checks failed" % len(failures) if failures else "all checks passed")


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
