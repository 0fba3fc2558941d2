"""The two tables written by hand: zhuyin forms of pinyin syllables (in syllabary.py) and romaji
of kana.

Both are the standard correspondences; each is checked against a second, packaged source
(rime's pinyin-to-zhuyin spelling rules; the kana names of the Unicode character database).
"""

import re

import sources


def zhuyin_by_rules(syllable, rules, xlit):
    """The same syllable through rime's spelling rules."""
    s = syllable + "1"
    for pattern, repl in rules:
        s = re.sub(pattern, repl, s)
    s = s[:-1] if s.endswith("1") else s
    if not all(c in xlit for c in s):
        return None
    return "".join(xlit[c] for c in s)


# Syllables the rules spell otherwise: they read 呣 as mu and have no nasal ng.
RULES_DIFFER = {"m", "n", "ng", "hm", "hng"}


def check_zhuyin(table):
    rules, xlit = sources.zhuyin_rules()
    bad = []
    for syl, z in sorted(table.items()):
        if syl in RULES_DIFFER:
            continue
        other = zhuyin_by_rules(syl, rules, xlit)
        if other != z:
            bad.append((syl, z, other))
    if bad:
        raise SystemExit("zhuyin forms differ from the second source: %r" % bad[:20])


# ---------------------------------------------------------------------------------------------
# Kana

HIRAGANA_ROMAJI = {
    "ぁ": "a", "あ": "a", "ぃ": "i", "い": "i", "ぅ": "u", "う": "u", "ぇ": "e", "え": "e",
    "ぉ": "o", "お": "o", "か": "ka", "が": "ga", "き": "ki", "ぎ": "gi", "く": "ku", "ぐ": "gu",
    "け": "ke", "げ": "ge", "こ": "ko", "ご": "go", "さ": "sa", "ざ": "za", "し": "shi",
    "じ": "ji", "す": "su", "ず": "zu", "せ": "se", "ぜ": "ze", "そ": "so", "ぞ": "zo",
    "た": "ta", "だ": "da", "ち": "chi", "ぢ": "ji", "っ": "tsu", "つ": "tsu", "づ": "zu",
    "て": "te", "で": "de", "と": "to", "ど": "do", "な": "na", "に": "ni", "ぬ": "nu",
    "ね": "ne", "の": "no", "は": "ha", "ば": "ba", "ぱ": "pa", "ひ": "hi", "び": "bi",
    "ぴ": "pi", "ふ": "fu", "ぶ": "bu", "ぷ": "pu", "へ": "he", "べ": "be", "ぺ": "pe",
    "ほ": "ho", "ぼ": "bo", "ぽ": "po", "ま": "ma", "み": "mi", "む": "mu", "め": "me",
    "も": "mo", "ゃ": "ya", "や": "ya", "ゅ": "yu", "ゆ": "yu", "ょ": "yo", "よ": "yo",
    "ら": "ra", "り": "ri", "る": "ru", "れ": "re", "ろ": "ro", "ゎ": "wa", "わ": "wa",
    "ゐ": "i", "ゑ": "e", "を": "o", "ん": "n",
}
KATAKANA_EXTRA = {"ヴ": "vu", "ヵ": "ka", "ヶ": "ke"}
PROLONGED = ("ー", "-")

# Kunrei spellings of the Unicode names and their Hepburn forms.
HEPBURN = {"SI": "shi", "ZI": "ji", "TI": "chi", "DI": "ji", "TU": "tsu", "DU": "zu",
           "HU": "fu", "WI": "i", "WE": "e", "WO": "o", "N": "n"}


def katakana(h):
    return chr(ord(h) + 0x60)


def kana_units():
    """[(unit, romaji)]: every single kana first (a single unit must be found before a digraph
    that contains it), then the digraphs with small ya, yu and yo."""
    singles = []
    for code in range(ord("ぁ"), ord("ん") + 1):
        h = chr(code)
        singles.append((h, HIRAGANA_ROMAJI[h]))
    for code in range(ord("ァ"), ord("ヶ") + 1):
        k = chr(code)
        if k in KATAKANA_EXTRA:
            singles.append((k, KATAKANA_EXTRA[k]))
        else:
            singles.append((k, HIRAGANA_ROMAJI[chr(code - 0x60)]))
    singles.append(PROLONGED)
    digraphs = []
    for script in (0, 1):
        for head in "きぎしじちぢにひびぴみり":
            base = HIRAGANA_ROMAJI[head]
            for small, vowel in (("ゃ", "a"), ("ゅ", "u"), ("ょ", "o")):
                if base in ("shi", "chi", "ji"):
                    rom = base[:-1] + vowel
                else:
                    rom = base[:-1] + "y" + vowel
                unit = head + small
                if script:
                    unit = katakana(head) + katakana(small)
                digraphs.append((unit, rom))
    return singles + digraphs


def check_kana(units):
    names = sources.kana_names()
    bad = []
    for unit, rom in units:
        if len(unit) != 1 or unit == PROLONGED[0]:
            continue
        name = names.get(unit)
        if name is None:
            bad.append((unit, rom, None))
            continue
        syl = name.split()[-1]
        expected = HEPBURN.get(syl, syl.lower())
        if expected != rom:
            bad.append((unit, rom, name))
    if bad:
        raise SystemExit("romaji differs from the second source: %r" % bad[:20])
