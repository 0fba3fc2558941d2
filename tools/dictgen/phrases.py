"""Phrase records: which phrases go under which reading.

The engine reads a polyphonic character from the first listed phrase among the windows around
it: 4-character windows before 3 before 2, and among equal lengths the one that starts furthest
left; a window counts only as a whole listed phrase. `Tables.read` below does the same on
Unicode text, so the generator can measure what a table does before writing it.
"""

import unicodedata

from lexicon import RULE_CHARS


def rule_reading(ch, next_default, switch_on=True, repeated=False):
    """The reading the engine gives 一, 七, 八 and 不 from the next character's default."""
    t = next_default[-1]
    if ch == "一":
        if repeated:
            return "yi5"
        if not switch_on:
            return "yi1"
        if t == "4":
            return "yi2"
        if t in "05":
            return "yi1"
        return "yi4"
    if ch == "七":
        return "qi2" if switch_on and t == "4" else "qi1"
    if ch == "八":
        return "ba2" if switch_on and t == "4" else "ba1"
    if ch == "不":
        if repeated:
            return "bu5"
        return "bu2" if switch_on and t == "4" else "bu4"
    return None


class Tables:
    """Phrase records of one table: for each character its readings in order, each with its
    phrases; plus the default readings of the reading table."""

    def __init__(self, defaults, apply_rules=True, modal=None):
        self.defaults = defaults          # char -> default reading
        self.apply_rules = apply_rules
        self.modal = modal or {}          # modal particle -> its light reading (clause_ends_at)
        self.records = {}                 # char -> [reading, ...] in order of preference
        self.phrases = {}                 # char -> {reading: [phrase, ...]}
        self.lookup = {}                  # char -> {phrase: reading} (first line wins)
        self.redup = {}                   # char -> {phrase: next reading}
        self.numeral_ends = set()         # words ending in a numeral 一 (keeps_citation_at_end)
        self.blocked = set()              # (char, phrase) never listed (straddling_pairs)

    def ensure(self, ch, readings):
        if ch not in self.records:
            self.records[ch] = list(readings)
            self.phrases[ch] = {r: [] for r in readings}
            self.lookup[ch] = {}
            self.redup[ch] = {}

    def add(self, ch, reading, phrase, next_reading=None):
        if (ch, phrase) in self.blocked:
            return
        if reading not in self.phrases[ch]:
            self.records[ch].append(reading)
            self.phrases[ch][reading] = []
        self.phrases[ch][reading].append((phrase, next_reading))
        order = self.records[ch]
        if phrase not in self.lookup[ch] or \
                order.index(reading) < order.index(self.lookup[ch][phrase]):
            # only the earliest line counts; records are kept in preference order
            self.lookup[ch][phrase] = reading
            self.redup[ch][phrase] = next_reading

    def match(self, text, i):
        """(reading, next reading) of the phrase match at i, or None."""
        ch = text[i]
        lookup = self.lookup.get(ch)
        if lookup is None:
            return None
        n = len(text)
        for length in (4, 3, 2):
            for start in range(i - length + 1, i + 1):
                if start < 0 or start + length > n:
                    continue
                w = text[start:start + length]
                r = lookup.get(w)
                if r is not None:
                    nxt = None
                    if i + 1 < n and text[i + 1] == ch:
                        nxt = self.redup[ch].get(w)
                    return r, nxt
        return None

    def read(self, text):
        """The readings the engine gives every character of text (None: no reading)."""
        out = [None] * len(text)
        i = 0
        n = len(text)
        while i < n:
            ch = text[i]
            d = self.defaults.get(ch)
            if d is None:
                i += 1
                continue
            m = self.match(text, i)
            if m is not None:
                out[i] = m[0]
                if m[1]:
                    out[i + 1] = m[1]
                    i += 2
                    continue
            elif self.apply_rules and ch in RULE_CHARS and i + 1 < n and \
                    self.defaults.get(text[i + 1]):
                repeated = i > 0 and text[i - 1] == text[i + 1]
                out[i] = rule_reading(ch, self.defaults[text[i + 1]], True, repeated)
            elif ch in self.modal and i > 0 and self.defaults.get(text[i - 1]) and \
                    clause_ends_at(text, i + 1):
                # a modal particle after a character with a reading, at the end of a clause
                out[i] = self.modal[ch]
            else:
                out[i] = d
            i += 1
        return out

    def has(self, ch):
        return ch in self.records


