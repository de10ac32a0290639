#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs every one of them for SECONDS
# seconds, side by side, each seeded from tests/data, examples and its kept findings. Prints
# the executions and findings per target; exits 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: $0 SECONDS" >&2
  exit 64
fi

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DKORVEX_BUILD_FUZZ=ON \
  -DKORVEX_BUILD_TESTS=OFF -DKORVEX_BUILD_BENCH=OFF -DKORVEX_WERROR=ON >/dev/null
cmake --build "$build" >/dev/null

# target: its seed directories
declare -A seeds=(
  [ReportFileFuzz]="tests/data/reports examples/reports"
  [ReportSqlFuzz]="tests/data/reports examples/reports"
  [FormFileFuzz]="tests/data/forms examples/forms"
  [IniFileFuzz]="tests/data/reports tests/data/rty"
  [ReportTypesFuzz]="tests/data/rty"
)
targets=(ReportFileFuzz ReportSqlFuzz FormFileFuzz IniFileFuzz ReportTypesFuzz)

run=$build/fuzz-run
rm -rf "$run"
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
  fi
done
exit $status
