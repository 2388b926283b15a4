#!/usr/bin/env bash
# One user's part of tst_package, run by package_test.sh as that (ordinary) user, on an Xvfb
# display of its own.
# The programs are driven as a person would: a click on 확인, a key in a message box.
#   office BIN     first run of the launcher (its proposal, Yes to make the database), second run
#                  (it starts the office program), a second launcher refused while the office
#                  program runs, the compaction tool started; writes ~/office-up and ends the
#                  office program on ~/office-end
#   refused BIN DB the office program on DB, open elsewhere: refused with its message
#   opens BIN DB   the office program on DB shows its window
set -euo pipefail
mode=$1
bin=$2
fail() {
  echo "FAIL ($USER): $*"
  if [[ -n ${xvfb_pid:-} ]] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "(the X server of this run has ended under it)"
  fi
  cat "$HOME"/*.log 2>/dev/null || true
  exit 1
}
config=$HOME/.config/broker-office/ZE_Voza.ini
# The engine's lock folder the programs choose: the session's folder, else the user's cache.
lock_folder=${XDG_RUNTIME_DIR:-$HOME/.cache}/broker-office/firebird

# A display of this run's own, with its own cookie, on a number drawn far above those other X
# servers of the machine take (xvfb-run from 99 up, -displayfd from 0 up). -noreset: a server
# resets whenever its last client leaves (the launcher that starts the office program, each
# xdotool), and a program connecting during the reset is turned away.
start_display() {
  local cookie n ready=
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  for _ in $(seq 20); do
    n=$((2000 + RANDOM % 20000))
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    : >"$HOME/.xvfb-auth"
    xauth -q -f "$HOME/.xvfb-auth" add ":$n" . "$cookie"
    : >"$HOME/display"
    # -displayfd: the number is written once the server takes connections.
    Xvfb ":$n" -displayfd 3 -auth "$HOME/.xvfb-auth" -noreset -screen 0 1280x1024x24 -nolisten tcp \
      3>"$HOME/display" >"$HOME/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 300); do
      [[ -s $HOME/display ]] && { ready=1; break; }
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    [[ -z $ready ]] || break
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  done
  [[ -n $ready ]] || fail "Xvfb did not start"
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  export DISPLAY=:$n XAUTHORITY=$HOME/.Xauthority
  : >"$XAUTHORITY"
  xauth -q add "$DISPLAY" . "$cookie"
}

# The visible windows of process $1, one id a line.
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }

# Waits for a visible window of process $1 other than $2 (none: any) and prints its id.
wait_window() {
  local pid=$1 other=${2:-} w
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || return 1
    for w in $(windows_of "$pid"); do
      [[ $w == "$other" ]] || { echo "$w"; return 0; }
    done
    sleep 0.2
  done
  return 1
}

# Waits for process $1 to end (it is a child of this shell) and returns its status.
wait_end() {
  local pid=$1
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && return 124
  wait "$pid"
}

# Presses the launcher's 확인 button (at its designed place in the window).
press_ok() { xdotool mousemove --window "$1" 381 103 click 1; }

# Gives the message box $2 of process $1 the keyboard, types key $3 (y for Yes, Return for OK)
# and waits until the box has gone (a button clicked by key takes a moment to act).
answer() {
  local pid=$1 box=$2 key=$3
  xdotool windowfocus --sync "$box"
  sleep 0.3
  xdotool key --clearmodifiers "$key"
  for _ in $(seq 300); do
    windows_of "$pid" | grep -qx "$box" || return 0
    sleep 0.2
  done
  fail "the message box did not take the key $key"
}

launcher() {
  "$bin/BrokerLogin" >>"$HOME/launcher.log" 2>&1 &
  launcher_pid=$!
  launcher_window=$(wait_window "$launcher_pid") || fail "the launcher showed no window"
}

# Qt's own texts (the Yes and No of the boxes answered here) come from its Korean translation,
# which the running program $1 has mapped.
korean_qt() {
  grep -q '/qtbase_ko\.qm$' "/proc/$1/maps" || fail "$2 did not load Qt's Korean texts"
}

office_pid() { pgrep -u "$(id -u)" -x BrokerMain || true; }

write_config() {
  mkdir -p "$(dirname "$config")"
  printf '[DataBase Configuration]\r\nDATABASE=%s\r\nHOSTNAME=\r\nPROTOCOL=firebird-2.5\r\nPORTSPEC=0\r\nUSERNAMR=SYSDBA\r\nPASSWORD=\r\nCONFIRM=Y\r\n' \
    "$1" >"$config"
}

start_display
case $mode in
office)
  db=$HOME/.local/share/broker-office/ZAVA.FDB
  [[ ! -e $config && ! -e $db ]] || fail "not a first run"

  # First run: 확인 on the proposed database, Yes to make it, OK to the request to start again.
  launcher
  korean_qt "$launcher_pid" "the launcher"
  press_ok "$launcher_window"
  box=$(wait_window "$launcher_pid" "$launcher_window") || fail "no question whether to make the database"
  answer "$launcher_pid" "$box" y
  box=$(wait_window "$launcher_pid" "$launcher_window") || fail "no message after making the database"
  answer "$launcher_pid" "$box" Return
  wait_end "$launcher_pid" || fail "the launcher did not end after its first run"
  [[ -f $db ]] || fail "no database made in $db"
  grep -q "^DATABASE=$db" "$config" || fail "the proposed database is not stored: $(cat "$config")"
  grep -q '^CONFIRM=Y' "$config" || fail "the settings are not confirmed"
  [[ -e $lock_folder/fb_init ]] || fail "the embedded engine did not use the user's lock folder $lock_folder"
  [[ $(stat -c %a "$lock_folder") == 700 ]] || fail "the lock folder is open to others"
  echo "first run: database made and settings stored as $USER"

  # Second run: 확인 starts the office program, which shows its window with the start view (it
  # reports its first paint on the output it shares with the launcher).
  export BROKER_REPORT_SHOWN=1
  launcher
  unset BROKER_REPORT_SHOWN
  press_ok "$launcher_window"
  wait_end "$launcher_pid" || fail "the launcher did not end after starting the office program"
  for _ in $(seq 300); do
    office=$(office_pid)
    [[ -z $office ]] || break
    sleep 0.2
  done
  [[ -n $office ]] || fail "the launcher did not start the office program"
  wait_window "$office" >/dev/null || fail "the office program showed no window"
  korean_qt "$office" "the office program"
  for _ in $(seq 600); do
    grep -qx shown "$HOME/launcher.log" && break
    sleep 0.2
  done
  grep -qx shown "$HOME/launcher.log" || fail "the office program did not paint its window"
  echo "second run: the office program shows its window"

  # A second program of the same user on the open database: the launcher's test is refused.
  launcher
  press_ok "$launcher_window"
  box=$(wait_window "$launcher_pid" "$launcher_window") ||
    fail "a second program of the same user opened the database the office program holds"
  answer "$launcher_pid" "$box" Return
  wait_end "$launcher_pid" || fail "the refused launcher did not end"
  [[ $(office_pid) == "$office" ]] || fail "a second office program started"
  echo "same user: a second program is refused while the office program runs"

  # The compaction tool starts as well, and keeps its small files in the user's folder.
  "$bin/voVoDuzazeruzeve" >>"$HOME/tool.log" 2>&1 &
  tool=$!
  wait_window "$tool" >/dev/null || fail "the compaction tool showed no window"
  korean_qt "$tool" "the compaction tool"
  kill -TERM "$tool"
  wait_end "$tool" || true
  [[ -f $HOME/.config/broker-office/qvSkinNumber.ini ]] || fail "the compaction tool keeps its look elsewhere"
  echo "the compaction tool starts and keeps its files in the user's folder"

  touch "$HOME/office-up"
  for _ in $(seq 1200); do
    [[ -e $HOME/office-end ]] && break
    sleep 0.5
  done
  kill -TERM "$office"
  for _ in $(seq 300); do
    kill -0 "$office" 2>/dev/null || break
    sleep 0.2
  done
  ! kill -0 "$office" 2>/dev/null || fail "the office program did not end on TERM"
  ;;
refused)
  write_config "$3"
  BROKER_EXIT_WHEN_SHOWN=1 "$bin/BrokerMain" >"$HOME/office.log" 2>&1 &
  office=$!
  box=$(wait_window "$office") || { cat "$HOME/office.log"; fail "no message from the refused office program"; }
  answer "$office" "$box" Return
  status=0
  wait_end "$office" || status=$?
  ! grep -q shown "$HOME/office.log" || fail "the office program opened a database another user has open"
  [[ $status -ne 0 && $status -ne 124 ]] || fail "the refused office program ended with status $status"
  [[ -e $lock_folder/fb_init ]] || fail "the engine did not start in the user's own lock folder"
  echo "second user: refused the database the first user has open"
  ;;
opens)
  write_config "$3"
  out=$(BROKER_EXIT_WHEN_SHOWN=1 timeout 120 "$bin/BrokerMain" 2>&1) || { echo "$out"; fail "the office program did not start"; }
  grep -q shown <<<"$out" || { echo "$out"; fail "the office program showed no window"; }
  echo "second user: opens the same database once it is free"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
