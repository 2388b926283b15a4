#!/usr/bin/env bash
# Runs a test program as an office user types: on a private X server, in a D-Bus session of its
# own, with ibus and its Hangul engine in Hangul mode, the program using ibus as input method.
# Everything it starts is ended again. Usage: with_ibus_hangul.sh PROGRAM [ARGS...]
set -euo pipefail

if [[ ${1:-} == --in-session ]]; then
  shift
  ibus-daemon --panel=disable --emoji-extension=disable --config=/usr/libexec/ibus-memconf \
    --replace --cache=refresh >"$IBUS_TEST_DIR/ibus.log" 2>&1 &
  ibus_pid=$!
  trap 'kill "$ibus_pid" 2>/dev/null || true; wait "$ibus_pid" 2>/dev/null || true' EXIT
  # The daemon is ready when it takes the Hangul engine (the first start builds its cache).
  ready=""
  for _ in $(seq 1 120); do
    if ibus engine hangul >/dev/null 2>&1 && [[ $(ibus engine 2>/dev/null) == hangul ]]; then
      ready=yes
      break
    fi
    sleep 0.5
  done
  if [[ -z $ready ]]; then
    echo "ibus did not take the Hangul engine; its log:" >&2
    cat "$IBUS_TEST_DIR/ibus.log" >&2
    exit 1
  fi
  QT_QPA_PLATFORM=xcb QT_IM_MODULE=ibus "$@"
  exit $?
fi

for tool in Xvfb dbus-run-session ibus-daemon ibus xdotool /usr/libexec/ibus-engine-hangul /usr/libexec/ibus-memconf; do
  if ! command -v "$tool" >/dev/null; then
    echo "missing $tool: scripts/setup installs it" >&2
    exit 1
  fi
done

IBUS_TEST_DIR=$(mktemp -d)
export IBUS_TEST_DIR
xvfb_pid=""
cleanup() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$IBUS_TEST_DIR"
}
trap cleanup EXIT

# The engine reads its settings through GSettings: start every field in Hangul mode.
export HOME=$IBUS_TEST_DIR XDG_CONFIG_HOME=$IBUS_TEST_DIR/config XDG_CACHE_HOME=$IBUS_TEST_DIR/cache
export XDG_RUNTIME_DIR=$IBUS_TEST_DIR/run GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf "[org/freedesktop/ibus/engine/hangul]\ninitial-input-mode='hangul'\n" \
  >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"

# A free display: the server names the one it took.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$IBUS_TEST_DIR/display" 2>"$IBUS_TEST_DIR/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [[ -s $IBUS_TEST_DIR/display ]] && break
  sleep 0.2
done
if [[ ! -s $IBUS_TEST_DIR/display ]]; then
  echo "Xvfb did not start:" >&2
  cat "$IBUS_TEST_DIR/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$IBUS_TEST_DIR/display")"
unset DBUS_SESSION_BUS_ADDRESS IBUS_ADDRESS

dbus-run-session -- bash "$0" --in-session "$@"
