#!/usr/bin/env bash
# CPU cost and step rate of the lighting preview, under a private Xvfb, with
# both Qt Quick renderers (software, and OpenGL, which is llvmpipe here).
#   tests/bench/run_preview_bench.sh [build dir]
#       the preview host (tests/bench/preview_host.cpp): the colour page's
#       picture area with the shipped layout, effects driven directly;
#   tests/bench/run_preview_bench.sh --real [build dir]
#       the program itself (the simulated-keyboard build) with the colour
#       page open; effects are set through the simulated keyboard's console
#       (a lighting change made on the keyboard), key presses go in through
#       XTest, the steps taken are read through the console's "preview"
#       command. The page maps stored speeds 1 ... 4 to levels 4 ... 7, so the
#       10 ms step of level 1 is measured in the host only.
#   tests/bench/run_preview_bench.sh --shots [build dir] [output folder]
#       pictures of the host at two moments of two animated effects (the wave
#       with the colour loop, ripples from key presses), software renderer.
# Each figure: whole-process CPU over 10 s, as % of one core, minus the same
# window with the preview showing a still picture (static effect). The
# program picks the software renderer by itself on a machine without a GPU,
# so OpenGL is asked for by name (QSG_RHI_BACKEND).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
mode=host
if [ "${1:-}" = "--real" ]; then mode=real; shift; fi
if [ "${1:-}" = "--shots" ]; then mode=shots; shift; fi
build="$(cd "${1:-$here/build}" && pwd)"
window_s=10
warmup_ms=3000

for tool in Xvfb xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "error: $tool is missing (tools/deps.sh installs it)" >&2; exit 1; }
done
if [ "$mode" != real ]; then
    cmake --build "$build" --target bench_preview_host >/dev/null
    host="$build/tests/bench/bench_preview_host"
else
    command -v xdotool >/dev/null || { echo "error: xdotool is missing" >&2; exit 1; }
    [ -x "$build/bin/zr770-sim" ] || { echo "error: $build/bin/zr770-sim is not built" >&2; exit 1; }
fi

work="$(mktemp -d /tmp/zr770-preview-bench.XXXXXX)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 5> "$work/display"
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
tck="$(getconf CLK_TCK)"

# CPU ticks (user + system, all threads) of a process so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Waits (at most $2 s) until file $1 holds the text $3.
wait_for() {
    for _ in $(seq $(( $2 * 20 ))); do
        grep -q "$3" "$1" 2>/dev/null && return 0
        sleep 0.05
    done
    echo "error: no \"$3\" in $1" >&2
    return 1
}

# CPU % of one core used by process $1 over the next window.
cpu_window() {
    local c0 c1
    c0="$(cpu_ticks "$1")"
    sleep "$window_s"
    c1="$(cpu_ticks "$1")"
    awk -v d=$(( c1 - c0 )) -v t="$tck" -v w="$window_s" 'BEGIN { printf "%.2f", 100 * d / t / w }'
}

# Host mode: one run of the host; prints "cpu%|rate line".
host_run() {
    local log="$work/host.log"
    # The host counts its steps over a window 2 s longer than the CPU
    # window, so it is still running when the CPU window closes.
    (cd "$build/bin" && exec "$host" --warmup-ms "$warmup_ms" --measure-ms $(( (window_s + 2) * 1000 )) "$@") \
        >"$log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    wait_for "$log" 30 measuring
    local cpu
    cpu="$(cpu_window "$pid")"
    wait "$pid" || true
    echo "$cpu|$(grep '^effect' "$log" || echo 'no step figures')"
}

