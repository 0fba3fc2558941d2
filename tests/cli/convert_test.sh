#!/usr/bin/env bash
# End-to-end checks of lumeqa-convert: the built program on a data folder of a few lines.
#   convert_test.sh LUMEQA_CONVERT WRITE_SCRAMBLED CMAKE BUILD_DIR
set -u
convert=$1
scramble=$2
cmake=$3
build=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# --- the data folder -------------------------------------------------------------------------
dat=$work/dat
mkdir -p "$dat"
printf '中zhong1\n国guo2\n体ti3\n你ni3\n好hao3\n一yi1\n个ge4\n我wo3\n很hen3\n十shi2\n略lve4\n爱ai4\n' |
    "$scramble" "$dat/e3.dat"
printf '.好\r\nhao4 好奇\r\n' | "$scramble" "$dat/e2.dat"
printf '中 khk,khkk\r\n国 lgyi,lgy\r\n' | "$scramble" "$dat/e9.dat"
printf '你好\n' | iconv -f UTF-8 -t GB18030 >"$dat/shangshengbiandiao.txt"
printf '中zung1\n国gwok3\n' | "$scramble" "$dat/e8.dat"
printf '.国\r\ngwok3 中国\r\n' | "$scramble" "$dat/e7.dat"
printf 'zhong\tㄓㄨㄥ\nguo\tㄍㄨㄛ\n' | "$scramble" "$dat/e4.dat"
printf '中国\r\n你好\r\n' | iconv -f UTF-8 -t GB18030 >"$dat/分词2.txt"
: >"$dat/分词3.txt"
: >"$dat/分词4.txt"
: >"$dat/分词5.txt"
printf 'か ka\r\nん n\r\nじ ji\r\n' | "$scramble" "$dat/e1.dat"

# A folder whose reading table has the wrong trailer.
mkdir -p "$work/damaged/dat"
printf 'not a data file' >"$work/damaged/dat/e3.dat"

# Input files.
printf '中' >"$work/zhong.txt"
printf '国' >"$work/guo.txt"
printf '\xB9\xFA' >"$work/guo-gb18030.txt" # 国 in GB18030

# --- helpers ---------------------------------------------------------------------------------
# run INPUT ARGS...: runs the program with INPUT on standard input; sets status, out, err.
run_as=() # a command that runs the program as another user
run() {
    local input=$1
    shift
    printf '%s' "$input" | "${run_as[@]}" "$convert" "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(
        cat "$work/out"
        printf x
    )
    out=${out%x}
    err=$(cat "$work/err")
}

fail() {
    echo "FAIL: $1" >&2
    echo "  status $status, stdout [$out], stderr [$err]" >&2
    failures=$((failures + 1))
    return 1
}

# check NAME STATUS EXPECTED_STDOUT INPUT ARGS...
check() {
    local name=$1 want_status=$2 want_out=$3
    shift 3
    run "$@"
    if [[ $status != "$want_status" || $out != "$want_out" ]]; then
        fail "$name (want status $want_status, stdout [$want_out])"
        return 1
    fi
}

# check_error NAME STATUS STDERR_PART INPUT ARGS...: fails with nothing on standard output.
check_error() {
    local name=$1 want_status=$2 want_err=$3
    shift 3
    run "$@"
    if [[ $status != "$want_status" || -n $out || $err != *"$want_err"* ]]; then
        fail "$name (want status $want_status, empty stdout, stderr with [$want_err])"
        return 1
    fi
}

# check_warned NAME EXPECTED_STDOUT STDERR INPUT ARGS...: status 0, with exactly STDERR (empty:
# nothing) on standard error.
check_warned() {
    local name=$1 want_out=$2 want_err=$3
    shift 3
    run "$@"
    if [[ $status != 0 || $out != "$want_out" || $err != "$want_err" ]]; then
        fail "$name (want status 0, stdout [$want_out], stderr [$want_err])"
        return 1
    fi
}

D=(--dat "$dat")

# --- conversions -----------------------------------------------------------------------------
check 'no option' 0 'zhongguo' '中国' "${D[@]}"
check 'tone marks keep the digits' 0 'zhōng1guó2' '中国' "${D[@]}" --tone-marks --tone-digits
check 'raw word in hex' 0 'zhōng1guó2' '中国' "${D[@]}" --options 0x81
check 'raw word in decimal, inline' 0 'zhōng1guó2' '中国' "${D[@]}" --options=129
check 'raw word ORed with a bit option' 0 'zhōng1guó2' '中国' "${D[@]}" --options 0x80 --tone-digits
check 'first start' 0 $'Zhōnɡ Guó \n' $'中国\n' "${D[@]}" --first-start
check 'separators given in UTF-8' 0 '中【zhong】国【guo】' '中国' "${D[@]}" \
    --layout hanzi-left --mark-left 【 --mark-right 】
