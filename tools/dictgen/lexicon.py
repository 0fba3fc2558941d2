"""The word lexicon and the character readings built from it.

A lexicon entry is a simplified word with the readings the sources give it, each with a share
(the sources' votes), and the word's frequency from jieba. The default reading of a character
is the reading that carries the most word frequency over all words that contain it.
"""

import unicodedata

import sources

# Citation tones of the four characters whose tone the engine changes by rule.
RULE_CHARS = {"一": "yi1", "不": "bu4", "七": "qi1", "八": "ba1"}


def gbk_ideographs():
    """Every ideograph GBK can write, in code order."""
    chars = []
    for lead in range(0x81, 0xFF):
        for trail in list(range(0x40, 0x7F)) + list(range(0x80, 0xFF)):
            try:
                c = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                continue
            name = unicodedata.name(c, "")
            if (name.startswith("CJK") and "IDEOGRAPH" in name) or c == "\u3007":
                chars.append(c)
    return chars


def gbk_writable(text):
    """True when every character of text is one double-byte GBK character."""
    try:
        return len(text.encode("gbk")) == 2 * len(text)
    except UnicodeEncodeError:
        return False


def big5_writable(text):
    try:
        return len(text.encode("cp950")) == 2 * len(text)
    except UnicodeEncodeError:
        return False


def _citation(word, syls):
    """Rime writes the tone changes of 一 and 不 into its words; the engine makes them by rule,
    so words keep the citation tone."""
    out = list(syls)
    for i, ch in enumerate(word):
        if ch in ("一", "不") and out[i] in ("yi2", "yi4", "bu2"):
            out[i] = RULE_CHARS[ch]
    return out


# A neutral tone that another source gives a full tone for, in the same word and syllable, is
# counted as that full tone (the sources differ in how many light syllables they mark; the full
# tone is the reading of careful speech).
FULL_TONES = True


def _prefer_full_tones(readings):
    """Merges each reading with a neutral syllable into the reading that has a full tone there,
    when the sources give one."""
    if len(readings) < 2:
        return readings
    merged = {}
    keys = sorted(readings, key=lambda r: (sum(s.endswith("5") for s in r), r))
    for r in keys:
        target = r
        for other in keys:
            if other == r or len(other) != len(r):
                continue
            if all(a == b or (a.endswith("5") and a[:-1] == b[:-1] and not b.endswith("5"))
                   for a, b in zip(r, other)) and other != r:
                target = other
                break
        while target in merged and merged[target][0] != target:
            target = merged[target][0]
        merged.setdefault(target, [target, 0.0])
        merged[target][1] += readings[r]
        if target != r:
            merged[r] = [target, 0.0]
    return {k: v[1] for k, v in merged.items() if v[0] == k}


class Lexicon:
    """Words (simplified and traditional) with their readings and frequencies."""

    def __init__(self, cedict, terra_words, terra_simplified, jieba):
        self.jieba = jieba
        # word -> {reading tuple: votes}
        self.simp = {}
        self.trad = {}
        # traditional word -> simplified word, for the frequency of traditional forms
        self.trad_to_simp = {}

        def vote(table, word, syls, weight):
            readings = table.setdefault(word, {})
            key = tuple(syls)
            readings[key] = readings.get(key, 0.0) + weight

        for trad, simp, syls, proper in cedict:
            w = 0.5 if proper else 1.0
            vote(self.simp, simp, _citation(simp, syls), w)
            vote(self.trad, trad, _citation(trad, syls), w)
            self.trad_to_simp.setdefault(trad, simp)
        for (trad, syls), simp in zip(terra_words, terra_simplified):
            syls = _citation(trad, syls)
            vote(self.trad, trad, syls, 1.0)
            if len(simp) == len(trad):
                vote(self.simp, simp, syls, 1.0)
                self.trad_to_simp.setdefault(trad, simp)
        if FULL_TONES:
            for table in (self.simp, self.trad):
                for word in table:
                    table[word] = _prefer_full_tones(table[word])

    def frequency(self, word, traditional=False):
        if traditional:
            word = self.trad_to_simp.get(word, word)
        return self.jieba.get(word, 0)

    @staticmethod
    def ranked(readings):
        """Readings of one word, most votes first (ties in spelling order)."""
        return sorted(readings.items(), key=lambda kv: (-kv[1], kv[0]))

    def primary(self, word, traditional=False):
        table = self.trad if traditional else self.simp
        readings = table.get(word)
        if not readings:
            return None
        return self.ranked(readings)[0][0]

    def shares(self, word, traditional=False):
        table = self.trad if traditional else self.simp
        readings = table[word]
        total = sum(readings.values())
        return [(r, v / total) for r, v in self.ranked(readings)]

    def words(self, traditional=False):
        return self.trad if traditional else self.simp


def character_scores(lexicon, traditional=False, exclude=None):
    """({char: {reading: frequency}}, {char: {"long": {reading: frequency},
    "types": {reading: words}}}): each word's frequency split over its readings and added to the
    reading that every character takes in it; beside it what the words the phrase table cannot
    list (five characters and more) and the number of words give each reading.
    Words in `exclude` are left out (held-out measurement)."""
    scores = {}
    residual = {}
    for word, _ in lexicon.words(traditional).items():
        if len(word) < 2 or (exclude and word in exclude):
            continue
        f = lexicon.frequency(word, traditional)
        for reading, share in lexicon.shares(word, traditional):
            for ch, syl in zip(word, reading):
                res = residual.setdefault(ch, {"long": {}, "types": {}})
                res["types"][syl] = res["types"].get(syl, 0.0) + share
                if f <= 0:
                    continue
                d = scores.setdefault(ch, {})
                d[syl] = d.get(syl, 0.0) + f * share
                if len(word) > 4:
                    res["long"][syl] = res["long"].get(syl, 0.0) + f * share
    return scores, residual


