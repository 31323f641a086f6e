#!/usr/bin/env bash
# contained.sh SECONDS COMMAND [ARGUMENT...]
# Runs one test of the suite within SECONDS (then ends it, and kills it five seconds later), and fails it when
# a process it started is still running after it: such a process would hold CTest's output open, so that CTest
# waits out its time limit, and pile up on the machine run after run. The processes left are listed and ended.
set -uo pipefail
source "$(dirname "$0")/processes.sh"
limit=$1
shift

export VARNEL_TEST_RUN="$$.$SRANDOM"
timeout --kill-after=5 "$limit" "$@"
status=$?
[ "$status" -eq 124 ] && echo "the test did not end within $limit seconds" >&2

left=$(processes_marked VARNEL_TEST_RUN "$VARNEL_TEST_RUN")
if [ -n "$left" ]; then
    echo "the test left these processes running:" >&2
    ps -o pid=,args= -p "$(echo $left | tr ' ' ,)" >&2
    end_processes $left
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