check 'empty separators' 0 'zhong中guo国' '中国' "${D[@]}" --layout pinyin-left --mark-left= --mark-right ''
check 'layout replaces the layout bits of the raw word' 0 'zhongguo' '中国' "${D[@]}" \
    --options 0x800 --layout pinyin
check 'default separators' 0 '中(zhong)国(guo)' '中国' "${D[@]}" --options 0x800
check 'segmented words' 0 'zhongguo nihao' '中国你好' "${D[@]}" --segment
check 'segmented words with spaces' 0 'zhongguo nihao' '中国你好' "${D[@]}" --segment --add-spaces
check 'orvena' 0 'zung1gwok3' '中国' "${D[@]}" --orvena
check 'orvena gives way to wubi' 0 'khklgyi' '中国' "${D[@]}" --orvena --wubi 86
check 'kana, one line each' 0 $'かんじ\r\n' '漢字' "${D[@]}" --kana
check 'romaji beside the text' 0 $'漢字(kan ji)\r\n' '漢字' "${D[@]}" --romaji --layout hanzi-left
check 'wubi 86' 0 'khklgyi' '中国' "${D[@]}" --wubi 86
check 'wubi 98' 0 'khkklgy' '中国' "${D[@]}" --wubi=98
check 'traditional folded through OpenCC' 0 'guoti' '國體' "${D[@]}" --traditional
check 'traditional kept without the option' 0 '國體' '國體' "${D[@]}"
check 'ASCII and a 4-byte character pass through the folding' 0 'a😀zhong𠀀' 'a😀中𠀀' "${D[@]}" --traditional
check 'third-tone sandhi off by default' 0 'ni3hao3' '你好' "${D[@]}" --tone-digits
check 'third-tone sandhi on' 0 'ni2hao3' '你好' "${D[@]}" --tone-digits --third-tone
check 'third-tone sandhi on then off' 0 'ni3hao3' '你好' "${D[@]}" --tone-digits --third-tone --no-third-tone
check 'third-tone sandhi over a stretch' 0 'wo3hen2hao3' '我很好' "${D[@]}" --tone-digits --third-tone
check 'third-tone sandhi over a stretch, off' 0 'wo3hen3hao3' '我很好' "${D[@]}" --tone-digits
check 'yiqibabu on by default' 0 'yi2ge4' '一个' "${D[@]}" --tone-digits
check 'yi in a number' 0 'shi2yi1ge4' '十一个' "${D[@]}" --tone-digits
check 'capitals of the tone marks' 0 'ZHŌNGGUÓLÜÈ' '中国略' "${D[@]}" --tone-marks --upper-case
check 'capitalized marked vowel' 0 'WǒÀi' '我爱' "${D[@]}" --tone-marks --capitalize
check 'segmented words leave punctuation outside' 0 '你好(nihao) ，中国(zhongguo)' '你好，中国' "${D[@]}" \
    --segment --layout hanzi-left
check 'yiqibabu off' 0 'yi1ge4' '一个' "${D[@]}" --tone-digits --no-yiqibabu
check 'empty input' 0 '' '' "${D[@]}" --tone-marks

# --- input -----------------------------------------------------------------------------------
gb=$'\xD6\xD0\xB9\xFA' # 中国 in GB18030
# The warning about bad UTF-8 sequences: replaced SOURCE COUNT FIRST_OFFSET
replaced() { printf 'lumeqa-convert: %s: %s replaced by U+FFFD (the first at byte offset %s)' "$@"; }
check 'GB18030 read by auto' 0 'zhongguo' "$gb" "${D[@]}"
check 'GB18030 read by auto, given explicitly' 0 'zhongguo' "$gb" "${D[@]}" --input-encoding auto
check 'GB18030 read as GB18030' 0 'zhongguo' "$gb" "${D[@]}" --input-encoding gb18030
check_warned 'GB18030 read as UTF-8 gives replacement characters' $'\uFFFD\u0439\uFFFD' \
    "$(replaced 'standard input' '2 invalid UTF-8 sequences' 0)" "$gb" "${D[@]}" --input-encoding utf-8
