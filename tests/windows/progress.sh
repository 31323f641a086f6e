#!/usr/bin/env bash
# progress.sh: the Qt build's progress lines, written to a descriptor that a log file is redirected to, come
# after what the log already holds.
# Catches: the progress lines opening the log anew and truncating it, which left only them in a redirected
# test log.
set -euo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "earlier line" >"$log"
printf '[1/20] one\n[2/20] two\n[20/20] last\n' |
    awk -f "$(dirname "$0")/../../scripts/windows/progress.awk" 3>>"$log" >/dev/null
expected=$'earlier line\nwindows: 2 of 20 steps done\nwindows: 20 of 20 steps done'
if [ "$(cat "$log")" != "$expected" ]; then
    echo "the log after the progress lines:" >&2
    cat "$log" >&2
    exit 1
fi
echo "the progress lines were appended to the log"
