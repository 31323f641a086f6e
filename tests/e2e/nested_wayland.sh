# Sourced after xsession.sh, not run: the Wayland compositors of GNOME (mutter) and KDE Plasma (kwin_wayland),
# nested as a window on the virtual X display at the game's scale, each with its Xwayland, and what they say
# of the windows on them.

# start_nested_desktop gnome|kde: starts the desktop's compositor on $DISPLAY at $scale, as a session of that
# desktop has it (XDG_CURRENT_DESKTOP, XDG_SESSION_TYPE); sets WAYLAND_DISPLAY, nested_x11_display and
# nested_x11_authority (its Xwayland) and nested_window (its window on the outer display). The compositor
# runs in a private mount namespace, where the Xwayland it starts puts its socket in a /tmp/.X11-unix of its
# own, and in a process group of its own, which stop_nested_desktop ends with all it started.
start_nested_desktop() {
    desktop=$1
    export WAYLAND_DISPLAY=wayland-varnel XDG_SESSION_TYPE=wayland
    local width=$((1000 * scale)) height=$((760 * scale)) command
    case $desktop in
    gnome)
        export XDG_CURRENT_DESKTOP=GNOME
        hold_outer_client_ids
        # The nested mutter takes its screen's size and scale from these.
        command=(env MUTTER_DEBUG_DUMMY_MODE_SPECS="${width}x$height" MUTTER_DEBUG_DUMMY_MONITOR_SCALES="$scale"
            mutter --wayland --nested --wayland-display="$WAYLAND_DISPLAY" --
            sh -c 'env >"$0"; exec sleep infinity' "$session/nested.env")
        ;;
    kde)
        export XDG_CURRENT_DESKTOP=KDE
        # kwin_wayland refuses to start with the file capability Debian gives it (CAP_SYS_NICE); a copy has none.
        cp "$(command -v kwin_wayland)" "$session/kwin_wayland"
        command=("$session/kwin_wayland" --x11-display "$DISPLAY" --socket "$WAYLAND_DISPLAY" --width "$width"
            --height "$height" --scale "$scale" --xwayland
            --exit-with-session "sh -c 'env >$session/nested.env; exec sleep infinity'")
        ;;
    *)
        echo "no nested desktop $desktop" >&2
        return 1
        ;;
    esac
    env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR XDG_CONFIG_HOME="$session/config" XDG_CACHE_HOME="$session/cache" \
        XDG_DATA_HOME="$session/data" setsid unshare --mount \
        sh -c 'mount -t tmpfs tmpfs /tmp/.X11-unix && exec "$@"' sh "${command[@]}" \
        >"$session/compositor.log" 2>&1 &
    compositor_pid=$!
    wait_until "the $desktop compositor runs its session" test -s "$session/nested.env"
    nested_x11_display=$(sed -n 's/^DISPLAY=//p' "$session/nested.env")
    nested_x11_authority=$(sed -n 's/^XAUTHORITY=//p' "$session/nested.env")
    wait_until "the $desktop compositor's window shows" nested_window_shows
    window=$nested_window
    # As GNOME's settings daemon tells X11 programs the scale.
    if [ "$desktop" = gnome ]; then
        on_nested_x11 xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$((96 * scale))"
    fi
}

# The nested mutter takes an X11 window of the outer display whose id an Xwayland window also has for one of
# its own, and never manages that one: the ids that the outer display gives its next clients are taken by
# idle clients first, which the nested display's clients do not reach.
hold_outer_client_ids() {
    local i
    for i in 1 2 3 4 5 6; do
        xprop -root -spy VARNEL_NOTHING >/dev/null 2>&1 &
        outer_client_pids+=" $!"
    done
}

# The compositor's window, by the title it gives it: "mutter", "KDE Wayland Compositor (wayland-varnel) - ...".
nested_window_shows() {
    local title
    case $desktop in
    gnome) title='"mutter"' ;;
    kde) title='"KDE Wayland Compositor' ;;
    esac
    nested_window=$(xwininfo -root -tree | awk -v title="$title" 'index($0, title) { print $1; exit }')
    [ -n "$nested_window" ]
}

# on_nested_x11 COMMAND...: runs the command on the compositor's Xwayland.
on_nested_x11() {
    DISPLAY=$nested_x11_display XAUTHORITY=$nested_x11_authority "$@"
}

# stop_nested_desktop: ends the compositor with all it started, and what held the outer display's ids.
stop_nested_desktop() {
    [ -z "${compositor_pid:-}" ] || kill -- "-$compositor_pid" 2>/dev/null || true
    kill ${outer_client_pids:-} 2>/dev/null || true
    wait ${compositor_pid:-} ${outer_client_pids:-} 2>/dev/null || true
}

# nested_frame TITLE: "X Y WIDTH HEIGHT MINIMISE MAXIMISE CLOSE" of the shown window with that title, as the
# compositor frames it: its frame's place and size, and whether the frame offers each action (1 or 0);
# nothing while there is no such window or it is not framed yet.
nested_frame() {
    case $desktop in
    gnome) xwayland_frame "$1" ;;
    kde) kwin_frame "$1" ;;
    esac
}

# Under mutter the game runs through Xwayland, where mutter says what it offers in _NET_WM_ALLOWED_ACTIONS.
xwayland_frame() {
    local id actions
    id=$(on_nested_x11 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && on_nested_x11 xprop -id "$id" _NET_FRAME_EXTENTS | grep -q = || return 0
    actions=$(on_nested_x11 xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
    echo "$(on_nested_x11 frame_geometry "$id")" \
        "$(grep -c _NET_WM_ACTION_MINIMIZE <<<"$actions")" \
        "$(grep -c _NET_WM_ACTION_MAXIMIZE <<<"$actions")" \
        "$(grep -c _NET_WM_ACTION_CLOSE <<<"$actions")"
}

# Under KWin the game runs on Wayland, where only KWin knows where a window stands.
kwin_frame() {
    in_kwin "$1" 'var frame = client.frameGeometry;
        print(TAG, frame.x, frame.y, frame.width, frame.height,
              client.minimizable ? 1 : 0, client.maximizable ? 1 : 0, client.closeable ? 1 : 0);'
}

# kwin_state TITLE: "MINIMISED ACTIVE" of the window with that title, as KWin has it (1 or 0 each).
kwin_state() {
    in_kwin "$1" 'print(TAG, client.minimized ? 1 : 0, client.active ? 1 : 0);'
}

# kwin_minimise TITLE: minimises the window as the minimise box of its frame does.
kwin_minimise() {
    in_kwin "$1" 'client.minimized = true; print(TAG);' >/dev/null
}

# kwin_activate TITLE: activates the window as the task bar and Alt+Tab do.
kwin_activate() {
    in_kwin "$1" 'workspace.activeClient = client; print(TAG);' >/dev/null
}

# in_kwin TITLE CODE: runs the JavaScript CODE in KWin for the window with that title (as "client"); what it
# prints after TAG, which goes to KWin's log, is the answer.
in_kwin() {
    local query=$session/query-$RANDOM.js tag=VARNEL_$RANDOM id
    cat >"$query" <<EOF
var TAG = "$tag";
workspace.clientList().forEach(function (client) {
    if (client.caption === "$1") { $2 }
});
EOF
    id=$(dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$query" string:"$tag" | awk '{ print $2 }')
    dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null
    sleep 0.2
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.unloadScript string:"$tag" >/dev/null
    grep -m 1 "^js: $tag " "$session/compositor.log" | cut -d " " -f 3- || true
}
