#!/usr/bin/env bash
# Renders the picture sources in sources/ to the JPEG streams the program embeds: each picture at its own pixel
# size (NAME.jpg) and at twice that size for high-DPI screens (NAME@2x.jpg), both of the same stream kind and
# chroma sampling.
#
#   render.sh [--png DIR] [NAME...]
#
# With no NAME every picture is rendered. --png keeps the full-size PNG intermediates in DIR for viewing.
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick) and cjpeg (libjpeg-turbo-progs).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

# name width height chroma-sampling stream-kind
pictures=(
    "fire         193 261 1x1 baseline"
    "man          225 225 2x2 baseline"
    "male-sign    225 225 2x2 baseline"
    "woman        259 194 2x2 baseline"
    "female-sign  225 225 2x2 baseline"
    "friends      114 119 2x2 baseline"
    "lovers       133 120 2x2 baseline"
    "admirers     134 116 1x1 baseline"
    "marriage     122 122 1x1 baseline"
    "enemies      118 117 2x2 baseline"
    "sweethearts  183 265 2x2 baseline"
    "logo         300 103 1x1 progressive"
    "portrait     315 291 1x1 progressive"
)

png_dir=""
if [ "${1:-}" = "--png" ]; then
    png_dir=$2
    shift 2
    mkdir -p "$png_dir"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# render NAME SUFFIX WIDTH HEIGHT SAMPLING KIND: writes NAME$SUFFIX.jpg at WIDTH x HEIGHT pixels.
render() {
    local name=$1 suffix=$2 width=$3 height=$4 sampling=$5 kind=$6
    local png="$work/$name$suffix.png"
    local progressive=()
    [ "$kind" = progressive ] && progressive=(-progressive)

    rsvg-convert --width "$width" --height "$height" --background-color white \
        --output "$png" "$here/sources/$name.svg"
    # TrueColor keeps black-on-white drawings three-component: cjpeg would write a greyscale stream from a PGM.
    convert "$png" -background white -alpha remove -type TrueColor ppm:- |
        cjpeg -quality 92 -optimize -sample "$sampling" "${progressive[@]}" >"$here/$name$suffix.jpg"
    [ -n "$png_dir" ] && cp "$png" "$png_dir/$name$suffix.png"
    echo "$name$suffix.jpg ${width}x${height} $kind $sampling"
}

wanted=("$@")
for row in "${pictures[@]}"; do
    read -r name width height sampling kind <<<"$row"
    if [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" $name "* ]]; then
        render "$name" "" "$width" "$height" "$sampling" "$kind"
        render "$name" "@2x" $((2 * width)) $((2 * height)) "$sampling" "$kind"
    fi
done
