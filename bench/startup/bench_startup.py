#!/usr/bin/python3
"""Start-up time, peak memory and idle processor use of the game window beside a bare Qt window.

On a virtual X display of its own (Xvfb with openbox), starts the game and the bare window in alternating rounds
and times each from just before exec to the first painted main window: the mapping is seen as an X event, the
painting by reading the window's pixels on every damage report until the page content is there. After a short
settle it reads the peak resident memory (VmHWM) and ends the process. Then it leaves the game on its Welcome page
and reads the processor time it takes while idle.

    bench_startup.py VARNEL BARE_WINDOW [--rounds N] [--idle-seconds S] [--steps TIMED_VARNEL]

With --steps, also runs the game with a timer on its start-up steps (bench_startup_steps) as many rounds, and
prints the median time and processor time of each step.
"""

import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import time
from dataclasses import dataclass
from typing import Callable

from Xlib import X, Xatom, display as xdisplay, error as xerror
from Xlib.ext import damage

SCREEN_GEOMETRY = "1280x900x24"
WAIT_SECONDS = 20.0
SETTLE_SECONDS = 1.0

# Where each program's page content shows, in its window: (x, y, width, height).
VARNEL_TITLE = (0, 330, 736, 60)
VARNEL_FIRE = (250, 150, 190, 100)
BARE_TOP_ROWS = (0, 0, 736, 48)


def ignore_bad_window(error, request) -> bool:
    """An error handler for requests on a window that may have been destroyed already: True (handled) for such an
    error, False for any other, which python-xlib then reports as usual."""
    return isinstance(error, xerror.BadWindow)


def channels(data: bytes):
    """The (red, green, blue) of each pixel of a 32-bit ZPixmap image (blue, green, red, pad in memory)."""
    return zip(data[2::4], data[1::4], data[0::4])


def varnel_painted(title: bytes, fire: bytes) -> bool:
    """The Welcome page is drawn once the red VARNEL title or the fire picture above it is there (they blink
    together, so either one)."""
    red = sum(1 for r, g, b in channels(title) if r >= 200 and g <= 60 and b <= 60)
    flame = sum(1 for r, g, b in channels(fire) if r >= 200 and 60 <= g <= 230 and b <= 120)
    return red >= 500 or flame >= 500


