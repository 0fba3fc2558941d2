#!/usr/bin/python3
"""Keeps the map of the code true: every path docs/ARCHITECTURE.md names in backticks exists.

A path is a backticked word that starts with a folder of the tree ("engine/Engine.cpp",
"platform/qt/", "res/dialogs/"); a file written into the data folder at run time is named as
such in RUN_TIME_FILES. Every folder of the layer table must also have its paragraph, so that a
new layer cannot go unmapped.

  check_map.py [--root DIR]      (the default root is two folders up)
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_layers import LAYERS  # noqa: E402

MAP = "docs/ARCHITECTURE.md"
# Files the program makes in its data folder; they are not in the tree.
RUN_TIME_FILES = {"dat/Vantaleo.ini"}
TICKED = re.compile(r"`([^`\s]+)`")


def named_paths(text, top_folders):
    """The backticked words of text that start with one of the top folders, in order."""
    found = []
    for word in TICKED.findall(text):
        head = word.split("/", 1)[0]
        if "/" in word and head in top_folders:
            found.append(word)
    return found


def check(root):
    problems = []
    with open(os.path.join(root, MAP), encoding="utf-8") as f:
        text = f.read()
    top_folders = {name for name in os.listdir(root)
                   if os.path.isdir(os.path.join(root, name)) and not name.startswith(".")}
    for path in named_paths(text, top_folders):
        if path in RUN_TIME_FILES:
            continue
        if not os.path.exists(os.path.join(root, path)):
            problems.append(f"{MAP} names {path}, which is not in the tree")
    mentioned = set(TICKED.findall(text))
    for folder in LAYERS:
        if folder + "/" not in mentioned:
            problems.append(f"{MAP} has no word on the layer {folder}/")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    args = parser.parse_args()
    problems = check(args.root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
