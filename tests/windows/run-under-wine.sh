#!/usr/bin/env bash
# The Windows programs under Wine: builds them (preset windows), runs every
# whole-run fixture through the native fixture test with obs2samson.exe as the
# program and the tests of samson-report with samson-report.exe, then converts
# the demo station and reports on it with both the native and the Windows
# programs and compares every file byte for byte; last, unpacks the Windows
# zip into a fresh folder and runs its quick start's cmd.exe commands there
# as written, against the same commands run by the native programs.
# Usage: tests/windows/run-under-wine.sh [NATIVE_BUILD [WINDOWS_BUILD]]
# Without MinGW-w64 or Wine it says so and ends with 0, or 1 when CI=true.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd -P)
native=$(cd "${1:-$source_dir/build}" && pwd -P)
windows=${2:-$source_dir/build-windows}

find_wine() {
  local candidate
  for candidate in wine64 wine /usr/lib/wine/wine64; do
    command -v "$candidate" 2>/dev/null && return 0
  done
  return 1
}

skip() {
  echo "Windows programs under Wine: skipped, $1" >&2
  [[ ${CI:-} == true ]] && exit 1
  exit 0
}

command -v x86_64-w64-mingw32-g++-posix >/dev/null || command -v x86_64-w64-mingw32-g++ >/dev/null ||
  skip "no MinGW-w64 compiler (Debian package g++-mingw-w64-x86-64-posix)"
wine=$(find_wine) || skip "no Wine (Debian package wine64)"
wineserver=$(command -v wineserver 2>/dev/null || echo "$(dirname "$wine")/wineserver")

cd "$source_dir"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target obs2samson samson-report >/dev/null
windows=$(cd "$windows" && pwd -P)

# Linked statically: the programs need no DLL that Windows itself lacks.
objdump=$(command -v x86_64-w64-mingw32-objdump || echo objdump)
for exe in obs2samson.exe samson-report.exe; do
  foreign=$("$objdump" -p "$windows/$exe" | awk '/DLL Name:/ {print $3}' |
            grep -viE '^(kernel32|msvcrt|advapi32|user32|shell32|ws2_32|bcrypt)\.dll$' || true)
  if [[ -n $foreign ]]; then
    echo "$exe needs DLLs that Windows does not have: $foreign" >&2
    exit 1
  fi
done

# Wine quiet and headless, its configuration kept in the build folder.
export WINEPREFIX="$windows/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  echo "Preparing the Wine configuration in $WINEPREFIX"
  "$wine" wineboot --init >/dev/null 2>&1
fi
"$wineserver" -p >/dev/null 2>&1 || true  # one server for all the runs below
trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT

quoted() { printf "'%s'" "${1//\'/\'\\\'\'}"; }
under_wine() { printf '%s %s' "$(quoted "$wine")" "$(quoted "$windows/$1")"; }

echo "Whole-run fixtures with obs2samson.exe under Wine:"
OBS_PROGRAM_UNDER_TEST=$(under_wine obs2samson.exe) \
  "$native/tests/test_run" --gtest_filter='Fixtures/WholeRun.*' --gtest_brief=1
echo "The tests of samson-report with samson-report.exe (and obs2samson.exe) under Wine:"
OBS_PROGRAM_UNDER_TEST=$(under_wine obs2samson.exe) OBS_REPORT_UNDER_TEST=$(under_wine samson-report.exe) \
  "$native/tests/test_report" --gtest_brief=1

# One command in a folder of its own; the folder then also holds the command's
# standard output, standard error and exit status.
run_in() {
  local folder=$1 status=0
  shift
  (cd "$folder" && "$@" </dev/null >.stdout 2>.stderr) || status=$?
  echo "$status" >"$folder/.status"
}

