#!/usr/bin/env bash
# match_command.sh VARNEL_MATCH_EXE LINUX_VARNEL_MATCH
# varnel-match.exe under Wine must answer as the Linux build does, with the same bytes on standard output and
# standard error and the same exit status: a batch with both line ends, refused lines, bytes that the Windows
# C run-time treats specially in text mode (CR, Ctrl+Z), names outside ASCII and a line over the length limit;
# and names given as arguments, which Windows hands over as UTF-16 rather than as bytes. In a console it
# must show names outside ASCII as themselves and read them as typed, and end its input at Ctrl+Z; a batch
# with a byte-order mark, UTF-8 or UTF-16, must be answered as the same batch without; a reader that closes the
# pipe early must end it quietly; and its help, also given for /?, must not point to a manual page that Windows
# does not have.
# Catches: text-mode standard input, output or error (CR LF, Ctrl+Z), names read in the ANSI code page, UTF-8
# bytes shown in the console's code page, console input read in its code page, Ctrl+Z read as a line, a
# byte-order mark taken into the first name, UTF-16 read as bytes, an error message for a closed pipe, and a help
# text for Linux.
set -euo pipefail
windows_exe=$1
linux_exe=$2
source "$(dirname "$0")/wine.sh"
work=$(mktemp -d)
trap 'stop_wine; rm -rf "$work"' EXIT

{
    printf 'John\tMary\n'
    printf 'Romeo\tJuliet\r\n'
    printf '  Anna Lena \t Ben\n'
    printf 'Ζωή\tНиколай\n'
    printf 'Jose\xcc\x81\tJos\xc3\xa9\n'
    printf 'Cut\x1ashort\tEve\n'
    printf 'Car\rriage\tReturn\n'
    printf '\tMary\n'
    printf 'no tab here\n'
    printf 'one\ttwo\tthree\n'
    printf 'bad\xff\tutf8\n'
    printf 'x--y\tMary\n'
    printf 'a\xc3\xb7b\tMary\n'
    printf '\n'
    printf '%09000d\tMary\n' 0
    printf 'Last\tLine'
} >"$work/batch.txt"

# answer NAME COMMAND...: runs the command with the batch as input; its output, exit status and error output
# go to $work/NAME.out.
answer() {
    local name=$1 status=0
    shift
    "$@" <"$work/batch.txt" >"$work/$name.out" 2>"$work/$name.err" || status=$?
    echo "exit status $status" >>"$work/$name.out"
    cat "$work/$name.err" >>"$work/$name.out"
}

# same_answer DESCRIPTION ARGUMENT...: both builds give the same output and exit status.
same_answer() {
    local description=$1
    shift
    answer linux "$linux_exe" "$@"
    answer windows "$wine" "$windows_exe" "$@"
    if ! cmp -s "$work/linux.out" "$work/windows.out"; then
        echo "varnel-match.exe under Wine answers $description differently from the Linux build:" >&2
        diff <(od -c "$work/linux.out") <(od -c "$work/windows.out") >&2 || true
        failed=1
    fi
}

start_wine
failed=0
same_answer "the batch" --batch
same_answer "two names" John Mary
same_answer "names outside ASCII, explained" --explain "Zoë Ångström" "Николай"
same_answer "a name starting with a hyphen" -- -x Mary
same_answer "a refused name" "a÷b" Mary
same_answer "wrong usage" --batch John

# A console shows what the program writes in the console's code page unless it is written as UTF-16; Wine's
# console on a terminal of the UTF-8 locale C.UTF-8 has the United States' code page 437.
console=$(LANG=C.UTF-8 script -qec "$wine $windows_exe José Zoë" /dev/null)
if [[ $console != *"José and Zoë are Sweethearts"* ]]; then
    echo "varnel-match.exe in a console shows: $console" >&2
    failed=1
fi

# Batch files as Windows tools write them: UTF-8 with a byte-order mark (Notepad, PowerShell 5's -Encoding UTF8)
# and UTF-16 with one (PowerShell 5's ">"), each with CR LF line ends; one answer for each line, as for UTF-8.
printf '\xef\xbb\xbfJohn\tMary\r\nRay\tRuth\r\n' >"$work/marked-utf8.txt"
printf 'John\tMary\r\nRay\tRuth\r\n' | iconv -f UTF-8 -t UTF-16 >"$work/marked-utf16.txt"
for batch in marked-utf8 marked-utf16; do
    answers=$("$wine" "$windows_exe" --batch <"$work/$batch.txt" | od -c)
    if [ "$answers" != "$(printf '3\tAdmirers\n6\tSweethearts\n' | od -c)" ]; then
        echo "varnel-match.exe answers the batch in $batch with:" >&2
        echo "$answers" >&2
        failed=1
    fi
done

"$(dirname "$0")/console_input.py" "$wine" "$windows_exe" >/dev/null || failed=1

# The answers to many lines, of which the reader takes one and closes the pipe.
for _ in $(seq 20000); do printf 'John\tMary\n'; done >"$work/long-batch.txt"
"$wine" "$windows_exe" --batch <"$work/long-batch.txt" 2>"$work/closed.err" | head -n 1 >/dev/null || true
if [ -s "$work/closed.err" ]; then
    echo "varnel-match.exe, its pipe closed by the reader, says: $(cat "$work/closed.err")" >&2
    failed=1
fi

"$wine" "$windows_exe" --help >"$work/help.txt"
if grep -q 'varnel-match(6)' "$work/help.txt"; then
    echo "varnel-match.exe --help points to the manual page varnel-match(6)" >&2
    failed=1
fi
if grep -q 'UTF-8, trimmed' "$work/help.txt"; then
    echo "varnel-match.exe --help says that the names come in UTF-8, where Windows passes them in UTF-16" >&2
    failed=1
fi
status=0
"$wine" "$windows_exe" '/?' >"$work/slash-help.txt" || status=$?
if [ "$status" -ne 0 ] || ! cmp -s "$work/help.txt" "$work/slash-help.txt"; then
    echo "varnel-match.exe /? is not its help (exit status $status)" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "varnel-match.exe answered the batch and five command lines as the Linux build does, batches with a" \
    "byte-order mark as without, read a console as typed up to Ctrl+Z, wrote names to" \
    "a console as themselves, ended quietly when its reader left, and gave a help text for Windows"
