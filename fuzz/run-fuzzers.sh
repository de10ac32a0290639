#!/usr/bin/env bash
# Builds the fuzz targets (and only what they need) with clang into build-fuzz/ and runs every
# one of them for SECONDS seconds, side by side, each seeded from tests/data, examples and its
# kept findings. Prints the build, then the executions and findings per target; exits 1 when
# the build failed or any target found something or did not run.
#   JOBS=N   build with N jobs (default: ninja's choice)
#   CXX=...  another clang (default clang++, Debian 12's clang 14)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: $0 SECONDS" >&2
  exit 64
fi

# target: its seed directories (besides tests/data/fuzz/<target>, its kept findings)
declare -A seeds=(
  [ReportFileFuzz]="tests/data/reports examples/reports"
  [ReportSqlFuzz]="tests/data/reports examples/reports"
  [FormFileFuzz]="tests/data/forms examples/forms"
  [IniFileFuzz]="tests/data/reports tests/data/rty"
  [ReportTypesFuzz]="tests/data/rty"
  [EditMaskFuzz]=""
)
targets=(ReportFileFuzz ReportSqlFuzz FormFileFuzz IniFileFuzz ReportTypesFuzz EditMaskFuzz)

build=build-fuzz
cxx=${CXX:-clang++}
cc=${cxx/clang++/clang}
echo "== configuring $build with $cxx"
CC=$cc CXX=$cxx cmake -S . -B "$build" -G Ninja -DKORVEX_BUILD_FUZZ=ON -DKORVEX_BUILD_APPS=OFF \
  -DKORVEX_BUILD_TESTS=OFF -DKORVEX_BUILD_BENCH=OFF -DKORVEX_WERROR=ON
echo "== building ${targets[*]}"
cmake --build "$build" --target "${targets[@]}" ${JOBS:+--parallel "$JOBS"}

run=$build/fuzz-run
rm -rf "$run"
echo "== fuzzing for $seconds s, logs in $run/<target>/log"
for target in "${targets[@]}"; do
  work=$run/$target
  mkdir -p "$work/corpus" "$work/findings" "tests/data/fuzz/$target"
  # shellcheck disable=SC2086 # the seed list is split on purpose
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$work/findings/" \
    "$work/corpus" ${seeds[$target]} "tests/data/fuzz/$target" >"$work/log" 2>&1 &
done
wait || true

status=0
printf '%-16s %12s %9s\n' target executions findings
for target in "${targets[@]}"; do
  work=$run/$target
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
  findings=$(find "$work/findings" -type f | wc -l)
  printf '%-16s %12s %9s\n' "$target" "${executions:-?}" "$findings"
  if [ "$findings" -ne 0 ] || [ -z "$executions" ]; then
    status=1
    echo "  see $work/log; keep each input of $work/findings/ in tests/data/fuzz/$target/" >&2
    tail -n 20 "$work/log" | sed 's/^/  | /' >&2
  fi
done
exit $status
