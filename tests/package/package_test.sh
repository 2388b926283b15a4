#!/usr/bin/env bash
# The Debian package as an office gets it: built by scripts/package (a build folder of its own,
# optimised, hardened, assertions off), unpacked into a folder of its own (dpkg-deb -x) and
# checked: lintian (no errors, no hardening tags), desktop-file-validate, the manual pages in
# English and Korean, the dependencies, no build paths in the programs. Then an ordinary user of
# the machine (a temporary one) starts the launcher under Xvfb: the first run proposes the
# database in the user's data folder, 확인 and Yes make it and store the settings; the next run
# starts the office program, which shows its start view; both have Qt's own texts in Korean. While it runs, a second program of the
# same user and the office program of a second user are refused the database file; once it has
# ended, the second user opens the same file. Needs root (it makes the two users).
set -euo pipefail
source_dir=$(cd "$1" && pwd -P)
build_dir=$(cd "$2" && pwd -P)
package_dir=${BROKER_PACKAGE_BUILD_DIR:-$source_dir/build-package}
here=$(cd "$(dirname "$0")" && pwd -P)
fail() { echo "FAIL: $*"; exit 1; }
[[ $(id -u) -eq 0 ]] || fail "the package test makes temporary users: run it as root"

work=$(mktemp -d)
users=()
cleanup() {
  for u in "${users[@]}"; do
    # Whatever the user's programs left running ends with the user.
    pids=$(pgrep -u "$u" || true)
    [[ -z $pids ]] || kill $pids 2>/dev/null || true
    for _ in $(seq 50); do
      pgrep -u "$u" >/dev/null || break
      sleep 0.1
    done
    pids=$(pgrep -u "$u" || true)
    [[ -z $pids ]] || kill -KILL $pids 2>/dev/null || true
    userdel "$u" 2>/dev/null || sleep 1
    userdel "$u" 2>/dev/null || true
    # Where Qt put the run-time folder of a user without a session's own.
    rm -rf "/tmp/runtime-$u"
  done
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"

deb=$(BROKER_PACKAGE_BUILD_DIR=$package_dir "$source_dir/scripts/package" 2>"$work/package.log") || {
  tail -40 "$work/package.log"
  fail "scripts/package did not build the package"
}
package_dir=$(cd "$package_dir" && pwd -P)
dpkg-deb -x "$deb" "$work/root"
root=$work/root

for prog in BrokerMain BrokerLogin BrokerSetup voVoDuzazeruzeve BrokerBackup; do
  [[ -x $root/usr/bin/$prog ]] || fail "$prog is not in the package"
  for man in "$root/usr/share/man/man1/$prog.1.gz" "$root/usr/share/man/ko/man1/$prog.1.gz"; do
    [[ -f $man ]] || fail "no manual page ${man#"$root"}"
    warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "${man#"$root"}: $warnings"
  done
done
zcat "$root/usr/share/man/ko/man1/BrokerLogin.1.gz" | grep -q '^\.SH 설명' || fail "the Korean manual page is not Korean"

# The programs carry nothing of the machine that built them.
for dir in "$source_dir" "$build_dir" "$package_dir"; do
  if strings -a "$root"/usr/bin/* | grep -F -q "$dir"; then
    strings -a "$root"/usr/bin/* | grep -F "$dir" | head -5
    fail "build path $dir in the programs"
  fi
done

for entry in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry"
  grep -q '^Keywords=' "$entry" && grep -q '^Keywords\[ko\]=' "$entry" || fail "$entry: keywords in English and Korean"
done
grep -q '^Exec=BrokerLogin$' "$root/usr/share/applications/broker-office.desktop" ||
  fail "the menu does not start the launcher"
grep -q '^Name\[ko\]=' "$root/usr/share/applications/broker-office.desktop" || fail "no Korean name"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-translations-l10n libqt6sql6-ibase firebird3.0-server-core fonts-nanum; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
! grep -q firebird3.0-utils <<<"$depends" || fail "Depends names firebird3.0-utils, which nothing uses"
grep -q 'ibus-hangul | fcitx5-hangul' <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "no Korean input method recommended"

# lintian: no errors and no hardening tags, informational ones included (the rest is reported,
# not fatal).
lintian_out=$(lintian --allow-root --display-info "$deb" 2>&1 || true)
echo "$lintian_out"
! grep -q '^E:' <<<"$lintian_out" || fail "lintian reports errors"
! grep -Eq '^[A-Z]: [^ ]+: hardening-' <<<"$lintian_out" || fail "lintian reports missing hardening"

# Two ordinary users with homes of their own; nothing of root's environment comes along. The
# first has no session folder (as under runuser or ssh), the second has one (as on a desktop).
make_user() { # LETTER: the user broker-pkg-LETTER-PID, home $work/home-LETTER
  local name=broker-pkg-$1-$$
  useradd --create-home --home-dir "$work/home-$1" --shell /bin/sh "$name"
  users+=("$name")
}
make_user a
make_user b
first=${users[0]}
second=${users[1]}
as_user() { # USER HOME [NAME=VALUE...] COMMAND...
  local user=$1 home=$2
  shift 2
  runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"
}
install -d -m 700 -o "$second" -g "$(id -g "$second")" "$work/run-b"
cp "$here/package_user.sh" "$work/package_user.sh"
chmod 755 "$work/package_user.sh"

# The first user: first run, second run, the office program up; it stays until told.
as_user "$first" "$work/home-a" "$work/package_user.sh" office "$root/usr/bin" \
  >"$work/first.log" 2>&1 &
first_pid=$!
for _ in $(seq 600); do
  [[ -e $work/home-a/office-up ]] && break
  kill -0 "$first_pid" 2>/dev/null || break
  sleep 0.5
done
[[ -e $work/home-a/office-up ]] || { cat "$work/first.log"; fail "the first user's office program did not come up"; }
db=$work/home-a/.local/share/broker-office/ZAVA.FDB
[[ $(stat -c %U "$db") == "$first" ]] || fail "the database is not the user's own"

# The second user may reach the file: only the engine stands between the two.
chmod o+x "$work/home-a" "$work/home-a/.local" "$work/home-a/.local/share" "$work/home-a/.local/share/broker-office"
chmod o+rw "$db"
as_user "$second" "$work/home-b" XDG_RUNTIME_DIR="$work/run-b" "$work/package_user.sh" refused "$root/usr/bin" "$db" \
  >"$work/second.log" 2>&1 || { cat "$work/second.log"; fail "the second user was not refused the open database"; }

touch "$work/home-a/office-end"
wait "$first_pid" || { cat "$work/first.log"; fail "the first user's run"; }
cat "$work/first.log"

as_user "$second" "$work/home-b" XDG_RUNTIME_DIR="$work/run-b" "$work/package_user.sh" opens "$root/usr/bin" "$db" \
  >>"$work/second.log" 2>&1 || { cat "$work/second.log"; fail "the second user could not open the database once free"; }
cat "$work/second.log"
[[ ! -e $root/usr/bin/ZE_Voza.ini ]] || fail "settings written beside the programs"
echo "1 passed, 0 failed"
