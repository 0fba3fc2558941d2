"""The syllabary of Mandarin, written by hand: the initials, the finals, the syllables without an
initial and the nasal interjections, and the zhuyin form of each syllable. A toneless syllable
is one of Mandarin exactly when it has a zhuyin form here.
"""

INITIALS = [("zh", "ㄓ"), ("ch", "ㄔ"), ("sh", "ㄕ"), ("b", "ㄅ"), ("p", "ㄆ"), ("m", "ㄇ"),
            ("f", "ㄈ"), ("d", "ㄉ"), ("t", "ㄊ"), ("n", "ㄋ"), ("l", "ㄌ"), ("g", "ㄍ"),
            ("k", "ㄎ"), ("h", "ㄏ"), ("j", "ㄐ"), ("q", "ㄑ"), ("x", "ㄒ"), ("r", "ㄖ"),
            ("z", "ㄗ"), ("c", "ㄘ"), ("s", "ㄙ")]

FINALS = {
    "a": "ㄚ", "o": "ㄛ", "e": "ㄜ", "ai": "ㄞ", "ei": "ㄟ", "ao": "ㄠ", "ou": "ㄡ",
    "an": "ㄢ", "en": "ㄣ", "ang": "ㄤ", "eng": "ㄥ", "ong": "ㄨㄥ", "er": "ㄦ",
    "i": "ㄧ", "ia": "ㄧㄚ", "io": "ㄧㄛ", "ie": "ㄧㄝ", "iao": "ㄧㄠ", "iu": "ㄧㄡ",
    "ian": "ㄧㄢ", "in": "ㄧㄣ", "iang": "ㄧㄤ", "ing": "ㄧㄥ", "iong": "ㄩㄥ",
    "u": "ㄨ", "ua": "ㄨㄚ", "uo": "ㄨㄛ", "uai": "ㄨㄞ", "ui": "ㄨㄟ", "uan": "ㄨㄢ",
    "un": "ㄨㄣ", "uang": "ㄨㄤ", "ueng": "ㄨㄥ",
    "v": "ㄩ", "ve": "ㄩㄝ", "van": "ㄩㄢ", "vn": "ㄩㄣ",
}

# Syllables without an initial, spelled with y and w.
ZERO_INITIAL = {
    "yi": "i", "ya": "ia", "yo": "io", "ye": "ie", "yao": "iao", "you": "iu", "yan": "ian",
    "yin": "in", "yang": "iang", "ying": "ing", "yong": "iong", "wu": "u", "wa": "ua",
    "wo": "uo", "wai": "uai", "wei": "ui", "wan": "uan", "wen": "un", "wang": "uang",
    "weng": "ueng", "yu": "v", "yue": "ve", "yuan": "van", "yun": "vn",
}

# Interjections outside the system of initials and finals: the nasal syllables.
SPECIAL = {"m": "ㄇ", "n": "ㄋ", "ng": "ㄫ", "hm": "ㄏㄇ", "hng": "ㄏㄫ", "eh": "ㄝ"}


def zhuyin(syllable):
    """Zhuyin of a toneless syllable ("v" for ü), or None when it is not a syllable."""
    if syllable in SPECIAL:
        return SPECIAL[syllable]
    if syllable in ZERO_INITIAL:
        return FINALS[ZERO_INITIAL[syllable]]
    for ini, sym in INITIALS:
        if syllable.startswith(ini):
            rest = syllable[len(ini):]
            if rest == "i" and ini in ("zh", "ch", "sh", "r", "z", "c", "s"):
                return sym  # the empty rhyme
            if ini in ("j", "q", "x") and rest[:1] == "u":
                rest = "v" + rest[1:]  # ju, que, xuan are written with u for ü
            if rest == "ue" and ini in ("l", "n"):
                rest = "ve"
            if rest in FINALS:
                return sym + FINALS[rest]
            return None
    if syllable in FINALS:
        return FINALS[syllable]
    return None
