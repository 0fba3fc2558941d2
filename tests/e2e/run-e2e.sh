#!/usr/bin/env bash
# Runs the end-to-end tests on a private X server (Xvfb) inside a private D-Bus session, where
# the accessibility bus is started on demand.
#   run-e2e.sh TEST-PROGRAM [ARGUMENTS...]
set -euo pipefail

program=$1
shift

for tool in Xvfb dbus-run-session; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "e2e: $tool is not installed (scripts/deps installs it); the end-to-end tests are skipped" >&2
    exit 77
  fi
done
if [[ ! -x /usr/libexec/at-spi-bus-launcher ]]; then
  echo "e2e: at-spi2-core is not installed (scripts/deps installs it); the end-to-end tests are skipped" >&2
  exit 77
fi

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display number and writes it to the file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 300); do
  if [[ -s "$work/display" ]] && grep -q . "$work/display"; then
    break
  fi
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "e2e: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
display=$(head -n1 "$work/display")
if [[ -z "$display" ]]; then
  echo "e2e: Xvfb named no display" >&2
  exit 1
fi

mkdir -m 700 "$work/runtime"
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/runtime"
export HOME="$work"
export QT_QPA_PLATFORM=xcb
# Qt programs offer their texts on the accessibility bus only when asked to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

dbus-run-session -- "$program" "$@"
