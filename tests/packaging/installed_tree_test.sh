#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A DESTDIR installation holds every file the programs need, and they run from it with a program
# directory nobody may write: settings and files go to the user's own folders.
#   installed_tree_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
scratch=$(mktemp -d /tmp/kelvo-install-XXXXXX)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr > "$scratch/install.log"
usr="$scratch/root/usr"
for f in kelvo kelvo-cli kelvo-panel QeRovakCh.dll QeRovakEn.dll KelvoPTC.dll QeVersion.dll config.ini \
         kelvo.installed 帮助文档Brenta.pdf kelvo-manual-en.pdf translations/kelvo_en.qm; do
    [ -f "$usr/lib/kelvo/$f" ] || fail "lib/kelvo/$f is missing"
done
for c in kelvo kelvo-cli kelvo-panel; do
    [ "$(readlink "$usr/bin/$c")" = "../lib/kelvo/$c" ] || fail "bin/$c is not a link to the program"
done
for f in share/applications/com.sornet.kelvo.desktop share/mime/packages/com.sornet.kelvo.xml \
         share/metainfo/com.sornet.kelvo.metainfo.xml share/icons/hicolor/scalable/apps/com.sornet.kelvo.svg \
         share/icons/hicolor/48x48/apps/com.sornet.kelvo.png share/man/man1/kelvo.1.gz \
         share/man/man1/kelvo-cli.1.gz share/man/man1/kelvo-panel.1.gz \
         share/bash-completion/completions/kelvo-cli share/doc/kelvo/copyright share/doc/kelvo/README.md \
         share/doc/kelvo/帮助文档Brenta.pdf share/doc/kelvo/kelvo-manual-en.pdf; do
    [ -e "$usr/$f" ] || fail "$f is missing"
done

# Read-only for everyone; as root the programs run as nobody, for whom that really holds.
chmod -R a-w "$usr/lib/kelvo"
home="$scratch/home"
mkdir -p "$home" "$scratch/work"
as_user=()
if [ "$(id -u)" -eq 0 ] && id nobody > /dev/null 2>&1; then
    chown nobody "$home" "$scratch/work"
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
run() { env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR= QT_QPA_PLATFORM=offscreen "${as_user[@]}" "$@"; }
touch "$scratch/before"
run "$usr/bin/kelvo-cli" --version | grep -qx "kelvo-cli [0-9.]*" || fail "kelvo-cli --version"
run "$usr/bin/kelvo-cli" from-json "$source/examples/demo.json" -o "$scratch/work/demo.wsw" > /dev/null
run "$usr/bin/kelvo-cli" compile "$scratch/work/demo.wsw" -o "$scratch/work/demo.bin" > /dev/null
[ -s "$scratch/work/demo.bin" ] || fail "compile wrote no image"
run "$usr/bin/kelvo" --screenshot "$scratch/work/editor.png" "$scratch/work/demo.wsw" > /dev/null 2>&1 ||
    fail "the editor's screenshot"
[ -s "$scratch/work/editor.png" ] || fail "no screenshot"
# An English system finds the English texts beside the program.
run env LANG=en_GB.UTF-8 "$usr/bin/kelvo" --screenshot "$scratch/work/editor-en.png" "$scratch/work/demo.wsw" \
    > /dev/null 2> "$scratch/editor-en.log" || fail "the editor's English screenshot"
! grep -i "translation" "$scratch/editor-en.log" || fail "the English translation was not found"
[ -z "$(find "$usr/lib/kelvo" -newer "$scratch/before")" ] || fail "something was written into the program directory"
[ -d "$home/.local/share/kelvo" ] || fail "the per-user data folder was not used"
echo "installed tree: ok"
