#!/usr/bin/env bash
# Converts many station folders, each with its own FILELIST.INP, through GNU
# parallel: one obs2samson job per folder, on this machine or on several.
set -u

usage() {
  cat <<'EOF'
Usage: convert-stations.sh [OPTION]... FOLDER...

Runs obs2samson once in every FOLDER (each holds its own FILELIST.INP) through
GNU parallel, with standard input from /dev/null so that a stopped run never
waits for an answer. Then prints which folders succeeded, which stopped (exit
status 1, with the first lines of their ERRORFIL.ERR), which converted nothing
(exit status 3) and which failed (exit status 2 or another, with the first
lines of their diagnostic).

Options:
  -j N                run at most N conversions at a time on each machine
                      (default: its number of cores)
  -p PROGRAM          the obs2samson program to run (default: obs2samson on PATH)
  -q                  no progress line per finished folder, only the summary
  --joblog FILE       keep GNU parallel's job log in FILE (and the diagnostics
                      of the runs in the folder FILE.messages)
  --resume            with --joblog: convert only the folders that the job log
                      does not show as finished (give the same folders in the
                      same order as before)
  --sshloginfile FILE spread the folders over the machines listed in FILE (one
                      ssh login a line, ':' for this machine); needs one of:
  --shared            the folders and the program are on a file system that
                      every machine sees under the same path
  --transfer          each folder is copied to the machine that converts it
                      and copied back with its outputs (rsync on every machine;
                      obs2samson installed there as PROGRAM or on PATH; folder
                      paths of letters, digits and . _ + - / only)
  -h, --help          show this text

Exit status: 0 when every folder succeeded, 1 when any stopped, converted
nothing or failed, 2 for a usage error, 130 when interrupted.
EOF
}

