#!/usr/bin/env bash
# Proves that ./check and ./play work on a bare Debian 12: makes a minimal bookworm system in a folder
# (debootstrap --variant=minbase), copies this checkout's committed state into it and runs both commands
# there as its root user, the game under a virtual screen inside that system. Run it as root.
#
#   tools/bare-debian.sh DIR            make DIR (if it is not there yet), run ./check and ./play in it
#   tools/bare-debian.sh --clean DIR    unmount what an interrupted run left mounted in DIR
#
# Build jobs: KELMO_JOBS (default 4). KELMO_SHARE_CCACHE=DIR lends the bare system this machine's compiler
# cache (same compiler and libraries, so most objects come from it): a shorter run that still installs
# every package and links everything, but no longer times a first build. The folder is left behind for another run (a second run rebuilds
# only what changed); remove it with `rm -rf DIR` after `--clean`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

clean_only=0
if [ "${1:-}" = "--clean" ]; then
  clean_only=1
  shift
fi
dir="${1:?usage: tools/bare-debian.sh [--clean] DIR}"
jobs="${KELMO_JOBS:-4}"
mounts=(proc sys dev dev/pts dev/shm root/.cache/ccache)

unmount_all() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    if mountpoint -q "$dir/${mounts[i]}"; then umount -l "$dir/${mounts[i]}"; fi
  done
}
if ((clean_only)); then
  unmount_all
  exit 0
fi
[ "$(id -u)" -eq 0 ] || {
  echo "tools/bare-debian.sh: run as root (debootstrap and chroot need it)" >&2
  exit 1
}

# The mirror this machine's own package lists use, so that the bare system fetches from the same place.
mirror="$(sed -n 's/^\(URIs:\|deb\)\s*\(\[[^]]*\]\s*\)\?\(http[^ ]*\).*/\3/p' \
  /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null |
  grep -v security | head -n1 || true)"
mirror="${mirror:-http://deb.debian.org/debian}"

if [ ! -x "$dir/bin/bash" ]; then
  command -v debootstrap >/dev/null || apt-get install -y -q debootstrap
  echo "== debootstrap bookworm from $mirror into $dir"
  debootstrap --variant=minbase bookworm "$dir" "$mirror"
fi

trap unmount_all EXIT
mount -t proc proc "$dir/proc"
mount --rbind /sys "$dir/sys" && mount --make-rslave "$dir/sys"
mount --bind /dev "$dir/dev"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$dir/dev/pts"
mount -t tmpfs shm "$dir/dev/shm"
cp -L /etc/resolv.conf "$dir/etc/resolv.conf"
cache_env=()
if [ -n "${KELMO_SHARE_CCACHE:-}" ]; then
  mkdir -p "$dir/root/.cache/ccache"
  mount --bind "$KELMO_SHARE_CCACHE" "$dir/root/.cache/ccache"
  # Paths below the checkout and the build folder's name are hashed as relative ones.
  cache_env=(CCACHE_BASEDIR=/root/kelmo CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
fi

# The checkout as a fresh clone of the current commit: what a player who fetched the game would have.
src="$dir/root/kelmo"
if [ -d "$src/.git" ]; then
  git -C "$src" fetch -q "$root" HEAD
  git -C "$src" reset -q --hard FETCH_HEAD
else
  git clone -q "$root" "$src"
  git -C "$src" checkout -q "$(git -C "$root" rev-parse HEAD)"
fi

chroot_env=(/usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  TERM=dumb CMAKE_BUILD_PARALLEL_LEVEL="$jobs" KELMO_JOBS="$jobs" "${cache_env[@]}")
in_chroot() { chroot "$dir" "${chroot_env[@]}" "$@"; }
# The same with a network of its own that has only loopback: the tests and the stand-in services
# there meet no other program's ports, and nothing can leave.
in_chroot_offline() {
  unshare --net sh -c 'ip link set lo up && exec "$@"' sh chroot "$dir" "${chroot_env[@]}" "$@"
}

# The first step goes online: ./check installs the packages and builds. Its own run after that is
# offline, and so is ./play.
echo "== tools/bootstrap.sh in the bare system (installs the packages, builds)"
start=$(date +%s)
in_chroot bash -c 'cd /root/kelmo && tools/bootstrap.sh'
built=$(date +%s)
echo "== ./check in the bare system"
in_chroot_offline bash -c 'cd /root/kelmo && ./check'
echo "== install and build took $((built - start)) s, ./check then $(($(date +%s) - built)) s"

# ./play under a virtual screen for 45 seconds: the game must still run by then, the stand-in services
# must answer on their port, and a picture of the screen is left for a person to look at. xwd and
# netpbm take that picture; they serve only this check.
echo "== ./play in the bare system"
in_chroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -q x11-apps netpbm >/dev/null
in_chroot_offline bash -c '
  cd /root/kelmo
  Xvfb :91 -screen 0 1280x1024x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
  xvfb=$!
  sleep 2
  DISPLAY=:91 setsid ./play >/tmp/play.log 2>&1 &
  play=$!
  sleep 45
  ok=1
  kill -0 "$play" 2>/dev/null || { echo "the game is not running"; ok=0; }
  if (exec 3<>/dev/tcp/127.0.0.1/8123) 2>/dev/null; then echo "kelmo-services answers on port 8123";
  else echo "kelmo-services is not listening"; ok=0; fi
  DISPLAY=:91 xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >/tmp/play.png
  kill -TERM -- "-$play" 2>/dev/null; wait "$play" 2>/dev/null || true
  kill "$xvfb"; wait "$xvfb" 2>/dev/null || true
  cat /tmp/play.log
  [ "$ok" = 1 ]
'
echo "== the screen after 45 s of ./play: $dir/tmp/play.png"
echo "== ./check and ./play work on a bare Debian 12"
