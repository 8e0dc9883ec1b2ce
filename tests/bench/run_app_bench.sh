#!/usr/bin/env bash
# Runs the start-up benchmark of the program under a private Xvfb (or on the
# offscreen platform when there is no Xvfb). Usage:
#   run_app_bench.sh [build dir] [runs] [idle seconds] [program...]
# Programs given after the idle seconds (other builds of the program to
# compare) run, interleaved, in place of the build dir's own, each beside the
# build dir's shipped tree.
# QT_QUICK_BACKEND=software or QSG_RHI_BACKEND=opengl in the environment
# forces the renderer of both the program and the floor; ZR_BENCH_FIRST_START=1
# measures first starts (an empty cache folder in every run).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
runs="${2:-7}"
idle="${3:-10}"
bench="$build/tests/bench/bench_app_startup"
cmake --build "$build" --target bench_app_startup >/dev/null

runtime="$(mktemp -d /tmp/zr770-bench-XDG.XXXXXX)"
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"

if command -v Xvfb >/dev/null 2>&1; then
    exec 5> "$runtime/display"
    Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$runtime/display")"
    export QT_QPA_PLATFORM=xcb
    echo "platform: xcb on Xvfb $DISPLAY"
else
    export QT_QPA_PLATFORM=offscreen
    echo "platform: offscreen (no Xvfb)"
fi
"$bench" "$runs" "$idle" "${@:4}"
# The program asks OpenGL only where a GPU may be (a render node); what that
# costs where the answer is a software rasteriser.
echo
"$build/tests/bench/bench_renderer_probe"
