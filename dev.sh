#!/usr/bin/env bash
# Set-up, build and test of the Kelvo editor on Debian 12.
#   ./dev.sh run    build and start the editor on the bundled example project
#   ./dev.sh test   build and pass every test (sanitizer build and fuzz step included)
#   ./dev.sh package  build the Debian package build/package/kelvo_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
JOBS=${JOBS:-$(nproc)}
FUZZ_SECONDS=${FUZZ_SECONDS:-30}
# Let clones in other folders (CI) share the compiler cache.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=true

PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev ccache pkg-config
          libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
          unifont qt6-base-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools clang-format xvfb xauth xdotool
          fonts-wqy-microhei libpng-dev dpkg-dev lintian desktop-file-utils appstream shared-mime-info
          xdg-utils libfile-mimeinfo-perl help2man librsvg2-bin)

log() { printf '\n== %s\n' "$*"; }

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    log "installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {  # folder, extra cmake arguments...
    local dir=$1; shift
    # Run every time so that changed options reach a kept folder; a configured folder takes a second.
    mkdir -p "$dir"
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" > "$dir/configure.log" 2>&1 ||
        { cat "$dir/configure.log"; return 1; }
}

# Every C++ file keeps the one style of .clang-format.
check_format() {
    log "code style"
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

build_main() {
    log "build"
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_WERROR=ON
    cmake --build build -j "$JOBS"
}

test_main() {
    log "tests"
    ctest --test-dir build --output-on-failure -j "$JOBS"
}

# The checking builds carry line tables only: a sanitizer's or fuzzer's report needs no more than
# file and line, and full debug information costs a quarter of their compile time and most of
# their link time.
LINE_TABLES_DEBUG=(-DCMAKE_CXX_FLAGS_DEBUG=-g1)
LINE_TABLES_RELEASE=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")

test_sanitized() {
    log "tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    configure build-asan -DCMAKE_BUILD_TYPE=Debug "${LINE_TABLES_DEBUG[@]}" -DKELVO_SANITIZE=ON -DKELVO_BENCH=OFF \
        -DKELVO_WERROR=ON
    cmake --build build-asan -j "$JOBS"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir build-asan --output-on-failure -j "$JOBS"
}

# Starting points for the fuzzers, made from the example project by the programs just built.
seed_corpora() {
    local c=build-fuzz/corpus
    mkdir -p "$c/fuzz_project_file" "$c/fuzz_from_json"
    cp examples/demo.json "$c/fuzz_from_json/"
    build/bin/kelvo-cli from-json examples/demo.json -o "$c/fuzz_project_file/demo.wsw"
}

# The download runs on a worker thread; its tests run once more under ThreadSanitizer.
test_threads() {
    log "download tests under ThreadSanitizer"
    configure build-tsan -DCMAKE_BUILD_TYPE=Debug "${LINE_TABLES_DEBUG[@]}" -DKELVO_TSAN=ON -DKELVO_BENCH=OFF \
        -DKELVO_WERROR=ON
    cmake --build build-tsan -j "$JOBS" --target kelvo_serial_tests kelvo_cli_tests kelvo-panel
    TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j "$JOBS" \
        -R 'Download|Serial|Cancel|Panel|Pty|Port|Frame|Worker'
}

fuzz() {
    log "fuzzing (${FUZZ_SECONDS}s per target)"
    seed_corpora
    configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LINE_TABLES_RELEASE[@]}" -DKELVO_FUZZ=ON -DKELVO_BENCH=OFF \
        -DKELVO_WERROR=ON -DCMAKE_CXX_COMPILER=clang++
    cmake --build build-fuzz -j "$JOBS"
    local targets
    targets=$(find build-fuzz/bin -maxdepth 1 -type f -executable -name 'fuzz_*' | sort)
    for t in $targets; do
        local name corpus
        name=$(basename "$t")
        corpus="build-fuzz/corpus/$name"
        mkdir -p "$corpus"
        [ -d "fuzz/seeds/$name" ] && cp -n fuzz/seeds/"$name"/* "$corpus"/ 2>/dev/null || true
        log "fuzz $name"
        mkdir -p build-fuzz/artifacts
        "$t" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix=build-fuzz/artifacts/ \
            "$corpus" 2>&1 | tail -n 40
    done
}

# The Debian package, made from what build/ holds (no second build).
package() {
    log "Debian package"
    rm -f build/package/kelvo_*.deb
    (cd build && cpack --config CPackConfig.cmake > cpack.log 2>&1) || { cat build/cpack.log; return 1; }
    ls build/package/kelvo_*_"$(dpkg --print-architecture)".deb
}

# The package as Debian checks it, and its programs run from the unpacked tree.
check_package() {
    log "package checks"
    local deb scratch usr
    deb=$(ls build/package/kelvo_*_"$(dpkg --print-architecture)".deb)
    # Errors and warnings fail; each accepted one is overridden with its reason in packaging/lintian-overrides.
    local report status=0
    # Hardening notes are only informational to lintian, but a program built without it fails here.
    report=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || status=$?
    grep -v '^running with root' <<< "$report" || true
    [ $status -eq 0 ] || { echo "lintian: errors or warnings"; return 1; }
    if grep -q 'hardening-' <<< "$report"; then echo "lintian: a program is built without hardening"; return 1; fi
    scratch=$(mktemp -d /tmp/kelvo-deb-XXXXXX)
    dpkg-deb -x "$deb" "$scratch/root"
    desktop-file-validate "$scratch"/root/usr/share/applications/*.desktop
    appstreamcli validate --no-net "$scratch"/root/usr/share/metainfo/*.metainfo.xml
    usr="$scratch/root/usr"
    "$usr/bin/kelvo-cli" --version
    "$usr/bin/kelvo-cli" from-json examples/demo.json -o "$scratch/demo.wsw" > /dev/null
    "$usr/bin/kelvo-cli" compile "$scratch/demo.wsw" -o "$scratch/demo.bin" > "$scratch/compile.txt"
    head -n 1 "$scratch/compile.txt"
    HOME="$scratch/home" QT_QPA_PLATFORM=offscreen "$usr/bin/kelvo" --screenshot "$scratch/editor.png" "$scratch/demo.wsw" \
        2> /dev/null
    rm -rf "$scratch"
}

# The editor on the example project; without a display, a picture of it and the command-line walk-through.
run() {
    build_main
    mkdir -p build/demo
    build/bin/kelvo-cli from-json examples/demo.json -o build/demo/demo.wsw
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): writing a picture of the editor instead."
        QT_QPA_PLATFORM=offscreen build/bin/kelvo --screenshot "$ROOT/build/demo/editor.png" build/demo/demo.wsw
        exec "$ROOT/tools/run-demo.sh"
    fi
    exec build/bin/kelvo build/demo/demo.wsw
}

case "${1:-}" in
    run) install_packages; run ;;
    test) install_packages; check_format; build_main; test_main; package; check_package; test_sanitized; test_threads; fuzz
          log "all tests passed" ;;
    package) install_packages; build_main; package ;;
    *) echo "usage: $0 run|test|package" >&2; exit 2 ;;
esac
