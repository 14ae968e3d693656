#!/usr/bin/env bash
# Converts many station folders, each with its own FILELIST.INP, in parallel:
# one obs2samson process per folder, then a summary of how each run ended.
set -u

usage() {
  cat <<'EOF'
Usage: convert-stations.sh [-j N] [-p PROGRAM] [-q] FOLDER...

Runs obs2samson once in every FOLDER (each holds its own FILELIST.INP), at
most N at a time, with standard input from /dev/null so that a stopped run
never waits for an answer. Then prints which folders succeeded, which stopped
(exit status 1, with the first lines of their ERRORFIL.ERR) and which failed
(exit status 2 or worse, with their diagnostic).

Options:
  -j N        run at most N conversions at a time (default: number of cores)
  -p PROGRAM  the obs2samson program to run (default: obs2samson on PATH)
  -q          no progress line per finished folder, only the summary
  -h          show this text

Exit status: 0 when every folder succeeded, 1 when any stopped or failed,
2 for a usage error.
EOF
}

die_usage() {
  printf 'convert-stations.sh: %s\n' "$1" >&2
  printf "Try 'convert-stations.sh -h' for more information.\n" >&2
  exit 2
}

core_count() {
  local n
  n=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 1)
  [[ $n =~ ^[1-9][0-9]*$ ]] || n=1
  printf '%s\n' "$n"
}

# The program as an absolute path, so that it still runs after cd.
resolve_program() {
  local given=$1 found
  if [[ $given == */* ]]; then
    [[ -f $given && -x $given ]] || return 1
    found="$(cd -- "$(dirname -- "$given")" && pwd -P)/$(basename -- "$given")"
  else
    found=$(type -P -- "$given") || return 1
  fi
  printf '%s\n' "$found"
}

jobs_max=$(core_count)
program_name=obs2samson
quiet=0
while getopts ':j:p:qh' option; do
  case $option in
    j) [[ $OPTARG =~ ^[1-9][0-9]*$ ]] || die_usage "-j needs a whole number of 1 or more, not '$OPTARG'"
       jobs_max=$OPTARG ;;
    p) program_name=$OPTARG ;;
    q) quiet=1 ;;
    h) usage; exit 0 ;;
    :) die_usage "option -$OPTARG needs a value" ;;
    *) die_usage "unknown option -$OPTARG" ;;
  esac
done
shift $((OPTIND - 1))
(($# > 0)) || die_usage "no station folder given"
program=$(resolve_program "$program_name") || die_usage "cannot find the program '$program_name'"

work=$(mktemp -d "${TMPDIR:-/tmp}/convert-stations.XXXXXX") || exit 2
running_pids=()
cleanup() { rm -rf -- "$work"; }
interrupted() {
  local f pid
  for f in "$work"/*.pid; do
    [[ -f $f ]] || continue
    pid=$(<"$f")
    [[ $pid =~ ^[0-9]+$ ]] && kill -TERM "$pid" 2>/dev/null
  done
  ((${#running_pids[@]} > 0)) && kill -TERM "${running_pids[@]}" 2>/dev/null
  wait
  cleanup
  exit 130
}
trap cleanup EXIT
trap interrupted INT TERM

# Folders in the order given, each once (by its physical path).
folders=()
declare -A seen=()
for folder in "$@"; do
  physical=$(cd -- "$folder" 2>/dev/null && pwd -P) || physical="missing:$folder"
  if [[ -n ${seen[$physical]+x} ]]; then
    printf 'convert-stations.sh: %s is listed more than once; converted once\n' "$folder" >&2
    continue
  fi
  seen[$physical]=1
  folders+=("$folder")
done

# One conversion: the program in the folder; status, console and diagnostic
# kept under $work/INDEX.
convert_one() {
  local folder=$2 base="$work/$1" status
  if ! cd -- "$folder" 2>/dev/null; then
    printf 'convert-stations.sh: not a folder: %s\n' "$folder" >"$base.err"
    : >"$base.out"
    echo 2 >"$base.status"
    return
  fi
  "$program" </dev/null >"$base.out" 2>"$base.err" &
  echo $! >"$base.pid"
  wait $!
  status=$?
  echo "$status" >"$base.status.tmp" && mv -- "$base.status.tmp" "$base.status"
  rm -f -- "$base.pid"
}

outcome_word() {
  case $1 in
    0) echo ok ;;
    1) echo stopped ;;
    *) echo failed ;;
  esac
}

reported=()
report_finished() {
  local i status
  for i in "${!folders[@]}"; do
    [[ -f $work/$i.status && -z ${reported[$i]+x} ]] || continue
    reported[i]=1
    status=$(<"$work/$i.status")
    ((quiet)) || printf '%-8s %s\n' "$(outcome_word "$status")" "${folders[$i]}"
  done
}

# Waits until at least one conversion has ended and reports those that have.
wait_for_one() {
  local pid alive=()
  wait -n 2>/dev/null
  for pid in "${running_pids[@]}"; do
    kill -0 "$pid" 2>/dev/null && alive+=("$pid")
  done
  running_pids=("${alive[@]}")
  report_finished
}

for i in "${!folders[@]}"; do
  while ((${#running_pids[@]} >= jobs_max)); do wait_for_one; done
  convert_one "$i" "${folders[$i]}" &
  running_pids+=($!)
done
while ((${#running_pids[@]} > 0)); do wait_for_one; done
wait
report_finished

# The summary, folders in the order given.
indent_lines() {  # the first lines of a file, indented, without CR
  head -n "$2" -- "$1" 2>/dev/null | tr -d '\r' | sed 's/^/      /'
}

ok=() stopped=() failed=()
for i in "${!folders[@]}"; do
  status=$(<"$work/$i.status")
  case $status in
    0) ok+=("$i") ;;
    1) stopped+=("$i") ;;
    *) failed+=("$i") ;;
  esac
done

printf '\n%d station folders: %d succeeded, %d stopped, %d failed\n' \
  "${#folders[@]}" "${#ok[@]}" "${#stopped[@]}" "${#failed[@]}"
if ((${#ok[@]} > 0)); then
  echo "Succeeded:"
  for i in "${ok[@]}"; do printf '  %s\n' "${folders[$i]}"; done
fi
if ((${#stopped[@]} > 0)); then
  echo "Stopped (exit status 1; first lines of ERRORFIL.ERR):"
  for i in "${stopped[@]}"; do
    printf '  %s\n' "${folders[$i]}"
    indent_lines "${folders[$i]}/ERRORFIL.ERR" 5
  done
fi
if ((${#failed[@]} > 0)); then
  echo "Failed:"
  for i in "${failed[@]}"; do
    printf '  %s (exit status %s)\n' "${folders[$i]}" "$(<"$work/$i.status")"
    indent_lines "$work/$i.err" 5
  done
fi

((${#ok[@]} == ${#folders[@]}))
