#!/usr/bin/env bash
# Synthesises the game's seven sound effects with sox into OUT_DIR (default Resources/).
#   tools/sounds/make-sounds.sh [OUT_DIR]
# Every note is a few sine partials with a soft attack and an exponential decay; notes are placed
# in time with pad and mixed. Each effect is then brought to the same loudness (its loudest 50 ms
# through a loudness meter's weighting, see loudness.py) under a peak ceiling, and encoded. sox runs with -R, so noise and dither are
# seeded the same way every run and the files come out byte for byte the same.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../Resources}
python=${PYTHON:-/usr/bin/python3}
# Keep the source tree free of byte-code caches.
export PYTHONDONTWRITEBYTECODE=1
rate=44100
target_db=-16     # loudest 50 ms of every effect
ceiling_db=-1     # no sample above this

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Intermediate files: mono 32-bit PCM, so no dither is applied before the final gain.
sx() { sox -R -V1 "$@"; }
fmt=(-r "$rate" -c 1 -e signed-integer -b 32)

# note OUT START FREQ LENGTH LEVEL [WAVE [BRIGHTNESS]]
# A mallet-like note beginning START seconds into the effect, ringing for LENGTH seconds (it has
# decayed by 100 dB at the end). BRIGHTNESS scales the upper partials (default 1), which also
# decay faster than the fundamental, as on a struck bar.
note() {
    local out=$1 start=$2 freq=$3 length=$4 level=$5 wave=${6:-sine} bright=${7:-1}
    local f2 f3 l2 l3 v2 v3
    f2=$(awk -v f="$freq" 'BEGIN { printf "%.3f", f * 2 }')
    f3=$(awk -v f="$freq" 'BEGIN { printf "%.3f", f * 3 }')
    l2=$(awk -v l="$length" 'BEGIN { printf "%.4f", l * 0.55 }')
    l3=$(awk -v l="$length" 'BEGIN { printf "%.4f", l * 0.30 }')
    v2=$(awk -v b="$bright" 'BEGIN { printf "%.4f", 0.18 * b }')
    v3=$(awk -v b="$bright" 'BEGIN { printf "%.4f", 0.06 * b }')
    sx -n "${fmt[@]}" "$work/p1.wav" synth "$length" "$wave" "$freq" fade h 0.004 fade l 0 "$length" "$length"
    sx -n "${fmt[@]}" "$work/p2.wav" synth "$l2" sine "$f2" fade h 0.003 fade l 0 "$l2" "$l2"
    sx -n "${fmt[@]}" "$work/p3.wav" synth "$l3" sine "$f3" fade h 0.002 fade l 0 "$l3" "$l3"
    sx -m -v 0.6 "$work/p1.wav" -v "$v2" "$work/p2.wav" -v "$v3" "$work/p3.wav" "${fmt[@]}" "$work/p.wav" \
        vol "$level" pad "$start"
    mv "$work/p.wav" "$out"
}

