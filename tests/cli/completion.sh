#!/usr/bin/env bash
# The bash completion of varnel-match as a user gets it: installed with the build, found and loaded by
# bash-completion from the install's data directory, then asked to complete command lines.
# Usage: completion.sh BUILD_DIR WORK_DIR
set -euo pipefail
build_dir=$1
work_dir=$2

rm -rf "$work_dir"
cmake --install "$build_dir" --prefix "$work_dir" >/dev/null

# Each case: the line typed so far, the cursor at its end (so a line ending in a space completes an empty
# word), then "|" and the words offered, sorted.
cases=(
    "varnel-match -|-- --batch --explain --help --version -V -h"
    "varnel-match --e|--explain"
    "varnel-match --explain -|-- --help --version -V -h"
    "varnel-match John -|-- --explain --help --version -V -h"
    "varnel-match John --explain Mary -|-- --help --version -V -h"
    "varnel-match - -|-- --explain --help --version -V -h"
    "varnel-match J|"
    "varnel-match |"
    "varnel-match --batch -|"
    "varnel-match -- -|"
    "varnel-match -h -|"
    "varnel-match --version -|"
    # After a redirection, the folder's file names (readline adds the / of a folder), with or without a space.
    "varnel-match --batch < pai|pairs.tsv pairs2.tsv"
    "varnel-match --batch <pai|pairs.tsv pairs2.tsv"
    "varnel-match John Mary > v|verdicts"
    "varnel-match --batch 2> |pairs.tsv pairs2.tsv verdicts"
)

# The folder whose file names a redirection completes.
mkdir "$work_dir/files" "$work_dir/files/verdicts"
touch "$work_dir/files/pairs.tsv" "$work_dir/files/pairs2.tsv"
cd "$work_dir/files"

# bash-completion looks in the XDG data directories; only the install's is given, so nothing else answers.
BASH_COMPLETION_USER_DIR=$work_dir/none XDG_DATA_DIRS=$work_dir/share bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion varnel-match || { echo "bash-completion does not find the completion of varnel-match"; exit 1; }
    registered=$(complete -p varnel-match)
    # No -o default or bashdefault: a name is never completed as a file name.
    [ "$registered" = "complete -F _varnel_match varnel-match" ] || { echo "registered as: $registered"; exit 1; }
    failures=0
    for case in "$@"; do
        typed=${case%%|*}
        expected=${case#*|}
        read -r -a COMP_WORDS <<<"$typed"
        [[ $typed == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$typed COMP_POINT=${#typed}
        COMPREPLY=()
        _varnel_match
        offered=$(printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd " ")
        if [ "$offered" != "$expected" ]; then
            echo "\"$typed\" offered \"$offered\", expected \"$expected\""
            failures=$((failures + 1))
        fi
    done
    [ "$failures" -eq 0 ] && echo "${#@} command lines completed as expected"
    exit "$failures"
' completion "${cases[@]}"
