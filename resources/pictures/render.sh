#!/usr/bin/env bash
# Renders the picture sources in sources/ to the JPEG streams the program embeds: each picture that pictures.txt
# lists at its own pixel size (NAME.jpg) and at twice that size for high-DPI screens (NAME@2x.jpg), both of the
# same stream kind and chroma sampling.
#
#   render.sh [--png DIR] [NAME...]
#
# With no NAME every picture is rendered. --png keeps the full-size PNG intermediates in DIR for viewing.
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick) and cjpeg (libjpeg-turbo-progs).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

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

mapfile -t pictures < <(grep -v '^#' "$here/pictures.txt")
wanted=("$@")
for row in "${pictures[@]}"; do
    read -r name width height sampling kind _ <<<"$row"
    if [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" $name "* ]]; then
        render "$name" "" "$width" "$height" "$sampling" "$kind"
        render "$name" "@2x" $((2 * width)) $((2 * height)) "$sampling" "$kind"
    fi
done