# A text that is UTF-8 apart from a few bad sequences is UTF-8; each bad sequence is one U+FFFD,
# and standard error says how many there were and where the first is.
printf '\xE4\xB8\xAD\xFF\xE5\x9B\xBD\xFF' >"$work/damaged.txt" # 中, 0xFF, 国, 0xFF
while IFS='|' read -r name input want want_err; do
    check_warned "$name" "$(printf "$want")" "$(printf "$want_err")" "$(printf "$input")" "${D[@]}"
done <<'EOF_CASES'
cut inside the last character|中国你好\xE4\xB8|zhongguonihao\uFFFD|lumeqa-convert: standard input: 1 invalid UTF-8 sequence replaced by U+FFFD (the first at byte offset 12)
a stray 0xFF|中国\xFF你好|zhongguo\uFFFDnihao|lumeqa-convert: standard input: 1 invalid UTF-8 sequence replaced by U+FFFD (the first at byte offset 6)
one encoded surrogate|中国你好\xED\xA0\x80个|zhongguonihao\uFFFDge|lumeqa-convert: standard input: 1 invalid UTF-8 sequence replaced by U+FFFD (the first at byte offset 12)
a byte-order mark is counted in the offset|\xEF\xBB\xBF中国你\xC0\xAF好|zhongguoni\uFFFDhao|lumeqa-convert: standard input: 1 invalid UTF-8 sequence replaced by U+FFFD (the first at byte offset 12)
valid UTF-8: no warning|中国你好|zhongguonihao|
GB18030 as a whole: no warning|\xD6\xD0\xB9\xFA\xC4\xE3\xBA\xC3|zhongguonihao|
EOF_CASES
check_warned 'a file is named, the count is of all its bad sequences' $'zhong\uFFFDguo\uFFFD' \
    "$(replaced "'$work/damaged.txt'" '2 invalid UTF-8 sequences' 3)" '' "${D[@]}" "$work/damaged.txt"
check_warned 'each file is counted on its own' $'zhongzhong\uFFFDguo\uFFFD' \
    "$(replaced "'$work/damaged.txt'" '2 invalid UTF-8 sequences' 3)" '' "${D[@]}" \
    "$work/zhong.txt" "$work/damaged.txt"
check 'files are joined' 0 'zhongguo' '' "${D[@]}" "$work/zhong.txt" "$work/guo.txt"
check 'each file is decoded on its own' 0 'zhongguo' '' "${D[@]}" "$work/zhong.txt" "$work/guo-gb18030.txt"
check '- is standard input' 0 'zhongguo' '国' "${D[@]}" "$work/zhong.txt" -
check 'after -- every argument is a file' 0 'zhongguo' '' "${D[@]}" -- "$work/zhong.txt" "$work/guo.txt"

# --- data folder -----------------------------------------------------------------------------
(cd "$work" && check 'dat of the current directory by default' 0 'zhongguo' '中国') || failures=$((failures + 1))

run '中国' --dat "$work/damaged/dat" --allow-missing-data
[[ $status == 0 && $out == '中国' && $err == *'缺少文件!'* ]] || fail 'damaged data file reported, characters kept'

# A data file the chosen conversion reads missing, unreadable or damaged: the file and why on
# standard error, exit status 3, unless --allow-missing-data is given. Each pass needs its own
# files: pinyin e3 and e2 (zhuyin e4 as well), Orvena e8 and e7, Wubi e9, romaji e1.
if ((EUID == 0)); then
    unprivileged=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    unprivileged=()
fi
chmod 755 "$work"
#           file   how         options (, between)          input result when allowed  why, in the message
for case in 'e3.dat missing    -                            中国  中国           missing' \
    'e2.dat missing            -                            中国  zhongguo       missing' \
    'e3.dat unreadable         -                            中国  中国           cannot be read' \
    'e2.dat unreadable         -                            中国  zhongguo       cannot be read' \
    'e3.dat cut                -                            中国  中国           damaged' \
    'e2.dat cut                -                            中国  zhongguo       damaged' \
    'e4.dat cut                --zhuyin,--tone-digits       中国  12             damaged' \
    'e8.dat missing            --orvena                     中国  中国           missing' \
    'e7.dat cut                --orvena                     中国  zung1gwok3     damaged' \
    'e7.dat unreadable         --orvena                     中国  zung1gwok3     cannot be read' \
    'e9.dat cut                --orvena,--wubi=86           中国  中国           damaged' \
    'e9.dat missing            --wubi=98                    中国  中国           missing' \
    'e1.dat cut                --romaji,--layout=hanzi-left 漢字  漢字(n)\r\n    damaged'; do
    read -r file how options input allowed why <<<"$case"
    args=()
    [[ $options == - ]] || IFS=, read -ra args <<<"$options"
    printf -v allowed '%b' "$allowed"
    spoiled=$work/spoiled-$how-$file
    cp -r "$dat" "$spoiled"
    run_as=()
    case $how in
    missing) rm "$spoiled/$file" ;;
    unreadable) chmod 000 "$spoiled/$file" && run_as=("${unprivileged[@]}") ;;
    cut) truncate -s 5 "$spoiled/$file" ;;
    esac
    name="$file $how, $options"
    check_error "$name: reported" 3 "'$spoiled/$file': $why" "$input" --dat "$spoiled" "${args[@]}"
    check "$name: allowed" 0 "$allowed" "$input" --dat "$spoiled" "${args[@]}" --allow-missing-data
    [[ $err == *"'$spoiled/$file': $why"* ]] || fail "$name: still reported when allowed"
    run_as=()
