#!/usr/bin/env bash
# Builds the game and takes screenshots of its four pages into docs/: on a light desktop (with the About
# dialog), on a dark one (qt6ct's "darker" colour scheme, with the exit question, which follows the desktop)
# and at scale 2; and of the About dialog over the main window under the window managers of GNOME, KDE
# Plasma and Xfce, with their frames.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target varnel
source tests/e2e/xsession.sh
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

# play_and_shoot PREFIX: plays a game and shoots each page, as docs/PREFIX<page>.png.
play_and_shoot() {
    local prefix=$1
    start_display
    start_game build/release/app/varnel
    wait_for_page "Welcome"
    wait_for_title_to_show
    shoot "$window" "${prefix}welcome"

    xdotool key Return
    wait_for_page "Step 1"
    xdotool type --delay 20 "Romeo"
    shoot "$window" "${prefix}step1"

    xdotool key Return
    wait_for_page "Step 2"
    xdotool type --delay 20 "Juliet"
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
