#!/usr/bin/env python3
"""Figures of the event path under Wine on a virtual display, not a test:

- reaction: windows titled "advert N" open one by one at random moments
  (0.05-1 s apart); each logs when it was created and when the close request
  came; p50/p95/max of the difference, with the event path on and off
  (Instant=0), at the default check rate of 1000 ms;
- cpu: CPU time of Quendrix.exe and of the Wine server over --seconds, with
  --idle-windows idle windows, and with one more window changing its title
  every 10 ms, on and off.

  bench_reaction.py --quendrix build/windows/src/win32/Quendrix.exe \\
                    --helper build/windows/tests/e2e/helper/qxwin.exe
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import e2ecase
from e2ecase import Run, config
from quendrix import ini_text


def percentiles(values):
    ordered = sorted(values)
    pick = lambda q: ordered[min(len(ordered) - 1, int(round(q * (len(ordered) - 1))))]
    return "p50 %d ms, p95 %d ms, max %d ms (n=%d)" % (pick(0.5), pick(0.95), ordered[-1], len(ordered))


def control(on):
    return "" if on else "Instant=0\r\n"


def reaction(on, count):
    run = Run(ini_text([("xp", "advert")], wait=1000, start_wait=1) + control(on))
    try:
        run.app.start()
        run.wait_main_form_hidden()
        delays = []
        for number in range(count):
            time.sleep(random.uniform(0.05, 1.0))
            title = "advert %d" % number
            windows = run.open_windows("reaction-%d" % number, normal=[title])
            windows.wait_for(title, "close", timeout=10)
            delays.append(windows.events(title, "close")[0].millis - windows.events(title, "created")[0].millis)
        return delays
    finally:
        run.session.remove()


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def wineserver_pid(session):
    found = subprocess.run(["pgrep", "-f", "wineserver"], capture_output=True, text=True).stdout.split()
    for pid in map(int, found):
        try:
            environment = Path("/proc/%d/environ" % pid).read_bytes().split(b"\0")
        except OSError:
            continue
        if ("WINEPREFIX=%s" % session.prefix).encode() in environment:
            return pid
    return None


def cpu(on, idle_windows, busy, seconds):
    run = Run(ini_text([("xp", "advert")], wait=1000, start_wait=1) + control(on))
    try:
        titles = ["idle window %03d" % number for number in range(idle_windows)]
        run.open_windows("idle", normal=titles)
        if busy:
            run.open_windows("busy", retitling=["busy window"], retitle_ms=10)
        process = run.app.start()
        run.wait_main_form_hidden()
        server = wineserver_pid(run.session)
        before = cpu_seconds(process.pid), cpu_seconds(server) if server else 0.0
        time.sleep(seconds)
        after = cpu_seconds(process.pid), cpu_seconds(server) if server else 0.0
        return after[0] - before[0], after[1] - before[1]
    finally:
        run.session.remove()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quendrix", type=Path, required=True)
    parser.add_argument("--helper", type=Path, required=True)
    parser.add_argument("--work-dir", type=Path, default=Path(tempfile.gettempdir()) / "quendrix-bench")
    parser.add_argument("--windows", type=int, default=50)
    parser.add_argument("--idle-windows", type=int, default=100)
    parser.add_argument("--seconds", type=int, default=30)
    parser.add_argument("--only", choices=["reaction", "cpu"])
    args = parser.parse_args()
    args.work_dir.mkdir(parents=True, exist_ok=True)
    config.quendrix, config.helper = args.quendrix.resolve(), args.helper.resolve()
    config.work_dir = args.work_dir.resolve()
    config.template = config.work_dir / "wineprefix-template"
    e2ecase.setUpModule()
    try:
        if args.only in (None, "reaction"):
            for on in (True, False):
                print("reaction, Instant=%d: %s" % (on, percentiles(reaction(on, args.windows))), flush=True)
        if args.only in (None, "cpu"):
            for busy in (False, True):
                for on in (True, False):
                    own, server = cpu(on, args.idle_windows, busy, args.seconds)
                    print("cpu over %d s, %d idle windows%s, Instant=%d: Quendrix.exe %.2f s, wineserver %.2f s" %
                          (args.seconds, args.idle_windows, " + one retitled every 10 ms" if busy else "", on, own,
                           server), flush=True)
    finally:
        e2ecase.tearDownModule()
    return 0


if __name__ == "__main__":
    sys.exit(main())
