#!/usr/bin/env bash
# Converts many station folders, each with its own FILELIST.INP, through GNU
# parallel: one obs2samson job per folder, on this machine or on several. Each
# job keeps the run's console output in the folder's obs2samson.log, which
# ends with a line saying that the conversion finished, with its exit status
# and a fingerprint of its inputs; --resume and the summary read those logs.
set -u

usage() {
  cat <<'EOF'
Usage: convert-stations.sh [OPTION]... FOLDER... [-- PROGRAM-OPTION...]

Runs obs2samson once in every FOLDER (each holds its own FILELIST.INP) through
GNU parallel, with standard input from /dev/null so that a stopped run never
waits for an answer, and with the PROGRAM-OPTIONs given after "--". Each run's
standard output and standard error are kept in the folder's obs2samson.log.
Then prints which folders succeeded, which succeeded with warnings (with the
first warning of each), which stopped (exit status 1, with the first lines of
their ERRORFIL.ERR), which converted nothing (exit status 3) and which failed
(exit status 2 or another, with the first lines of their diagnostic).

Options:
  -j N                run at most N conversions at a time on each machine
                      (default: its number of cores)
  -p PROGRAM          the obs2samson program to run (default: obs2samson on PATH)
  -q                  no progress, only the summary
  --joblog FILE       keep GNU parallel's job log in FILE (with --resume, the
                      jobs of the new batch are added to it)
  --resume            convert only the folders whose obs2samson.log does not
                      show a finished conversion of their present inputs (new
                      folders, changed ones, interrupted ones, failed ones);
                      the others keep the outcome their log gives
  --sshloginfile FILE spread the folders over the machines listed in FILE (one
                      ssh login a line, ':' for this machine); needs one of:
  --shared            the folders and the program are on a file system that
                      every machine sees under the same path
  --transfer          each folder is copied to the machine that converts it
                      and copied back with its outputs (rsync on every machine;
                      obs2samson installed there as PROGRAM or on PATH; folder
                      paths of letters, digits and . _ + - / only)
  -h, --help          show this text

On a terminal the progress is a bar with the folders done and the time left;
otherwise one line per folder as its conversion ends.

Exit status: 0 when every folder succeeded (with or without warnings), 1 when
any stopped, converted nothing or failed, 2 for a usage error, 130 when
interrupted by SIGINT or SIGTERM (after the summary so far).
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
    --) break ;;
    -?*) die_usage "unknown option $1" ;;
    *) break ;;
  esac
  shift
