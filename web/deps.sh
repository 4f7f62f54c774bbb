#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, SDL2_ttf, SDL2_image, SDL2_mixer, freetype,
# SQLite) with emscripten from Debian's source packages, into DIR/prefix, once: a later run with
# the same compiler, flags, script and recorded checks does nothing (and needs no network).
#   web/deps.sh DIR
# The source packages come through a private apt configuration under DIR/apt built from the
# system's own apt sources; the system's configuration is never changed. Nothing else is
# downloaded: every *_VENDORED option is off and no emscripten port is used.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || { echo "usage: web/deps.sh DIR" >&2; exit 2; }
mkdir -p "$1"
root=$(cd "$1" && pwd)
prefix=$root/prefix
jobs=${VT_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Smallest code: the page's download is what a slow phone waits for, and the libraries' own loops
# (decoding a picture, rasterising a glyph) are not where frames are spent. No debug information.
lib_flags="-Oz"

packages=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype sqlite3)

log() { echo "web deps: $*"; }

# Private apt: Debian's own sources list turned into deb-src, with its own lists and cache.
apt_private() {
    apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$root/apt/sources" \
        -o Dir::State::Lists="$root/apt/lists" -o Dir::Cache="$root/apt/cache" \
        -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)" "$@"
}

fetch_sources() {
    mkdir -p "$root/apt/sources" "$root/apt/lists/partial" "$root/apt/cache/archives/partial" "$root/src"
    local found=0 file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$file" >"$root/apt/sources/$(basename "$file")"
        found=1
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$file" ] || continue
        sed -n 's/^deb \(.*\)/deb-src \1/p' "$file" >"$root/apt/sources/$(basename "$file")"
        found=1
    done
    [ $found -eq 1 ] || { log "no apt sources found under /etc/apt"; exit 1; }
    log "reading the source package lists"
    apt_private update -qq
}

