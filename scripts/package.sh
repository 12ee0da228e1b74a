#!/usr/bin/env bash
# The game as a Debian package, checked the way a distribution would check it.
#   scripts/package.sh          builds build/package/starsums_VERSION_ARCH.deb (cpack), checks
#                               the menu entry (desktop-file-validate), the software centre data
#                               (appstreamcli validate --pedantic), the icons and the manual
#                               page, runs lintian on the package, and renders the screenshots
#                               the software centre data names into build/package/screenshots
#   scripts/package.sh --test   the same, then installs the package with apt, plays the
#                               installed game headless (--frames, --export-history), purges it
#                               and checks that nothing is left but the player's data
# The install test changes the system (as root, or with sudo); it purges the package again
# when it ends, also when it fails.
# $STARSUMS_JOBS caps the parallel build jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-build}
case "$mode" in
  build | --test) ;;
  *)
    echo "package: unknown option $mode (try --test)" >&2
    exit 2
    ;;
esac
jobs=${STARSUMS_JOBS:-$(nproc)}
say() { echo "package: $*" >&2; }
fail() {
  echo "package: FAILED: $*" >&2
  exit 1
}
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"; }

# --- Debian packages ---------------------------------------------------------------------------
bash scripts/deps.sh
need=(desktop-file-utils appstream lintian dpkg-dev file man-db groff-base)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq "${missing[@]}" >/dev/null
fi

# --- The build, installed into a folder --------------------------------------------------------
dir=build/package
flags=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DSTARSUMS_TESTS=OFF -DSTARSUMS_BENCH=OFF)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Debian's compiler and linker flags for packages, with every hardening feature. (Warnings do
# not fail this build: the test build keeps the sources free of them, and GCC 12 warns falsely
# about std::string copies once _FORTIFY_SOURCE is on.)
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$jobs" >"$dir/build.log" 2>&1 || {
  grep -E "error" "$dir/build.log" | head -20 >&2
  fail "building (see $dir/build.log)"
}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
id=$(sed -n 's/^set(STARSUMS_APP_ID \(.*\))$/\1/p' cmake/Install.cmake)
[ -n "$version" ] && [ -n "$id" ] || fail "no version or id in the build"
stage="$dir/stage"
rm -rf "$stage"
DESTDIR="$PWD/$stage" cmake --install "$dir" >/dev/null
share="$stage/usr/share"

