# shellcheck shell=bash
# Shared by the scripts beside it. Leaves the shell in the root of the checkout.

set -euo pipefail

# shellcheck disable=SC2034 # where relative arguments were meant
caller_directory=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# GCC 12's sanitizer now and then misjudges where a plug-in's thread-local storage lies, and its leak check crashes.
export ASAN_OPTIONS=intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --target "${@:-all}"
}

# Runs a command on a virtual display of its own, so that it neither needs nor disturbs the user's.
without_display() {
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum \
        --server-args="-screen 0 ${TARVEX_SCREEN:-1280x800}x24 -noreset" "$@"
}
