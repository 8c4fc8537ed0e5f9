#!/usr/bin/env bash
# What `./dev.sh run` shows until the editor window exists: the example project through the CLI.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=build/bin
OUT=build/demo
mkdir -p "$OUT"
echo "== The example project (examples/demo.json) as a project file"
"$BIN/kelvo-cli" from-json examples/demo.json -o "$OUT/demo.wsw"
"$BIN/kelvo-cli" info "$OUT/demo.wsw"