unpack_sources() {
    rm -rf "$root/src" && mkdir -p "$root/src"
    (cd "$root/src" && apt_private source --download-only -qq "${packages[@]}" >/dev/null)
    local dsc
    for dsc in "$root"/src/*.dsc; do
        (cd "$root/src" && dpkg-source --no-check -x "$(basename "$dsc")" >/dev/null)
    done
    versions=$(cd "$root/src" && ls ./*.dsc | sed 's|^./||; s|\.dsc$||; s|_| |')
}

source_dir() {
    local dir
    dir=$(find "$root/src" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1)
    [ -n "$dir" ] || { log "no unpacked source for $1"; exit 1; }
    echo "$dir"
}

# cmake_lib NAME SOURCE [options...]: configure, build and install one CMake project. A file of
# configure-check results for exactly this source and compiler (web/checks/) is loaded first, so
# CMake does not link a test program for each check: SDL2 alone runs about 160 of them.
cmake_lib() {
    local name=$1 source=$2
    shift 2
    local build=$root/build/$name seed_args=()
    local seed="$here/checks/$(basename "$source")-emcc-$emcc_version.cmake"
    [ -f "$seed" ] && seed_args=(-C "$seed")
    rm -rf "$build"
    local started=$SECONDS
    emcmake cmake -S "$source" -B "$build" "${seed_args[@]}" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="$lib_flags" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$build.configure.log" 2>&1 ||
        { tail -n 40 "$build.configure.log"; log "$name: configure failed"; exit 1; }
    record_checks "$build" "$(basename "$source")"
    local recorded="$root/build/$(basename "$source")-emcc-$emcc_version.cmake"
    if [ ${#seed_args[@]} -eq 0 ] && [ "$(wc -l <"$recorded")" -gt 20 ]; then
        log "$name: its configure checks are in $recorded; copied into web/checks/, they spare" \
            "later clean builds the checks"
    fi
    cmake --build "$build" -j "$jobs" >"$build.build.log" 2>&1 ||
        { tail -n 40 "$build.build.log"; log "$name: build failed"; exit 1; }
    cmake --install "$build" >/dev/null
    log "$name built in $((SECONDS - started))s${seed_args:+ (configure checks from web/checks)}"
}

# Keeps the check results of a configure beside its tree: copy the file into web/checks/ to
# spare every later clean build the checks.
record_checks() {
    local build=$1 source_name=$2
    grep -E '^(HAVE_[A-Za-z0-9_]+|LIBC_IS_GLIBC|STDC_HEADERS):INTERNAL=' "$build/CMakeCache.txt" |
        sed -E 's/^([^:]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/' \
            >"$root/build/$source_name-emcc-$emcc_version.cmake" || true
}

build_sdl2() {
    # No software renderer: the page draws with WebGL, and says so plainly where there is none.
    cmake_lib sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
        -DCMAKE_C_FLAGS=-DSDL_VIDEO_RENDER_SW=0
}

# Only the modules the game's font needs (web/freetype/vt-ftmodule.h).
build_freetype() {
    cmake_lib freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
        "-DCMAKE_C_FLAGS=-I$here/freetype '-DFT_CONFIG_MODULES_H=<vt-ftmodule.h>'"
}

build_sdl2_ttf() {
    cmake_lib sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DSDL2TTF_SAMPLES=OFF
}

build_sdl2_image() {
    local off=()
    for format in AVIF BMP GIF JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
        off+=("-DSDL2IMAGE_$format=OFF")
    done
    cmake_lib sdl2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON "${off[@]}"
}

build_sdl2_mixer() {
    cmake_lib sdl2_mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3=ON \
        -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF
}

# SQLite's amalgamation is generated on the host (its generators are C and Tcl programs), then
# compiled once with emcc. One thread, no extensions loaded at run time.
build_sqlite() {
    local source build=$root/build/sqlite started=$SECONDS
    source=$(source_dir sqlite3)
    rm -rf "$build" && mkdir -p "$build"
    (cd "$build" && "$source/configure" --disable-tcl --disable-readline >"$build.configure.log" 2>&1 &&
        make sqlite3.c >"$build.build.log" 2>&1) ||
        { tail -n 40 "$build.build.log" "$build.configure.log" 2>/dev/null; log "sqlite: amalgamation failed"; exit 1; }
    emcc $lib_flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED \
        -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_DEFAULT_MEMSTATUS=0 \
        -DSQLITE_DQS=0 -DSQLITE_OMIT_WAL -c "$build/sqlite3.c" -o "$build/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
    install -m 0644 "$build/sqlite3.h" "$prefix/include/sqlite3.h"
    log "sqlite built in $((SECONDS - started))s"
}

emcc_version=$(emcc -dumpversion)
# What the libraries depend on besides the sources: the compiler, the flags, this script, the
# recorded checks and FreeType's module list. The source versions are looked up only when
# something else changed or nothing is built yet, so a rebuild needs no network.
shopt -s nullglob
stamp="emcc $emcc_version, flags $lib_flags, $(cat "$0" "$here"/checks/*.cmake "$here"/freetype/*.h | sha256sum | cut -c1-16)"
if [ -f "$prefix/stamp" ] && [ "$(head -n 1 "$prefix/stamp")" = "$stamp" ]; then
    log "libraries are current ($(tail -n +2 "$prefix/stamp" | tr '\n' ',' | sed 's/,$//; s/,/, /g'))"
    exit 0
fi
fetch_sources
started=$SECONDS
unpack_sources
rm -rf "$prefix" "$root/build"
mkdir -p "$prefix/lib" "$prefix/include" "$root/build"
# SDL2 first: every other library finds it in the prefix. SQLite is independent of them all, so it
# is made meanwhile.
build_sqlite >"$root/build/sqlite.log" 2>&1 &
sqlite_job=$!
build_sdl2
build_freetype
build_sdl2_ttf
build_sdl2_image
build_sdl2_mixer
if ! wait $sqlite_job; then
    cat "$root/build/sqlite.log"
    exit 1
fi
cat "$root/build/sqlite.log"
# RapidJSON is header-only: the host's copy is used as it is.
ln -sfn /usr/include/rapidjson "$prefix/include/rapidjson"
printf '%s\n%s\n' "$stamp" "$versions" >"$prefix/stamp"
log "all built in $((SECONDS - started))s into $prefix"