done
# A file the chosen conversion does not read is no matter to it.
#           folder               options (, between)  input result
for case in 'missing-e3.dat      --orvena             中国  zung1gwok3' \
    'cut-e2.dat                  --wubi=86            中国  khklgyi' \
    'cut-e4.dat                  -                    中国  zhongguo' \
    'missing-e8.dat              --orvena,--wubi=86   中国  khklgyi' \
    'cut-e7.dat                  --zhuyin             中国  ㄓㄨㄥㄍㄨㄛ' \
    'cut-e9.dat                  --orvena             中国  zung1gwok3' \
    'cut-e1.dat                  --kana               漢字  かんじ\r\n'; do
    read -r folder options input result <<<"$case"
    args=()
    [[ $options == - ]] || IFS=, read -ra args <<<"$options"
    printf -v result '%b' "$result"
    check "$folder: no matter to $options" 0 "$result" "$input" --dat "$work/spoiled-$folder" "${args[@]}"
done
mkdir -p "$work/no-data"
(cd "$work/no-data" && check_error 'no data folder' 3 'no data folder' '中国') || failures=$((failures + 1))
(cd "$work/no-data" && check 'no data folder, allowed' 0 '中国' '中国' --allow-missing-data) ||
    failures=$((failures + 1))

prefix=$work/installed
if "$cmake" --install "$build" --component convert --prefix "$prefix" >/dev/null; then
    mkdir -p "$prefix/share/lumeqa"
    cp -r "$dat" "$prefix/share/lumeqa/dat"
    mkdir -p "$work/elsewhere"
    (cd "$work/elsewhere" && convert=$prefix/bin/lumeqa-convert &&
        check 'installed program finds the installed data' 0 'zhongguo' '中国') ||
        failures=$((failures + 1))
else
    echo "FAIL: cmake --install of the program" >&2
    failures=$((failures + 1))
fi

# --- HTML export -----------------------------------------------------------------------------
html_head=$'<meta charset="utf-8">\r\n<style>\r\n'
html_head+=$'.wenlix {font-size:36pt;font-family:宋体;color:#FF0000;}\r\n'
html_above=$'ruby {font-size:36pt;font-family:宋体;color:#FF0000;ruby-align:center;}\r\n'
html_above+=$'rt {font-size:24pt;font-family:宋体;color:#FF0000;}\r\n</style>\r\n'
html_below=$'ruby {font-size:24pt;font-family:宋体;color:#FF0000;ruby-align:center;}\r\n'
html_below+=$'rt {font-size:36pt;font-family:宋体;color:#FF0000;}\r\n</style>\r\n'
ruby() { printf '<ruby><rb>%s</rb><rp>(</rp><rt>%s</rt><rp>)</rp></ruby>' "$1" "$2"; }
H=(--add-spaces --tone-digits)
want="$html_head$html_above"$'<p class="wenlix">\r\n'"$(ruby 中 zhong1)"$'\r\n'"$(ruby 国 guo2)"$'\r\n'
want+=$'，a&lt;b<br>\r\n'"$(ruby 你 ni3)"$'\r\n<br>\r\n'
check 'html, pinyin above, to standard output' 0 "$want" $'中国，a<b\n你' "${D[@]}" "${H[@]}" \
    --layout pinyin-above --html -
want="$html_head$html_below"$'<p class="wenlix">\r\n'"$(ruby zhong1 中)"$'\r\n'"$(ruby guo2 国)"$'\r\n<br>\r\n'
check 'html, hanzi above' 0 "$want" '中国' "${D[@]}" "${H[@]}" --layout hanzi-above --html=-
check 'html to a file: nothing on standard output' 0 '' '中国' "${D[@]}" "${H[@]}" \
    --layout hanzi-above --html "$work/out.html"
