# Copies ninja's output from standard input to standard output, and tells file descriptor 3 each time another
# tenth of its steps ("[done/total] ...") is done, so that a long build shows it is alive. The lines are
# appended: opening /dev/fd/3 for writing (">") would truncate a log file that descriptor 3 is redirected to.
BEGIN { FS = "[][/]"; next_tenth = 1 }
{ print }
/^\[[0-9]+\/[0-9]+\]/ && $2 * 10 >= next_tenth * $3 {
    printf "windows: %d of %d steps done\n", $2, $3 >> "/dev/fd/3"
    fflush("/dev/fd/3")
    next_tenth = int($2 * 10 / $3) + 1
}
