# Sourced by bench/identity and bench/sums: lays out the cases and runs one of them.

# lay_cases GENCASE WORK: the benchmark beach (from the case generator GENCASE), the example and
# every end-to-end case of tests/cases/, each in its own folder WORK/cases/<name>.
lay_cases() {
  local gencase=$1 work=$2 c
  mkdir -p "$work/cases"
  "$gencase" "$work/cases/bench" >/dev/null
  cp -r examples "$work/cases/example"
  for c in tests/cases/*/; do cp -r "$c" "$work/cases/$(basename "$c")"; done
}

# run_case BIN WORK DIR CFG OUT: copies WORK/cases/DIR to OUT, runs BIN on CFG there (console
# output to console.txt, a non-zero exit status appended to it) and writes the sha256 sums of
# every file the folder then holds to OUT.sha256.
run_case() {
  local bin=$1 work=$2 dir=$3 cfg=$4 out=$5
  rm -rf "$out"
  cp -r "$work/cases/$dir" "$out"
  (cd "$out" && "$bin" "$cfg" >console.txt 2>&1 || echo "exit $?" >>console.txt)
  (cd "$out" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$out.sha256"
}