die_usage() {
  printf 'convert-stations.sh: %s\n' "$1" >&2
  printf "Try 'convert-stations.sh -h' for more information.\n" >&2
  exit 2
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

jobs_max="" program_name=obs2samson quiet=0 joblog="" resume=0 sshloginfile="" sharing=""
while (($# > 0)); do
  case $1 in
    -j) (($# > 1)) || die_usage "option -j needs a value"
        [[ $2 =~ ^[1-9][0-9]*$ ]] || die_usage "-j needs a whole number of 1 or more, not '$2'"
        jobs_max=$2; shift ;;
    -p) (($# > 1)) || die_usage "option -p needs a value"
        program_name=$2; shift ;;
    -q) quiet=1 ;;
    --joblog) (($# > 1)) || die_usage "option --joblog needs a value"
        joblog=$2; shift ;;
    --resume) resume=1 ;;
    --sshloginfile) (($# > 1)) || die_usage "option --sshloginfile needs a value"
        sshloginfile=$2; shift ;;
    --shared|--transfer) sharing=${1#--} ;;
    -h|--help) usage; exit 0 ;;
    --) shift; break ;;
    -?*) die_usage "unknown option $1" ;;
    *) break ;;
  esac
  shift
done
(($# > 0)) || die_usage "no station folder given"
command -v parallel >/dev/null || die_usage "GNU parallel is not installed (Debian package parallel)"
program=$(resolve_program "$program_name") || die_usage "cannot find the program '$program_name'"
((resume == 0)) || [[ -n $joblog ]] || die_usage "--resume needs --joblog FILE"
if [[ -n $sshloginfile ]]; then
  [[ -r $sshloginfile ]] || die_usage "cannot read the ssh login file '$sshloginfile'"
  [[ -n $sharing ]] || die_usage "--sshloginfile needs --shared or --transfer"
elif [[ -n $sharing ]]; then
  die_usage "--$sharing needs --sshloginfile FILE"
fi
# Copied folders are converted by the program installed on each machine.
[[ $sharing == transfer && $program_name != */* ]] && program=$program_name

work=$(mktemp -d "${TMPDIR:-/tmp}/convert-stations.XXXXXX") || exit 2
engine=""
cleanup() { rm -rf -- "$work"; }
interrupted() {
  [[ -n $engine ]] && kill -TERM "$engine" 2>/dev/null
  wait
  cleanup
  exit 130
}
trap cleanup EXIT
trap interrupted INT TERM

# The folder as its job gets it: as given on this machine; its absolute path
# on a shared file system; for copying, its absolute path with "/./" before
# its last name, so that GNU parallel copies it into the job's own folder on
# the other machine under that last name (and back to where it came from).
job_argument() {
  local folder=$1 physical=$2
  if [[ -z $physical || -z $sharing ]]; then
    printf '%s\n' "$folder"
  elif [[ $sharing == shared ]]; then
    printf '%s\n' "$physical"
  else
    # GNU parallel's copying back fails on names that need quoting.
    [[ $physical =~ ^[A-Za-z0-9._/+-]+$ ]] ||
      die_usage "--transfer copies only folders whose paths hold letters, digits and . _ + - /, not '$physical'"
    printf '%s/./%s\n' "$(dirname -- "$physical")" "$(basename -- "$physical")"
  fi
}

# Folders in the order given, each once (by its physical path). Job k of GNU
# parallel converts folders[k-1]; jobs on other machines get absolute paths
# when the file system is shared.
folders=()
declare -A seen=()
: >"$work/arguments"
for folder in "$@"; do
  physical=$(cd -- "$folder" 2>/dev/null && pwd -P) || physical=""
  key=${physical:-"missing:$folder"}
  if [[ -n ${seen[$key]+x} ]]; then
    printf 'convert-stations.sh: %s is listed more than once; converted once\n' "$folder" >&2
    continue
  fi
  seen[$key]=1
  folders+=("$folder")
  argument=$(job_argument "$folder" "$physical") || exit 2
  printf '%s\0' "$argument" >>"$work/arguments"
done

# The job log and the diagnostics of each job (file messages/K for job K).
if [[ -z $joblog ]]; then
  joblog="$work/joblog"
fi
messages="$joblog.messages"
((resume)) || rm -rf -- "$messages"
mkdir -p -- "$messages" || die_usage "cannot write beside the job log '$joblog'"
rm -f -- "$messages"/*.part

# One job: the program in its folder, its diagnostics on standard output, then
# a line with its exit status.
status_marker="convert-stations.sh-exit-status:"
printf -v program_word '%q' "$program"
# A copied folder is found under its last name in the job's own folder; a job
# on this machine finds it where it is, and removes its empty job folder.
into_folder="cd -- {} 2>/dev/null"
[[ $sharing == transfer ]] &&
  into_folder="if [ -d {/} ]; then cd -- {/}; else rmdir -- \"\$PWD\" 2>/dev/null; $into_folder; fi"
job="$into_folder || { printf 'convert-stations.sh: not a folder: %s\n' {}; echo $status_marker 2; exit 2; }
$program_word </dev/null 2>&1 >/dev/null; status=\$?; echo $status_marker \$status; exit \$status"

outcome_word() {
  case $1 in
    0) echo ok ;;
    1) echo stopped ;;
    3) echo nothing ;;
    *) echo failed ;;
  esac
}

# Reads the tagged output of the jobs: keeps each job's diagnostics and prints
# a progress line when it ends.
record_outcomes() {
  local seq text
  while IFS=$'\t' read -r seq text; do
    [[ $seq =~ ^[0-9]+$ ]] || continue
    if [[ $text == "$status_marker "* ]]; then
      mv -f -- "$messages/$seq.part" "$messages/$seq" 2>/dev/null || : >"$messages/$seq"
      ((quiet)) || printf '%-8s %s\n' "$(outcome_word "${text#"$status_marker "}")" "${folders[seq - 1]}"
    else
      printf '%s\n' "$text" >>"$messages/$seq.part"
    fi
  done
}

options=(--will-cite --joblog "$joblog" --tagstring '{#}' -0 -a "$work/arguments")
((resume)) && options+=(--resume)
[[ -n $jobs_max ]] && options+=(-j "$jobs_max")
[[ -n $sshloginfile ]] && options+=(--sshloginfile "$sshloginfile")
[[ $sharing == transfer ]] && options+=(--workdir ... --transferfile {} --return {} --cleanup)

touch "$work/started"
mkfifo "$work/outcomes"
record_outcomes <"$work/outcomes" &
reader=$!
parallel "${options[@]}" "$job" >"$work/outcomes" &
engine=$!
wait "$engine"
engine=""
wait "$reader"

# How each job ended, from the job log (which also holds the jobs of an
# earlier, interrupted batch when resumed): exit status, or "signal N".
declare -A ending=()
while IFS=$'\t' read -r seq _ _ _ _ _ exitval signal _; do
  [[ $seq =~ ^[0-9]+$ ]] || continue
  if [[ $signal != 0 ]]; then ending[$seq]="signal $signal"; else ending[$seq]=$exitval; fi
done <"$joblog"

# A run that succeeded on another machine always wrote ERRORFIL.ERR; when no
# new one came back from a job of this batch, neither did its other outputs.
if [[ $sharing == transfer ]]; then
  for i in "${!folders[@]}"; do
    [[ ${ending[$((i + 1))]:-none} == 0 && $messages/$((i + 1)) -nt $work/started &&
       ! ${folders[$i]}/ERRORFIL.ERR -nt $work/started ]] && ending[$((i + 1))]=not-returned
  done
fi

# The summary, folders in the order given.
indent_lines() {  # the first lines of a file, indented, without CR
  head -n "$2" -- "$1" 2>/dev/null | tr -d '\r' | sed 's/^/      /'
}

ok=() stopped=() nothing=() failed=()
for i in "${!folders[@]}"; do
  case ${ending[$((i + 1))]:-none} in
    0) ok+=("$i") ;;
    1) stopped+=("$i") ;;
    3) nothing+=("$i") ;;
    *) failed+=("$i") ;;
  esac
done

printf '\n%d station folders: %d succeeded, %d stopped, %d nothing converted, %d failed\n' \
  "${#folders[@]}" "${#ok[@]}" "${#stopped[@]}" "${#nothing[@]}" "${#failed[@]}"
if ((${#ok[@]} > 0)); then
  echo "Succeeded:"
  for i in "${ok[@]}"; do printf '  %s\n' "${folders[$i]}"; done
fi
# A folder of the summary, with how it failed when it did.
folder_line() {
  local ending=${ending[$(($1 + 1))]:-none}
  case $ending in
    0|1|3) printf '  %s\n' "${folders[$1]}" ;;
    none) printf '  %s (not converted: the batch ended before it)\n' "${folders[$1]}" ;;
    signal*) printf '  %s (ended by %s)\n' "${folders[$1]}" "$ending" ;;
    not-returned) printf '  %s (converted, but its outputs were not copied back)\n' "${folders[$1]}" ;;
    *) printf '  %s (exit status %s)\n' "${folders[$1]}" "$ending" ;;
  esac
}
error_file_of() { printf '%s\n' "${folders[$1]}/ERRORFIL.ERR"; }
messages_of() { printf '%s\n' "$messages/$(($1 + 1))"; }

# One part of the summary: a heading, then each folder and the first lines of
# the file that LINES_OF names for it. Arguments: HEADING LINES_OF INDEX...
summary_part() {
  local heading=$1 lines_of=$2 i
  shift 2
  (($# > 0)) || return 0
  echo "$heading"
  for i; do
    folder_line "$i"
    indent_lines "$("$lines_of" "$i")" 5
  done
}
summary_part "Stopped (exit status 1; first lines of ERRORFIL.ERR):" error_file_of "${stopped[@]}"
summary_part "Nothing converted (exit status 3):" messages_of "${nothing[@]}"
summary_part "Failed:" messages_of "${failed[@]}"

((${#ok[@]} == ${#folders[@]}))
