#!/usr/bin/env bash
# The game for the web browser: the same engine, game and scenes, and the desktop's SDL
# renderer, compiled to WebAssembly with Debian's emscripten.
#   scripts/web.sh           installs what is missing and builds the site into build/web/site
#   scripts/web.sh --test    builds it, then plays it in headless Chromium (tests/web/)
#   scripts/web.sh --core    compiles engine/, game/ and scenes/ with emscripten's clang and
#                            libc++, so nothing that only GCC's library has slips in
#   scripts/web.sh --serve   builds it and serves it on http://127.0.0.1:8000/
# SDL2 and its companions come from Debian's source packages, built once per machine into a
# cache ($STARSUMS_WEB_CACHE, default ~/.cache/starsums-web) keyed by their versions and flags.
# $STARSUMS_JOBS caps the parallel compile jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-build}
jobs=${STARSUMS_JOBS:-$(nproc)}

say() { echo "web: $*" >&2; }
fail() {
  echo "web: FAILED: $*" >&2
  exit 1
}
case "$mode" in
  build | --test | --core | --serve | --libs) ;;
  *) fail "unknown option $mode (try --test, --core or --serve)" ;;
esac

# --- Debian packages -------------------------------------------------------------------------
need=(emscripten node-acorn cmake make python3 tcl dpkg-dev fonts-dejavu-core gzip fontconfig
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji libharfbuzz-bin)
# Headless Chromium plays the game to its first screens at every build (the split of the
# module follows what they ran), and the browser tests play it.
[ "$mode" = "--core" ] || need+=(chromium binaryen)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The machine's node may not come from Debian: only ask for npm where there is none at all.
if [ "$mode" != "--core" ] && ! command -v npm >/dev/null; then missing+=(npm); fi
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  say "installing ${missing[*]}"
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}" >/dev/null
fi

