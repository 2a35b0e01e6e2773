#!/usr/bin/env bash
# Runs the fuzz targets built in BUILD for FUZZ_RUNS runs each (default 1000000), each from a
# scratch copy of its corpus fuzz/corpus/<target>/ so that the repository's corpus stays as it is.
# The targets' own scratch folders go in there too, so that nothing stays behind after a finding.
# A dictionary fuzz/<target>.dict, when there is one, gives the fuzzer the words of the format.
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

failed=0
for t in "${targets[@]}"; do
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/zibb-fuzz-run-XXXXXX")
  cp -r "$here/corpus/$t" "$scratch/corpus"
  findings="$build/fuzz/findings/$t"
  mkdir -p "$findings"
  log="$build/fuzz/$t.log"
  start=$(date +%s)
  status=0
  dict=()
  if [ -f "$here/$t.dict" ]; then dict=(-dict="$here/$t.dict"); fi
  (cd "$scratch" &&
    TMPDIR="$scratch" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$build/fuzz/$t" -runs="$runs" -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" corpus \
      > "$log" 2>&1) || status=$?
  seconds=$(( $(date +%s) - start ))
  rm -rf "$scratch"
  if [ $status -eq 0 ]; then
    echo "fuzz $t: $runs runs in ${seconds}s, nothing found"
  else
    echo "fuzz $t: FOUND a fault after ${seconds}s (exit $status): see $log and $findings/"
    failed=1
  fi
done
exit $failed
