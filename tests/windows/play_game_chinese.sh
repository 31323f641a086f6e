#!/usr/bin/env bash
# play_game_chinese.sh VARNEL_EXE SCREENSHOT_DIR
# Plays one whole game in varnel.exe under Wine in Simplified Chinese, the user's language as Wine takes it from
# LC_ALL, with real key events and the Latin access letters written after the Chinese words: Alt+B for 开始(&B),
# two names each sent on with Alt+C for 继续(&C), the verdict read from the Result page, 谢谢！, then
# Alt+F X for 文件(&F) > 退出(&X), answered first N for Qt's 否(&N) and then Y for 是(&Y), which must end the
# program with exit code 0. Saves screenshots of the four pages and of the exit question in SCREENSHOT_DIR.
# Catches: the Chinese translation or Qt's own Chinese texts missing from the Windows build, the verdict drawn as
# boxes where Wine's Tahoma has no Chinese letters, and access letters that do not work there. The names are
# Latin: xdotool types a letter that the keyboard lacks on a key it maps for the moment, and Wine keeps the first
# letter it saw on that key (the names typed 王伟 and 李娜 both showed as 王王).
set -euo pipefail
game=$1
screenshots=$2
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/wine.sh"
source "$here/game.sh"
trap end_wine_game EXIT

mkdir -p "$screenshots"
rm -f "$screenshots"/*.png
export LC_ALL=C.UTF-8 # the verdicts' letters counted as letters
# The red text read as Noto Sans CJK Bold draws it, the font that Wine falls back to for Chinese.
draw_red_text() {
    convert -density 72 -font /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc -pointsize "$2" -kerning "$3" \
        -fill red label:"$1" "$4"
    red_ink "$4" "$4"
}
start_display
start_wine
start_wine_game "$game" zh_CN.UTF-8
wait_for_page "Welcome"
shoot "$window" welcome

xdotool key alt+b
wait_for_page "Step 1"
send_keys guy
shoot "$window" step1
xdotool key alt+c
wait_for_page "Step 2"
send_keys lady
shoot "$window" step2
xdotool key alt+c
wait_for_page "Result"
take_snapshot
shoot "$window" result
# The verdict, read among the other Chinese verdicts and the English one.
expect_red_text_among "理想的结婚对象" 40 736x80+0+235 "$wine_home" 朋友 恋人 彼此的粉丝 死对头 甜蜜情侣 \
    "Suitable Marriage Partners"

xdotool key Return
wait_for_page "Welcome"
xdotool key alt+f x
wait_for_box
shoot "$(box_window)" exit-question
xdotool key n
wait_for_no_box
xdotool key alt+f x
wait_for_box
# Y, the letter of Qt's Chinese "是(&Y)", answers Yes; in a box left in English it answers Yes too, which the
# screenshot of the question shows.
xdotool key y
expect_game_ends_with_zero "文件 > 退出, 是"
echo "played a whole game in Chinese in varnel.exe under Wine; exit code 0; screenshots in $screenshots"