def clause_ends_at(text, i):
    """Whether a clause ends at position i of text, as the engine sees it: the end of the text,
    a line break or a punctuation mark."""
    if i >= len(text):
        return True
    c = text[i]
    if c in "\r\n":
        return True
    if ord(c) < 0x80:
        return " " < c < "\x7f" and not c.isalnum()
    return unicodedata.category(c).startswith("P")


def truth_for(word, reading, tables):
    """The reading a word should get, position by position. For 一, 七, 八 and 不 in their
    citation tone the engine's rule decides (its change is the reading wanted), except for a 一
    that ends a word of tables.numeral_ends inside this one (统一战线, 十一月: yi1)."""
    truth = list(reading)
    if tables.apply_rules:
        for k, ch in enumerate(word):
            if ch == "一" and any(word[j:k + 1] in tables.numeral_ends for j in range(k)):
                continue
            if ch in RULE_CHARS and truth[k] == RULE_CHARS[ch] and k + 1 < len(word):
                d = tables.defaults.get(word[k + 1])
                if d:
                    truth[k] = rule_reading(ch, d, True, k > 0 and word[k - 1] == word[k + 1])
    return truth


def build(words, tables, polyphonic, min_frequency, frequency):
    """Adds the phrases that the words need, shortest words first, so that a longer word is
    listed only when its shorter windows would read it wrong; and the words ending in a numeral
    一 (keeps_citation_at_end).

    words: {word: reading tuple}; polyphonic: chars that get records (with their readings);
    frequency: word -> weight; words below min_frequency are not listed."""
    by_length = {}
    for w in words:
        if 2 <= len(w) <= 4:
            by_length.setdefault(len(w), []).append(w)
    added = 0
    for n in (2, 3, 4):
        batch = sorted(by_length.get(n, []), key=lambda w: (-frequency(w), w))
        for w in batch:
            if frequency(w) < min_frequency:
                continue
            reading = words[w]
            if not any(ch in polyphonic for ch in w):
                continue
            truth = truth_for(w, reading, tables)
            got = tables.read(w)
            redup = n == 2 and w[0] == w[1]
            for k, ch in enumerate(w):
                if ch not in polyphonic or got[k] == truth[k]:
                    continue
                tables.ensure(ch, polyphonic[ch])
                if redup:
                    if k == 1:
                        # the second of a doubled pair: its reading follows the phrase
                        tables.add(ch, truth[0], w, truth[1])
                        added += 1
                    elif got[k] != truth[k]:
                        tables.add(ch, truth[0], w, truth[1] if truth[1] != truth[0] else None)
                        added += 1
                    got = tables.read(w)
                    continue
                tables.add(ch, truth[k], w)
                added += 1
            if keeps_citation_at_end(w, reading, tables):
                # the rule would change it in running text by whatever follows the word
                tables.add(w[-1], reading[-1], w)
                added += 1
    return added


def keeps_citation_at_end(word, reading, tables):
    """True when a word ends in 一 read yi1 (第一, 统一, 之一: a numeral keeps its tone) and no
    listed phrase inside it says so: in running text the rule would read it by the next
    character (第一名 di4 yi4 ming2). Words with another rule character before it are left to
    the rule. Every word that ends in that 一 is kept in tables.numeral_ends."""
    n = len(word)
    if not tables.apply_rules or n < 2 or word[-1] != "一" or reading[-1] != RULE_CHARS["一"]:
        return False
    # another rule character before it: 不一 is more often 不 and a word that starts with 一
    # (不一定), 一一 and 一对一 are read by the rule
    if any(ch in RULE_CHARS for ch in word[:-1]):
        return False
    # words inside longer ones keep it too (truth_for)
    tables.numeral_ends.add(word)
    if not tables.has("一"):
        return False
    m = tables.match(word, n - 1)
    return m is None or m[0] != reading[-1]


def score(texts, tables):
    """(right, total) over (text, truth) pairs at the positions of polyphonic characters."""
    right = total = 0
    for text, truth, weight in texts:
        got = tables.read(text)
        for k, ch in enumerate(text):
            if ch in tables.records:
                total += weight
                if got[k] == truth[k]:
                    right += weight
    return right, total


