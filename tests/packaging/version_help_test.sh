#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every program answers --version, and the editor --help too, without a display.
#   version_help_test.sh PROGRAM_DIR
set -euo pipefail
bin=$1
quiet() { env -i PATH=/usr/bin:/bin HOME=/nonexistent "$@" 2> /dev/null; }
for program in kelvo kelvo-cli kelvo-panel; do
    version=$(quiet "$bin/$program" --version) || { echo "FAIL: $program --version exits non-zero" >&2; exit 1; }
    [[ $version =~ ^(Kelvo|$program)\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "FAIL: $program --version: $version" >&2; exit 1; }
done
quiet "$bin/kelvo" --help | grep -q -- "--screenshot" || { echo "FAIL: kelvo --help" >&2; exit 1; }
echo "version and help: ok"