# Real mode: the program with the colour page open.
program=""
real_start() {
    local run="$work/run"
    rm -rf "$run"
    cp -r "$build/bin" "$run"
    rm -f "$work/console"
    mkfifo "$work/console"
    exec 3<>"$work/console"
    "$run/zr770-sim" <"$work/console" >"$work/program.log" 2>&1 &
    program=$!
    pids+=("$program")
    wait_for "$work/program.log" 30 'scene: start-up done'
    local wid
    wid="$(xdotool search --sync --onlyvisible --pid "$program" | head -n 1)"
    xdotool windowmove "$wid" 0 0
    sleep 0.5
    xdotool mousemove 80 292 click 1      # the function menu's COLOR entry
    sleep 2
    xdotool mousemove 1200 780            # off the window: no hover marks
}
real_stop() {
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    exec 3>&-
}
# The preview's "steps interval at-ms" as the console reports them now.
preview_steps() {
    local before
    before="$(grep -c '^sim: preview ' "$work/program.log" || true)"
    echo "preview" >&3
    for _ in $(seq 100); do
        [ "$(grep -c '^sim: preview ' "$work/program.log" || true)" -gt "$before" ] && break
        sleep 0.05
    done
    grep '^sim: preview ' "$work/program.log" | tail -n 1 \
        | sed -E 's/.*steps=([0-9]+) interval=([0-9]+) at=([0-9]+).*/\1 \2 \3/'
}
# Sets the keyboard's lighting (type brightness speed direction colour) as if
# changed on the keyboard, and measures; key presses through XTest when $6
# is given (ms between presses).
real_run() {
    echo "lighting $1 $2 $3 $4 $5 0 0" >&3
    sleep 3
    local presser=""
    if [ -n "${6:-}" ]; then
        ( while true; do xdotool key a; sleep "$(awk -v m="$6" 'BEGIN { print m / 1000 }')"; done ) &
        presser=$!
        pids+=("$presser")
    fi
    local cpu s0 s1
    s0="$(preview_steps)"
    cpu="$(cpu_window "$program")"
    s1="$(preview_steps)"
    [ -n "$presser" ] && kill "$presser" 2>/dev/null
    echo "$cpu|$(awk -v a="$s0" -v b="$s1" 'BEGIN {
        split(a, x, " "); split(b, y, " ")
        steps = y[1] - x[1]; seconds = (y[3] - x[3]) / 1000; wanted = seconds * 1000 / y[2]
        printf "%d steps in %.3f s, table %d ms = %.1f steps; rate %.2f%% of the table",
               steps, seconds, y[2], wanted, 100 * steps / wanted }')"
}

report() { # name idle result
    local cpu="${3%%|*}" rest="${3#*|}"
    awk -v n="$1" -v c="$cpu" -v i="$2" -v r="$rest" \
        'BEGIN { printf "  %-28s %6.2f %% of a core (%.2f %% minus idle %.2f %%)  %s\n", n, c - i, c, i, r }'
}

if [ "$mode" = shots ]; then
    out="$(mkdir -p "${2:-/tmp/zr770-preview-shots}" && cd "${2:-/tmp/zr770-preview-shots}" && pwd)"
    export QT_QUICK_BACKEND=software
    (cd "$build/bin" && "$host" --effect 2 --speed 4 --color 7 --warmup-ms 0 --measure-ms 1500 \
        --shots "$out/preview-wave" --shot-ms 1000,1150)
    (cd "$build/bin" && "$host" --effect 9 --speed 4 --color 7 --press-ms 300 --warmup-ms 0 \
        --measure-ms 1500 --shots "$out/preview-ripples" --shot-ms 1000,1200)
    echo "screenshots in $out"
    exit 0
fi

for renderer in software opengl; do
    if [ "$renderer" = software ]; then
        export QT_QUICK_BACKEND=software; unset QSG_RHI_BACKEND
    else
        unset QT_QUICK_BACKEND; export QSG_RHI_BACKEND=opengl
    fi
    echo "renderer: $renderer ($mode)"
    if [ "$mode" = host ]; then
        idle="$(host_run --effect 0 --speed 4 --color 0)"
        idle="${idle%%|*}"
        echo "  idle (static, still picture)  $idle %"
        report "0x02 level 1 (10 ms)" "$idle" "$(host_run --effect 2 --speed 1)"
        report "0x02 level 4 (25 ms)" "$idle" "$(host_run --effect 2 --speed 4)"
        report "0x09 level 4, press/200 ms" "$idle" "$(host_run --effect 9 --speed 4 --press-ms 200)"
        report "0x07 level 4 (30 ms)" "$idle" "$(host_run --effect 7 --speed 4)"
        report "0x07 level 1 (15 ms)" "$idle" "$(host_run --effect 7 --speed 1)"
        report "0x06 level 1 (7 ms)" "$idle" "$(host_run --effect 6 --speed 1)"
    else
        real_start
        echo "lighting 0 60 1 0 0 0 0" >&3
        sleep 3
        idle="$(cpu_window "$program")"
        echo "  idle (static, still picture)  $idle %"
        report "0x02 level 4 (25 ms)" "$idle" "$(real_run 2 60 1 0 7)"
        report "0x09 level 4, XTest/200 ms" "$idle" "$(real_run 9 60 1 0 7 200)"
        report "0x07 level 4 (30 ms)" "$idle" "$(real_run 7 60 1 0 0)"
        real_stop
    fi
done
