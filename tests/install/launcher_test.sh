#!/usr/bin/env bash
# The installed program started through its launcher by a user who never ran it: cmake --install
# into a fresh prefix, then bin/lumeqa with a new home folder. The launcher must seed the user's
# data folder and start the program there, beside its private libraries.
#   launcher_test.sh CMAKE BUILD_DIR SHIPPED_DAT
set -u
cmake=$1
build=$2
shipped_src=$3

work=$(mktemp -d)
pid=
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
passed=0

check() { # check NAME COMMAND...
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "FAILED: $name" >&2
    failures=$((failures + 1))
  fi
}

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  echo "FAILED: cmake --install" >&2
  exit 1
}

launcher=$prefix/bin/lumeqa
check "the launcher is installed and executable" test -x "$launcher"
program=$(find "$prefix" -path '*/lumeqa/lumeqa' -type f | head -n 1)
check "the program is in lib/lumeqa" test -n "$program"
check "the message library is beside it" test -n "$(find "$prefix" -path '*/lumeqa/liblumeqa_msg.so*' | head -n 1)"
check "the desktop file" test -f "$prefix/share/applications/lumeqa.desktop"
check "the desktop file starts the launcher" grep -qx 'Exec=lumeqa' "$prefix/share/applications/lumeqa.desktop"
check "the icon" test -f "$prefix/share/icons/hicolor/256x256/apps/lumeqa.png"
shipped=$prefix/share/lumeqa/dat
check "the data" test -f "$shipped/e3.dat"

# Starts the launcher with a home folder and waits until the program runs in its working
# directory; sets pid. The program keeps running until it is stopped.
start() { # start HOME XDG_DATA_HOME
  env -i PATH="$PATH" HOME="$1" XDG_DATA_HOME="$2" QT_QPA_PLATFORM=offscreen \
    "$launcher" >"$work/program.log" 2>&1 &
  pid=$!
  local expected=$3
  for _ in $(seq 1 200); do
    if [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == "$(readlink -f "$program")" &&
      "$(readlink "/proc/$pid/cwd" 2>/dev/null)" == "$expected" ]]; then
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  cat "$work/program.log" >&2
  return 1
}

stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
}

# A new user with the default data folder.
home=$work/home
mkdir -p "$home"
user=$home/.local/share/lumeqa
check "the program starts in ~/.local/share/lumeqa" start "$home" "" "$user"
# Still running a moment later: it opened its window and waits.
sleep 0.5
check "the program keeps running" kill -0 "$pid"
check "it took its library from lib/lumeqa" grep -q "$prefix/.*/lumeqa/liblumeqa_msg.so" "/proc/$pid/maps"
stop
for f in "$shipped"/*; do
  name=$(basename "$f")
  check "seeded $name" cmp -s "$f" "$user/dat/$name"
done
check "every shipped file, nothing more" test "$(ls "$user/dat" | wc -l)" -eq "$(ls "$shipped" | wc -l)"
check "no settings file is shipped" test ! -e "$user/dat/Vantaleo.ini"
check "no partial copies are left" test -z "$(find "$user/dat" -name '.*')"
check "the shipped data are those of the tree" cmp -s "$shipped/e3.dat" "$shipped_src/e3.dat"

# Again: the user's own files stay as they are; a missing one comes back.
printf 'mine' >"$user/dat/e2.dat"
rm "$user/dat/e3.dat"
check "a second start" start "$home" "" "$user"
stop
check "the user's file is kept" test "$(cat "$user/dat/e2.dat")" = mine
check "a missing file is seeded again" cmp -s "$shipped/e3.dat" "$user/dat/e3.dat"

# XDG_DATA_HOME, when absolute, is the base; a relative one is ignored.
xdg=$work/xdg
check "XDG_DATA_HOME/lumeqa" start "$home" "$xdg" "$xdg/lumeqa"
stop
check "seeded under XDG_DATA_HOME" cmp -s "$shipped/e3.dat" "$xdg/lumeqa/dat/e3.dat"
check "a relative XDG_DATA_HOME is ignored" start "$home" "relative/dir" "$user"
stop

echo "$passed passed, $failures failed"
[[ $failures -eq 0 ]]