def straddling_pairs(words, tables, frequency, total, ratio, max_frequency):
    """The (character, pair) phrases of two characters that running text meets across a word
    boundary more often than as the word, where the word's reading of the character is not the
    one the words on either side give it (面的 di2: 对面|的 de5; 都会 du1: 都|会 dou1; 金匮
    gui4: 资金|匮乏 kui4).

    Words follow each other at random with their jieba frequencies (see junctions): for the pair
    xy, the words ending in x meet the words starting with y end[x] * start[y] / total times.
    Where the pair reads x otherwise than the words ending in x do, the meetings with those words
    cost what the pair as a word gains; likewise for y and the words starting with it. A pair that
    jieba counts fewer than max_frequency times is left out when the meetings it reads wrong are
    more than ratio times its own frequency. (The common pairs are kept: words that meet at
    random by their frequencies say little about pairs of function words, which syntax keeps
    apart: 不|了 is rare, 不了 common.)

    words: {word: reading} (every length); frequency: word -> frequency (jieba's); a word that no
    source reads counts with the reading the tables give it alone."""
    end_by = {}
    start_by = {}
    for w, f in frequency.items():
        if not w or f <= 0:
            continue
        truth = truth_for(w, words[w], tables) if w in words else tables.read(w)
        if truth[0]:
            d = start_by.setdefault(w[0], {})
            d[truth[0]] = d.get(truth[0], 0) + f
        if truth[-1]:
            d = end_by.setdefault(w[-1], {})
            d[truth[-1]] = d.get(truth[-1], 0) + f
    out = set()
    for w in sorted(words):
        if len(w) != 2 or w[0] == w[1]:
            continue
        f = frequency.get(w, 0) or 1
        if f >= max_frequency:
            continue
        truth = truth_for(w, words[w], tables)
        x, y = w
        for k, ch in enumerate(w):
            r = truth[k]
            if r is None or r == tables.defaults.get(ch):
                continue
            if k == 0:
                others = end_by.get(x, {})
                wrong = sum(others.values()) - others.get(r, 0)
                meetings = wrong * sum(start_by.get(y, {}).values()) / total
            else:
                others = start_by.get(y, {})
                wrong = sum(others.values()) - others.get(r, 0)
                meetings = wrong * sum(end_by.get(x, {}).values()) / total
            if meetings > ratio * f:
                out.add((ch, w))
    return out


def boundary_masses(frequency):
    """({x: frequency of the words ending in x}, {y: frequency of the words starting with y}):
    with words following each other at random by their frequencies, the words ending in x and
    those starting with y meet end[x] * start[y] / total times."""
    end = {}
    start = {}
    for w, f in frequency.items():
        if w:
            end[w[-1]] = end.get(w[-1], 0) + f
            start[w[0]] = start.get(w[0], 0) + f
    return end, start


def junctions(words, tables, frequency, total, min_expected):
    """Phrases against windows that span two words.

    In running text a listed phrase can match across the boundary of two words: 行长 (hang2)
    inside 进行|长期. Words are taken to follow each other at random with their jieba
    frequencies; for every listed two-character phrase xy, the words ending in x and the words
    starting with y meet on average f(a) f(b) / total times. Where that is at least
    min_expected and the engine then reads a wrong, the word before the boundary is listed
    (it wins as the window starting further left), or for the character after the boundary the
    three characters x + b, which win as the longer window; unless the same characters are met
    at least as often as the phrase's own word next to another (这个|人 against 这|个人).

    words: {word: reading} (every length); returns the number of phrases added."""
    by_first = {}
    by_last = {}
    for w, f in frequency.items():
        if not w:
            continue
        by_first.setdefault(w[0], []).append((f, w))
        by_last.setdefault(w[-1], []).append((f, w))
    end_mass, start_mass = boundary_masses(frequency)
    listed = []
    for ch in sorted(tables.lookup):
        for phrase in sorted(tables.lookup[ch]):
            if len(phrase) == 2:
                listed.append((ch, phrase))
    added = 0
    for ch, phrase in listed:
        x, y = phrase
        # the character before the boundary: words a = ...x followed by y...
        if ch == x and x != y:
            for f, a in sorted(by_last.get(x, []), key=lambda t: (-t[0], t[1])):
                if f * start_mass.get(y, 0) / total < min_expected:
                    break
                if not 2 <= len(a) <= 4 or a not in words or a == phrase:
                    continue
                # the same characters read as the phrase's word after a shorter one
                if end_mass.get(a[-2], 0) * frequency.get(phrase, 0) >= f * start_mass.get(y, 0):
                    continue
                truth = truth_for(a, words[a], tables)[-1]
                got = tables.read(a + y)[len(a) - 1]
                if got != truth and tables.read(a)[-1] == truth:
                    tables.ensure(x, tables.records.get(x, [truth]))
                    tables.add(x, truth, a)
                    added += 1
        # the character after the boundary: words b = y... preceded by ...x
        if ch == y and x != y:
            for f, b in sorted(by_first.get(y, []), key=lambda t: (-t[0], t[1])):
                if f * end_mass.get(x, 0) / total < min_expected:
                    break
                if len(b) != 2 or b not in words or b == phrase:
                    continue
                # the same characters read as the phrase's word before another (这个|人, not
                # 这|个人)
                if frequency.get(phrase, 0) * start_mass.get(b[1], 0) >= f * end_mass.get(x, 0):
                    continue
                truth = truth_for(b, words[b], tables)[0]
                got = tables.read(x + b)[1]
                if got != truth and tables.read(b)[0] == truth:
                    tables.ensure(y, tables.records.get(y, [truth]))
                    tables.add(y, truth, x + b)
                    added += 1
    return added


