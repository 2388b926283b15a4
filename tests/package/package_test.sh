#!/usr/bin/env bash
# The Debian package as an office gets it: built, unpacked into a folder of its own (dpkg-deb -x),
# checked by lintian and desktop-file-validate, then the launcher and the office program started
# from there under Xvfb against a new database, with the settings in the user's configuration
# folder (nothing beside the programs).
set -euo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$build_dir"
cpack -G DEB -B "$work/out" >/dev/null
deb=$(ls "$work"/out/broker-office_*.deb)
dpkg-deb -x "$deb" "$work/root"

for prog in BrokerMain BrokerLogin BrokerSetup voVoDuzazeruzeve; do
  [[ -x $work/root/usr/bin/$prog ]] || { echo "FAIL: $prog is not in the package"; exit 1; }
done
for entry in "$work"/root/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry"
done
grep -q '^Exec=BrokerLogin$' "$work/root/usr/share/applications/broker-office.desktop" ||
  { echo "FAIL: the menu does not start the launcher"; exit 1; }
grep -q '^Name\[ko\]=' "$work/root/usr/share/applications/broker-office.desktop" ||
  { echo "FAIL: no Korean name"; exit 1; }

# lintian: no errors (warnings are reported, not fatal).
lintian_out=$(lintian --allow-root "$deb" 2>&1 || true)
echo "$lintian_out"
if grep -q '^E:' <<<"$lintian_out"; then
  echo "FAIL: lintian reports errors"
  exit 1
fi

# A user of the installed programs: settings and data in the user's folders.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -p "$XDG_CONFIG_HOME/broker-office" "$XDG_DATA_HOME/broker-office"
db=$XDG_DATA_HOME/broker-office/ZAVA.FDB
"$source_dir/scripts/create-db" "$db" >/dev/null
printf '[DataBase Configuration]\r\nDATABASE=%s\r\nHOSTNAME=\r\nPROTOCOL=firebird-2.5\r\nPORTSPEC=0\r\nUSERNAMR=SYSDBA\r\nPASSWORD=\r\nCONFIRM=Y\r\n' \
  "$db" >"$XDG_CONFIG_HOME/broker-office/ZE_Voza.ini"
chmod 600 "$XDG_CONFIG_HOME/broker-office/ZE_Voza.ini"

for prog in BrokerLogin BrokerMain; do
  out=$(BROKER_EXIT_WHEN_SHOWN=1 timeout 120 xvfb-run -a "$work/root/usr/bin/$prog" 2>&1) || {
    echo "$out"
    echo "FAIL: $prog did not start from the unpacked package"
    exit 1
  }
  grep -q shown <<<"$out" || { echo "$out"; echo "FAIL: $prog showed no window"; exit 1; }
done
[[ ! -e $work/root/usr/bin/ZE_Voza.ini ]] || { echo "FAIL: settings written beside the programs"; exit 1; }
echo "1 passed, 0 failed"
