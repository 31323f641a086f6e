# Sourced by the scripts that type names on a virtual X display.

# map_spare_keys TEXT: the letters of TEXT that the keyboard layout lacks (Chinese characters on any layout, Devanagari
# on the US one), each mapped to a key of its own before the game starts, so that xdotool finds them on the layout:
# mapping a key for the moment as it types, it lost some of them, the game reading the key by the old mapping.
map_spare_keys() {
    local LC_ALL=C.UTF-8 # letters, not bytes
    local text=$1 keycode=200 letter
    for ((i = 0; i < ${#text}; i++)); do
        letter=${text:i:1}
        if ! xmodmap -pke | grep -q "$(printf 'U%04X' "'$letter")"; then
            xmodmap -e "keycode $keycode = $(printf 'U%04X' "'$letter")"
            keycode=$((keycode + 1))
        fi
    done
}
