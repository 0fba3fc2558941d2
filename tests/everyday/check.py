#!/usr/bin/python3
"""Checks the everyday set against the dictionaries.

    check.py [everyday.tsv]

Every line must hold a sentence, the citation readings and the spoken readings of its Han
characters (one syllable with a tone digit each, 5 for the neutral tone). Prints every
character whose citation reading neither CC-CEDICT (the character alone or inside one of its
words) nor Unihan gives the character, and every spoken reading that is not its citation
reading or one of the changes of sandhi (a third tone read as the second; 一 yi2, yi4, yi5;
不 bu2, bu5). Exits 1 when the set is malformed, 0 otherwise (the flags are for review).
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "dictgen"))

import sources  # noqa: E402
from sandhi import is_han  # noqa: E402

SYLLABLE = re.compile(r"[a-z]+[1-5]")


def dictionary_readings():
    known = {}
    for trad, simp, syls, proper in sources.read_cedict():
        for form in {simp, trad}:
            for c, r in zip(form, syls):
                known.setdefault(c, set()).add(r)
    for c, entry in sources.read_unihan().items():
        order, _ = sources.unihan_readings(entry)
        known.setdefault(c, set()).update(order)
    return known


def sandhi_forms(ch, citation):
    out = {citation}
    if citation.endswith("3"):
        out.add(citation[:-1] + "2")
    if ch == "一" and citation == "yi1":
        out.update({"yi2", "yi4", "yi5"})
    if ch == "不" and citation == "bu4":
        out.update({"bu2", "bu5"})
    return out


def main(argv):
    path = argv[1] if len(argv) > 1 else os.path.join(HERE, "everyday.tsv")
    known = dictionary_readings()
    malformed = flags = chars = 0
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3:
                print("%d: malformed: %d fields" % (n, len(parts)))
                malformed += 1
                continue
            text, citation, spoken = parts[0], parts[1].split(), parts[2].split()
            hans = [c for c in text if is_han(c)]
            if not (len(hans) == len(citation) == len(spoken)) or not all(
                    SYLLABLE.fullmatch(r) for r in citation + spoken):
                print("%d: malformed: %d characters, %d and %d readings" % (
                    n, len(hans), len(citation), len(spoken)))
                malformed += 1
                continue
            for k, (c, r, s) in enumerate(zip(hans, citation, spoken)):
                chars += 1
                if r not in known.get(c, ()):
                    print("%d: %s %s not in the dictionaries (%s): %s" % (
                        n, c, r, " ".join(sorted(known.get(c, ()))), text))
                    flags += 1
                if s not in sandhi_forms(c, r):
                    print("%d: %s spoken %s is no sandhi form of %s: %s" % (n, c, s, r, text))
                    flags += 1
    print("%d characters, %d flags, %d malformed lines" % (chars, flags, malformed))
    return 1 if malformed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
