#!/usr/bin/env bash
# Runs the fuzz targets built in BUILD for FUZZ_RUNS runs each (default 1000000), each from a
# scratch copy of its corpus fuzz/corpus/<target>/ so that the repository's corpus stays as it is.
# The targets' own scratch folders go in there too, so that nothing stays behind after a finding.
# A dictionary fuzz/<target>.dict, when there is one, gives the fuzzer the words of the format.
# A file fuzz/<target>.max_len, when there is one, gives the longest input to try (libFuzzer's
# default is 4,096 bytes; the save file and the sheet descriptions need room for deep nesting).
# The targets run side by side, one process each.
# Findings (crashing, leaking or slow inputs) are kept in BUILD/fuzz/findings/<target>/ and the
# fuzzer's output in BUILD/fuzz/<target>.log.
# usage: fuzz/run.sh BUILD [TARGET...]   (no TARGET: every target that has a corpus)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: fuzz/run.sh BUILD [TARGET...]}" && pwd)
shift
runs=${FUZZ_RUNS:-1000000}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for c in "$here"/corpus/*/; do targets+=("$(basename "$c")"); done
fi

# run_one TARGET: one target's runs; prints its one-line outcome, exits non-zero on a finding.
run_one() {
  local t=$1 scratch findings log start status seconds
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/zibb-fuzz-run-XXXXXX")
  cp -r "$here/corpus/$t" "$scratch/corpus"
  findings="$build/fuzz/findings/$t"
  mkdir -p "$findings"
  log="$build/fuzz/$t.log"
  start=$(date +%s)
  status=0
  local extra=()
  if [ -f "$here/$t.dict" ]; then extra+=(-dict="$here/$t.dict"); fi
  if [ -f "$here/$t.max_len" ]; then extra+=(-max_len="$(tr -d '[:space:]' < "$here/$t.max_len")"); fi
  (cd "$scratch" &&
    TMPDIR="$scratch" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$build/fuzz/$t" -runs="$runs" -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/" "${extra[@]}" corpus \
      > "$log" 2>&1) || status=$?
  seconds=$(( $(date +%s) - start ))
  rm -rf "$scratch"
  if [ $status -eq 0 ]; then
    echo "fuzz $t: $runs runs in ${seconds}s, nothing found"
  else
    echo "fuzz $t: FOUND a fault after ${seconds}s (exit $status): see $log and $findings/"
  fi
  return $status
}

pids=()
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
done
failed=0
for p in "${pids[@]}"; do
  wait "$p" || failed=1
done
exit $failed
