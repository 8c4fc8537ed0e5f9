#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The file types by their first bytes: a project, a converted project, an old project and a
# download image are recognised under any name; any other file is not.
#   mime_test.sh CLI SOURCE_DIR
set -euo pipefail
cli=$1 source=$2
scratch=$(mktemp -d /tmp/kelvo-mime-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/data/mime/packages"
cp "$source/packaging/com.sornet.kelvo.mime.xml" "$scratch/data/mime/packages/"
update-mime-database "$scratch/data/mime"

"$cli" from-json "$source/examples/demo.json" -o "$scratch/project.dat" > /dev/null
"$cli" compile "$scratch/project.dat" -o "$scratch/image.dat" > /dev/null
printf '\x08Pelto\x0d\x01' > "$scratch/converted.dat"
printf '\x03OLP\x01\x00\x00\x00' > "$scratch/old.dat"
# Fixed bytes, a zero byte early: random ones now and then pass the desktop's guess for text.
(printf 'R\x00\xff\x10'; perl -e 'srand(7); print map { chr(int(rand(256))) } 1 .. 4092') > "$scratch/random.dat"
printf '\x07ggwww\x0d\x01' > "$scratch/near-miss.dat"

failed=0
while read -r file expected; do
    got=$(XDG_DATA_HOME="$scratch/none" XDG_DATA_DIRS="$scratch/data:/usr/share" xdg-mime query filetype "$scratch/$file")
    if [ "$got" != "$expected" ]; then
        echo "FAIL: $file is $got, expected $expected" >&2
        failed=1
    fi
done << 'CASES'
project.dat application/x-kelvo-project
converted.dat application/x-kelvo-project
old.dat application/x-kelvo-old-project
image.dat application/x-kelvo-image
random.dat application/octet-stream
near-miss.dat application/octet-stream
CASES
[ $failed -eq 0 ] && echo "file types: ok"
exit $failed
