#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# Walks the running editor's accessibility tree over AT-SPI as a screen reader does and checks
# what it would tell on both pages: names, enabled state, labels and the landscape value.
# Each check prints PASS or FAIL with what it found; exit 1 when any fails.
# Usage: accessibility_walk.py PID WEAPON_NAMES_FILE (the 63 weapon names, one a line)
# Debian's interpreter, where python3-pyatspi lives.
import subprocess
import sys
import time

import pyatspi

DEADLINE = 20  # seconds for the editor to show up on the bus and for a page to show

# The rows' labels in reading order of the window's tables; a box is named by its label
# without the colon.
OPTION_LABELS = [
    "HP amount:", "Turn switch time:", "Fallback time:", "Rope fallback time:", "Turn order:",
    "Sudden Death type:", "Water up speed:", "Weapon chance:", "Utility chance:",
    "Health chance:", "Landmine timer:", "Worms health:", "Turn time:", "Round time:",
    "Rounds to victory:", "Ammo strategy:", "Fall damage:",
]
COLUMNS = ["amount", "power", "delay", "box chance"]
CHECK_BOXES = 23  # 18 options, the four mode switches and "Auto"
LANDSCAPE_NAME = "Landscape objects"
LANDSCAPE_TEXT = "001 / Nothing"  # the fresh editor's scheme

failures = []


def report(ok, what, detail=""):
    print(("PASS " if ok else "FAIL ") + what + (": " + detail if detail else ""))
    if not ok:
        failures.append(what)


def some(items, n=5):
    items = list(items)
    return ", ".join(items[:n]) + (" ... (%d in all)" % len(items) if len(items) > n else "")


def wait_for(condition, what):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    print("FAIL " + what)
    sys.exit(1)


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


def has(node, state):
    return node.getState().contains(state)


def showing(window):
    """Everything that shows now, by name; a name given twice keeps a list."""
    window.clearCache()
    found = {}
    for node in walk(window):
        if has(node, pyatspi.STATE_SHOWING):
            found.setdefault(node.name, []).append(node)
    return found


def role(node):
    return node.getRoleName()


def boxes_named(found, names):
    """Each name to its one text box, or what is wrong with it."""
    result, missing = {}, []
    for name in names:
        boxes = [n for n in found.get(name, []) if role(n) in ("text", "entry")]
        if len(boxes) == 1:
            result[name] = boxes[0]
        else:
            missing.append("%s (%d boxes)" % (name, len(boxes)))
    return result, missing


def check_names(kind, found, names):
    boxes, missing = boxes_named(found, names)
    report(not missing, "%s: every box named by what it holds" % kind,
           "%d of %d" % (len(boxes), len(names))
           + ("; missing " + some(missing) if missing else ""))
    return boxes


def check_enabled(kind, boxes):
    off = [name for name, box in boxes.items()
           if not (has(box, pyatspi.STATE_ENABLED) and has(box, pyatspi.STATE_SENSITIVE))]
    report(not off, "%s: every box reports itself enabled" % kind,
           "%d of %d enabled" % (len(boxes) - len(off), len(boxes))
           + ("; not: " + some(off) if off else ""))


def labels_of(node):
    labels = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                labels.append((role(target), target.name))
    return labels


def check_all_named(found, roles, what, expected_count=None):
    nodes = [n for nodes in found.values() for n in nodes if role(n) in roles]
    unnamed = [role(n) for n in nodes if not n.name.strip()]
    ok = not unnamed and (expected_count is None or len(nodes) == expected_count)
    report(ok, what, "%d shown%s, %d unnamed" % (
        len(nodes), "" if expected_count is None else " of %d" % expected_count, len(unnamed)))


def landscape_value(node):
    """The texts a screen reader can read besides the name."""
    texts = {"description": node.description}
    try:
        text = node.queryText()
        texts["text"] = text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    try:
        value = node.queryValue()
        texts["value"] = getattr(value, "text", None) or str(value.currentValue)
    except NotImplementedError:
        pass
    return texts


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                   check=True)


def main():
    pid = int(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as names:
        weapons = [line.rstrip("\n") for line in names if line.strip()]
    window = wait_for(lambda: editor_window(pid), "the editor did not show up on the AT-SPI bus")

    # Main options.
    found = showing(window)
    option_names = [label[:-1] for label in OPTION_LABELS]
    options = check_names("Main options", found, option_names)
    check_enabled("Main options", options)
    wrong = []
    for label, (name, box) in zip(OPTION_LABELS, options.items()):
        labels = labels_of(box)
        # The row's own label first; Qt names the titled group around it as well.
        if not labels or labels[0][1] != label:
            wrong.append("%s by [%s]" % (name, "; ".join("%s '%s'" % l for l in labels)))
    report(not wrong, "Main options: every box labelled by its own row's label",
           "; ".join(wrong[:4]) + (" ... (%d in all)" % len(wrong) if len(wrong) > 4 else ""))
    check_all_named(found, ("check box",), "Main options: check boxes named", CHECK_BOXES)
    check_all_named(found, ("push button", "radio button"), "Main options: buttons named")
    landscape = found.get(LANDSCAPE_NAME, [])
    if len(landscape) != 1:
        report(False, "Landscape objects: one control of that name", "%d" % len(landscape))
    else:
        texts = landscape_value(landscape[0])
        report(any(LANDSCAPE_TEXT in (t or "") for t in texts.values()),
               "Landscape objects: '%s' readable as value or description" % LANDSCAPE_TEXT,
               some("%s=%r" % item for item in texts.items()))

    # Weapons, reached as a person does.
    page_buttons = [n for n in found.get("Weapons", []) if role(n) == "radio button"]
    if len(page_buttons) != 1:
        report(False, "a 'Weapons' page button", "%d" % len(page_buttons))
        return
    click(page_buttons[0])
    weapon_box_names = ["%s %s" % (w, c) for w in weapons for c in COLUMNS]
    edit_all_names = ["Edit all %s" % c for c in COLUMNS]
    found = wait_for(lambda: (lambda f: f if weapon_box_names[0] in f else None)(showing(window)),
                     "the Weapons page did not show after a click")
    weapon_boxes = check_names("Weapons", found, weapon_box_names)
    check_enabled("Weapons", weapon_boxes)
    edit_all = check_names("Edit all", found, edit_all_names)
    check_enabled("Edit all", edit_all)
    pictures = [w for w in weapons
                if not any(role(n) not in ("text", "entry") for n in found.get(w, []))]
    report(not pictures and len(weapons) == 63, "Weapons: every picture named by its weapon",
           "%d of %d" % (len(weapons) - len(pictures), len(weapons))
           + ("; missing " + some(pictures) if pictures else ""))
    unlabelled = []
    for name, box in weapon_boxes.items():
        weapon = name.rsplit(" ", 2 if name.endswith("box chance") else 1)[0]
        labels = labels_of(box)
        if not labels or labels[0][1] != weapon:
            unlabelled.append("%s by [%s]" % (name, "; ".join("%s '%s'" % l for l in labels)))
    report(not unlabelled, "Weapons: every box labelled by its weapon's picture",
           "%d of %d" % (len(weapon_boxes) - len(unlabelled), len(weapon_boxes))
           + ("; not: " + some(unlabelled, 4) if unlabelled else ""))
    check_all_named(found, ("push button", "radio button"), "Weapons: buttons named")

    print("%d checks failed" % len(failures) if failures else "all checks passed")


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
