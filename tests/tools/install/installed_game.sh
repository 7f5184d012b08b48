#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed game offscreen with a fresh home:
# it must find its tables, texts and pictures beside itself, reach the board and, told to end as the
# desktop does, write the board's first save. The desktop entry must name the installed launcher.
set -euo pipefail
build="${1:?usage: installed_game.sh BUILD_DIR}"
work="$(mktemp -d)"
game=""
cleanup() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ ! -f "$work/game.log" ] || tail -n 30 "$work/game.log" >&2
  exit 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/kelmo bin/kelmo-services bin/kelmo-play share/kelmo/data/Kelmo-MsgPack.bytes \
  share/kelmo/data/KelmoStr-MsgPack.bytes share/kelmo/notices/notice.json share/kelmo/art/creatures.json \
  share/applications/kelmo.desktop share/icons/hicolor/scalable/apps/kelmo.svg; do
  [ -s "$prefix/$file" ] || fail "the install lacks $file"
done
[ -n "$(find "$prefix/share/kelmo/audio" -name '*.wav' -print -quit)" ] || fail "the install has no sound"
grep -qx "Exec=$prefix/bin/kelmo-play" "$prefix/share/applications/kelmo.desktop" ||
  fail "the desktop entry does not start $prefix/bin/kelmo-play"
grep -q "$build" "$prefix/bin/kelmo-play" "$prefix/share/applications/kelmo.desktop" &&
  fail "the launcher or the desktop entry names the build folder"

# No stand-in services here: the game asks its time sources in vain, which it only warns about.
mkdir -p "$work/home"
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/kelmo" >"$work/game.log" 2>&1 &
game=$!
saves="$work/home/.local/share/Kelmo"
# The board's play log opens first; the board itself follows within moments.
for _ in $(seq 1 120); do
  [ -e "$saves/kelmo.log" ] && break
  kill -0 "$game" 2>/dev/null || fail "the installed game ended on its own"
  sleep 0.5
done
[ -e "$saves/kelmo.log" ] || fail "the installed game did not reach the board within a minute"
sleep 3
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the installed game ended with status $status"
[ -s "$saves/save1.dat" ] || fail "the installed game wrote no save when it ended"
if grep -E 'Cannot open|\[error\]|could not be loaded' "$work/game.log" >&2; then
  fail "the installed game missed some of its files"
fi
echo "the installed game reached the board and saved"
