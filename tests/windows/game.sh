# Sourced by the games played in varnel.exe under Wine, after xsession.sh and wine.sh: screenshots of the
# windows, and texts read from them by their shapes, since Wine's windows are not on the accessibility bus.
# The script sets screenshots to the folder the pictures go to.

# end_wine_game: a game script's exit trap: when the script failed, what the game printed and the screen at
# the failure; then Wine and the display stopped.
end_wine_game() {
    local status=$?
    [ "$status" -eq 0 ] || print_game_log
    if [ "$status" -ne 0 ] && [ -n "${DISPLAY:-}" ]; then
        import -window root "$screenshots/failure.png" 2>/dev/null &&
            echo "the screen at the failure: $screenshots/failure.png" >&2
    fi
    stop_wine
    stop_display
}

# shoot WINDOW NAME: a screenshot of the window with its frame.
shoot() {
    import -frame -window "$1" "$screenshots/$2.png"
}

# red_ink PICTURE OUT: the red pixels of the picture, white on black, cut to their bounding box.
red_ink() {
    convert "$1" -fuzz 12% -fill black +opaque '#ff0000' -fill white -opaque '#ff0000' -trim +repage "$2"
}

# red_text_difference TEXT PIXELS WORK_DIR [spaced]: how far the red ink cut out by read_red_ink is from TEXT
# as FreeType draws it in Wine's Tahoma Bold at that many pixels: with both centred on one canvas, the pixels
# where the two differ as a share of their ink together. With "spaced", the letters are first spaced out as
# they are drawn, to compare their shapes and not where they stand; that also brings Tahoma regular within
# 10% of Tahoma Bold.
red_text_difference() {
    local text=$1 pixels=$2 work=$3 spacing=0 width height differing ink
    draw_red_text "$text" "$pixels" 0 "$work/expected.png"
    if [ "${4:-}" = spaced ]; then
        spacing=$(convert "$work/drawn.png" "$work/expected.png" -format '%w\n' info: |
            awk -v letters="${#text}" 'NR == 1 { d = $1 } NR == 2 { e = $1 } END { print (letters > 1 ? (d - e) / (letters - 1) : 0) }')
        draw_red_text "$text" "$pixels" "$spacing" "$work/expected.png"
    fi
    read -r width height < <(convert "$work/drawn.png" "$work/expected.png" -format '%w %h\n' info: |
        awk '{ w = $1 > w ? $1 : w; h = $2 > h ? $2 : h } END { print w, h }')
    for picture in drawn expected; do
        convert "$work/$picture.png" -background black -gravity center -extent "${width}x$height" "$work/$picture-centred.png"
    done
    differing=$(compare -metric AE "$work/drawn-centred.png" "$work/expected-centred.png" null: 2>&1 || true)
    ink=$(convert "$work/drawn-centred.png" "$work/expected-centred.png" -format '%[fx:mean*w*h]\n' info: |
        awk '{ s += $1 } END { print s }')
    awk -v d="$differing" -v i="$ink" 'BEGIN { print (i > 0 ? d / i : 1) }'
}

# draw_red_text TEXT PIXELS SPACING OUT: the red ink of the text in Tahoma Bold at that many pixels, with
# SPACING more pixels between its letters.
draw_red_text() {
    convert -density 72 -font "$wine_fonts/tahomabd.ttf" -pointsize "$2" -kerning "$3" -fill red label:"$1" "$4"
    red_ink "$4" "$4"
}

# read_red_ink AREA WORK_DIR: cuts the red ink in the area WxH+X+Y of the last snapshot out for
# red_text_difference.
read_red_ink() {
    convert "$snapshot" -crop "$1" +repage "$2/area.png"
    red_ink "$2/area.png" "$2/drawn.png"
}

# expect_red_text TEXT PIXELS AREA WORK_DIR: the red text in the area is TEXT in Tahoma Bold: under a sixth of
# the ink differs (measured for the Welcome page's "VARNEL" at 67 pixels: 7% for Tahoma Bold, 32% for Nimbus
# Sans Bold, 35% for Liberation Sans Bold, 61% for the serif C059 Bold, 65% for Tahoma regular).
expect_red_text() {
    local difference
    read_red_ink "$3" "$4"
    difference=$(red_text_difference "$1" "$2" "$4")
    if ! awk -v d="$difference" 'BEGIN { exit !(d < 1 / 6) }'; then
        echo "the red text in $3 is not \"$1\" in Tahoma Bold: a share of $difference of its ink differs" >&2
        return 1
    fi
}

# expect_red_text_among TEXT PIXELS AREA WORK_DIR OTHER_TEXT...: of the texts, TEXT is the one that the red
# text in the area is closest to, with their letters spaced as drawn; for a line drawn less like Tahoma Bold
# than the title, and spaced wider (the Result page's lines under Wine: 15% for the right text, over 60% for
# the other verdicts).
expect_red_text_among() {
    local text=$1 pixels=$2 area=$3 work=$4 other difference closest
    shift 4
    read_red_ink "$area" "$work"
    closest=$(red_text_difference "$text" "$pixels" "$work" spaced)
    for other in "$@"; do
        difference=$(red_text_difference "$other" "$pixels" "$work" spaced)
        if ! awk -v d="$difference" -v c="$closest" 'BEGIN { exit !(c < d) }'; then
            echo "the red text in $area is closer to \"$other\" ($difference of its ink differs) than to \"$text\"" \
                "($closest)" >&2
            return 1
        fi
    done
}
