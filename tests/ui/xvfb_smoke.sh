#!/usr/bin/env bash
# The editor on a real X server, driven by synthesized keys: start with the example project, open
# the about box and close it, save under a new name, quit; the saved file then opens in the core.
#   xvfb_smoke.sh <kelvo> <kelvo-cli> <example.json> <work folder>
set -euo pipefail
kelvo=$1 cli=$2 json=$3 out=$4
rm -rf "$out"
mkdir -p "$out/home"
"$cli" from-json "$json" -o "$out/demo.wsw"

# Settings and recent files of this run stay in the work folder.
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=none

fail() { echo "smoke test: $*" >&2; exit 1; }
# Waits up to 20 s for a window whose name matches, and prints its id.
wait_window() {
    for _ in $(seq 200); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window \"$1\""
}
wait_gone() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "$1" > /dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window \"$1\" stayed open"
}
keys() {
    xdotool windowfocus --sync "$1"
    shift
    xdotool key --delay 100 "$@"
}

"$kelvo" --no-splash "$out/demo.wsw" &
pid=$!
trap 'kill $pid 2> /dev/null || true' EXIT

main=$(wait_window 'demo.wsw.* - Kelvo')
keys "$main" alt+h a
about=$(wait_window '关于 Kelvo')
keys "$about" Return
wait_gone '关于 Kelvo'

keys "$main" alt+f a
dialog=$(wait_window '请输入工程名')
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 "$out/saved"
xdotool key Return
for _ in $(seq 200); do [ -s "$out/saved.wsw" ] && break; sleep 0.1; done
[ -s "$out/saved.wsw" ] || fail "nothing saved"
wait_window 'saved.wsw.* - Kelvo' > /dev/null

keys "$main" alt+f x
for _ in $(seq 200); do kill -0 $pid 2> /dev/null || break; sleep 0.1; done
kill -0 $pid 2> /dev/null && fail "the editor did not quit"
wait $pid || fail "the editor ended with an error"
trap - EXIT

"$cli" info "$out/saved.wsw" | head -n 3
cmp <("$cli" to-json "$out/demo.wsw") <("$cli" to-json "$out/saved.wsw") || fail "saved project differs"
echo "smoke test passed"
