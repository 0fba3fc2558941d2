#!/usr/bin/python3
"""Tests of the layer check on small made-up trees.

    python3 -B tools/layers/test_check_layers.py
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_layers  # noqa: E402

# engine at the bottom, core on it, msg beside core, tests on anything.
LAYERS = {
    "engine": [],
    "platform/core": ["engine"],
    "platform/msg": [],
    "app": ["engine", "platform/core", "platform/msg"],
    "tests": ["*"],
}


def run(files, layers=LAYERS, generated=None, allowed=()):
    """The problems the check finds in a tree of the given {path: text}."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        problems, _ = check_layers.check(root, layers, generated or {}, set(allowed))
        return problems


BASE = {
    "engine/Engine.h": "#pragma once\n",
    "engine/Engine.cpp": '#include "Engine.h"\n',
    "platform/core/TextCodec.h": '#pragma once\n#include "Engine.h"\n',
    "platform/msg/WindowMessages.h": "#pragma once\n",
    "app/Main.cpp": '#include "TextCodec.h"\n#include "WindowMessages.h"\n#include <QString>\n',
    "tests/AppTest.cpp": '#include "Main.h"\n',
    "app/Main.h": "#pragma once\n",
}


class Includes(unittest.TestCase):
    def test_the_tree_as_the_table_draws_it_passes(self):
        self.assertEqual(run(BASE), [])

    def test_each_include_against_the_table_is_named_with_its_direction(self):
        cases = [
            # (file, text, the problem reported)
            ("engine/Reader.cpp", '#include "Engine.h"\n\n#include "TextCodec.h"\n',
             'engine/Reader.cpp:3: #include "TextCodec.h": engine -> platform/core (upward)'),
            ("platform/core/Ini.cpp", '// the file\n#  include "Main.h"\n',
             'platform/core/Ini.cpp:2: #include "Main.h": platform/core -> app (upward)'),
            ("platform/msg/Layer.cpp", '#include "TextCodec.h"\n',
             'platform/msg/Layer.cpp:1: #include "TextCodec.h": platform/msg -> platform/core'
             ' (not allowed)'),
            ("app/Other.cpp", '#include "../engine/Engine.h"\n',
             'app/Other.cpp:1: #include "../engine/Engine.h" is not a bare file name'),
            ("app/Other.cpp", '#include "Missing.h"\n',
             'app/Other.cpp:1: #include "Missing.h" names no header of the tree'),
            ("res/Draw.cpp", "#include <QImage>\n",
             "res/Draw.cpp: in no folder of the layer table"),
            ("tests/Twice/Engine.h", "#pragma once\n",
             "header name held twice: Engine.h: engine/Engine.h, tests/Twice/Engine.h"),
        ]
        for path, text, problem in cases:
            with self.subTest(path=path, text=text):
                self.assertEqual(run({**BASE, path: text}), [problem])

    def test_every_include_against_the_table_is_listed(self):
        files = {**BASE, "engine/A.cpp": '#include "TextCodec.h"\n#include "Main.h"\n'}
        self.assertEqual(len(run(files)), 2)

    def test_tests_include_anything(self):
        files = {**BASE, "tests/Deep.cpp": '#include "Engine.h"\n#include "WindowMessages.h"\n'}
        self.assertEqual(run(files), [])

    def test_a_generated_header_belongs_to_the_folder_that_generates_it(self):
        files = {**BASE, "engine/Export.cpp": '#include "msg_export.h"\n'}
        self.assertEqual(run(files, generated={"msg_export.h": "platform/msg"}),
                         ['engine/Export.cpp:1: #include "msg_export.h": engine -> platform/msg'
                          ' (not allowed)'])
        files = {**BASE, "app/Export.cpp": '#include "msg_export.h"\n'}
        self.assertEqual(run(files, generated={"msg_export.h": "platform/msg"}), [])

    def test_build_folders_are_not_read(self):
        files = {**BASE,
                 "build/CMakeCache.txt": "", "build/moc_Main.cpp": '#include "../app/Main.h"\n',
                 "out/CMakeCache.txt": "", "out/app/moc_Main.cpp": '#include "../../app/Main.h"\n'}
        self.assertEqual(run(files), [])


class Allowances(unittest.TestCase):
    def test_an_allowed_include_passes_and_only_that_one(self):
        files = {**BASE, "engine/A.cpp": '#include "TextCodec.h"\n#include "Main.h"\n'}
        self.assertEqual(
            run(files, allowed={("engine/A.cpp", "Main.h")}),
            ['engine/A.cpp:1: #include "TextCodec.h": engine -> platform/core (upward)'])

    def test_an_allowance_whose_include_went_is_reported(self):
        self.assertEqual(run(BASE, allowed={("engine/A.cpp", "Main.h")}),
                         ["allowance no longer needed, remove it: ('engine/A.cpp', 'Main.h')"])


class Table(unittest.TestCase):
    def test_a_cycle_or_an_unlisted_folder_in_the_table_is_reported(self):
        layers = {**LAYERS, "engine": ["app"], "platform/msg": ["settings"]}
        problems = run(BASE, layers=layers)
        self.assertIn("layer table: platform/msg may include settings, which it does not list",
                      problems)
        self.assertIn("layer table: engine may include itself through other folders", problems)

    def test_the_tree_s_own_table_is_sound(self):
        self.assertEqual(check_layers.table_problems(check_layers.LAYERS), [])


if __name__ == "__main__":
    unittest.main()
