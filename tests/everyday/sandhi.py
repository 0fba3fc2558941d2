"""The spoken readings of a sentence from its citation readings: the tone changes of 一 and 不
and of the third tone, as the set's README states them."""


def is_han(c):
    o = ord(c)
    return 0x4E00 <= o <= 0x9FFF or 0x3400 <= o <= 0x4DBF or 0xF900 <= o <= 0xFAFF or c == "\u3007"


NUMERALS = set("〇零一二三四五六七八九十百千万亿两")
# after these 一 is a numeral or an ordinal (第一, 十一); before these a date or a count read
# as a number (一月, 一号, 一点五)
ORDINAL_BEFORE = set("第初")
NUMBER_AFTER = set("月号")


def tone(r):
    return r[-1]


def yi_bu(text, readings, positions):
    """Applies the changes of 一 and 不 (positions: index in text of each reading)."""
    out = list(readings)
    n = len(readings)
    for k in range(n):
        i = positions[k]
        c = text[i]
        if c not in "一不" or readings[k] not in ("yi1", "bu4"):
            continue
        # the next syllable must follow at once (no punctuation between)
        nxt = k + 1 if k + 1 < n and positions[k + 1] == i + 1 else None
        prev = k - 1 if k > 0 and positions[k - 1] == i - 1 else None
        if nxt is None:
            continue
        if prev is not None and text[i - 1] == text[i + 1] and \
                not (i > 1 and text[i - 2] == c):   # 一片一片 is two counts
            out[k] = "yi5" if c == "一" else "bu5"   # 看一看, 好不好
            continue
        if c == "一":
            if (prev is not None and (text[i - 1] in NUMERALS or text[i - 1] in ORDINAL_BEFORE)) \
                    or text[i + 1] in NUMERALS or text[i + 1] in NUMBER_AFTER \
                    or (text[i + 1] == "点" and i + 2 < len(text) and text[i + 2] in NUMERALS) \
                    or (prev is not None and text[i - 1] == "月"):
                continue
        t = tone(readings[nxt])
        if t == "4":
            out[k] = c == "一" and "yi2" or "bu2"
        elif c == "一" and t in "123":
            out[k] = "yi4"
    return out


def groups(segments):
    """Joins a word of one syllable to its neighbour while the group has at most three."""
    out = []
    for seg in segments:
        if out and (len(out[-1][-1]) == 1 or len(seg) == 1) and \
                sum(len(s) for s in out[-1]) + len(seg) <= 3:
            out[-1].append(seg)
        else:
            out.append([seg])
    return out


def third_tone(readings, segs):
    """segs: the words (lists of reading indexes) of one run of Han characters."""
    out = list(readings)
    for g in groups(segs):
        idx = [k for s in g for k in s]
        # 1+2 with all three in the third tone: the first keeps it (小老虎 xiao3 lao2 hu3)
        keep_first = len(g) == 2 and len(g[0]) == 1 and len(g[1]) == 2
        for j in range(len(idx) - 1):
            a, b = idx[j], idx[j + 1]
            if tone(readings[a]) == "3" and tone(out[b]) == "3" and tone(readings[b]) == "3":
                if j == 0 and keep_first and all(tone(readings[x]) == "3" for x in idx):
                    continue
                out[a] = readings[a][:-1] + "2"
    return out


def spoken(text, readings, cut):
    positions = [i for i, c in enumerate(text) if is_han(c)]
    assert len(positions) == len(readings), text
    out = yi_bu(text, readings, positions)
    # runs of Han characters, cut into words
    index = {p: k for k, p in enumerate(positions)}
    segs = []
    run = []

    def flush():
        if run:
            s = "".join(text[p] for p in run)
            k0 = index[run[0]]
            words = []
            at = k0
            for w in cut(s):
                words.append(list(range(at, at + len(w))))
                at += len(w)
            segs.append(words)

    for p in positions:
        if run and p != run[-1] + 1:
            flush()
            run = []
        run.append(p)
    flush()
    final = list(out)
    for words in segs:
        t = third_tone(out, words)
        for w in words:
            for k in w:
                final[k] = t[k]
    return final
