#!/usr/bin/env bash
# The cost of a cold `make test` as CI meets it: a fresh clone of a revision, ccache off, on two cores.
# Prints the wall and CPU time (user, system) of configure, build and tests.
#   tools/cold-build-cost.sh [revision] [cores for taskset] [jobs]     (defaults: HEAD 0,1 2)
set -euo pipefail
rev=${1:-HEAD}; cores=${2:-0,1}; jobs=${3:-2}
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
rev=$(git -C "$repo" rev-parse "$rev")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q "$repo" "$work/src"
cd "$work/src"
git checkout -q "$rev"
export CCACHE_DISABLE=1
TIMEFORMAT='%R s wall, %U s user, %S s system'
echo "revision $rev, cores $cores, $jobs jobs"
echo -n "configure: "; { time taskset -c "$cores" cmake -S . -B build -G Ninja >/dev/null; } 2>&1
echo -n "build:     "; { time taskset -c "$cores" cmake --build build -j "$jobs" >/dev/null; } 2>&1
cd build
echo -n "tests:     "; { time QT_QPA_PLATFORM=offscreen taskset -c "$cores" ctest -j "$jobs" >ctest.log 2>&1; } 2>&1
tail -n 3 ctest.log