def bare_painted(top_rows: bytes) -> bool:
    """The bare window is drawn once its top rows are the light window colour, with the dark text of the menu bar
    and, below it, of the tab bar."""
    width, height = BARE_TOP_ROWS[2:]
    lumas = [(r * 3 + g * 6 + b) // 10 for r, g, b in channels(top_rows)]
    if sum(1 for luma in lumas if luma >= 200) < 0.85 * len(lumas):
        return False
    text_rows = [row for row in range(height) if any(luma < 100 for luma in lumas[row * width : (row + 1) * width])]
    bands = sum(1 for index, row in enumerate(text_rows) if index == 0 or row - text_rows[index - 1] > 3)
    return bands >= 2


@dataclass
class Program:
    name: str
    path: str
    title: str
    regions: list
    painted: Callable  # takes the pixels of each region


@dataclass
class Launch:
    process: subprocess.Popen
    window: object
    map_ms: float
    paint_ms: float
    processor_ms: float  # run time of all its threads when the paint was seen


class Session:
    """A virtual X display with a window manager, and the X connection that watches it."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN_GEOMETRY, "-nolisten", "tcp"],
            pass_fds=[write_end],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            sys.exit("bench_startup: Xvfb did not start")
        self.name = ":" + number
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.openbox = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.display = xdisplay.Display(self.name)
        self.root = self.display.screen().root
        self.wait_for_window_manager()
        self.display.damage_query_version()
        self.pid_atom = self.display.intern_atom("_NET_WM_PID")
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()

    def close(self):
        self.display.close()
        for server in (self.openbox, self.xvfb):
            server.terminate()
            server.wait()

    def wait_for_window_manager(self):
        check = self.display.intern_atom("_NET_SUPPORTING_WM_CHECK")
        deadline = time.monotonic() + WAIT_SECONDS
        while self.root.get_full_property(check, Xatom.WINDOW) is None:
            if time.monotonic() > deadline:
                sys.exit("bench_startup: openbox did not start")
            time.sleep(0.05)

    def next_event(self, deadline: float):
        """The next X event, or None once the deadline has passed."""
        while not self.display.pending_events():
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            select.select([self.display], [], [], remaining)
        return self.display.next_event()

    def owned_by(self, window, pid: int, title: str) -> bool:
        try:
            pids = window.get_full_property(self.pid_atom, Xatom.CARDINAL)
            return pids is not None and pids.value[0] == pid and window.get_wm_name() == title
        except xerror.XError:  # the window may be gone already
            return False

    def launch(self, program: Program) -> Launch:
        started = time.monotonic()
        process = subprocess.Popen([program.path], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = started + WAIT_SECONDS
        window = self.wait_for_map(process.pid, program.title, deadline)
        mapped = time.monotonic()
        painted = self.wait_for_paint(window, program, deadline)
        processor_ms = usage(process.pid).runtime_ns / 1e6
        return Launch(process, window, (mapped - started) * 1000, (painted - started) * 1000, processor_ms)

    def wait_for_map(self, pid: int, title: str, deadline: float):
        """Watches every new top-level window for its MapNotify; the first mapped one of the process with the
        title is the main window."""
        while True:
            event = self.next_event(deadline)
            if event is None:
                sys.exit(f"bench_startup: no window '{title}' appeared")
            if event.type == X.CreateNotify and event.parent == self.root:
                # A short-lived window may be gone by now, which is no error of the program watched.
                event.window.change_attributes(event_mask=X.StructureNotifyMask, onerror=ignore_bad_window)
                # It may have been mapped before the mask was in place.
                try:
                    viewable = event.window.get_attributes().map_state == X.IsViewable
                except xerror.XError:
                    continue
                if viewable and self.owned_by(event.window, pid, title):
                    return event.window
            elif event.type == X.MapNotify and self.owned_by(event.window, pid, title):
                return event.window

    def wait_for_paint(self, window, program: Program, deadline: float) -> float:
        """Reads the window's pixels now and after every batch of damage reports until they show the page; returns
        when the pixels that showed it were read."""
        watcher = window.damage_create(damage.DamageReportRawRectangles)
        try:
            while True:
                images = [window.get_image(*region, X.ZPixmap, 0xFFFFFFFF).data for region in program.regions]
                read = time.monotonic()
                if program.painted(*images):
                    return read
                if self.next_event(deadline) is None:
                    sys.exit(f"bench_startup: the window '{program.title}' was not painted")
                while self.display.pending_events():
                    self.display.next_event()
        finally:
            self.display.damage_destroy(watcher)
            self.display.sync()

    def end(self, launch: Launch):
        launch.process.send_signal(signal.SIGTERM)
        launch.process.wait(timeout=WAIT_SECONDS)
        # Wait for the window to go, so that the next round starts on an empty screen.
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            event = self.next_event(deadline)
            if event is None or (event.type == X.DestroyNotify and event.window == launch.window):
                break

    def drain(self, seconds: float):
        deadline = time.monotonic() + seconds
        while self.next_event(deadline) is not None:
            pass


def status_kib(pid: int, field: str) -> int:
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise RuntimeError(f"no {field} in /proc/{pid}/status")


@dataclass
class Usage:
    ticks: int
    runtime_ns: int
    wakeups: int  # voluntary context switches: a thread went to sleep and was woken again
    preemptions: int  # involuntary ones: the machine's other work took the processor away


def usage(pid: int) -> Usage:
    """Processor ticks of the process (utime + stime), and run time, wake-ups and preemptions summed over its
    threads."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime and stime, the 14th and 15th fields
    runtime_ns = wakeups = preemptions = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                runtime_ns += int(schedstat.read().split()[0])
            with open(f"/proc/{pid}/task/{task}/status") as status:
                for line in status:
                    if line.startswith("voluntary_ctxt_switches:"):
                        wakeups += int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches:"):
                        preemptions += int(line.split()[1])
        except FileNotFoundError:
            pass
    return Usage(ticks, runtime_ns, wakeups, preemptions)


@dataclass
class Round:
    launch: Launch
    peak_kib: int


def measure(session: Session, program: Program) -> Round:
    launch = session.launch(program)
    session.drain(SETTLE_SECONDS)
    peak = status_kib(launch.process.pid, "VmHWM")
    session.end(launch)
    return Round(launch, peak)


def spread(values) -> str:
    """Median, quartiles and range of the values."""
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return f"{median:8.1f}  ({q1:.1f} to {q3:.1f}, all {min(values):.1f} to {max(values):.1f})"


def report_rounds(programs, rounds):
    print(f"start-up to the first painted window and peak memory, {len(rounds[programs[0].name])} rounds each, "
          "alternating; median (quartiles, range)")
    medians = {}
    for program in programs:
        results = rounds[program.name]
        paint = [result.launch.paint_ms for result in results]
        processor = [result.launch.processor_ms for result in results]
        peak = [result.peak_kib / 1024 for result in results]
        medians[program.name] = [statistics.median(values) for values in (paint, processor, peak)]
        print(f"  {program.name}")
        print(f"    window mapped, ms          {spread([result.launch.map_ms for result in results])}")
        print(f"    window painted, ms         {spread(paint)}")
        print(f"    processor time by then, ms {spread(processor)}")
        print(f"    peak memory, MiB           {spread(peak)}")
    game, bare = medians[programs[0].name], medians[programs[1].name]
    print(f"  ratio {programs[0].name} / {programs[1].name}: start-up {game[0] / bare[0]:.2f} (goal at most 1.10), "
          f"processor time {game[1] / bare[1]:.2f} (goal at most 1.10), peak memory {game[2] / bare[2]:.2f} "
          "(goal at most 1.08)")


def report_idle(session: Session, program: Program, seconds: float):
    launch = session.launch(program)
    session.drain(SETTLE_SECONDS)
    pid = launch.process.pid
    before = usage(pid)
    session.drain(seconds)
    after = usage(pid)
    session.end(launch)
    tick = os.sysconf("SC_CLK_TCK")
    ticks = after.ticks - before.ticks
    runtime_s = (after.runtime_ns - before.runtime_ns) / 1e9
    print(f"idle on the Welcome page for {seconds:.0f} s: {ticks} ticks of 1/{tick} s "
          f"({100 * ticks / tick / seconds:.2f} % of one core); run time of all threads {runtime_s * 1000:.1f} ms "
          f"({100 * runtime_s / seconds:.3f} %); {after.wakeups - before.wakeups} wakeups, "
          f"{after.preemptions - before.preemptions} preemptions by other work")


def report_steps(session: Session, timed_varnel: str, rounds: int):
    """Runs the timed game, which prints a line for each step (its name, time and processor time in ms) once its
    window is painted, and ends."""
    times = {}
    for _ in range(rounds):
        run = subprocess.run([timed_varnel], env=session.env, capture_output=True, text=True, timeout=WAIT_SECONDS)
        if run.returncode != 0:
            sys.exit(f"bench_startup: {timed_varnel} ended with {run.returncode}")
        for line in run.stdout.splitlines():
            step, wall, processor = line.split("\t")
            times.setdefault(step, ([], []))
            if wall != "-":
                times[step][0].append(float(wall))
            times[step][1].append(float(processor))
    print(f"start-up steps of the game, {rounds} rounds; median ms (time, processor time)")
    for step, (walls, processors) in times.items():
        wall = f"{statistics.median(walls):7.2f}" if walls else "      -"
        print(f"  {step:34} {wall} {statistics.median(processors):7.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("varnel", help="the game's executable")
    parser.add_argument("bare_window", help="the bare window's executable")
    parser.add_argument("--rounds", type=int, default=15, help="measured rounds of each program (default 15)")
    parser.add_argument("--idle-seconds", type=float, default=30, help="idle time on the Welcome page (default 30)")
    parser.add_argument("--steps", metavar="TIMED_VARNEL", help="the game with a timer on its start-up steps")
    arguments = parser.parse_args()

    programs = [
        Program("varnel", arguments.varnel, "Quintavel Varnel 2.0", [VARNEL_TITLE, VARNEL_FIRE], varnel_painted),
        Program("bare window", arguments.bare_window, "Bare Window", [BARE_TOP_ROWS], bare_painted),
    ]
    session = Session()
    try:
        for program in programs:  # a first, unmeasured round warms the file and font caches
            measure(session, program)
        rounds = {program.name: [] for program in programs}
        for round_number in range(arguments.rounds):
            # Each program goes first in every other round, so that neither always follows the other.
            for program in programs if round_number % 2 == 0 else reversed(programs):
                rounds[program.name].append(measure(session, program))
        report_rounds(programs, rounds)
        if arguments.steps:
            report_steps(session, arguments.steps, arguments.rounds)
        if arguments.idle_seconds > 0:
            report_idle(session, programs[0], arguments.idle_seconds)
    finally:
        session.close()


if __name__ == "__main__":
    main()