class CharacterReadings:
    """The reading lines of every character: default first, then the others by frequency.

    Every word of 2 to 4 characters that reads a character otherwise than its default is listed
    in the phrase table, so the default only decides where no listed phrase matches: the
    character used on its own, inside longer words and inside words no source knows. The default
    is therefore the reading that wins over exactly those uses: the jieba frequency of the
    character alone, split by its corpus shares, the frequency of the longer words, and, for the
    unknown words, the number of known words with each reading (weighted by UNKNOWN_WEIGHT). The further lines are ordered by the
    frequency of each reading over all words."""

    def __init__(self, chars, unihan, terra_chars, cedict_singles, lexicon, traditional=False,
                 forms=None, variants=None, unknown_weight=None, exclude=None,
                 terra_forms=None):
        self.lines = {}
        if unknown_weight is None:
            unknown_weight = UNKNOWN_WEIGHT
        scores, residual = character_scores(lexicon, traditional, exclude)
        jieba = lexicon.jieba
        for ch in chars:
            entry = unihan.get(ch, {})
            order, pinlu = sources.unihan_readings(entry)
            customary = sources.unihan_customary(entry)
            # rime's character data is written for traditional text: a simplified character is
            # looked up under its (first) traditional form
            terra = terra_chars.get((terra_forms or {}).get(ch, ch), [])
            # every reading a character dictionary gives
            known = []
            for r in order + [r for r, _ in terra] + cedict_singles.get(ch, []):
                if r not in known:
                    known.append(r)
            key = ch
            if not scores.get(ch) and forms and forms.get(ch) and forms[ch] != ch:
                key = forms[ch]
            word_scores = scores.get(key, {})
            res = residual.get(key, {"long": {}, "types": {}})
            # the character used alone: its jieba frequency split by its corpus shares
            single = jieba.get(key, 0)
            alone = _alone_shares(terra, pinlu, customary, order)
            total_score = dict(word_scores)
            for r, v in alone.items():
                total_score[r] = total_score.get(r, 0.0) + single * v
            # word readings that no dictionary lists must carry real weight to count
            mass = sum(total_score.values())
            candidates = list(known)
            for r, v in sorted(total_score.items()):
                if r not in candidates and mass > 0 and v >= 0.01 * mass and v >= 50:
                    candidates.append(r)
            if not candidates:
                continue
            rank = {r: i for i, r in enumerate(candidates)}
            ordered = sorted(candidates, key=lambda r: (-total_score.get(r, 0.0),
                                                        -pinlu.get(r, 0), rank[r]))
            # the default: what the uses outside the phrase table read
            left = {}
            for r, v in alone.items():
                left[r] = left.get(r, 0.0) + single * v
            for r, v in res["long"].items():
                left[r] = left.get(r, 0.0) + v
            for r, v in res["types"].items():
                left[r] = left.get(r, 0.0) + unknown_weight * v
            if left and unknown_weight >= 0:
                best = sorted(candidates, key=lambda r: (-left.get(r, 0.0), ordered.index(r)))[0]
                if left.get(best, 0.0) > 0:
                    ordered.remove(best)
                    ordered.insert(0, best)
            if ch in RULE_CHARS:
                ordered.remove(RULE_CHARS[ch])
                ordered.insert(0, RULE_CHARS[ch])
            self.lines[ch] = ordered
        # characters no source reads: the readings of the same character under another code
        # (compatibility forms) or of a variant that has some
        for ch in chars:
            if ch in self.lines:
                continue
            for other in [unicodedata.normalize("NFC", ch)] + (variants or {}).get(ch, []):
                if other != ch and other in self.lines:
                    self.lines[ch] = list(self.lines[other])
                    break
                if other != ch:
                    order, _ = sources.unihan_readings(unihan.get(other, {}))
                    if order:
                        self.lines[ch] = order
                        break
        self.scores = scores

    def default(self, ch):
        lines = self.lines.get(ch)
        return lines[0] if lines else None


# Weight of one known word in the estimate of the words no source knows, against one unit of
# jieba frequency. Chosen by measuring (see tools/dictgen/README.md).
UNKNOWN_WEIGHT = 100.0


def _alone_shares(terra, pinlu, customary, order):
    """How a character used on its own divides between its readings: rime's shares when they
    say something, else the corpus counts of Unihan, else Unihan's customary reading. (The
    order of the first two, and leaving out cedict's reading of the character as a name, were
    chosen by measuring.)"""
    def from_pinlu():
        total = sum(pinlu.values())
        if total > 0:
            return {r: c / total for r, c in pinlu.items()}
        return None

    def from_terra():
        pct = {r: p for r, p in terra if p is not None}
        total = sum(pct.values())
        if total > 0 and len(set(pct.values())) > 1:
            return {r: p / total for r, p in pct.items()}
        return None

    for step in (from_terra, from_pinlu):
        got = step()
        if got:
            return got
    if customary:
        return {customary: 1.0}
    if terra:
        return {terra[0][0]: 1.0}
    if order:
        return {order[0]: 1.0}
    return {}
