#!/usr/bin/env bash
# Writes the small JPEG fixtures of the picture tests: one 70 x 50 picture of known colours, stored as a
# baseline 4:2:0 stream, a progressive 4:4:4 stream and a greyscale stream, and the same picture drawn at
# 140 x 100 as the baseline stream's twice-as-large rendering.
#
# The picture: top-left red, top-right blue, bottom-left green, bottom-right one-pixel black and white
# columns, which only a complete progressive decode brings back. At twice the size the columns stay one pixel
# wide, so a screen shows which of the two renderings it draws.
# Needs cjpeg (libjpeg-turbo-progs).
set -euo pipefail
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# colours SCALE: the picture as a PPM, SCALE times 70 x 50 pixels.
colours() {
    awk -v scale="$1" 'BEGIN {
        width = 70 * scale; height = 50 * scale
        print "P3"; print width, height; print 255
        for (y = 0; y < height; y++) {
            for (x = 0; x < width; x++) {
                if (y < 24 * scale && x < 35 * scale) print 220, 30, 30
                else if (y < 24 * scale) print 30, 30, 220
                else if (x < 35 * scale) print 30, 160, 30
                else if (x % 2 == 0) print 0, 0, 0
                else print 255, 255, 255
            }
        }
    }'
}

colours 1 >"$work/colours.ppm"
colours 2 >"$work/colours@2x.ppm"

cjpeg -quality 95 -sample 2x2 -outfile colours-baseline.jpg "$work/colours.ppm"
cjpeg -quality 95 -sample 2x2 -outfile colours-baseline@2x.jpg "$work/colours@2x.ppm"
cjpeg -quality 95 -sample 1x1 -progressive -outfile colours-progressive.jpg "$work/colours.ppm"
cjpeg -quality 95 -grayscale -outfile colours-grey.jpg "$work/colours.ppm"
