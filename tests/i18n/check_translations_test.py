#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# The translation checker against fixture/: two complete .ts files for the texts of
# fixture/source/, then the Polish one or the code spoiled one way at a time.
# Usage: check_translations_test.py LUPDATE
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "..", "..", "tools", "i18n", "check-translations.py")
FIXTURE = os.path.join(HERE, "fixture")
LUPDATE = None  # from the command line
FAULT = re.compile(r'^(\S+\.ts): (\S+): "(.*)": (.*)$')

OLD_ENTRY = """    <message>
        <source>Shuffle</source>
        <translation type="%s">%s</translation>
    </message>
"""
# Each: what the Polish file's text becomes, and the one fault the checker must name.
SPOILED_FILE = [
    ("unfinished",
     "<translation>Losuj", '<translation type="unfinished">Losuj',
     ("Greeter", "Randomize && Save", "unfinished")),
    ("an obsolete entry kept",
     "</context>\n</TS>", OLD_ENTRY % ("obsolete", "Tasuj") + "</context>\n</TS>",
     ("Greeter", "Shuffle", "obsolete")),
    ("a vanished entry kept",
     "</context>\n</TS>", OLD_ENTRY % ("vanished", "Tasuj") + "</context>\n</TS>",
     ("Greeter", "Shuffle", "vanished")),
    ("an unfinished entry the code lost (lupdate drops it from its copy)",
     "</context>\n</TS>", OLD_ENTRY % ("unfinished", "") + "</context>\n</TS>",
     ("Greeter", "Shuffle", "unfinished")),
    ("empty",
     "<translation>Z %2 zapisano %1</translation>", "<translation></translation>",
     ("Greeter", "%1 of %2 saved", "empty")),
    ("blank",
     "<translation>Z %2 zapisano %1</translation>", "<translation>  </translation>",
     ("Greeter", "%1 of %2 saved", "empty")),
    ("plural form left empty",
     "<numerusform>Zapisano %n schematów</numerusform>", "<numerusform></numerusform>",
     ("Greeter", "%n scheme(s) saved", "empty")),
    ("plural form missing",
     "<numerusform>Zapisano %n schematów</numerusform>", "",
     ("Greeter", "%n scheme(s) saved", "empty")),
    ("placeholder lost",
     "Z %2 zapisano %1", "Zapisano %1",
     ("Greeter", "%1 of %2 saved", "placeholders")),
    ("placeholder doubled",
     "Z %2 zapisano %1", "Z %2 zapisano %1 z %2",
     ("Greeter", "%1 of %2 saved", "placeholders")),
    ("placeholder renumbered",
     "Z %2 zapisano %1", "Z %3 zapisano %1",
     ("Greeter", "%1 of %2 saved", "placeholders")),
    ("count lost in the last plural form",
     "Zapisano %n schematów", "Zapisano schematów",
     ("Greeter", "%n scheme(s) saved", "placeholders")),
    ("localised number made plain",
     "Wolne bajty: %L1", "Wolne bajty: %1",
     ("Disk", "%L1 bytes free", "placeholders")),
]

TEXT_ADDED = '    QT_TRANSLATE_NOOP("Greeter", "Randomize && Save"),\n'
# Each: what the code's text becomes, and the faults the checker must name in both files.
SPOILED_CODE = [
    ("a text added to the code only",
     TEXT_ADDED, TEXT_ADDED + '    QT_TRANSLATE_NOOP("Greeter", "Fix scheme"),\n',
     [("Greeter", "Fix scheme", "unfinished")]),
    ("a text gone from the code",
     TEXT_ADDED, "",
     [("Greeter", "Randomize && Save", "vanished")]),
    ("a text changed in the code",
     '"%L1 bytes free"', '"%L1 bytes left"',
     [("Disk", "%L1 bytes free", "vanished"), ("Disk", "%L1 bytes left", "unfinished")]),
]


class CheckTranslations(unittest.TestCase):
    def setUp(self):
        """A copy of the fixture to spoil; again for each case of a table."""
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        shutil.copytree(os.path.join(FIXTURE, "source"), os.path.join(self.root, "source"))
        for name in ("zarvel_de.ts", "zarvel_pl.ts"):
            shutil.copy(os.path.join(FIXTURE, name), self.root)

    def edit(self, path, old, new):
        path = os.path.join(self.root, path)
        with open(path, encoding="utf-8") as file:
            text = file.read()
        self.assertEqual(text.count(old), 1, "the fixture changed: %r" % old)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text.replace(old, new))

    def check(self, lupdate=None):
        result = subprocess.run(
            [sys.executable, CHECKER, "--source", "source", lupdate or LUPDATE, self.root,
             os.path.join(self.root, "zarvel_de.ts"), os.path.join(self.root, "zarvel_pl.ts")],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
        faults = []
        for line in result.stdout.splitlines():
            match = FAULT.match(line)
            if match:
                faults.append(match.groups())
        return result, faults

    def assertFaults(self, expected):
        """expected: (file, (context, source, a word of what is wrong)) for each fault."""
        result, faults = self.check()
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        want = {(file, context, source): kind for file, (context, source, kind) in expected}
        got = {(file, context, source): what for file, context, source, what in faults}
        self.assertEqual((len(faults), sorted(got)), (len(want), sorted(want)), result.stdout)
        for key, what in got.items():
            self.assertIn(want[key], what, key)

    def test_complete_files_pass_and_stay_as_they_were(self):
        result, faults = self.check()
        self.assertEqual((result.returncode, faults), (0, []), result.stdout + result.stderr)
        for name in ("zarvel_de.ts", "zarvel_pl.ts"):
            with open(os.path.join(self.root, name), "rb") as now, \
                    open(os.path.join(FIXTURE, name), "rb") as committed:
                self.assertEqual(now.read(), committed.read(), name)

    def test_each_fault_of_a_file_is_named_in_that_file_only(self):
        for case, old, new, fault in SPOILED_FILE:
            with self.subTest(case):
                self.setUp()
                self.edit("zarvel_pl.ts", old, new)
                self.assertFaults([("zarvel_pl.ts", fault)])

    def test_files_behind_the_code_fail_in_every_file(self):
        for case, old, new, faults in SPOILED_CODE:
            with self.subTest(case):
                self.setUp()
                self.edit(os.path.join("source", "Greeter.cpp"), old, new)
                self.assertFaults([(name, fault) for name in ("zarvel_de.ts", "zarvel_pl.ts")
                                   for fault in faults])

    def test_a_missing_lupdate_or_file_is_no_pass(self):
        self.assertEqual(self.check(os.path.join(self.root, "no-lupdate"))[0].returncode, 2)
        os.remove(os.path.join(self.root, "zarvel_pl.ts"))
        self.assertEqual(self.check()[0].returncode, 2)


if __name__ == "__main__":
    LUPDATE = sys.argv.pop(1)
    unittest.main()