# The numerals and determiners a classifier follows (两幢, 每幢, 这幢).
NUMERALS = "一二三四五六七八九十两几百千万半每这那哪"
NUMERALS_TRADITIONAL = "一二三四五六七八九十兩幾百千萬半每這那哪"


# jieba's tags of the characters that are not read as classifiers after a numeral: after 一 a
# verb is "as soon as" (一转身), a conjunction or preposition joins (三和四).
NOT_CLASSIFIER_TAGS = {"v", "c", "p"}


def classifiers(tables, lines, classifier_readings, tags, words, numerals=NUMERALS):
    """Phrases of a numeral and a classifier: a character that CC-CEDICT gives as a classifier
    and jieba does not count alone as a verb, conjunction or preposition, whose classifier
    reading is not its default and whose default is no classifier, takes that reading after the
    numerals (六幢 zhuang4, where the default of 幢 is chuang2; 两只 zhi1, where it is zhi3).
    Pairs that are words of the lexicon are left to their reading, unless it is the
    classifier's (万重 wan4 chong2, a word only terra_pinyin lists and so no phrase).

    lines: char -> reading lines; classifier_readings: char -> readings as a classifier;
    words: the lexicon's words; numerals: those of the table's script; returns the number of
    phrases added."""
    added = 0
    for ch in sorted(classifier_readings):
        readings = lines.get(ch, [])
        own = classifier_readings[ch]
        tag = tags.get(ch, "")
        if tag[:1] in NOT_CLASSIFIER_TAGS or len(readings) < 2 or readings[0] in own:
            continue
        wanted = [r for r in readings if r in own]
        if len(wanted) != 1:
            continue
        for n in numerals:
            phrase = n + ch
            if phrase in words:
                known = words[phrase]
                if isinstance(known, dict):  # {reading: votes}: the one reading of most votes
                    top = [r for r, v in known.items() if v == max(known.values())]
                    known = top[0] if len(top) == 1 else None
                if not known or known[1] != wanted[0]:
                    continue
            # (一 and 七 before it keep the engine's rule, which follows the default of the
            # next character and the user's switch)
            if tables.read(phrase)[1] != wanted[0]:
                tables.ensure(ch, readings)
                tables.add(ch, wanted[0], phrase)
                added += 1
    return added


# jieba's tags of the words after which 地 is the adverbial particle: adjectives used as
# adverbs and state words (积极地, 悄悄地), and doubled adjectives and adverbs (慢慢地).
ADVERBIAL_TAGS = {"ad", "z"}
DOUBLED_ADVERBIAL_TAGS = {"a", "ad", "d", "z"}
PARTICLE = "地"


