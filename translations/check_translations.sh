#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the editor's sources into a copy of the .ts and fails when a text has no
# finished translation or a translation has lost its text.
#   check_translations.sh LUPDATE SOURCE_DIR TS_FILE
set -euo pipefail
lupdate=$1 sources=$2 ts=$3
scratch=$(mktemp -d /tmp/kelvo-ts-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
cp "$ts" "$scratch/check.ts"
"$lupdate" -silent -locations none -extensions cpp,h "$sources" -ts "$scratch/check.ts" > "$scratch/lupdate.log" 2>&1 ||
    { cat "$scratch/lupdate.log"; exit 1; }
# One line per message: the source text and the translation's type.
awk '
    /<context>/ { context = "" }
    /<name>/ && context == "" { context = $0; gsub(/.*<name>|<\/name>.*/, "", context) }
    /<source>/ { source = $0; gsub(/.*<source>|<\/source>.*/, "", source) }
    /<translation/ && /type="(unfinished|vanished|obsolete)"/ {
        type = $0; sub(/.*type="/, "", type); sub(/".*/, "", type)
        printf "%s: %s \"%s\"\n", type, context, source
    }' "$scratch/check.ts" > "$scratch/faults"
if [ -s "$scratch/faults" ]; then
    cat "$scratch/faults"
    echo "FAIL: $(wc -l < "$scratch/faults") texts of the editor need their English in $ts" \
         "(ninja update_translations, then translate the unfinished ones)" >&2
    exit 1
fi
echo "translations: every text has its English"
