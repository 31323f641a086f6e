#!/usr/bin/env bash
# Builds the game and takes screenshots of its four pages into docs/: on a light desktop (with the About
# dialog), in German, in Arabic, in Japanese and in Persian, on a dark one (qt6ct's "darker" colour scheme, with
# the exit question, which follows the desktop) and at scale 2; and of the About dialog over the main window under the window
# managers of GNOME, KDE Plasma and Xfce, with their frames.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target varnel
source tests/e2e/xsession.sh
source tests/e2e/spare_keys.sh
trap stop_display EXIT

# drawn WINDOW: true when two captures of the window, one right after the other, are the same: it has drawn
# what it last took in (typed letters, a new page, a box).
drawn() {
    import -window "$1" "$session/drawn-before.png" && import -window "$1" "$session/drawn-after.png" &&
        [ "$(compare -metric AE "$session/drawn-before.png" "$session/drawn-after.png" null: 2>&1)" = 0 ]
}

shoot() {
    wait_until "the window is drawn" drawn "$1"
    import -frame -window "$1" "docs/$2.png"
    echo "docs/$2.png"
}

# shoot_with_boxes NAME: the screen where the main window stands, with any box open over it.
shoot_with_boxes() {
    local x y width height
    wait_until "the screen is drawn" drawn root
    read -r x y width height < <(frame_geometry "$window")
    import -window root -crop "${width}x$height+$x+$y" +repage "docs/$1.png"
    echo "docs/$1.png"
}

# shoot_welcome NAME: shoots the Welcome page while its blinking title and picture show, at once when they
# come back: that they show is a drawn window, and seeing it drawn by two equal captures took longer at
# scale 2 on a busy machine than what was left of their shown phase. Shot again if they went out before.
shoot_welcome() {
    local left top
    read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    for _ in 1 2 3; do
        wait_for_title_to_show
        import -frame -window "$window" "docs/$1.png"
        convert "docs/$1.png" -crop "+$left+$top" +repage "$session/shot.png"
        if snapshot=$session/shot.png snapshot_has '#ff0000' 736x90+0+330; then
            echo "docs/$1.png"
            return
        fi
    done
    echo "the Welcome page's title did not show in three shots" >&2
    return 1
}

# play_and_shoot PREFIX [LANGUAGE KEYBOARD GUY LADY]: plays a game, in the desktop's language, or in LANGUAGE
# with the names GUY and LADY typed on the keyboard layout KEYBOARD, and shoots each page, as
# docs/PREFIX<page>.png.
play_and_shoot() {
    local prefix=$1 guy=${4:-Romeo} lady=${5:-Juliet}
    start_display
    if [ -n "${2:-}" ]; then
        # xdotool types a letter missing from the layout by mapping it to a spare key for the moment; typed
        # so on the US layout, the game lost the first Arabic letter of each name, on the Arabic one none.
        setxkbmap -layout "$3"
        map_spare_keys "$guy$lady"
        start_game_in "$2" build/release/app/varnel
    else
        start_game build/release/app/varnel
    fi
    wait_for_page "Welcome"
    shoot_welcome "${prefix}welcome"

    xdotool key Return
    wait_for_page "Step 1"
    xdotool type --delay 20 "$guy"
    shoot "$window" "${prefix}step1"

    xdotool key Return
    wait_for_page "Step 2"
    xdotool type --delay 20 "$lady"
    shoot "$window" "${prefix}step2"

    xdotool key Return
    wait_for_page "Result"
    shoot "$window" "${prefix}result"
}

end_game() {
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    stop_display
}

mkdir -p docs
play_and_shoot ""
xdotool key alt+h a
wait_until "the About dialog shows" about_dialog_shows
shoot "$about" about
xdotool key Return
end_game

# In German and in Arabic, mirrored, with names as each writes them, chosen for the verdict of Romeo and
# Juliet: shown_page tells the Result page by colours that another verdict's picture may share with another
# page (Qays and Layla, Sweethearts, never showed as the Result page).
play_and_shoot de- de de Jürgen Käthe
end_game
play_and_shoot ar- ar ara مروان ليلى
end_game
# In Japanese, the names in kanji, and in Persian, mirrored, on the Persian keyboard.
play_and_shoot ja- ja us 太郎 花子
end_game
play_and_shoot fa- fa ir رامین سارا
end_game

settings=$(mktemp -d)
trap 'stop_display; rm -rf "$settings"' EXIT
mkdir -p "$settings/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$settings/qt6ct/qt6ct.conf"
XDG_CONFIG_HOME=$settings QT_QPA_PLATFORMTHEME=qt6ct play_and_shoot dark-
xdotool key alt+f x
wait_for_box
shoot_with_boxes dark-exit
xdotool key n
end_game

for window_manager in mutter kwin xfwm4; do
    start_display "$window_manager"
    start_game build/release/app/varnel
    wait_for_page "Welcome"
    xdotool key alt+h a
    wait_until "the About dialog shows" about_dialog_shows
    shoot_with_boxes "desktop-$window_manager"
    end_game
done

export QT_SCALE_FACTOR=2
scale=2
play_and_shoot scale2-
end_game
