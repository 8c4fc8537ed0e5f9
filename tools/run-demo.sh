#!/usr/bin/env bash
# The command-line walk-through of `./dev.sh run` where there is no display: the path a user takes
# with the example project - project file, download image, and a download to the virtual panel.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=build/bin
OUT=build/demo
mkdir -p "$OUT"

cat <<'TEXT'
Kelvo editor - what this build can do:
  kelvo                                                    the editor window (build/bin/kelvo)
  kelvo-cli new | info | to-json | from-json | import-old   projects and their JSON form
  kelvo-cli compile | inspect                              the panel's download image
  kelvo-cli ports | download                               sending it over a serial line
  kelvo-panel                                              a virtual panel on a pseudo-terminal
Programs and data files are in build/bin. The example project goes the whole way now:

TEXT

echo "== 1. The example project (examples/demo.json) saved as a project file"
"$BIN/kelvo-cli" from-json examples/demo.json -o "$OUT/demo.wsw"
"$BIN/kelvo-cli" info "$OUT/demo.wsw"

echo
echo "== 2. Compiled into the panel's download image"
"$BIN/kelvo-cli" compile "$OUT/demo.wsw" -o "$OUT/demo.bin"
"$BIN/kelvo-cli" inspect "$OUT/demo.bin" | head -n 1

echo
echo "== 3. Downloaded to the virtual panel at 9600 baud"
panel_out="$OUT/panel.out"
rm -f "$panel_out" "$OUT/received.bin"
"$BIN/kelvo-panel" --once --pace --out "$OUT/received.bin" > "$panel_out" &
panel=$!
trap 'kill $panel 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$panel_out" ] && break; sleep 0.1; done
port=$(head -n 1 "$panel_out")
echo "virtual panel on $port"
"$BIN/kelvo-cli" download "$OUT/demo.wsw" --port "$port"
wait "$panel" || true
trap - EXIT
echo "panel: $(tail -n 1 "$panel_out")"
