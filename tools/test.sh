#!/usr/bin/env bash
# Installs what is missing, builds the program with warnings as errors under
# AddressSanitizer and UndefinedBehaviorSanitizer (optimised, so the warnings
# only the optimiser finds are seen too) and runs the whole test suite
# headless in that build; then builds and runs the suites that run threads
# (device, bridge, shell, input) under ThreadSanitizer; last, builds the
# readers' fuzz targets with clang and runs each for a few seconds, replaying
# every committed regression input first. One sanitized build serves for the
# warnings and the suite: a second, plain build and run of the same suite
# would double the time and find nothing this one does not. The sanitizer
# builds keep assertions on and are optimised at -O1 (what the sanitizers
# are meant for, and enough for the optimiser's warnings); the ASan build
# keeps line tables only for its reports' stacks. That halves its compile
# time against -O2 with full debug information.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

bash tools/deps.sh

jobs="$(nproc 2>/dev/null || echo 2)"
runtime_dir="$(mktemp -d /tmp/zr770-test-XDG.XXXXXX)"
trap 'rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR="$runtime_dir"
export QT_QPA_PLATFORM=offscreen
# With no session bus named, the D-Bus library forks a helper to start one
# the first time Qt asks for the bus, which its accessibility bridge does
# while the scene is built. Under AddressSanitizer a fork taken while another
# thread holds the sanitizer's allocator lock leaves the child spinning on
# that lock, and the program waits for the child for ever. A desktop session
# always names its bus; here the bus is one that is refused at once.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime_dir/no-session-bus"
fi

sanitizer_build=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1")
# tools/tsan.supp names Qt's frames by their qualified names, which only full
# debug information gives the sanitizer's stacks.
tsan_build=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g")

run_suite() {
    local dir="$1"; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZR_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

echo "== build and test: warnings as errors, AddressSanitizer + UndefinedBehaviorSanitizer"
(
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    run_suite build-asan -DZR_SANITIZE=ON "${sanitizer_build[@]}"
)

echo "== build and test: ThreadSanitizer (device, bridge, shell and input suites)"
(
    # What the uninstrumented Qt, X11 and GStreamer libraries do among their
    # own threads is not ours to report; tools/tsan.supp says what else is
    # left out, and why.
    export TSAN_OPTIONS="halt_on_error=1:ignore_noninstrumented_modules=1:suppressions=$here/tools/tsan.supp"
    cmake -S . -B build-tsan -G Ninja -DZR_WERROR=ON -DZR_TSAN=ON "${tsan_build[@]}"
    cmake --build build-tsan -j "$jobs" --target tests_device tests_bridge tests_shell tests_input
    # The page-by-page walks through the real program under Xvfb, the
    # installed copy and the screenshot run add no threads of their own to
    # what tst_shell_program already runs under the sanitizer, and would
    # triple the time of this stage.
    ctest --test-dir build-tsan --output-on-failure -j "$jobs" --timeout 300 -L 'device|bridge|shell|input' \
        -E 'tst_shell_(program_.*|settings_program|installed|screenshot)'
)

# Each fuzz test sets its own sanitizer options.
echo "== fuzz targets: committed regression inputs, then a few seconds each"
run_suite build-fuzz -DZR_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZR_FUZZ_SECONDS=3