# --- What a desktop and a software centre read ---------------------------------------------------
# The one hint the menu entry gets is meant: the game is listed under Education and Game.
entry="$share/applications/$id.desktop"
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
out=$(grep -v 'contains more than one main category' <<<"$out" || true)
[ -z "$out" ] || fail "desktop-file-validate: $out"
metainfo="$share/metainfo/$id.metainfo.xml"
appstreamcli validate --pedantic --no-net --explain "$metainfo" >"$dir/appstream.log" 2>&1 || {
  cat "$dir/appstream.log" >&2
  fail "appstreamcli validate --pedantic $metainfo"
}
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
[ "$("$stage/usr/bin/starsums" --version)" = "starsums $version" ] || fail "starsums --version is not $version"
for size in 16 22 24 32 48 64 128 256 512; do
  [ -s "$share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no ${size} px icon"
done
[ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
# The manual page formats without a warning from groff.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$share/man/man6/starsums.6.gz" 2>&1 >/dev/null) ||
  fail "man cannot format the manual page: $warnings"
[ -z "$warnings" ] || fail "the manual page: $warnings"

# --- The package -------------------------------------------------------------------------------
(cd "$dir" && cpack -G DEB >cpack.log 2>&1) || fail "cpack (see $dir/cpack.log)"
deb=$(ls "$dir"/starsums_"$version"_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libsdl2-2.0-0' <<<"$depends" || fail "the package's dependencies were not computed from the binary: $depends"
# Errors and warnings fail; the informational tags are shown.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$dir/lintian.log" 2>&1 || {
  cat "$dir/lintian.log" >&2
  fail "lintian $deb"
}
[ -s "$dir/lintian.log" ] && cat "$dir/lintian.log" >&2
say "$deb (depends: $depends)"

# --- Screenshots the software centre data points at ------------------------------------------------
shots="$dir/screenshots"
mkdir -p "$shots"
shot() {
  local name=$1 frames=$2
  shift 2
  local store="$shots/$name.sqlite"
  rm -f "$store"*
  printf '%s\n' 'prefs set anfang int 2' 'prefs set anfang3 int 2' 'prefs set spalter int 9' \
    'prefs set name string "Ada"' 'prefs set modus int 2' 'prefs set level0 int 3' \
    'prefs set xp0 int 640' "$@" >"$shots/$name.txt"
  # The script takes one command a drawn frame; the picture is taken frames later.
  frames=$((frames + $(wc -l <"$shots/$name.txt")))
  "$stage/usr/bin/starsums" --prefs "$store" --seed 7 --size 1280x720 --frames "$frames" \
    --script "$shots/$name.txt" --render-png "$shots/$name.png" >/dev/null ||
    fail "rendering the screenshot $name"
  rm -f "$store"* "$shots/$name.txt"
}
shot menu 10 'load 0'
shot map 10 'prefs set 1add int 1' 'prefs set -999add int 3' 'prefs set 2add int 2' 'prefs set -998add int 2' 'prefs set 3add int 3' 'prefs set -997add int 3' 'load 2'
shot level 5 'load 2' 'press Canvas/Tiers/Easy/Levels/1' 'frame 240'
say "screenshots in $shots"

[ "$mode" = "--test" ] || exit 0

# --- Installed with apt, played, purged ----------------------------------------------------------
home=""
purge() {
  if dpkg-query -W -f='${Status}' starsums 2>/dev/null | grep -q "installed\|config-files"; then
    apt_get purge -y -qq starsums >/dev/null 2>&1 || true
  fi
  if [ -n "$home" ]; then rm -rf "$home"; fi
}
trap purge EXIT
purge
home=$(mktemp -d /tmp/starsums-package-test.XXXXXX)
apt_get install -y -qq "$PWD/$deb" >"$dir/apt.log" 2>&1 || {
  cat "$dir/apt.log" >&2
  fail "apt-get install $deb"
}
# Every library the installed game loads comes from a package its dependencies bring, so
# that it also runs on a system that had none of them before.
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances starsums | grep -v '^ ' | sed 's/:.*//' | sort -u)
while read -r lib; do
  [ -n "$lib" ] || continue
  owner=$(dpkg-query -S "$(readlink -f "$lib")" 2>/dev/null | head -1 | cut -d: -f1) ||
    owner=$(dpkg-query -S "$lib" 2>/dev/null | head -1 | cut -d: -f1) || true
  [ -n "$owner" ] || fail "the installed game loads $lib, which no package holds"
  grep -qx "$owner" <<<"$closure" || fail "the installed game loads $lib from $owner, which its dependencies do not bring"
done < <(ldd /usr/bin/starsums | awk '/=>/ {print $3}')
man -w starsums >/dev/null || fail "man finds no page for starsums"

# A child's first minutes: the game in its default data folder, three answers, the history.
run() { env -i HOME="$home" PATH=/usr/bin:/bin SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$@"; }
printf '%s\n' 'prefs set anfang int 2' 'prefs set anfang3 int 2' 'prefs set spalter int 11' \
  'prefs set modus int 2' 'load 2' 'press Canvas/Tiers/Easy/Levels/1' 'frame 300' \
  'press Canvas/Antworten/Answer1' 'frame 60' 'press Canvas/Antworten/Answer2' 'frame 60' \
  'press Canvas/Antworten/Answer3' 'frame 60' >"$home/play.txt"
run starsums --frames 20 --script "$home/play.txt" --render-png "$home/last.png" >"$dir/run.log" 2>&1 ||
  fail "the installed game did not play (see $dir/run.log)"
[ -s "$home/last.png" ] || fail "the installed game drew no picture"
data="$home/.local/share/starsums"
[ -s "$data/prefs.sqlite" ] || fail "the installed game kept no store in $data"
run starsums --export-history "$home/history.csv" >>"$dir/run.log" 2>&1 ||
  fail "--export-history (see $dir/run.log)"
rows=$(($(wc -l <"$home/history.csv") - 1))
[ "$rows" -eq 3 ] || fail "the exported history has $rows answers, not 3"
mv "$home/history.csv" "$data/"

# Purged, the package leaves no file of its own behind; the player's data stays.
dpkg-query -L starsums >"$dir/files.txt"
apt_get purge -y -qq starsums >/dev/null 2>&1 || fail "apt-get purge starsums"
left=()
while read -r f; do
  [ -e "$f" ] && [ ! -d "$f" ] && left+=("$f")
done <"$dir/files.txt"
for d in /usr/share/starsums /usr/share/doc/starsums; do [ -e "$d" ] && left+=("$d"); done
[ ${#left[@]} -eq 0 ] || fail "left behind after purging: ${left[*]}"
if dpkg-query -W -f='${Status}' starsums 2>/dev/null | grep -q "installed\|config-files"; then
  fail "dpkg still knows starsums after purging"
fi
[ -s "$data/prefs.sqlite" ] && [ -s "$data/history.csv" ] || fail "purging took the player's data"
say "installed with apt, played ($rows answers exported), purged: nothing left but the player's data"
