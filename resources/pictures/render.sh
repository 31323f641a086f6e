#!/usr/bin/env bash
# Renders the picture sources in sources/ to the JPEG streams the program embeds.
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

render() {
    local name=$1 width=$2 height=$3 sampling=$4 kind=$5
    local png="$work/$name.png"
    local progressive=()
    [ "$kind" = progressive ] && progressive=(-progressive)

    rsvg-convert --width "$width" --height "$height" --background-color white \
        --output "$png" "$here/sources/$name.svg"
    # TrueColor keeps black-on-white drawings three-component: cjpeg would write a greyscale stream from a PGM.
    convert "$png" -background white -alpha remove -type TrueColor ppm:- |
        cjpeg -quality 92 -optimize -sample "$sampling" "${progressive[@]}" >"$here/$name.jpg"
    [ -n "$png_dir" ] && cp "$png" "$png_dir/$name.png"
    echo "$name.jpg ${width}x${height} $kind $sampling"
}

wanted=("$@")
for row in "${pictures[@]}"; do
    read -r name width height sampling kind <<<"$row"
    if [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" $name "* ]]; then
        render "$name" "$width" "$height" "$sampling" "$kind"
    fi
done
