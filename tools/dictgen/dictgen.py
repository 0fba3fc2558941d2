#!/usr/bin/python3
"""Makes the text of every file of dat/ from the packaged sources.

    dictgen.py OUT        writes OUT/plain/* (the files shipped as they are) and
                          OUT/scrambled/eN.txt (the texts that lumeqa-pack scrambles into eN.dat)
    dictgen.py --stats    also prints what the phrase tables reach on the word data

Everything is sorted; the output depends only on the inputs.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import lexicon as lx  # noqa: E402
import phrases  # noqa: E402
import sources  # noqa: E402
import syllabary  # noqa: E402
import tables  # noqa: E402

# Words listed in a phrase table must have at least this jieba frequency (CC-CEDICT's words
# jieba does not know count as 1). Chosen by measuring (see tools/dictgen/README.md).
MIN_FREQUENCY = 1


def gb(text):
    return text.encode("gb18030")


class Output:
    def __init__(self, root):
        self.root = root
        os.makedirs(os.path.join(root, "plain"), exist_ok=True)
        os.makedirs(os.path.join(root, "scrambled"), exist_ok=True)

    def plain(self, name, data):
        with open(os.path.join(self.root, "plain", name), "wb") as f:
            f.write(data)

    def scrambled(self, name, data):
        with open(os.path.join(self.root, "scrambled", name), "wb") as f:
            f.write(data)


def sort_key_gb(s):
    return s.encode("gb18030")


# ---------------------------------------------------------------------------------------------
# Reading and phrase tables


def reading_lines(chars, readings, encode):
    out = []
    for ch in sorted(chars, key=lambda c: encode(c)):
        for r in readings.lines.get(ch, []):
            out.append(ch + r + "\n")
    return "".join(out)


def phrase_records(tables_, encode_ok):
    """Records in character code order; within a character one record per reading in order of
    preference, phrases by frequency as built."""
    out = []
    for ch in sorted(tables_.records, key=sort_key_gb):
        for r in tables_.records[ch]:
            items = []
            seen = set()
            for phrase, nxt in tables_.phrases[ch].get(r, []):
                if phrase in seen or not encode_ok(phrase):
                    continue
                seen.add(phrase)
                items.append(phrase + (nxt or ""))
            out.append("." + ch + "\n" + r + "".join(" " + i for i in items) + "\n")
    return "".join(out)


def polyphonic_chars(readings, chars):
    return {ch: readings.lines[ch] for ch in chars
            if ch in readings.lines and len(readings.lines[ch]) > 1}


def word_readings(lex, traditional, writable):
    """{word: primary reading} of the words of 2 to 4 characters the code page can write."""
    out = {}
    for w, _ in lex.words(traditional).items():
        if 2 <= len(w) <= 4 and writable(w):
            out[w] = lex.primary(w, traditional)
    return out


def doubled_chars(words, readings):
    """Characters whose doubled form reads its second half otherwise (爸爸 ba4 ba5)."""
    out = {}
    for w, r in words.items():
        if len(w) == 2 and w[0] == w[1] and r[0] != r[1] and w[0] in readings.lines:
            out[w[0]] = readings.lines[w[0]]
    return out


# Words that only terra_pinyin reads are listed when jieba counts them at least this often.
COMMON_FREQUENCY = 5000

# Two-character words that jieba does not count are not listed when words ending in their first
# character meet words starting with their second at least this often. Chosen by measuring.
JUNCTION_WORD_EXPECTED = 1000.0

# A pair of characters met across word boundaries more than this many times as often as it is
# met as the word, reading a character otherwise than those words do, is not listed
# (phrases.straddling_pairs). None: every pair listed. Chosen by measuring.
STRADDLE_RATIO = 10.0
STRADDLE_MAX_FREQUENCY = 100

# Word pairs met at least this often (on average, in a text of jieba's size) are checked for
# windows across their boundary. Chosen by measuring (see tools/dictgen/README.md).
JUNCTION_EXPECTED = 1.0


def build_phrases(lex, readings, traditional, writable, min_frequency,
                  junction_expected=JUNCTION_EXPECTED, classifiers=None, tags=None,
                  numerals=phrases.NUMERALS, modal=None):
    words = word_readings(lex, traditional, writable)
    defaults = {ch: lines[0] for ch, lines in readings.lines.items()}
    # modal: {particle: light reading} that the engine reads at the end of a clause; a word
    # ending in one with another reading (哎哟 ai1 yo1, 爪哇 zhao3 wa1) is listed so
    t = phrases.Tables(defaults, modal=modal)
    poly = polyphonic_chars(readings, readings.lines)
    for ch, lines in doubled_chars(words, readings).items():
        poly.setdefault(ch, lines)
    # a word reading a character in a way the reading table does not know
    for w, r in words.items():
        for ch, syl in zip(w, r):
            if ch in poly and syl not in poly[ch]:
                poly[ch] = poly[ch] + [syl]
    for ch in sorted(poly, key=sort_key_gb):
        if len(poly[ch]) > 1:
            t.ensure(ch, poly[ch])

    table = lex.jieba if not traditional else {
        w: lex.frequency(w, True) for w in lex.words(True)}
    table = {w: f for w, f in table.items() if f > 0 and writable(w)}
    total = sum(table.values())

    end_mass, start_mass = phrases.boundary_masses(table)

    def freq(w):
        # the words only terra_pinyin lists are not listed themselves (many are rare, or read as
        # in Taiwan): measured, leaving them out reads more characters right; the common ones
        # are (甚么)
        f = lex.frequency(w, traditional)
        if w not in lex.in_cedict and f < COMMON_FREQUENCY:
            return 0
        # a pair jieba does not count as a word whose characters meet that often across word
        # boundaries would be read as the word where it is none (到了 liao3 in 回到了家)
        if f == 0 and len(w) == 2 and total > 0 and \
                end_mass.get(w[0], 0) * start_mass.get(w[1], 0) / total >= JUNCTION_WORD_EXPECTED:
            return 0
        return max(f, 1)

    if STRADDLE_RATIO is not None and total > 0:
        every = {w: lex.primary(w, traditional) for w in lex.words(traditional) if writable(w)}
        t.blocked = phrases.straddling_pairs(every, t, table, total, STRADDLE_RATIO,
                                             STRADDLE_MAX_FREQUENCY)
    phrases.build(words, t, poly, min_frequency, freq)
    if classifiers:
        phrases.classifiers(t, readings.lines, classifiers, tags or {}, lex.words(traditional),
                            numerals)
    if tags:
        every = {w: lex.primary(w, traditional) for w in lex.words(traditional) if writable(w)}
        phrases.prepositions(t, every, tags, table)
        phrases.aspect_particles(t, every, tags, table)
    if classifiers or tags:
        # the longer words that the new pairs would read wrong
        phrases.build(words, t, poly, min_frequency, freq)
    if junction_expected is not None:
        every = {w: lex.primary(w, traditional) for w in lex.words(traditional) if writable(w)}
        if tags:
            phrases.adverbial_particles(t, every, tags, table, total, junction_expected)
        phrases.junctions(every, t, table, total, junction_expected)
    return t, words


# ---------------------------------------------------------------------------------------------
# Orvena


def orvena(jyut_chars, jyut_words, lex, ts_chars, gbk_chars):
    """Reading lines and phrase records of the Cantonese readings, under simplified and
    traditional forms."""
    jieba = lex.jieba
    # frequency of each reading of a character over the words that contain it
    words_simp = sources.opencc_convert([w for w, _ in jyut_words], "t2s.json")
    word_score = {}
    for (w, syls), s in zip(jyut_words, words_simp):
        f = jieba.get(s, 0) + 1
        for form in {w, s} if len(s) == len(w) else {w}:
            for ch, syl in zip(form, syls):
                d = word_score.setdefault(ch, {})
                d[syl] = d.get(syl, 0) + f
    lines = {}
    # the shares the source gives a character under its own form, and those of the traditional
    # characters whose simplified form it is (了 for 了 and 瞭): its own ones decide
    own = {}
    mapped = {}
    for ch, items in jyut_chars.items():
        for r, p in items:
            forms = [ch]
            for s in ts_chars.get(ch, []):
                forms.append(s)
            for form in forms:
                lst = lines.setdefault(form, [])
                if r not in lst:
                    lst.append(r)
                if p is not None:
                    d = (own if form == ch else mapped).setdefault(form, {})
                    d[r] = max(d.get(r, 0.0), p)
    ordered = {}
    for ch in gbk_chars:
        if ch not in lines:
            continue
        cand = lines[ch]
        p = own.get(ch) or mapped.get(ch, {})
        ws = word_score.get(ch, {})
        idx = {r: i for i, r in enumerate(cand)}
        ordered[ch] = sorted(cand, key=lambda r: (-p.get(r, 0.0), -ws.get(r, 0), idx[r]))
    # phrase records for the characters with more than one reading
    words = {}
    for (w, syls), s in zip(jyut_words, words_simp):
        for form in (w, s):
            if len(form) == len(syls) and 2 <= len(form) <= 4 and lx.gbk_writable(form):
                words.setdefault(form, tuple(syls))
    defaults = {ch: r[0] for ch, r in ordered.items()}
    t = phrases.Tables(defaults, apply_rules=False)
    poly = {ch: r for ch, r in ordered.items() if len(r) > 1}
    for ch in sorted(poly, key=sort_key_gb):
        t.ensure(ch, poly[ch])

    def freq(w):
        return jieba.get(w, 0) + 1

    phrases.build(words, t, poly, 1, freq)
    return ordered, t


# ---------------------------------------------------------------------------------------------
# Word lists


def segmentation_lists(jieba):
    lists = {n: [] for n in range(2, 6)}
    for w in jieba:
        if 2 <= len(w) <= 5 and lx.gbk_writable(w):
            lists[len(w)].append(w.encode("gbk"))
    return {n: b"".join(b + b"\r\n" for b in sorted(set(v))) for n, v in lists.items()}


def sandhi_words(lex):
    out = set()

    def third(r):
        return r[0].endswith("3") and r[1].endswith("3")

    for w in lex.words(False):
        if len(w) == 2 and lx.gbk_writable(w) and third(lex.primary(w)):
            # a light syllable the lexicon reads with a full tone counts only where a source
            # gives that tone
            if w not in lex.lightened or any(third(r) for r in lex.lightened[w]):
                out.add(w)
    return "".join(w + "\n" for w in sorted(out, key=sort_key_gb))


# jieba's tag of the modal particles (啦, 呀, 吗), and its tags of the characters that are
# modal particles where CC-CEDICT gives their light reading as a particle: interjections and
# bound morphemes (哦 o5, 哟 yo5 "sentence-final particle").
MODAL_PARTICLE_TAG = "y"
GLOSSED_PARTICLE_TAGS = {"e", "zg"}


def modal_particles(tags, lines, particles=None, simplified=None):
    """The modal particles with their light reading, one a line ("啦la5"): the single characters
    jieba tags as modal particles whose reading lines include a light one (the first of them),
    and those it tags GLOSSED_PARTICLE_TAGS whose lines include a light reading that CC-CEDICT
    gives as a particle. The engine reads them so at the end of a clause; elsewhere their
    default stands.

    jieba tags simplified text: a traditional character counts with the tag of its simplified
    form, so that it is a particle exactly where that form is (唄 as 呗; not 罷, whose 罢 is a
    verb: 作罷。).

    tags: jieba's tags; lines: character -> its reading lines, in order; particles:
    sources.particle_readings; simplified: sources.simplified_forms."""
    out = []
    for ch, readings in lines.items():
        if len(ch) != 1:
            continue
        tag = tags.get((simplified or {}).get(ch, ch))
        light = [r for r in readings if r.endswith("5")]
        if tag in GLOSSED_PARTICLE_TAGS:
            light = [r for r in light if r in (particles or {}).get(ch, ())]
        elif tag != MODAL_PARTICLE_TAG:
            continue
        if light:
            out.append(ch + light[0] + "\n")
    return "".join(sorted(out, key=sort_key_gb))


# ---------------------------------------------------------------------------------------------


class Data:
    """Every input, read once."""

    def __init__(self):
        self.jieba = sources.read_jieba()
        self.tags = sources.read_jieba_tags()
        self.cedict = sources.read_cedict()
        self.terra_chars, terra_words = sources.read_terra()
        self.terra_words = terra_words
        simplified = sources.opencc_convert([w for w, _ in terra_words], "t2s.json")
        self.lex = lx.Lexicon(self.cedict, terra_words, simplified, self.jieba,
                              taiwan=sources.read_cedict_taiwan())
        self.unihan = sources.read_unihan()
        self.variants = sources.read_unihan_variants()
        self.gbk = lx.gbk_ideographs()
        self.st_chars = sources.opencc_table("STCharacters.ocd2")
        self.ts_chars = sources.opencc_table("TSCharacters.ocd2")
        singles = {}
        for trad, simp, syls, proper in self.cedict:
            if len(simp) == 1:
                for form in (simp, trad):
                    lst = singles.setdefault(form, [])
                    if syls[0] not in lst:
                        lst.append(syls[0])
        self.cedict_singles = singles
        self.terra_forms = {c: v[0] for c, v in self.st_chars.items() if len(c) == 1 and v}
        self.simplified_forms = {c: v[0] for c, v in self.ts_chars.items() if len(c) == 1 and v}
        self.big5 = big5_ideographs()
        # Neutral syllables stay neutral, as dictionaries and teachers write them (衣服 yīfu,
        # 认识 rènshi). Lexicon.lighten() gives them full tones instead: the benchmark of
        # tools/eval, which reads citation tones, scores about 0.3 points higher with it.
        chars = sorted(set(self.gbk) | set(self.big5))
        known = {ch: self.known_readings(ch) for ch in chars}
        self.lex.char_readings = {ch: set(r) for ch, r in known.items()}
        self.lex.word_tags = self.tags
        self.light = lx.light_characters(chars, self.tags, self.terra_chars, self.terra_forms,
                                         known, self.simplified_forms)
        self.surnames, self.name_counts = surnames_and_names(self.cedict, self.tags, self.lex)
        self.bound = sources.read_cedict_bound()
        self.classifiers = sources.read_cedict_classifiers()
        self.particles = sources.read_cedict_particles()
        self.simplified = sources.read_cedict_simplified()
        self.unknown_votes = lx.unknown_word_votes(self.lex, self.tags, self.surnames,
                                                   self.bound)
        self.group_votes = lx.group_readings(self.lex, self.tags)

    def known_readings(self, ch):
        """Every reading the character dictionaries give a character."""
        order, _ = sources.unihan_readings(self.unihan.get(ch, {}))
        terra = self.terra_chars.get(self.terra_forms.get(ch, ch), [])
        out = []
        for r in order + [r for r, _ in terra] + self.cedict_singles.get(ch, []):
            if r not in out:
                out.append(r)
        return out


# jieba's tags of person names (nrt, transliterated names, excepted).
NAME_TAGS = {"nr", "nrfg"}


def surnames_and_names(cedict, tags, lex):
    """({char: reading as a surname}, {char: number of names}): the reading of each character
    CC-CEDICT gives as a surname (of several, the one its names of two to four characters begin
    with most often), and how many of jieba's person names that no source reads begin with the
    character, under its simplified and traditional forms."""
    initial = {}
    for trad, simp, syls, proper in cedict:
        if proper and 2 <= len(simp) <= 4:
            for form in {simp[0], trad[0]}:
                d = initial.setdefault(form, {})
                d[syls[0]] = d.get(syls[0], 0) + 1
    surnames = {}
    for ch, readings in sources.read_cedict_surnames().items():
        d = initial.get(ch, {})
        surnames[ch] = max(readings, key=lambda r: (d.get(r, 0), -readings.index(r)))
    counts = {}
    for w, tag in tags.items():
        if tag in NAME_TAGS and 2 <= len(w) <= 4 and w not in lex.simp:
            counts[w[0]] = counts.get(w[0], 0) + 1
    return surnames, counts


def readings_gbk(d, **options):
    return lx.CharacterReadings(d.gbk, d.unihan, d.terra_chars, d.cedict_singles, d.lex,
                                variants=d.variants, terra_forms=d.terra_forms, light=d.light,
                                surnames=d.surnames, tags=d.tags, name_counts=d.name_counts,
                                unknown_votes=d.unknown_votes, group_votes=d.group_votes,
                                bound=d.bound, **options)


def big5_ideographs():
    chars = []
    for lead in range(0x81, 0xFF):
        for trail in list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF)):
            try:
                c = bytes([lead, trail]).decode("cp950")
            except UnicodeDecodeError:
                continue
            if len(c) == 1 and (0x4E00 <= ord(c) <= 0x9FFF or c == "\u3007" or
                                0xF900 <= ord(c) <= 0xFAFF):
                chars.append(c)
    return chars


def main(argv):
    if len(argv) == 2 and argv[1] == "--missing":
        missing = sources.missing_inputs()
        for m in missing:
            print(m)
        return 1 if missing else 0
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = Output(argv[1])
    d = Data()

    # e3 / e2
    rd = readings_gbk(d)
    # no source gives these a Mandarin reading; the engine copies them through as they are
    d.unread = [c for c in d.gbk if c not in rd.lines]
    e3 = gb(reading_lines(d.gbk, rd, gb))
    out.scrambled("e3.txt", e3)
    yuqici = modal_particles(d.tags, rd.lines, d.particles, d.simplified)
    t2, _ = build_phrases(d.lex, rd, False, lx.gbk_writable, MIN_FREQUENCY,
                          classifiers=d.classifiers, tags=d.tags,
                          modal=dict((line[0], line[1:]) for line in yuqici.splitlines()))
    e2 = gb(phrase_records(t2, lx.gbk_writable))
    out.scrambled("e2.txt", e2)

    # e6 / e5, the pair a Big5 system loads: the engine's text is GB18030 whatever the locale,
    # so they are the same tables, and every user gets the same readings for the same text
    out.scrambled("e6.txt", e3)
    out.scrambled("e5.txt", e2)

    # e8 / e7
    jyut_chars = sources.read_jyut_chars()
    jyut_words = sources.read_jyut_words()
    gbk_all = set(d.gbk)
    ov, t7 = orvena(jyut_chars, jyut_words, d.lex, d.ts_chars, gbk_all)
    lines8 = []
    for ch in sorted(ov, key=sort_key_gb):
        for r in ov[ch]:
            lines8.append(ch + r + "\n")
    out.scrambled("e8.txt", gb("".join(lines8)))
    out.scrambled("e7.txt", gb(phrase_records(t7, lx.gbk_writable)))

    # e9
    w86 = sources.read_wubi86()
    w98 = sources.read_wubi98()
    lines9 = []
    for ch in d.gbk:
        if ch in w86 and ch in w98:
            lines9.append(ch + " " + w86[ch] + "," + w98[ch] + "\r\n")
    out.scrambled("e9.txt", gb("".join(lines9)))

    # e4: every toneless syllable of every reading written above
    syllables = set()
    for lines in rd.lines.values():
        syllables.update(r[:-1] for r in lines)
    for ch, recs in t2.records.items():
        syllables.update(r[:-1] for r in recs)
        for r in recs:
            for _, nxt in t2.phrases[ch].get(r, []):
                if nxt:
                    syllables.add(nxt[:-1])
    zh = {}
    for s in sorted(syllables):
        z = syllabary.zhuyin(s)
        if z is None:
            raise SystemExit("no zhuyin form for syllable %r" % s)
        zh[s] = z
    tables.check_zhuyin(zh)
    out.scrambled("e4.txt", gb("".join("%s\t%s\n" % kv for kv in sorted(zh.items()))))

    # e1
    units = tables.kana_units()
    tables.check_kana(units)
    out.scrambled("e1.txt", gb("".join("%s %s\n" % u for u in units)))

    # plain files
    for n, data in segmentation_lists(d.jieba).items():
        out.plain("分词%d.txt" % n, data)
    out.plain("shangshengbiandiao.txt", gb(sandhi_words(d.lex)))
    out.plain("yuqici.txt", gb(yuqici))
    for name in ("duoyinzi.txt", "duoyinzi_yueyu.txt", "shengpizi.txt", "shengpizi_yueyu.txt"):
        out.plain(name, b"")
    with open(os.path.join(sources.HERE, "README.dat.md"), "rb") as f:
        out.plain("README.md", f.read())
    out.plain("SOURCES.md", sources_text(d.unread).encode("utf-8"))

    if "--stats" in argv:
        stats(d, rd, t2)
    return 0


def sources_text(unread):
    with open(os.path.join(sources.HERE, "SOURCES.template.md"), encoding="utf-8") as f:
        text = f.read()
    versions = {p: sources.package_version(p) for p in sources.PACKAGES}
    versions["cc-cedict"] = "%s (data of %s)" % (sources.cedict_version(), sources.cedict_date())
    versions["unread"] = " ".join("%s (U+%04X)" % (c, ord(c)) for c in unread) or "none"
    for k, v in versions.items():
        text = text.replace("{%s}" % k, v)
    return text


def stats(d, rd, t2):
    n_lines = sum(len(v) for v in rd.lines.values())
    print("e3: %d characters, %d lines, %d polyphonic" % (
        len(rd.lines), n_lines, sum(1 for v in rd.lines.values() if len(v) > 1)))
    n_phr = sum(len(p) for ch in t2.phrases for p in t2.phrases[ch].values())
    print("e2: %d characters with records, %d phrases" % (len(t2.records), n_phr))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