[[ $(cat "$work/out.html"; printf x) == "${want}x" ]] || fail 'html file written'
printf 'older and longer than the export, and then some more' >"$work/old.html"
check 'html replaces a file' 0 '' '' "${D[@]}" "${H[@]}" --layout pinyin-above --html "$work/old.html"
[[ $(cat "$work/old.html") == "$html_head$html_above"$'<p class="wenlix">\r' ]] || fail 'html file replaced'
check_error 'html needs a stacked layout' 2 '请选择"上拼音下汉字"或者"上汉字下拼音"!'$'\n\t''Tovrik' \
    '中国' "${D[@]}" "${H[@]}" --layout hanzi-left --html "$work/no.html"
check_error 'html needs spaces' 2 '请选择"加上空格"!'$'\n\t''Tovrik' '中国' "${D[@]}" --tone-digits \
    --layout pinyin-above --html "$work/no.html"
[[ ! -e $work/no.html ]] || fail 'no html file after a refusal'
check_error 'html file name missing' 2 "'--html' needs a value" '中国' "${D[@]}" --html
cp "$work/old.html" "$work/read-only.html"
chmod 444 "$work/read-only.html"
check_error 'html over a read-only file: refused' 1 "cannot create '$work/read-only.html': read-only file" \
    '中国' "${D[@]}" "${H[@]}" --layout pinyin-above --html "$work/read-only.html"
cmp -s "$work/old.html" "$work/read-only.html" || fail 'html: the read-only file is kept'
check_error 'html file that cannot be created' 1 "cannot create '$work/nowhere/out.html'" '中国' \
    "${D[@]}" "${H[@]}" --layout pinyin-above --html "$work/nowhere/out.html"
if [[ -w /dev/full ]]; then
    check_error 'html file that cannot be written' 1 "cannot write '/dev/full'" '中国' \
        "${D[@]}" "${H[@]}" --layout pinyin-above --html /dev/full
fi

# --- wrong arguments and failures ------------------------------------------------------------
check_error 'unknown option' 2 "unknown option '--bogus'" '中国' "${D[@]}" --bogus
check_error 'single-dash option' 2 "unknown option '-x'" '中国' "${D[@]}" -x
check_error 'value missing' 2 "'--layout' needs a value" '中国' "${D[@]}" --layout
check_error 'value for a flag' 2 "'--tone-marks' takes no value" '中国' "${D[@]}" --tone-marks=1
check_error 'unknown layout' 2 "unknown layout 'above'" '中国' "${D[@]}" --layout above
check_error 'unknown Wubi version' 2 "unknown Wubi version '87'" '中国' "${D[@]}" --wubi 87
check_error 'options word not a number' 2 '--options' '中国' "${D[@]}" --options 12ab
check_error 'options word negative' 2 '--options' '中国' "${D[@]}" --options -1
check_error 'options word too large' 2 '--options' '中国' "${D[@]}" --options 0x100000000
check_error 'unknown encoding' 2 "unknown encoding 'latin1'" '中国' "${D[@]}" --input-encoding latin1
check_error 'separator not UTF-8' 2 '--mark-left' '中国' "${D[@]}" --mark-left $'\xA1'
check_error 'data folder missing' 2 "$work/nowhere" '中国' --dat "$work/nowhere"
check_error 'missing file' 1 "$work/missing.txt" '' "${D[@]}" "$work/missing.txt"
check_error 'missing file after a good one: nothing written' 1 "$work/missing.txt" '' "${D[@]}" \
    "$work/zhong.txt" "$work/missing.txt"
check_error 'a folder as input' 1 "'$work'" '' "${D[@]}" "$work"
if [[ -w /dev/full ]]; then
    printf '中国' | "$convert" "${D[@]}" >/dev/full 2>"$work/err"
    status=$?
    out='' err=$(cat "$work/err")
    [[ $status == 1 && $err == *'cannot write'* ]] || fail 'full output device'
fi

# --- help and version ------------------------------------------------------------------------
run '' --help
[[ $status == 0 && $out == *'--tone-digits'* && $out == *'--input-encoding'* && -z $err ]] || fail '--help'
[[ $out == *'--allow-missing-data'* && $out == *'3 the data folder'* ]] || fail '--help names the data status'
[[ $out == *'zhuyin also e4.dat'* && $out == *'Orvena e8.dat and'* && $out == *'--romaji e1.dat'* ]] ||
    fail '--help names the files of each conversion'
run '' --version
[[ $status == 0 && $out =~ ^lumeqa-convert\ [0-9]+\.[0-9]+ && -z $err ]] || fail '--version'

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
