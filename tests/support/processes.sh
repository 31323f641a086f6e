# Finding and ending the processes a test started (sourced, not run): by the mark each of them inherits in its
# environment, which holds also for those that others start for it (a bus's services, a compositor's shell)
# and for those left orphaned when their parent died.

# processes_marked VARIABLE VALUE: the running processes started with VARIABLE=VALUE in their environment, but
# this shell.
processes_marked() {
    local file pid
    for file in $(grep -alxzF -- "$1=$2" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        [ "$pid" != "$BASHPID" ] && is_running "$pid" && echo "$pid"
    done
    return 0
}

# end_processes PID...: asks them to end, and kills those still running five seconds later; then reaps this
# shell's own.
end_processes() {
    [ $# -gt 0 ] || return 0
    local pid deadline=$((SECONDS + 5))
    kill "$@" 2>/dev/null
    for pid in "$@"; do
        while is_running "$pid" && [ "$SECONDS" -lt "$deadline" ]; do
            sleep 0.05
        done
    done
    kill -KILL "$@" 2>/dev/null
    for pid in "$@"; do
        wait "$pid" 2>/dev/null
    done
    return 0
}

# is_running PID: the process exists and has not ended (a child that ended stays a zombie until reaped).
is_running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [ "${state:0:1}" != Z ]
}
