#!/usr/bin/env bash
# Writes the small JPEG fixtures of the picture tests: one 70 x 50 picture of known colours, stored as a
# baseline 4:2:0 stream, a progressive 4:4:4 stream and a greyscale stream.
#
# The picture: top-left red, top-right blue, bottom-left green, bottom-right one-pixel black and white
# columns, which only a complete progressive decode brings back.
# Needs cjpeg (libjpeg-turbo-progs).
set -euo pipefail
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk 'BEGIN {
    width = 70; height = 50
    print "P3"; print width, height; print 255
    for (y = 0; y < height; y++) {
        for (x = 0; x < width; x++) {
            if (y < 24 && x < 35) print 220, 30, 30
            else if (y < 24) print 30, 30, 220
            else if (x < 35) print 30, 160, 30
            else if (x % 2 == 0) print 0, 0, 0
            else print 255, 255, 255
        }
    }
}' >"$work/colours.ppm"

cjpeg -quality 95 -sample 2x2 -outfile colours-baseline.jpg "$work/colours.ppm"
cjpeg -quality 95 -sample 1x1 -progressive -outfile colours-progressive.jpg "$work/colours.ppm"
cjpeg -quality 95 -grayscale -outfile colours-grey.jpg "$work/colours.ppm"
