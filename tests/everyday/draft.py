#!/usr/bin/python3
"""Drafts the readings of new sentences for review (the set's file is the reviewed result).

    draft.py [--corrections FILE] SENTENCES... > everyday.tsv

Each sentence is cut into words by jieba's dictionary (the most probable path, as jieba cuts)
and every word of two or more characters is read as CC-CEDICT reads it (its ordinary entry
before a proper noun); a single character takes the reading listed in COMMON, else Unihan's
customary one. The spoken column applies the rules of sandhi.py. Every line is then read and
corrected by hand: the corrections of the review are in corrections.txt (line, character
and its occurrence in the line, citation reading and, where the rules do not give it, the
spoken one; WORD lines read a word the same wherever it stands).
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "dictgen"))

import sources  # noqa: E402
import sandhi  # noqa: E402

# The usual reading of frequent characters standing alone (a first guess for the review).
COMMON = dict(x.split(":") for x in """
的:de5 了:le5 着:zhe5 得:de5 地:di4 都:dou1 还:hai2 和:he2 长:chang2 行:xing2 会:hui4
要:yao4 把:ba3 只:zhi3 没:mei2 过:guo4 给:gei3 看:kan4 好:hao3 说:shuo1 就:jiu4 上:shang4
教:jiao1 觉:jue2 重:zhong4 种:zhong3 便:bian4 少:shao3 一:yi1 不:bu4 大:da4 这:zhe4 那:na4
哪:na3 吧:ba5 呢:ne5 吗:ma5 啊:a5 啦:la5 哦:o5 哟:yo5 呀:ya5 为:wei4 们:men5 么:me5
个:ge4 里:li3 子:zi3 头:tou2 将:jiang1 发:fa1 干:gan4 间:jian1 几:ji3 数:shu4 乐:le4
中:zhong1 处:chu4 应:ying1 空:kong1 正:zheng4 分:fen1 相:xiang1 差:cha4 量:liang4
转:zhuan3 调:diao4 着:zhe5 兴:xing4 觉:jue2 朝:chao2 降:jiang4 倒:dao3 弹:tan2 称:cheng1
累:lei4 卷:juan3 扇:shan4 场:chang3 尽:jin4 似:si4 散:san4 缝:feng4 挑:tiao1 藏:cang2
""".split())


def segmenter(freq):
    total = sum(freq.values())
    prefixes = set()
    for w in freq:
        for k in range(1, len(w) + 1):
            prefixes.add(w[:k])
    logt = math.log(total)

    def cut(text):
        n = len(text)
        route = [(0.0, n)] * (n + 1)
        for i in range(n - 1, -1, -1):
            best = None
            j = i + 1
            while j <= n and text[i:j] in prefixes:
                w = text[i:j]
                if freq.get(w, 0) > 0 or j == i + 1:
                    p = math.log(freq.get(w, 1) or 1) - logt + route[j][0]
                    if best is None or p > best[0]:
                        best = (p, j)
                j += 1
            if best is None:
                best = (-logt + route[i + 1][0], i + 1)
            route[i] = best
        out, i = [], 0
        while i < n:
            j = route[i][1]
            out.append(text[i:j])
            i = j
        return out

    return cut


def read_corrections(path):
    """([(line, char, occurrence, citation, spoken or None)], {word: readings})"""
    fixes, words = [], {}
    with open(path, encoding="utf-8") as f:
        for raw in f:
            parts = raw.split()
            if not parts or parts[0].startswith("#"):
                continue
            if parts[0] == "WORD":
                words[parts[1]] = parts[2:]
                continue
            ch, k = parts[1][0], int(parts[1][1:] or 1)
            fixes.append((int(parts[0]), ch, k, parts[2], parts[3] if len(parts) > 3 else None))
    return fixes, words


def main(args):
    corrections = None
    if args[:1] == ["--corrections"]:
        corrections, args = args[1], args[2:]
    freq = sources.read_jieba()
    unihan = sources.read_unihan()
    words = {}
    for trad, simp, syls, proper in sources.read_cedict():
        if simp not in words or (words[simp][1] and not proper):
            words[simp] = (syls, proper)
    cut = segmenter(freq)
    fixes, fixed_words = read_corrections(corrections) if corrections else ([], {})
    lines = []
    for path in args:
        with open(path, encoding="utf-8") as f:
            lines.extend(s.strip() for s in f if s.strip())
    for n, s in enumerate(lines, 1):
        readings = []
        for w in cut(s):
            hans = [c for c in w if sandhi.is_han(c)]
            if not hans:
                continue
            if len(w) > 1 and w in words and len(words[w][0]) == len(w):
                readings.extend(words[w][0])
                continue
            for c in hans:
                r = COMMON.get(c) or sources.unihan_customary(unihan.get(c, {})) or "xx5"
                readings.append(r)
        hans = [c for c in s if sandhi.is_han(c)]
        # the corrections: whole words first, then single characters of this line
        text = "".join(hans)
        for w, r in fixed_words.items():
            at = text.find(w)
            while at >= 0:
                readings[at:at + len(w)] = r
                at = text.find(w, at + 1)
        spoken_fixes = {}
        for line, ch, k, cit, spk in fixes:
            if line != n:
                continue
            at = [i for i, c in enumerate(hans) if c == ch]
            if len(at) < k:
                raise SystemExit("line %d has no %s number %d" % (n, ch, k))
            readings[at[k - 1]] = cit
            if spk:
                spoken_fixes[at[k - 1]] = spk
        spoken = sandhi.spoken(s, readings, cut)
        for i, r in spoken_fixes.items():
            spoken[i] = r
        print("%s\t%s\t%s" % (s, " ".join(readings), " ".join(spoken)))


if __name__ == "__main__":
    main(sys.argv[1:])
