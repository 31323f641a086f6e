#!/usr/bin/env bash
# Runs one of the Python scripts here with the screen reader Orca listening, as a blind user plays: on a virtual X
# display with a window manager and a D-Bus session of its own (see atspi_session.sh), with a speech dispatcher
# of its own whose only synthesizer writes every text it is given to a file, one line a message, instead of
# speaking it. The script reads that file.
#
#     orca_session.sh SCRIPT VARNEL [ORCA_LANGUAGE [DESCRIPTIONS]]
#
# ORCA_LANGUAGE (en, de) is the language of Orca and of the game; DESCRIPTIONS is on (Orca's default) or off,
# Orca's setting "speak object descriptions". With VARNEL_ORCA_KEEP set to a folder, the spoken text, Orca's
# debug log and what the game printed are copied there at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xsession.sh"

language=${3:-en}
descriptions=${4:-on}

stop_orca_session() {
    local status=$?
    kill ${orca_pid:-} ${speechd_pid:-} 2>/dev/null || true
    wait ${orca_pid:-} ${speechd_pid:-} 2>/dev/null || true
    if [ -n "${VARNEL_ORCA_KEEP:-}" ] && [ -n "${session:-}" ]; then
        mkdir -p "$VARNEL_ORCA_KEEP"
        cp "$session"/{spoken.txt,orca-debug.log,game.log} "$VARNEL_ORCA_KEEP/" 2>/dev/null || true
    fi
    if [ "$status" -ne 0 ] && [ -n "${session:-}" ]; then
        echo "--- what the speech dispatcher printed:" >&2
        tail -n 20 "$session/speechd.log" >&2 2>/dev/null || true
        echo "--- what Orca printed:" >&2
        tail -n 20 "$session/orca.log" >&2 2>/dev/null || true
    fi
    stop_display
}
trap stop_orca_session EXIT

# start_speech_capture FILE: a speech dispatcher on the session's socket (where Orca looks for it, under
# XDG_RUNTIME_DIR) with the system's settings, its symbol tables included, and one output module: the generic
# module, whose command appends the text of each message to FILE. Audio goes to ALSA's null device, since the
# dispatcher gives up without a sound output it can open.
start_speech_capture() {
    local config=$session/speech-dispatcher
    mkdir -p "$config/modules" "$session/speechd-logs"
    grep -v '^LogDir' /etc/speech-dispatcher/speechd.conf >"$config/speechd.conf"
    cat >>"$config/speechd.conf" <<EOF
LogDir "$session/speechd-logs"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
EOF
    # The module puts the text in single quotes, each of its own quotes escaped; \n is printf's.
    cat >"$config/modules/capture.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>'$1'"
GenericMaxChunkLength 10000
GenericDelimiters ""
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
EOF
    : >"$1"
    speech-dispatcher --run-single --timeout 0 --config-dir "$config" --communication-method unix_socket \
        --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" >"$session/speechd.log" 2>&1 &
    speechd_pid=$!
    wait_until "the speech dispatcher listens" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
}

# start_orca LANGUAGE DESCRIPTIONS: Orca with settings of its own, in the language given; its debug log goes
# beside the spoken text, for a failure's report. Orca refuses to start while any other Orca of the user runs,
# on whatever display (it asks pgrep -u UID -x orca), so that sessions run side by side would stop each other:
# it is shown a pgrep that finds only the Orcas on this session's bus.
start_orca() {
    local prefs=$session/orca speak_description=true
    [ "$2" = off ] && speak_description=false
    mkdir -p "$prefs" "$session/bin"
    cat >"$session/bin/pgrep" <<EOF
#!/bin/sh
for pid in \$(/usr/bin/pgrep "\$@"); do
    tr '\\0' '\\n' </proc/\$pid/environ 2>/dev/null | grep -qxF 'DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS' && echo \$pid
done
exit 0
EOF
    chmod +x "$session/bin/pgrep"
    cat >"$prefs/user-settings.conf" <<EOF
{"general": {"speakDescription": $speak_description, "firstStart": false},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
EOF
    PATH=$session/bin:$PATH LANGUAGE=$1 orca --user-prefs "$prefs" --debug-file "$session/orca-debug.log" >"$session/orca.log" 2>&1 &
    orca_pid=$!
    wait_until "Orca speaks" grep -q . "$session/spoken.txt"
}

start_display
start_speech_capture "$session/spoken.txt"
start_orca "$language" "$descriptions"
ORCA_SPOKEN=$session/spoken.txt ORCA_DEBUG_LOG=$session/orca-debug.log GAME_LANGUAGE=$language \
    /usr/bin/python3 "$here/$1" "$2"