def adverbial_particles(tables, words, tags, frequency, total, min_expected):
    """Phrases of an adverbial word of two characters and the particle 地 (悄悄地 qiao1 qiao1
    de5), where the engine would read 地 by its default (di4). The words after the boundary
    that begin with 地 and meet the adverbial word at least min_expected times (at random, by
    their frequencies: see junctions) get the four characters under their own reading of 地
    (主动地位 di4), which win as the longer window.

    words: {word: reading} (every length); tags: jieba's tags; frequency: word -> frequency;
    returns the number of phrases added."""
    if not tables.has(PARTICLE):
        return 0
    light = [r for r in tables.records[PARTICLE] if r.endswith("5")]
    if not light:
        return 0
    followers = sorted((f, b) for b, f in frequency.items()
                       if len(b) == 2 and b[0] == PARTICLE and b in words)
    added = 0
    for x in sorted(w for w in tags if len(w) == 2 and w in frequency):
        tag = tags[x]
        if not (tag in ADVERBIAL_TAGS or (x[0] == x[1] and tag in DOUBLED_ADVERBIAL_TAGS)):
            continue
        phrase = x + PARTICLE
        if phrase in words or tables.read(phrase)[2] == light[0]:
            continue
        tables.add(PARTICLE, light[0], phrase)
        added += 1
        for f, b in reversed(followers):
            if frequency[x] * f / total < min_expected:
                break
            truth = truth_for(b, words[b], tables)[0]
            if tables.read(x + b)[2] != truth:
                tables.add(PARTICLE, truth, x + b)
                added += 1
    return added


# Prepositions and their reading before a pronoun (为我, 为自己 wei4: "for"), where the words
# that end in the character read it otherwise (认为, 成为 wei2).
PREPOSITIONS = {"为": "wei4"}
# Pronouns of two characters after which the phrases are listed: those jieba counts at least
# this often.
PRONOUN_FREQUENCY = 10000
# Words ending in the preposition whose own reading is kept before such a pronoun: those jieba
# counts at least this often.
GUARDED_FREQUENCY = 1000


def prepositions(tables, words, tags, frequency):
    """Phrases of a preposition and a pronoun (jieba's tag r): 为 + a pronoun of one character
    (为他) and of two (为自己) under the preposition's reading. A pronoun of two characters makes
    a window of three, which would beat the word the preposition ends (认为 in 认为自己): the
    common words ending in it are listed with the first character of each such pronoun, as
    windows of four under their own reading. Pairs that are words of the lexicon keep their
    reading.

    words: {word: reading} (every length); returns the number of phrases added."""
    added = 0
    for ch, reading in sorted(PREPOSITIONS.items()):
        if not tables.has(ch) or reading not in tables.records[ch]:
            continue
        pronouns = sorted(w for w, t in tags.items() if t == "r" and 1 <= len(w) <= 2 and
                          (len(w) == 1 or frequency.get(w, 0) >= PRONOUN_FREQUENCY))
        for p in pronouns:
            phrase = ch + p
            if phrase in words or tables.read(phrase)[0] == reading:
                continue
            tables.add(ch, reading, phrase)
            added += 1
            if len(p) != 2:
                continue
            for a in sorted(w for w in words if len(w) == 2 and w[1] == ch and
                            frequency.get(w, 0) >= GUARDED_FREQUENCY):
                own = truth_for(a, words[a], tables)[1]
                if own != reading and tables.read(a + p)[1] != own:
                    tables.add(ch, own, a + p)
                    added += 1
    return added


# Aspect particles and their reading after a verb (拿着 zhe5), where a pair that begins with the
# particle reads it otherwise and would take the window (着手 zhuo2 in 拿着手机).
ASPECT_PARTICLES = {"着": "zhe5"}
# The verbs of one character after which the particle is listed: those jieba counts at least
# this often.
VERB_FREQUENCY = 3000


def aspect_particles(tables, words, tags, frequency):
    """Phrases of a verb of one character (jieba's tag v) and an aspect particle under the
    particle's reading, where a listed phrase that begins with the particle would read it
    otherwise after the verb; a pair that is a word of the
    lexicon keeps its own reading (睡着 zhao2). Such a pair starts further left than the pairs
    that begin with the particle, and so wins over them (拿着|手机, not 着手).

    words: {word: reading} (every length); returns the number of phrases added."""
    added = 0
    for ch, reading in sorted(ASPECT_PARTICLES.items()):
        if not tables.has(ch) or reading not in tables.records[ch]:
            continue
        verbs = sorted(w for w, t in tags.items() if t == "v" and len(w) == 1 and
                       frequency.get(w, 0) >= VERB_FREQUENCY)
        starting = [p for p in tables.lookup.get(ch, {}) if p[0] == ch and
                    tables.lookup[ch][p] != reading]
        for v in verbs:
            phrase = v + ch
            if phrase in words or phrase in tables.lookup[ch] or \
                    all(tables.read(v + p)[1] == reading for p in starting):
                continue
            tables.add(ch, reading, phrase)
            added += 1
    return added