# The demo station (plain and gzip-compressed) and its reports with both
# builds, compared file by file.
demo="$windows/wine-demo"
rm -rf "$demo"
read -r unfilled filled _ <"$source_dir/examples/demo-station/FILELIST.INP"
log="${unfilled%????}.msg"
report_runs=(
  "text:$unfilled --filled $filled --log $log"
  "csv:--csv $unfilled"
  "svg:$unfilled --filled $filled --svg heat-map.svg"
)
for build in native windows; do
  if [[ $build == native ]]; then
    convert=("$native/obs2samson") report=("$native/samson-report")
  else
    convert=("$wine" "$windows/obs2samson.exe") report=("$wine" "$windows/samson-report.exe")
  fi
  mkdir -p "$demo/$build/station"
  cp "$source_dir"/examples/demo-station/* "$demo/$build/station/"
  run_in "$demo/$build/station" "${convert[@]}"
  # The same station with its observation files gzip-compressed under their own names.
  mkdir -p "$demo/$build/station-gzip"
  cp "$source_dir"/examples/demo-station/* "$demo/$build/station-gzip/"
  for input in $(tail -n +4 "$source_dir/examples/demo-station/FILELIST.INP" | tr -d '\r'); do
    gzip -9 -n <"$source_dir/examples/demo-station/$input" >"$demo/$build/station-gzip/$input"
  done
  run_in "$demo/$build/station-gzip" "${convert[@]}"
  for run in "${report_runs[@]}"; do
    mkdir -p "$demo/$build/report-${run%%:*}"
    cp "$demo/$build/station/"*.{sam,msg} "$demo/$build/report-${run%%:*}/"
    # shellcheck disable=SC2086  # the report's arguments are plain words
    run_in "$demo/$build/report-${run%%:*}" "${report[@]}" ${run#*:}
  done
  mkdir -p "$demo/$build/version"
  run_in "$demo/$build/version" "${convert[@]}" --version
done
if ! diff -r "$demo/native" "$demo/windows"; then
  echo "Demo station: the Windows programs differ from the native ones (folders in $demo)" >&2
  exit 1
fi
echo "Demo station: conversion and reports of the Windows programs equal the native ones byte for byte ($(find "$demo/windows" -type f | wc -l) files)"

# The zip as a user gets it: unpacked into a fresh folder, the cmd.exe lines
# of its QUICK-START.txt ("  cmd> ...") run there as one batch file, as
# written. The native programs run the same lines (as shell commands, with
# the programs linked in under their .exe names) on the demo station of the
# source tree; standard output and every file of the station must agree.
cmake --build --preset windows -j "$(nproc)" --target windows-zip >/dev/null
version=$(sed -n 's/^project(obs2samson VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip="$source_dir/dist/obs2samson-$version-windows-x86_64.zip"
quick="$windows/wine-quick-start"
rm -rf "$quick"
mkdir -p "$quick/unzipped" "$quick/native"
(cd "$quick/unzipped" && cmake -E tar xf "$zip")
unzipped="$quick/unzipped/obs2samson-$version-windows-x86_64"
commands=$(sed -n 's/^  cmd> //p' "$unzipped/QUICK-START.txt" | tr -d '\r')
if [[ -z $commands ]]; then
  echo "Quick start: $unzipped/QUICK-START.txt holds no cmd.exe commands" >&2
  exit 1
fi
{ echo "@echo off"; echo "$commands"; } | sed 's/$/\r/' >"$quick/quick-start.bat"
(cd "$unzipped" && "$wine" cmd /c '..\..\quick-start.bat' </dev/null >"$quick/windows.stdout" 2>"$quick/windows.stderr") ||
  { echo "Quick start: the batch failed under Wine (files in $quick)" >&2; exit 1; }

cp -r "$source_dir/examples/demo-station" "$quick/native/demo-station"
ln -s "$native/obs2samson" "$quick/native/obs2samson.exe"
ln -s "$native/samson-report" "$quick/native/samson-report.exe"
# cmd.exe's own lines: echo ends with CR LF; paths take backslashes.
native_commands=$(echo "$commands" | sed -e 's#\\#/#g' -e "s/^echo %ERRORLEVEL%\$/printf '%s\\\\r\\\\n' \"\$?\"/")
(cd "$quick/native" && bash -c "$native_commands" </dev/null >"$quick/native.stdout" 2>"$quick/native.stderr") ||
  { echo "Quick start: the native run of its commands failed (files in $quick)" >&2; exit 1; }
if [[ -s $quick/native.stderr ]]; then
  echo "Quick start: its commands warn or fail with the native programs:" >&2
  cat "$quick/native.stderr" >&2
  exit 1
fi
if ! cmp "$quick/native.stdout" "$quick/windows.stdout" || ! cmp "$quick/native.stderr" "$quick/windows.stderr" ||
   ! diff -r "$quick/native/demo-station" "$unzipped/demo-station"; then
  echo "Quick start: the unzipped Windows programs differ from the native ones (folders in $quick)" >&2
  exit 1
fi
echo "Quick start: its $(echo "$commands" | wc -l) cmd.exe commands in the unzipped folder give the native programs' output and files byte for byte ($(find "$unzipped/demo-station" -type f | wc -l) files)"