# mix OUT IN... : sums the inputs at their own levels (scaled down together to leave headroom).
mix() {
    local out=$1
    shift
    local args=()
    for f in "$@"; do args+=(-v 0.3 "$f"); done
    if [ $# -eq 1 ]; then
        cp "$1" "$out"
    else
        sx -m "${args[@]}" "${fmt[@]}" "$out"
    fi
}

# finish MIX NAME MAX_SECONDS [ENCODER OPTIONS...] : normalise MIX and write OUT_DIR/NAME (format
# by extension); fails when the result is not shorter than MAX_SECONDS.
finish() {
    local mix=$1 name=$2 max=$3
    shift 3
    local gain length
    local raw=(-t raw -e signed-integer -b 32 -L -c 1 -r "$rate")
    sx "$mix" "${raw[@]}" "$work/weighted.raw" highpass 38 treble 4 1681
    sx "$mix" "${raw[@]}" "$work/plain.raw"
    gain=$("$python" "$here/loudness.py" "$work/weighted.raw" "$work/plain.raw" "$target_db" "$ceiling_db")
    sx "$mix" -r "$rate" -c 1 "$@" "$out/$name" gain "$gain"
    length=$(soxi -D "$out/$name")
    if ! awk -v l="$length" -v m="$max" 'BEGIN { exit !(l < m) }'; then
        echo "make-sounds: $name lasts $length s, it must stay under $max s" >&2
        exit 1
    fi
    echo "  $name ($(awk -v l="$length" 'BEGIN { printf "%.2f s", l }'), gain $gain dB)"
}

# click: a short wooden tap, a quick downward sweep with a soft overtone.
click() {
    sx -n "${fmt[@]}" "$work/c1.wav" synth 0.09 sine 1500/950 fade h 0.002 fade l 0 0.09 0.09
    sx -n "${fmt[@]}" "$work/c2.wav" synth 0.05 sine 3100/2000 fade h 0.001 fade l 0 0.05 0.05
    sx -m -v 1 "$work/c1.wav" -v 0.25 "$work/c2.wav" "${fmt[@]}" "$work/click.wav" lowpass 5000
    finish "$work/click.wav" click.mp3 0.3 -C 128
}

# back: two quick notes falling a fourth (E6, B5).
back() {
    note "$work/b1.wav" 0.000 1318.51 0.16 1.0
    note "$work/b2.wav" 0.075 987.77 0.18 1.0
    mix "$work/back.wav" "$work/b1.wav" "$work/b2.wav"
    finish "$work/back.wav" back.wav 0.3 -b 16
}

# wrong: a muted low "uh-oh", a minor third falling (E4, C#4), triangle tone through a low-pass.
wrong() {
    note "$work/w1.wav" 0.000 329.63 0.16 1.0 triangle 0.5
    note "$work/w2.wav" 0.100 277.18 0.18 1.0 triangle 0.5
    mix "$work/w.wav" "$work/w1.wav" "$work/w2.wav"
    sx "$work/w.wav" "${fmt[@]}" "$work/wrong.wav" lowpass 1400
    finish "$work/wrong.wav" wrong.wav 0.3 -b 16
}

# hint: a small sparkle, three high notes rising (G6, B6, D7).
hint() {
    note "$work/h1.wav" 0.00 1567.98 0.30 0.8 sine 0.6
    note "$work/h2.wav" 0.06 1975.53 0.30 0.8 sine 0.6
    note "$work/h3.wav" 0.12 2349.32 0.38 0.9 sine 0.6
    mix "$work/hint.wav" "$work/h1.wav" "$work/h2.wav" "$work/h3.wav"
    finish "$work/hint.wav" hint.wav 1.0 -b 16
}

# start: a gentle two-note chime rising a fourth (G5, C6).
start() {
    note "$work/s1.wav" 0.00 783.99 1.10 0.9
    note "$work/s2.wav" 0.22 1046.50 1.20 1.0
    mix "$work/start.wav" "$work/s1.wav" "$work/s2.wav"
    finish "$work/start.wav" start.ogg 2.0 -C 5
}

# launch: a bright welcome, C major rising (C5 E5 G5 C6) over a soft low C.
launch() {
    note "$work/l0.wav" 0.00 261.63 1.40 0.35 sine 0.5
    note "$work/l1.wav" 0.00 523.25 0.90 0.8
    note "$work/l2.wav" 0.11 659.25 0.90 0.8
    note "$work/l3.wav" 0.22 783.99 0.90 0.8
    note "$work/l4.wav" 0.33 1046.50 1.10 0.9
    mix "$work/launch.wav" "$work/l0.wav" "$work/l1.wav" "$work/l2.wav" "$work/l3.wav" "$work/l4.wav"
    finish "$work/launch.wav" launch.mp3 2.0 -C 128
}

# win: a rising arpeggio (C5 E5 G5 C6 E6) landing on a ringing C major chord with a sparkle.
win() {
    local t=0 i=0 parts=()
    for f in 523.25 659.25 783.99 1046.50 1318.51; do
        t=$(awk -v i="$i" 'BEGIN { printf "%.3f", i * 0.085 }')
        note "$work/a$i.wav" "$t" "$f" 0.55 0.7
        parts+=("$work/a$i.wav")
        i=$((i + 1))
    done
    note "$work/c0.wav" 0.46 523.25 1.30 0.5
    note "$work/c1.wav" 0.46 659.25 1.30 0.45
    note "$work/c2.wav" 0.46 783.99 1.30 0.45
    note "$work/c3.wav" 0.46 1046.50 1.30 0.5
    note "$work/c4.wav" 0.50 2093.00 0.60 0.25 sine 0.4
    note "$work/c5.wav" 0.56 2637.02 0.60 0.20 sine 0.4
    mix "$work/win.wav" "${parts[@]}" "$work"/c[0-5].wav
    finish "$work/win.wav" win.ogg 2.0 -C 5
}

mkdir -p "$out"
click
back
wrong
hint
start
launch
win
