#!/usr/bin/env bash
# An HTML export over an existing file on a full disk: the export fails, the old file stays as
# it was and no temporary file is left. The disk is a small tmpfs, which only root may mount;
# without it the test is skipped.
#   disk_full_test.sh LUMEQA_CONVERT WRITE_SCRAMBLED
set -u
convert=$1
scramble=$2

work=$(mktemp -d)
disk=$work/disk
mkdir -p "$disk"
cleanup() {
    mountpoint -q "$disk" && umount "$disk"
    rm -rf "$work"
}
trap cleanup EXIT
if ! mount -t tmpfs -o size=128k tmpfs "$disk" 2>/dev/null; then
    echo "skipped: cannot mount a tmpfs here"
    exit 77
fi

dat=$work/dat
mkdir -p "$dat"
printf '中zhong1\n国guo2\n' | "$scramble" "$dat/e3.dat"
printf '.国\r\nguo2 中国\r\n' | "$scramble" "$dat/e2.dat"

failures=0
fail() {
    echo "FAIL: $1" >&2
    failures=$((failures + 1))
}

old='the export of last week, which must not be lost'
printf '%s' "$old" >"$disk/lesson.html"
# Fill the disk to the last block.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
# Text whose export is far larger than any space left.
text=$(for _ in $(seq 3000); do printf '中国'; done)
printf '%s' "$text" | "$convert" --dat "$dat" --layout pinyin-above --add-spaces \
    --html "$disk/lesson.html" >/dev/null 2>"$work/err"
status=$?
[[ $status == 1 && $(cat "$work/err") == *"cannot write '$disk/lesson.html'"* ]] ||
    fail "the failed export is reported (status $status, stderr [$(cat "$work/err")])"
[[ $(cat "$disk/lesson.html") == "$old" ]] || fail "the old file is kept whole"
names=$(cd "$disk" && ls -A | tr '\n' ' ')
[[ $names == 'filler lesson.html ' ]] || fail "no temporary file is left (found: $names)"

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
