#!/usr/bin/env python3
"""console_input.py WINE VARNEL_MATCH_EXE
Types a batch into varnel-match.exe --batch in Wine's console on a pseudo-terminal, as a user at a console
window would: "Jürgen<TAB>Mary" and Enter, then Ctrl+Z and Enter. The first line must be answered with its
verdict, and Ctrl+Z Enter must end the input, the program leaving with exit status 0.
Catches: console input read in the console's code page (the name then refused as not UTF-8), and Ctrl+Z read as
a line of its own instead of the end of the input."""
import os
import pty
import select
import signal
import sys
import termios
import time

wine, exe = sys.argv[1:3]


def fail(message, output):
    print(f"varnel-match.exe --batch in a console: {message}; it showed: {output!r}", file=sys.stderr)
    sys.exit(1)


pid, terminal = pty.fork()
if pid == 0:
    os.environ["LANG"] = "C.UTF-8"
    os.execv(wine, [wine, exe, "--batch"])

output = b""


def read_until(done, seconds):
    """Collects the terminal's output until done(output) or the time is up; False when the time is up."""
    global output
    deadline = time.monotonic() + seconds
    while not done(output):
        left = deadline - time.monotonic()
        if left <= 0:
            return False
        if select.select([terminal], [], [], min(left, 0.1))[0]:
            try:
                output += os.read(terminal, 4096)
            except OSError:  # the program has ended and closed the terminal
                return done(output)
    return True


def line_mode():
    return termios.tcgetattr(terminal)[3] & termios.ICANON


try:
    # Wine's console takes the terminal out of line mode when it is ready to read.
    deadline = time.monotonic() + 20
    while line_mode():
        if time.monotonic() > deadline:
            fail("Wine's console never started", output)
        read_until(lambda _: False, 0.05)
    # The terminal would make Ctrl+Z a signal that stops the program; Windows' console passes it on as a key.
    attributes = termios.tcgetattr(terminal)
    attributes[3] &= ~termios.ISIG
    termios.tcsetattr(terminal, termios.TCSANOW, attributes)

    os.write(terminal, "Jürgen\tMary\r".encode())
    if not read_until(lambda out: b"Admirers" in out or b"UTF-8" in out or b"tab" in out, 20):
        fail("no answer to Jürgen<TAB>Mary", output)
    if b"Admirers" not in output:
        fail("Jürgen<TAB>Mary is not answered \"3 Admirers\"", output)
    os.write(terminal, b"\x1a\r")
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        ended, status = os.waitpid(pid, os.WNOHANG)
        if ended:
            if os.waitstatus_to_exitcode(status) != 0:
                fail(f"it ended with exit status {os.waitstatus_to_exitcode(status)}", output)
            break
        read_until(lambda _: False, 0.1)
    else:
        fail("Ctrl+Z Enter did not end the input", output)
    if b"line without" in output:
        fail("Ctrl+Z was read as a line", output)
finally:
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
print("varnel-match.exe read Jürgen<TAB>Mary from the console as typed and ended its input at Ctrl+Z")
