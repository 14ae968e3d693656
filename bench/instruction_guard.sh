#!/usr/bin/env bash
# The instruction guard: converts generated stations of every kind in the
# budget file with obs2samson under callgrind and fails when a conversion
# costs more instructions than its budget allows, or when the cost of an input
# line grows with the number of station-years (a cost that grows with the file
# count). A benchmark, not a timed test: it counts instructions, never seconds.
#
#   bench/instruction_guard.sh [--update] [BUILD_FOLDER]
#
# BUILD_FOLDER (default build-bench, the bench preset's) holds obs2samson and
# obs2samson-generate. --update writes the counts measured into the budget
# file instead of checking them: for a deliberate change, committed with it and
# the reason in the commit message (a build without ISA-L updates the rows of
# its own inflater only). GUARD_JOBS (default: the number of cores)
# runs that many conversions at once; GUARD_WORK (default a fresh folder under
# the system's temporary folder) is where the stations are generated.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
budget_file="$here/instruction_budget.txt"
over_budget_percent=5   # a conversion may cost this much more than its budget
growth_percent=10       # the cost per input line at N station-years over that at 1

update=false
if [[ ${1:-} == --update ]]; then
  update=true
  shift
fi
build=$(cd "${1:-build-bench}" && pwd)
program="$build/obs2samson"
generator="$build/obs2samson-generate"
for tool in "$program" "$generator"; do
  [[ -x $tool ]] || { echo "instruction guard: $tool is not built (make bench)" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "instruction guard: valgrind is not installed" >&2; exit 2; }

# The inflater of gzip input the build chose: the budgets of gzip kinds are its own.
if grep -q '^ISAL_FOUND:INTERNAL=1' "$build/CMakeCache.txt" 2>/dev/null; then
  inflater=ISA-L
else
  inflater=zlib
fi

work=${GUARD_WORK:-$(mktemp -d "${TMPDIR:-/tmp}/obs2samson-guard.XXXXXX")}
mkdir -p "$work"
trap '[[ -z ${GUARD_WORK:-} ]] && rm -rf "$work"' EXIT

# The rows of the budget file that apply to this build: kind, station-years,
# input lines, instructions and, for gzip kinds, the inflater.
rows=()
while read -r kind years lines instructions row_inflater; do
  [[ -z $kind || $kind == \#* ]] && continue
  [[ -n $row_inflater && $row_inflater != "$inflater" ]] && continue
  rows+=("$kind $years")
done <"$budget_file"

# Every kind the generator writes (one a line: those of the registry's drivers)
# has rows: --update gives a kind without any its rows at 1 and 30 station-years.
mapfile -t kinds < <("$generator" --kinds)
unbudgeted=()
for kind in "${kinds[@]}"; do
  grep -q "^$kind " "$budget_file" || unbudgeted+=("$kind")
done
if ((${#unbudgeted[@]} > 0)); then
  if ! $update; then
    echo "instruction guard: FAIL: no budget for the input kind ${unbudgeted[*]}: add its rows with --update" >&2
    exit 1
  fi
  for kind in "${unbudgeted[@]}"; do
    printf '%-12s %4s %10s %14s\n' "$kind" 1 0 0 "$kind" 30 0 0 >>"$budget_file"
    rows+=("$kind 1" "$kind 30")
  done
fi

# One conversion: the station generated, converted under callgrind, removed.
# Prints "kind years lines instructions status".
measure() {
  local kind=$1 years=$2 folder="$work/$1-$2"
  rm -rf "$folder"
  local generated lines
  generated=$("$generator" "$kind" "$years" "$folder")
  lines=$(awk '{print $3}' <<<"$generated")
  local log="$folder.callgrind" status=0
  (cd "$folder" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" </dev/null >/dev/null 2>"$log") ||
    status=$?
  local instructions
  instructions=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$log")
  rm -rf "$folder" "$log"
  echo "$kind $years $lines ${instructions:-0} $status"
}

# The largest first, so that the last to finish are short.
mapfile -t order < <(printf '%s\n' "${rows[@]}" | sort -k2,2nr)
jobs_at_once=${GUARD_JOBS:-$(nproc)}
results="$work/results"
: >"$results"
for row in "${order[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs_at_once)); do wait -n || true; done
  # shellcheck disable=SC2086
  measure $row >>"$results" &
done
wait

if $update; then
  tmp="$work/budget"
  while IFS= read -r line; do
    read -r kind years _ _ row_inflater <<<"$line"
    # The budgets are those of a build with ISA-L; one without it updates its gzip rows only.
    if [[ -z $kind || $kind == \#* ]] || [[ -n $row_inflater && $row_inflater != "$inflater" ]] ||
       [[ -z $row_inflater && $inflater != ISA-L ]]; then
      echo "$line"
      continue
    fi
    measured=$(awk -v k="$kind" -v y="$years" '$1 == k && $2 == y {print $3, $4}' "$results")
    printf '%-12s %4s %10s %14s%s\n' "$kind" "$years" ${measured} "${row_inflater:+ $row_inflater}"
  done <"$budget_file" >"$tmp"
  cp "$tmp" "$budget_file"
  echo "instruction guard: $budget_file updated ($inflater inflates gzip input)"
  cat "$results"
  exit 0
fi

# The checks: each conversion against its budget, and its cost per input line
# against that of 1 station-year of its kind.
awk -v over="$over_budget_percent" -v growth="$growth_percent" -v inflater="$inflater" '
  FNR == NR {
    if ($0 ~ /^#/ || NF < 4 || (NF >= 5 && $5 != inflater)) next
    budget_lines[$1 " " $2] = $3
    budget[$1 " " $2] = $4
    next
  }
  {
    key = $1 " " $2
    lines[key] = $3; count[key] = $4; status[key] = $5; kind[key] = $1; years[key] = $2
    keys[++n] = key
  }
  END {
    printf "gzip input inflated by %s\n", inflater
    printf "%-12s %5s %10s %14s %14s %8s %12s %8s\n", "kind", "years", "lines", "instructions", "budget", "change", "per line", "vs 1 yr"
    failed = 0
    for (k = 1; k <= n; k++) {
      key = keys[k]
      one = kind[key] " 1"
      per_line = count[key] / lines[key]
      ratio = (one in count && lines[one] > 0) ? per_line / (count[one] / lines[one]) : 1
      change = budget[key] > 0 ? 100 * (count[key] / budget[key] - 1) : 0
      printf "%-12s %5d %10d %14.0f %14.0f %+7.1f%% %12.1f %8.3f\n", kind[key], years[key], lines[key], count[key], budget[key], change, per_line, ratio
      if (status[key] != 0 || count[key] == 0) {
        printf "FAIL %s: the conversion ended with status %s under callgrind\n", key, status[key]; failed = 1
      } else if (lines[key] != budget_lines[key]) {
        printf "FAIL %s: the generated input has %d lines, the budget was counted on %d: the generator changed; update the budget (--update)\n", key, lines[key], budget_lines[key]; failed = 1
      } else if (change > over) {
        printf "FAIL %s: %.1f%% over its instruction budget (at most %d%%)\n", key, change, over; failed = 1
      } else if (change < -over) {
        printf "note %s: %.1f%% under its budget; a deliberate speed-up updates the budget (--update)\n", key, -change
      }
      if (years[key] > 1 && ratio > 1 + growth / 100) {
        printf "FAIL %s: an input line costs %.1f%% more than at 1 station-year (at most %d%%): a cost that grows with the file count\n", key, 100 * (ratio - 1), growth; failed = 1
      }
    }
    exit failed
  }' "$budget_file" <(sort -k1,1 -k2,2n "$results")
