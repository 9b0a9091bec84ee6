#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
"""Fails when a translation file is not complete for the code as it is now.

Usage: check-translations.py [--source DIR]... LUPDATE ROOT TS_FILE...

lupdate reads the sources (folders under ROOT, those of tools/i18n/update.sh unless given)
into copies of the .ts files, so a text added to the code but not yet to a .ts file counts as
untranslated, and one gone from the code as stale. Each fault of the committed files and of
their refreshed copies is printed on one line, naming the file, the context and the source
text; the exit status is 1 when there is any, 2 when a file is missing or unreadable or
lupdate cannot run.
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The folders update.sh hands lupdate; the two lists change together.
DEFAULT_SOURCES = ["window", "commands", "app", "platform"]

# Those QString::arg() and tr()'s plural fill in: %1 to %99, their localised forms %L1,
# and the count %n / %Ln.
PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def listed(found):
    return " ".join(sorted(found.elements())) or "none"


def one_line(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def forms(translation):
    """The texts a translation gives: one, or one per plural or length variant."""
    parts = translation.findall("numerusform") + translation.findall("lengthvariant")
    if parts:
        return [part.text or "" for part in parts]
    return [translation.text or ""]


def faults_of(path):
    """(context, source, what is wrong) for every entry of a .ts file that is not done."""
    faults = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else ""
            if kind in ("obsolete", "vanished"):
                faults.append((name, source, kind + " entry: the file is behind the code"))
                continue
            if kind == "unfinished" or translation is None:
                faults.append((name, source, "unfinished"))
                continue
            texts = forms(translation)
            if any(not text.strip() for text in texts):
                faults.append((name, source, "empty translation"))
                continue
            wanted = placeholders(source)
            for index, text in enumerate(texts):
                found = placeholders(text)
                if found != wanted:
                    where = " (form %d)" % (index + 1) if len(texts) > 1 else ""
                    faults.append((name, source, "placeholders %s in the translation%s, %s in the "
                                   "source" % (listed(found), where, listed(wanted))))
    return faults


def refresh(lupdate, root, sources, ts_files, folder):
    """Copies of the .ts files brought up to the code by lupdate, in the order given."""
    copies = []
    for index, path in enumerate(ts_files):
        # The copy keeps the name: lupdate takes a new file's language from it.
        copy = os.path.join(folder, str(index), os.path.basename(path))
        os.makedirs(os.path.dirname(copy))
        shutil.copyfile(path, copy)
        copies.append(copy)
    # Without -no-obsolete, so that what the code lost shows as vanished.
    command = [lupdate, "-locations", "none", "-source-language", "en", "-I", root, *sources,
               "-ts", *copies]
    result = subprocess.run(command, cwd=root, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            universal_newlines=True)
    if result.returncode != 0:
        raise RuntimeError("%s failed (%d):\n%s" % (" ".join(command), result.returncode,
                                                    result.stdout))
    return copies


def shown(path, root):
    inside = os.path.relpath(path, root)
    return path if inside.startswith(os.pardir) else inside


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source", action="append", dest="sources", metavar="DIR",
                        help="a folder under ROOT that lupdate reads (again for more)")
    parser.add_argument("lupdate")
    parser.add_argument("root")
    parser.add_argument("ts_files", nargs="+")
    args = parser.parse_args(argv)
    args.sources = args.sources or DEFAULT_SOURCES

    ts_files = [os.path.abspath(path) for path in args.ts_files]
    missing = [path for path in ts_files if not os.path.isfile(path)]
    missing += [os.path.join(args.root, s) for s in args.sources
                if not os.path.isdir(os.path.join(args.root, s))]
    if missing:
        print("no such file or folder: " + ", ".join(missing), file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as folder:
        try:
            copies = refresh(args.lupdate, args.root, args.sources, ts_files, folder)
        except (OSError, RuntimeError) as error:
            print(error, file=sys.stderr)
            return 2
        count = 0
        for path, copy in zip(ts_files, copies):
            try:
                # The committed file as well: lupdate drops an unfinished entry the code lost.
                faults = faults_of(path) + faults_of(copy)
            except ET.ParseError as error:
                print("%s: not a translation file: %s" % (path, error), file=sys.stderr)
                return 2
            # An entry at fault in both counts once.
            for context, source, what in dict.fromkeys(faults):
                print('%s: %s: "%s": %s' % (shown(path, args.root), context, one_line(source), what))
                count += 1
    if count:
        print("%d faults in the translations; tools/i18n/update.sh brings the files up to the "
              "code, Qt Linguist finishes them" % count)
        return 1
    print("%d translation files complete" % len(ts_files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
