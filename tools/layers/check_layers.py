#!/usr/bin/python3
"""The layers of the source tree and the check that no include runs against them.

Every folder of sources is a layer; LAYERS below names, lowest first, the folders each one may
include from. An include is a bare file name (#include "Engine.h"); it belongs to the folder
that holds that header, so header names must be unique in the tree. The check fails, listing
each one, on:
  - an include that points upward: into a folder that itself may include the including one;
  - an include into a folder the table does not allow;
  - a quoted include that names no header of the tree and is not a known generated header;
  - a header name held by two folders;
  - a source file in a folder the table does not name.

  check_layers.py [--root DIR]      check the tree (the default root is two folders up)
  check_layers.py --edges           list the includes between folders, with their counts
"""

import argparse
import os
import re
import sys
from collections import Counter

# Folder: the folders it may include from (its own is implied). Lowest first.
LAYERS = {
    "engine": [],
    "platform/core": ["engine"],
    "platform/msg": [],
    "platform/qt": ["engine", "platform/core", "platform/msg"],
    "platform/x11": ["engine", "platform/core"],
    # The office automation: its no-Qt part on the core, its desktop part on the Qt part.
    "platform/automation": ["engine", "platform/core", "platform/msg", "platform/qt"],
    "settings": ["engine", "platform/core"],
    # The messages our windows send each other, on the message layer.
    "messages": ["engine", "platform/core", "platform/msg"],
    "controls": ["engine", "platform/core", "platform/msg", "platform/qt", "messages"],
    # The two shared libraries the program loads.
    "captureengine": ["engine", "platform/core", "platform/msg", "messages"],
    "pinyinlib": ["engine", "platform/core", "platform/msg", "platform/qt", "platform/x11",
                  "messages"],
    # The exports take a style value, never the settings record.
    "export": ["engine", "platform/core", "platform/msg", "platform/qt", "platform/automation",
               "messages", "controls"],
    # The host side of capture: the interfaces the window calls, their link to libPinyin's C
    # interface, the handlers of the library's messages.
    "capture": ["engine", "platform/core", "platform/msg", "platform/x11", "messages",
                "pinyinlib"],
    # The command-line converter: no Qt (its targets link only the no-Qt parts of these).
    "cli": ["engine", "platform/core", "platform/automation", "export"],
    "app": ["engine", "platform/core", "platform/msg", "platform/qt", "platform/x11",
            "platform/automation", "settings", "messages", "controls", "export", "capture",
            "pinyinlib", "captureengine"],
    # The image generator of the resources (Qt only).
    "res": [],
    "tools": ["engine", "platform/core"],
    "tests": ["*"],
}

# Headers written by the build, and the folder whose target generates them.
GENERATED = {
    "lumeqa_msg_export.h": "platform/msg",
}

# Includes that run against the table today and are being removed, as (including file, included
# header). Each one must still occur: remove an entry when its include goes.
ALLOWED_FOR_NOW = set()

SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp")
HEADER_SUFFIXES = (".h", ".hpp")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)


def layer_of(path, layers):
    """The folder of the table that holds path (relative to the root), or None."""
    best = None
    for folder in layers:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def is_build_folder(path):
    return os.path.exists(os.path.join(path, "CMakeCache.txt"))


def source_files(root):
    """The sources of the tree, relative to root; build folders and hidden ones are skipped."""
    found = []
    for here, dirs, files in os.walk(root):
        rel = os.path.relpath(here, root)
        dirs[:] = sorted(d for d in dirs if not d.startswith(".")
                         and not (rel == "." and d.startswith("build"))
                         and not is_build_folder(os.path.join(here, d)))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.normpath(os.path.join(rel, name)).replace(os.sep, "/"))
    return found


def reaches(start, goal, layers):
    """Whether folder start may include goal directly or through the folders it may include."""
    seen, todo = set(), [start]
    while todo:
        folder = todo.pop()
        if folder in seen:
            continue
        seen.add(folder)
        for below in layers.get(folder, []):
            if below == goal:
                return True
            todo.append(below)
    return False


def table_problems(layers):
    """What is wrong with the table itself: a folder it does not list, a cycle."""
    problems = []
    for folder, below in layers.items():
        for name in below:
            if name != "*" and name not in layers:
                problems.append(f"layer table: {folder} may include {name}, which it does not list")
    for folder in layers:
        if reaches(folder, folder, layers):
            problems.append(f"layer table: {folder} may include itself through other folders")
    return problems


def check(root, layers=LAYERS, generated=GENERATED, allowed_for_now=ALLOWED_FOR_NOW):
    """Returns (problems, edges): the lines to report and Counter of (from, to) folder pairs."""
    problems = table_problems(layers)
    files = source_files(root)

    homes = {}
    for path in files:
        if path.endswith(HEADER_SUFFIXES):
            homes.setdefault(os.path.basename(path), []).append(path)
    for name, paths in sorted(homes.items()):
        if len(paths) > 1:
            problems.append(f"header name held twice: {name}: {', '.join(paths)}")
    header_layer = {name: layer_of(paths[0], layers) for name, paths in homes.items()}
    header_layer.update(generated)

    edges = Counter()
    used_allowances = set()
    for path in files:
        source_layer = layer_of(path, layers)
        if source_layer is None:
            problems.append(f"{path}: in no folder of the layer table")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for match in INCLUDE.finditer(text):
            name = match.group(1)
            line = text.count("\n", 0, match.start()) + 1
            where = f"{path}:{line}"
            if "/" in name or "\\" in name:
                problems.append(f'{where}: #include "{name}" is not a bare file name')
                continue
            target = header_layer.get(name)
            if target is None:
                if name not in homes:
                    problems.append(f'{where}: #include "{name}" names no header of the tree')
                continue
            if target == source_layer:
                continue
            edges[(source_layer, target)] += 1
            allowed = layers[source_layer]
            if "*" in allowed or target in allowed:
                continue
            if (path, name) in allowed_for_now:
                used_allowances.add((path, name))
                continue
            kind = "upward" if reaches(target, source_layer, layers) else "not allowed"
            problems.append(f'{where}: #include "{name}": {source_layer} -> {target} ({kind})')

    for path, name in sorted(set(allowed_for_now) - used_allowances):
        problems.append(f"allowance no longer needed, remove it: ({path!r}, {name!r})")
    return problems, edges


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("--edges", action="store_true",
                        help="list the includes between folders with their counts")
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    problems, edges = check(root)
    if args.edges:
        for (source, target), count in sorted(edges.items()):
            print(f"{source} -> {target}: {count}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) or file(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