cache=${STARSUMS_WEB_CACHE:-$HOME/.cache/starsums-web}
mkdir -p "$cache"
# The JS optimizer needs Debian's acorn, which a node from elsewhere does not find by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# --- Source packages through a private apt configuration --------------------------------------
apt_dir="$cache/apt"
apt_opts=(-o APT::Sandbox::User=root -o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
libs=(libsdl2 zlib libpng1.6 freetype libsdl2-ttf libsdl2-image sqlite3 harfbuzz fribidi libunistring)

source_versions() {
  mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  if [ ! -s "$apt_dir/parts/src.sources" ]; then
    . /etc/os-release
    # The same archive and suite the system installs its packages from.
    local uri
    uri=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(LABEL)' 'Identifier: Packages' |
      awk -v s="$VERSION_CODENAME" '$2==s && $3=="Debian" {print $1; exit}')
    [ -n "$uri" ] || fail "no Debian '$VERSION_CODENAME' entry among the system's apt sources"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
      "$uri" "$VERSION_CODENAME" /usr/share/keyrings/debian-archive-keyring.gpg \
      >"$apt_dir/parts/src.sources"
  fi
  if ! ls "$apt_dir"/lists/*Sources* >/dev/null 2>&1; then
    apt-get "${apt_opts[@]}" update -qq || fail "cannot read the source package lists"
  fi
  for p in "${libs[@]}"; do
    local v
    v=$(apt-cache "${apt_opts[@]}" showsrc "$p" | awk '/^Version:/ {print $2; exit}')
    [ -n "$v" ] || fail "no source package $p"
    echo "$p=$v"
  done
}

# Unpacks one source package (downloaded once) and prints its folder.
unpack() {
  local pkg=$1 ver=$2 dir="$cache/src/$1_$2"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" "$cache/src/dl-$pkg"
    mkdir -p "$cache/src/dl-$pkg"
    (cd "$cache/src/dl-$pkg" && apt-get "${apt_opts[@]}" source -qq --download-only "$pkg=$ver" >/dev/null) ||
      fail "cannot download the source of $pkg $ver"
    (cd "$cache/src/dl-$pkg" && dpkg-source --no-check -x ./*.dsc "$dir" >/dev/null) ||
      fail "cannot unpack $pkg $ver"
    rm -rf "$cache/src/dl-$pkg"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# One static library from a CMake source tree into the prefix.
cmake_lib() {
  local src=$1
  shift
  local b="$src/build-web"
  rm -rf "$b"
  emcmake cmake -S "$src" -B "$b" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    "$@" >"$b.log" 2>&1 || fail "configuring $(basename "$src") (see $b.log)"
  cmake --build "$b" -j"$jobs" >>"$b.log" 2>&1 || fail "building $(basename "$src") (see $b.log)"
  cmake --install "$b" >>"$b.log" 2>&1 || fail "installing $(basename "$src") (see $b.log)"
}

# One static library from an autotools source tree into the prefix. The host is a plain
# 32-bit one that the packages' old config.sub knows (emconfigure supplies the compiler), and
# the generated build files are used as shipped (no autotools needed).
autotools_lib() {
  local src=$1
  shift
  local keep=(ACLOCAL=: AUTOCONF=: AUTOHEADER=: AUTOMAKE=: MAKEINFO=:)
  (cd "$src" && { [ ! -f Makefile ] || make distclean >/dev/null 2>&1 || true; } &&
    CFLAGS=-Os emconfigure ./configure --host=i686-pc-linux-gnu --prefix="$prefix" --disable-shared \
      --enable-static "$@" && emmake make -j"$jobs" "${keep[@]}" &&
    emmake make install "${keep[@]}") >"$src.log" 2>&1 || fail "building $(basename "$src") (see $src.log)"
}

# Builds every library; its own text is part of the cache key, so a changed flag rebuilds.
# Each is built for size (the page's first download is mostly this code). Only what the page
# uses is built in: SDL2 without joysticks, haptics, sensors, power, desktop OpenGL or YUV
# pictures; FreeType with the TrueType and CFF drivers alone; HarfBuzz without the parts that
# SDL2_ttf's FreeType-backed fonts leave unused (its own font functions, drawing, colour,
# variations, Apple layout).
build_libs() {
  local v
  v=$(ver libsdl2)
  cmake_lib "$(unpack libsdl2 "$v")" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF -DSDL_OPENGL=OFF -DSDL_OFFSCREEN=OFF -DSDL_DISKAUDIO=OFF \
    -DCMAKE_C_FLAGS=-DSDL_HAVE_YUV=0
  # The colour emoji are PNG pictures inside the face: freetype reads them with libpng.
  local z
  z=$(unpack zlib "$(ver zlib)")
  (cd "$z" && { [ ! -f Makefile ] || make distclean >/dev/null 2>&1 || true; } &&
    emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$jobs" libz.a &&
    emmake make install) >"$z.log" 2>&1 || fail "building zlib (see $z.log)"
  cmake_lib "$(unpack libpng1.6 "$(ver libpng1.6)")" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
  local ft_config="$prefix/freetype-config"
  mkdir -p "$ft_config"
  printf '%s\n' autofit_module_class:FT_Module_Class tt_driver_class:FT_Driver_ClassRec \
    cff_driver_class:FT_Driver_ClassRec psaux_module_class:FT_Module_Class \
    psnames_module_class:FT_Module_Class pshinter_module_class:FT_Module_Class \
    sfnt_module_class:FT_Module_Class ft_smooth_renderer_class:FT_Renderer_Class \
    ft_raster1_renderer_class:FT_Renderer_Class |
    awk -F: '{ printf "FT_USE_MODULE( %s, %s )\n", $2, $1 }' >"$ft_config/modules.h"
  printf '#define FT_CONFIG_MODULES_H "%s/modules.h"\n' "$ft_config" >"$ft_config/override.h"
  cmake_lib "$(unpack freetype "$(ver freetype)")" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_REQUIRE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    "-DCMAKE_C_FLAGS=-include $ft_config/override.h"
  # Text as on the desktop: HarfBuzz shapes (through SDL2_ttf), fribidi orders mixed
  # directions, libunistring finds the characters a reader sees (grapheme clusters).
  cmake_lib "$(unpack harfbuzz "$(ver harfbuzz)")" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
    "-DCMAKE_CXX_FLAGS=-DHB_LEAN -DHB_NO_AAT -DHB_NO_OT_FONT -DHB_NO_MT"
  autotools_lib "$(unpack fribidi "$(ver fribidi)")"
  autotools_lib "$(unpack libunistring "$(ver libunistring)")" --disable-threads
  cmake_lib "$(unpack libsdl2-ttf "$(ver libsdl2-ttf)")" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
  cmake_lib "$(unpack libsdl2-image "$(ver libsdl2-image)")" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  # SQLite's amalgamation, compiled for size, for a single thread and no loadable extensions,
  # with its whole SQL: the game's stores change their tables with ALTER TABLE (the answer
  # history's pace column), which leans on parts of the grammar (a build that left out views,
  # triggers or virtual tables failed every save of an older store). The page copies each
  # changed file to the browser's storage after a commit: exclusive locking keeps the WAL index
  # in memory instead of a shared-memory file, and early checkpoints keep the WAL small.
  local sq
  sq=$(unpack sqlite3 "$(ver sqlite3)")
  (cd "$sq" && { [ -f sqlite3.c ] || { ./configure >/dev/null && make sqlite3.c >/dev/null; }; }) ||
    fail "making the SQLite amalgamation"
  emcc -Os -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 \
    -DSQLITE_DEFAULT_WAL_AUTOCHECKPOINT=64 -DSQLITE_DEFAULT_MEMSTATUS=0 -c "$sq/sqlite3.c" \
    -o "$sq/sqlite3.o"
  mkdir -p "$prefix/include" "$prefix/lib"
  cp "$sq/sqlite3.h" "$prefix/include/"
  emar rcs "$prefix/lib/libsqlite3.a" "$sq/sqlite3.o"
}

ver() { printf '%s\n' "${versions[@]}" | awk -F= -v p="$1" '$1==p {print $2}'; }

ensure_libs() {
  mapfile -t versions < <(source_versions)
  local key
  key=$({
    emcc --version | head -1
    printf '%s\n' "${versions[@]}"
    declare -f build_libs cmake_lib autotools_lib
  } | sha256sum | cut -c1-16)
  prefix="$cache/prefix-$key"
  if [ -f "$prefix/.done" ]; then return; fi
  say "building SDL2, zlib, libpng, freetype, HarfBuzz, fribidi, libunistring, SDL2_ttf, SDL2_image and SQLite once into $prefix"
  rm -rf "$prefix"
  local t0=$SECONDS
  build_libs
  touch "$prefix/.done"
  say "libraries built in $((SECONDS - t0)) s"
}

# --- Faces for the scripts DejaVu Sans lacks ----------------------------------------------------
# Not part of the first download: the page fetches a face the first time a name needs it. The
# Indic, Thai and other scripts' faces are small and go whole; Chinese, Japanese, Korean and
# the colour emoji are cut (hb-subset) into slices of consecutive characters, so a name
# fetches a few hundred kilobytes. fonts/index.txt (in the first download) lists for each file
# the characters it is meant for: "FILE FIRST LAST plain|bold|color FACE-INDEX" in hexadecimal.
noto=/usr/share/fonts/truetype/noto
cjk=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
emoji_font=$noto/NotoColorEmoji.ttf
script_faces=(Devanagari:0900:097F Bengali:0980:09FF Gurmukhi:0A00:0A7F Gujarati:0A80:0AFF
  Oriya:0B00:0B7F Tamil:0B80:0BFF Telugu:0C00:0C7F Kannada:0C80:0CFF Malayalam:0D00:0D7F
  Sinhala:0D80:0DFF Thai:0E00:0E7F Lao:0E80:0EFF Myanmar:1000:109F Ethiopic:1200:139F
  Khmer:1780:17FF)

# Slices FIRST..LAST of STEP characters each, as "first last" lines in hexadecimal.
slices() {
  local a=$((16#$1)) z=$((16#$2)) step=$3
  while [ "$a" -le "$z" ]; do
    local b=$((a + step - 1))
    [ "$b" -gt "$z" ] && b=$z
    printf '%04X %04X\n' "$a" "$b"
    a=$((b + 1))
  done
}

build_faces() {
  local out=$1 entry name first last
  for entry in "${script_faces[@]}"; do
    IFS=: read -r name first last <<<"$entry"
    cp "$noto/NotoSans$name-Regular.ttf" "$out/" || fail "no face for $name in fonts-noto-core"
    echo "NotoSans$name-Regular.ttf $first $last plain 0" >>"$out/index.txt"
  done
  # Chinese (simplified forms, face 2 of the collection), kana, Korean syllables.
  { slices 3000 33FF 1024; slices 3400 4DBF 1024; slices 4E00 9FFF 1024; slices AC00 D7AF 1024
    echo "F900 FAFF"; echo "FF00 FFEF"; } | while read -r first last; do
    hb-subset --face-index=2 --unicodes="$first-$last" --output-file="$out/cjk-$first.otf" "$cjk" ||
      fail "cutting the CJK face"
    echo "cjk-$first.otf $first $last plain 0" >>"$out/index.txt"
  done
  # Emoji with what joins them: zero-width joiner, variation selector, skin tones, keycaps, tags.
  local joins=200D,FE0F,20E3,1F3FB-1F3FF,E0020-E007F
  { echo "1F1E6 1F1FF"; slices 1F300 1F5FF 128; echo "1F600 1F64F"; echo "1F680 1F6FF"
    slices 1F900 1F9FF 128; echo "1FA70 1FAFF"; echo "2600 27BF"; } | while read -r first last; do
    hb-subset --unicodes="$first-$last,$joins" --output-file="$out/emoji-$first.ttf" "$emoji_font" ||
      fail "cutting the emoji face"
    echo "emoji-$first.ttf $first $last color 0" >>"$out/index.txt"
  done
}

# --- The main faces, cut to what the game draws ---------------------------------------------
# DejaVu Sans and its bold face go into the first download cut (hb-subset) to the letters of
# the nine languages and of most names written in Latin or Cyrillic letters, and to every
# character beyond ASCII in the game's own sources (its texts and signs). Whole, they are late
# faces: fonts/index.txt lists them last, for the characters the cut lacks, so a name in
# Greek or Arabic fetches the whole face once.
dejavu=/usr/share/fonts/truetype/dejavu
main_ranges=20-7E,A0-17F,218-21B,300-36F,400-45F,2010-2027,2030-203A,20AC,2122,2190-2193,2212,FFFD

# The characters beyond ASCII that the game's sources hold, written out or as \x and \u escapes,
# as a comma-separated list of hexadecimal code points.
game_chars() {
  find engine game scenes app/sdl -name '*.h' -o -name '*.cpp' | LC_ALL=C sort | xargs cat |
    python3 -c '
import re, sys
text = sys.stdin.buffer.read()
text = re.sub(rb"\\x([0-9A-Fa-f]{2})", lambda m: bytes([int(m.group(1), 16)]), text)
text = re.sub(rb"\\u([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)).encode(), text)
chars = {ord(c) for c in text.decode("utf-8", "ignore") if ord(c) >= 0xA0}
print(",".join("%X" % c for c in sorted(chars)))'
}

# FILE.ttf cut into OUT/main/, and the whole face into OUT/ as FILE-all.ttf with its index lines.
cut_main_face() {
  local out=$1 file=$2 kind=$3 unicodes=$4
  mkdir -p "$out/main"
  hb-subset --unicodes="$unicodes" --output-file="$out/main/$file.ttf" "$dejavu/$file.ttf" ||
    fail "cutting $file"
  cp "$dejavu/$file.ttf" "$out/$file-all.ttf"
  # fc-query's character set of the whole face less what the cut keeps, as ranges; a range
  # spans the characters neither face has up to the next one the cut keeps (a face listed
  # before it in the index still answers for its own script).
  fc-query --format='%{charset}\n' "$dejavu/$file.ttf" | python3 -c '
import sys
file, kind, kept = sys.argv[1], sys.argv[2], set()
for part in sys.argv[3].split(","):
    a, _, b = part.partition("-")
    kept.update(range(int(a, 16), int(b or a, 16) + 1))
has = set()
for part in sys.stdin.read().split():
    a, _, b = part.partition("-")
    has.update(range(int(a, 16), int(b or a, 16) + 1))
rest, first = sorted(has - kept), None
for i, c in enumerate(rest):
    if first is None: first = c
    if i + 1 == len(rest) or any(k in kept for k in range(c + 1, rest[i + 1])):
        print("%s-all.ttf %04X %04X %s 0" % (file, first, c, kind)); first = None
' "$file" "$kind" "$unicodes" >>"$out/index.txt" || fail "listing what the cut of $file lacks"
}

ensure_faces() {
  local key chars
  chars=$(game_chars)
  key=$({
    hb-subset --version | head -1
    dpkg-query -W -f='${Version}\n' fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-dejavu-core
    declare -f build_faces slices cut_main_face
    printf '%s\n' "${script_faces[@]}" "$main_ranges" "$chars"
  } | sha256sum | cut -c1-16)
  faces="$cache/faces-$key"
  if [ -f "$faces/.done" ]; then return; fi
  rm -rf "$faces"
  mkdir -p "$faces"
  build_faces "$faces"
  # Bold text asks the bold face first, so its lines come before the regular face's.
  cut_main_face "$faces" DejaVuSans-Bold bold "$main_ranges,$chars"
  cut_main_face "$faces" DejaVuSans plain "$main_ranges,$chars"
  touch "$faces/.done"
}

ensure_libs
ensure_faces
[ "$mode" = "--libs" ] && exit 0

# --- The core alone, with emscripten's clang and libc++ -------------------------------------
web_build=build/web
configure_web() {
  local werror=OFF
  [ -n "${STARSUMS_WERROR:-${CI:-}}" ] && werror=ON
  emcmake cmake -S app/web -B "$web_build/cmake" -DCMAKE_BUILD_TYPE=Release \
    -DSTARSUMS_WEB_PREFIX="$prefix" -DSTARSUMS_WEB_FACES="$faces" -DSTARSUMS_WEB_WERROR=$werror \
    >"$web_build/configure.log" 2>&1 ||
    fail "configuring the web build (see $web_build/configure.log)"
}
mkdir -p "$web_build"
configure_web
if [ "$mode" = "--core" ]; then
  if ! cmake --build "$web_build/cmake" -j"$jobs" --target core >"$web_build/core.log" 2>&1; then
    grep -E ":[0-9]+:[0-9]+: error:" "$web_build/core.log" | head -20 >&2
    fail "engine/, game/ or scenes/ do not compile with emscripten's clang and libc++ 13 (see $web_build/core.log)"
  fi
  grep -E "warning:" "$web_build/core.log" >&2 || true
  say "engine/, game/, scenes/ and app/console/ compile with emscripten's clang and libc++"
  exit 0
fi

# --- The site ---------------------------------------------------------------------------------
site="$web_build/site"

# The first download carries the code that the first screens run, the rest comes after the
# first frame. The link leaves the whole module (starsums.wasm.orig) and a copy of it that
# counts which functions run (starsums.wasm); headless Chromium plays that copy to the first
# screens (app/web/profile.mjs: a fresh and a played store, both renderers), and wasm-split cuts
# the whole module by what ran into the site's starsums.wasm and starsums.deferred.wasm. What
# ran is kept per module (and way of playing it), so linking the same sources again splits
# them the same way.
split_module() {
  local whole="$web_build/cmake/starsums.wasm.orig" key runs="$web_build/profile"
  [ -f "$whole" ] || fail "the link left no whole module to split"
  key=$(cat "$whole" app/web/profile.mjs | sha256sum | cut -c1-16)
  if [ ! -s "$runs/$key.prof" ]; then
    local play="$web_build/profile-site"
    rm -rf "$play" "$runs"
    mkdir -p "$play"
    cp app/web/site/index.html app/web/site/manifest.webmanifest app/web/site/icon.svg \
      "$web_build/cmake/starsums.js" "$web_build/cmake/starsums.wasm" \
      "$web_build/cmake/starsums.data" "$play/"
    bash tests/web/run.sh "$play" "$runs/play" app/web/profile.mjs >"$web_build/profile.log" 2>&1 ||
      fail "playing the counting copy to the first screens (see $web_build/profile.log)"
    wasm-split --merge-profiles "$runs"/play/*.prof -o "$runs/$key.prof" >>"$web_build/profile.log" 2>&1 ||
      fail "merging what the first screens ran (see $web_build/profile.log)"
  fi
  wasm-split --enable-mutable-globals --export-prefix=% --profile="$runs/$key.prof" "$whole" \
    -o1 "$site/starsums.wasm" -o2 "$site/starsums.deferred.wasm" >"$web_build/split.log" 2>&1 ||
    fail "splitting the module (see $web_build/split.log)"
  # A stand-in called before the deferred part is in compiles it on the spot, which Chromium
  # allows on the page's own thread for modules up to 8 MB.
  local size
  size=$(stat -c %s "$site/starsums.deferred.wasm")
  [ "$size" -lt 8000000 ] || fail "the deferred part is $size bytes, more than a browser compiles on the spot"
}
# Builds the game and lays out the site; sets $version, the name of the players' offline copy.
build_site() {
  cmake --build "$web_build/cmake" -j"$jobs" --target starsums >"$web_build/build.log" 2>&1 || {
    grep -E ":[0-9]+:[0-9]+: error:|^error:" "$web_build/build.log" | head -20 >&2
    fail "building the web game (see $web_build/build.log)"
  }
  rm -rf "$site"
  mkdir -p "$site"
  cp "$web_build/cmake/starsums.data" "$site/"
  split_module
  # The file packager stamps a random id into the loader at every build; the id of what the
  # data file holds instead keeps two builds of one commit byte for byte the same, and so the
  # players' offline copy, which is named after the files' content.
  local data_id
  data_id=$(sha256sum "$site/starsums.data" | cut -c1-32 | sed -E 's/(.{8})(.{4})(.{4})(.{4})(.{12})/\1-\2-\3-\4-\5/')
  sed -E "s/\"package_uuid\": ?\"[0-9a-f-]{36}\"/\"package_uuid\":\"$data_id\"/" \
    "$web_build/cmake/starsums.js" >"$site/starsums.js"
  grep -q "\"package_uuid\":\"$data_id\"" "$site/starsums.js" || fail "the loader's package id was not found"
  cp app/web/site/index.html app/web/site/manifest.webmanifest app/web/site/icon.svg \
    app/web/site/icon-*.png data/about.html "$site/"
  # The offline copy is named after what it holds, so a new build replaces the old one.
  version=$(cd "$site" && find . -maxdepth 1 -type f | LC_ALL=C sort | xargs cat | sha256sum | cut -c1-12)
  sed "s/@VERSION@/$version/" app/web/site/sw.js >"$site/sw.js"
  # What a first visit does not fetch before its first frame: the offline worker and what it
  # alone fetches (the about page, and the icons an installation takes), and the rest of the
  # game's code, fetched right after the first frame.
  printf '%s\n' sw.js about.html icon-192.png icon-512.png icon-maskable-512.png \
    starsums.deferred.wasm >"$site/later.txt"
  # The script faces and the whole main faces, fetched only when a name needs one.
  mkdir -p "$site/fonts"
  cp "$faces"/*.ttf "$faces"/*.otf "$site/fonts/"
}
build_site
say "site in $site ($(du -sh "$site" | cut -f1), version $version)"

case "$mode" in
  --serve)
    say "serving on http://127.0.0.1:8000/ (Ctrl-C stops)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$site" 8000
    ;;
  --test)
    # Linked again from the same sources, the game is the same offline version: a returning
    # player downloads nothing for a build that changed nothing.
    first=$version
    touch app/web/glue.js
    build_site
    [ "$version" = "$first" ] || fail "a second link of the same sources made offline version $version, not $first"
    say "a second link of the same sources keeps offline version $version"
    bash tests/web/run.sh "$site"
    ;;
esac