done
# The folders, then after "--" the options of every obs2samson run.
given_folders=() program_options=()
while (($# > 0)) && [[ $1 != -- ]]; do given_folders+=("$1"); shift; done
(($# > 0)) && shift && program_options=("$@")
((${#given_folders[@]} > 0)) || die_usage "no station folder given"
command -v parallel >/dev/null || die_usage "GNU parallel is not installed (Debian package parallel)"
program=$(resolve_program "$program_name") || die_usage "cannot find the program '$program_name'"
if [[ -n $sshloginfile ]]; then
  [[ -r $sshloginfile ]] || die_usage "cannot read the ssh login file '$sshloginfile'"
  [[ -n $sharing ]] || die_usage "--sshloginfile needs --shared or --transfer"
elif [[ -n $sharing ]]; then
  die_usage "--$sharing needs --sshloginfile FILE"
fi
# Copied folders are converted by the program installed on each machine.
[[ $sharing == transfer && $program_name != */* ]] && program=$program_name

# --- The job, run by GNU parallel in a station folder (also on other machines,
# which get these functions through --env).

# The files of a run in this folder as the program itself reads FILELIST.INP
# (PROGRAM --list-files): records "control NAME", "input NAME" and "output
# NAME", each ended by a NUL character. Prints those of KIND, each ended by a
# NUL: arguments PROGRAM KIND.
run_files() {
  local entry
  "$1" --list-files 2>/dev/null | while IFS= read -r -d '' entry; do
    case $entry in "$2 "*) printf '%s\0' "${entry#"$2 "}" ;; esac
  done
}

# A fingerprint of what a conversion in this folder reads, by content: the
# program and its options (the arguments: PROGRAM [OPTION]...), FILELIST.INP
# and every regular file it lists as an input.
inputs_fingerprint() {
  {
    cksum <"$(command -v -- "$1")"
    printf '%s\n' "${@:2}"
    cksum <FILELIST.INP
    run_files "$1" input | while IFS= read -r -d '' name; do
      if [ -f "$name" ]; then printf '%s\0' "$name"; fi
    done | xargs -0 -r cksum --
  } 2>/dev/null | cksum
}

# A fingerprint of the outputs as a run left them: the name, size and time of
# change of each output there (arguments: PROGRAM).
outputs_fingerprint() {
  run_files "$1" output | while IFS= read -r -d '' name; do
    if [ -e "$name" ]; then stat -c '%n %s %y' -- "$name"; else printf '%s missing\n' "$name"; fi
  done 2>/dev/null | cksum
}

# Why the folder's list cannot be converted here, or nothing: a file of the
# run that is the folder's log (arguments: PROGRAM).
log_clash() {
  local kind name log
  log=$(realpath -m -- obs2samson.log)
  for kind in input output; do
    while IFS= read -r -d '' name; do
      if [ "$name" -ef obs2samson.log ] || [ "$(realpath -m -- "$name")" = "$log" ]; then
        printf 'convert-stations.sh: FILELIST.INP in %s names obs2samson.log, the log this script keeps there (as an %s file); rename that file\n' "$PWD" "$kind"
        return
      fi
    done < <(run_files "$1" "$kind")
  done
}

# Converts the folder it runs in: PROGRAM [OPTION]... The log starts with a
# line naming the run, so that a run that is cut short leaves a log without
# the last line; then the run's standard output, its standard error, and the
# line "convert-stations.sh: finished with exit status S; inputs FINGERPRINT;
# outputs FINGERPRINT". Tells GNU parallel "started", then "warned" when the
# run wrote on standard error, then the exit status. A list that names the log
# is refused before anything is written.
convert_one() {
  local fingerprint diagnostics status clash log=obs2samson.log
  fingerprint=$(inputs_fingerprint "$@")
  echo started
  clash=$(log_clash "$1")
  if [ -n "$clash" ]; then
    printf '%s\n' "$clash"
    echo "convert-stations.sh-exit-status: 2"
    return 2
  fi
  if ! printf 'convert-stations.sh: %s in %s on %s, started %s\n' "$*" "$PWD" "$(uname -n)" \
      "$(date '+%Y-%m-%d %H:%M:%S')" 2>/dev/null >"$log"; then
    printf 'convert-stations.sh: cannot write %s in %s\n' "$log" "$PWD"
    echo "convert-stations.sh-exit-status: 2"
    return 2
  fi
  diagnostics=$("$@" </dev/null 2>&1 >>"$log"; status=$?; printf '\n%s' "$status")
  status=${diagnostics##*$'\n'}
  diagnostics=${diagnostics%$'\n'*}
  diagnostics=${diagnostics%$'\n'}
  # The heading of the standard error on a line of its own.
  if [ -n "$(tail -c 1 "$log")" ]; then echo >>"$log"; fi
  {
    echo "convert-stations.sh: standard error:"
    [ -n "$diagnostics" ] && printf '%s\n' "$diagnostics"
    echo "convert-stations.sh: finished with exit status $status; inputs $fingerprint; outputs $(outputs_fingerprint "$1")"
  } >>"$log"
  [ -n "$diagnostics" ] && echo warned
  echo "convert-stations.sh-exit-status: $status"
  return "$status"
}
export -f run_files inputs_fingerprint outputs_fingerprint log_clash convert_one

log_name=obs2samson.log
status_marker="convert-stations.sh-exit-status:"
stderr_heading="convert-stations.sh: standard error:"
finished_start="convert-stations.sh: finished with exit status "

# The last line of a folder's log when its conversion finished:
# "STATUS;INPUTS;OUTPUTS" (the exit status and the two fingerprints); nothing
# otherwise.
finished_line() {
  local last
  last=$(tail -n 1 -- "$1/$log_name" 2>/dev/null) || return 0
  [[ $last =~ ^"$finished_start"([0-9]+)"; inputs "([^;]+)"; outputs "(.+)$ ]] &&
    printf '%s;%s;%s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "${BASH_REMATCH[3]}"
}

# The run's standard error, as its folder's log keeps it.
logged_diagnostics() {
  awk -v heading="$stderr_heading" -v end="$finished_start" '
    $0 == heading { on = 1; next }
    index($0, end) == 1 { on = 0 }
    on' "$1/$log_name" 2>/dev/null
}

work=$(mktemp -d "${TMPDIR:-/tmp}/convert-stations.XXXXXX") || exit 2
mkdir "$work/started" "$work/warned" "$work/ended" "$work/said"
engine=""
interrupted=0
cleanup() { rm -rf -- "$work"; }
on_interrupt() {
  interrupted=1
  [[ -n $engine ]] && kill -TERM "$engine" 2>/dev/null
}
trap cleanup EXIT
trap on_interrupt INT TERM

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

# Folders in the order given, each once (by its physical path).
folders=() physicals=()
declare -A seen=()
for folder in "${given_folders[@]}"; do
  physical=$(cd -- "$folder" 2>/dev/null && pwd -P) || physical=""
  key=${physical:-"missing:$folder"}
  if [[ -n ${seen[$key]+x} ]]; then
    printf 'convert-stations.sh: %s is listed more than once; converted once\n' "$folder" >&2
    continue
  fi
  seen[$key]=1
  folders+=("$folder")
  physicals+=("$physical")
done

# The program and its options, as words of a command line.
printf -v run_words ' %q' "$program" "${program_options[@]}"
printf -v program_word ' %q' "$program"

# With --resume, a folder whose log shows a finished conversion (not a failed
# one) of the inputs it holds now, and whose outputs are as that conversion
# left them, is not converted again: earlier[i] holds its exit status. The
# fingerprints are taken on this machine, all cores at once.
declare -A earlier=()
if ((resume)); then
  candidates=() candidate_status=()
  for i in "${!folders[@]}"; do
    finished=$(finished_line "${folders[$i]}")
    [[ $finished == [013]\;* ]] || continue
    candidates+=("$i")
    candidate_status+=("$finished")
  done
  if ((${#candidates[@]} > 0)); then
    for i in "${candidates[@]}"; do printf '%s\0' "${physicals[$i]}"; done |
      PARALLEL_SHELL=bash parallel --will-cite -0 -k \
        "cd -- {} && echo \"\$(inputs_fingerprint$run_words);\$(outputs_fingerprint$program_word)\" || echo none" \
      >"$work/fingerprints" 2>/dev/null
    k=0
    while IFS= read -r fingerprints; do
      [[ "${candidate_status[k]#*;}" == "$fingerprints" ]] && earlier[${candidates[k]}]=${candidate_status[k]%%;*}
      k=$((k + 1))
    done <"$work/fingerprints"
  fi
fi

# Job k of GNU parallel converts folders[job_folder[k]].
job_folder=(-1)
: >"$work/arguments"
for i in "${!folders[@]}"; do
  [[ -n ${earlier[$i]+x} ]] && continue
  argument=$(job_argument "${folders[$i]}" "${physicals[$i]}") || exit 2
  printf '%s\0' "$argument" >>"$work/arguments"
  job_folder+=("$i")
done
jobs_count=$((${#job_folder[@]} - 1))
if ((resume && quiet == 0)); then
  printf '%d of %d station folders finished before and unchanged since; converting %d\n' \
    "${#earlier[@]}" "${#folders[@]}" "$jobs_count"
fi

# One job: into its folder (a copied folder is found under its last name in
# the job's own folder; a job on this machine finds it where it is, and
# removes its empty job folder), then convert_one with the program and its
# options.
into_folder="cd -- {} 2>/dev/null"
[[ $sharing == transfer ]] &&
  into_folder="if [ -d {/} ]; then cd -- {/}; else rmdir -- \"\$PWD\" 2>/dev/null; $into_folder; fi"
job="$into_folder || { printf 'convert-stations.sh: not a folder: %s\n' {}; echo $status_marker 2; exit 2; }
convert_one$run_words"

outcome_word() {
  case $1 in
    0) echo ok ;;
    1) echo stopped ;;
    3) echo nothing ;;
    *) echo failed ;;
  esac
}

# Reads the tagged output of the jobs: notes which started and how each
# ended, keeps anything else a job said, and prints a progress line when a
# job ends.
record_outcomes() {
  local seq text word
  while IFS=$'\t' read -r seq text; do
    [[ $seq =~ ^[0-9]+$ ]] || continue
    if [[ $text == started || $text == warned ]]; then
      : >"$work/$text/$seq"
    elif [[ $text == "$status_marker "* ]]; then
      printf '%s\n' "${text#"$status_marker "}" >"$work/ended/$seq"
      ((progress_lines)) || continue
      word=$(outcome_word "${text#"$status_marker "}")
      [[ $word == ok && -f $work/warned/$seq ]] && word=warnings
      printf '%-8s %s\n' "$word" "${folders[job_folder[seq]]}"
    else
      printf '%s\n' "$text" >>"$work/said/$seq"
    fi
  done
}

progress_lines=0
options=(--will-cite --line-buffer --tagstring '{#}' -0 -a "$work/arguments")
if ((quiet == 0)); then
  if [[ -t 1 && -t 2 ]]; then options+=(--bar); else progress_lines=1; fi
fi
if [[ -n $joblog ]]; then
  if ((resume)) && [[ -s $joblog ]]; then options+=(--joblog "+$joblog"); else options+=(--joblog "$joblog"); fi
fi
[[ -n $jobs_max ]] && options+=(-j "$jobs_max")
if [[ -n $sshloginfile ]]; then
  options+=(--sshloginfile "$sshloginfile" --env run_files --env inputs_fingerprint --env outputs_fingerprint
    --env log_clash --env convert_one)
fi
[[ $sharing == transfer ]] && options+=(--workdir ... --transferfile {} --return {} --cleanup)

touch "$work/begun"
if ((jobs_count > 0 && interrupted == 0)); then
  mkfifo "$work/outcomes"
  record_outcomes <"$work/outcomes" &
  reader=$!
  PARALLEL_SHELL=bash parallel "${options[@]}" "$job" >"$work/outcomes" &
  engine=$!
  # A trapped signal ends the wait early: wait again until GNU parallel has
  # ended the jobs.
  while ! wait "$engine"; do kill -0 "$engine" 2>/dev/null || break; done
  engine=""
  wait "$reader"
fi

# How each folder ended: the exit status of this batch's job or of the
# earlier one, "signal" for a job that started and never told its status,
# "not-returned" for a copied folder whose log did not come back finished,
# "none" for a folder not started.
declare -A ending=()
for i in "${!earlier[@]}"; do ending[$i]=${earlier[$i]}; done
for ((seq = 1; seq <= jobs_count; ++seq)); do
  i=${job_folder[seq]}
  if [[ -f $work/ended/$seq ]]; then
    ending[$i]=$(<"$work/ended/$seq")
  elif [[ -f $work/started/$seq ]]; then
    ending[$i]=signal
  else
    ending[$i]=none
  fi
  if [[ $sharing == transfer && ${ending[$i]} =~ ^[0-9]+$ && ! -f $work/said/$seq ]]; then
    [[ ${folders[$i]}/$log_name -nt $work/begun && -n $(finished_line "${folders[$i]}") ]] || ending[$i]=not-returned
  fi
done

# What a folder's run said on standard error (or its job, when it did not get
# to run), and whether its folder counts as converted with warnings.
diagnostics_of() {
  local i=$1 seq
  for ((seq = 1; seq <= jobs_count; ++seq)); do
    if ((job_folder[seq] == i)) && [[ -f $work/said/$seq ]]; then
      cat -- "$work/said/$seq"
      return
    fi
  done
  logged_diagnostics "${folders[$i]}"
}

indent_lines() {  # the first lines of standard input, indented, without CR
  head -n "$1" | tr -d '\r' | sed 's/^/      /'
}

ok=() warned=() stopped=() nothing=() failed=() cut_short=() not_started=()
for i in "${!folders[@]}"; do
  case ${ending[$i]} in
    0) if [[ -n $(diagnostics_of "$i") ]]; then warned+=("$i"); else ok+=("$i"); fi ;;
    1) stopped+=("$i") ;;
    3) nothing+=("$i") ;;
    none) if ((interrupted)); then not_started+=("$i"); else failed+=("$i"); fi ;;
    signal) if ((interrupted)); then cut_short+=("$i"); else failed+=("$i"); fi ;;
    *) failed+=("$i") ;;
  esac
done

printf '\n%d station folders: %d succeeded, %d with warnings, %d stopped, %d nothing converted, %d failed\n' \
  "${#folders[@]}" "${#ok[@]}" "${#warned[@]}" "${#stopped[@]}" "${#nothing[@]}" "${#failed[@]}"
# A folder of the summary, with how it failed when it did.
folder_line() {
  local how=${ending[$1]} also=""
  [[ -n ${earlier[$1]+x} ]] && also=" (converted before, unchanged since)"
  case $how in
    0|1|3) printf '  %s%s\n' "${folders[$1]}" "$also" ;;
    none) printf '  %s (not converted: the batch ended before it)\n' "${folders[$1]}" ;;
    signal) printf '  %s (ended without its exit status: killed, or its machine failed)\n' "${folders[$1]}" ;;
    not-returned) printf '  %s (converted, but its outputs were not copied back)\n' "${folders[$1]}" ;;
    *) printf '  %s (exit status %s)\n' "${folders[$1]}" "$how" ;;
  esac
}
no_lines() { :; }
error_file_lines() { indent_lines 5 <"${folders[$1]}/ERRORFIL.ERR" 2>/dev/null; }
first_warning() { diagnostics_of "$1" | indent_lines 1; }
diagnostic_lines() { diagnostics_of "$1" | indent_lines 5; }

# One part of the summary: a heading, then each folder and the lines that
# LINES prints for it. Arguments: HEADING LINES INDEX...
summary_part() {
  local heading=$1 lines=$2 i
  shift 2
  (($# > 0)) || return 0
  echo "$heading"
  for i; do
    folder_line "$i"
    "$lines" "$i"
  done
}
summary_part "Succeeded:" no_lines "${ok[@]}"
summary_part "Succeeded with warnings (first warning):" first_warning "${warned[@]}"
summary_part "Stopped (exit status 1; first lines of ERRORFIL.ERR):" error_file_lines "${stopped[@]}"
summary_part "Nothing converted (exit status 3):" diagnostic_lines "${nothing[@]}"
summary_part "Failed:" diagnostic_lines "${failed[@]}"

if ((interrupted)); then
  if ((${#cut_short[@]} > 0)); then
    echo "Cut short by the interrupt (converted again by --resume):"
    for i in "${cut_short[@]}"; do printf '  %s\n' "${folders[$i]}"; done
  fi
  finished=$((${#folders[@]} - ${#cut_short[@]} - ${#not_started[@]}))
  printf 'interrupted: %d finished, %d not started; rerun with --resume to finish\n' \
    "$finished" "${#not_started[@]}"
  exit 130
fi
((${#ok[@]} + ${#warned[@]} == ${#folders[@]}))
