#!/usr/bin/env bash
# What `./dev.sh run` shows until the editor window exists.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Kelvo editor - core library built."
echo "The editor, kelvo-cli and kelvo-panel are being built up; run ./dev.sh test for the test suite."
