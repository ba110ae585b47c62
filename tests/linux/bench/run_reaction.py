#!/usr/bin/env python3
"""Figures of the event path on X11 (Xvfb, openbox, trayer), not a test:

- reaction: 50 windows titled "advert N" open at random moments (0.05-1 s
  apart); each logs when it was mapped and when the close request came;
  p50/p95/max of the difference, with the event path on and off (Instant=0),
  at the default check rate of 1000 ms;
- cpu: CPU time of quendrix over --seconds with 500 idle windows, and with
  one more window changing its title 100 times a second, on and off.

  run_reaction.py --quendrix build/linux/src/linux/quendrix --window build/linux/tests/linux/qx_testwindow \
                  --bench build/linux/tests/linux/qx_x11_tick_bench
"""
import argparse
import os
import random
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from run_e2e import Desktop, TestWindow, session_env, wait_for, write_config  # noqa: E402


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def percentiles(values):
    ordered = sorted(values)
    pick = lambda q: ordered[min(len(ordered) - 1, int(round(q * (len(ordered) - 1))))]
    return "p50 %.0f ms, p95 %.0f ms, max %.0f ms (n=%d)" % (1000 * pick(0.5), 1000 * pick(0.95), 1000 * ordered[-1],
                                                             len(ordered))


def start_quendrix(desktop, args, work, name, on):
    config = os.path.join(work, name + ".ini")
    write_config(config, ["xp|advert"], wait=1000, start_wait=1, control="" if on else "Instant=0\n")
    quendrix = desktop.start([args.quendrix, config], env=session_env(desktop, work, "C.UTF-8"))
    wait_for(lambda: desktop.visible_window("Quendrix 1.1") is None and desktop.tray_icon() is not None, 15)
    time.sleep(1.5)  # the start delay
    return quendrix


def reaction(args, work, on):
    desktop = Desktop(out=None)
    try:
        quendrix = start_quendrix(desktop, args, work, "reaction-%d" % on, on)
        logs = os.path.join(work, "reaction-logs-%d" % on)
        os.makedirs(logs)
        windows = []
        for i in range(args.windows):
            time.sleep(random.uniform(0.05, 1.0))
            windows.append(TestWindow(desktop, args.window, logs, "advert %d" % i))
        wait_for(lambda: all(w.events("close") for w in windows), 30)
        delays = [w.events("close")[0][0] - w.events("mapped")[0][0]
                  for w in windows if w.events("close") and w.events("mapped")]
        quendrix.terminate()
        return "reaction, event path %s: %s" % ("on " if on else "off", percentiles(delays))
    finally:
        desktop.close()


def cpu(args, work, on, retitling):
    desktop = Desktop(out=None)
    try:
        logs = os.path.join(work, "cpu-logs-%d-%d" % (on, retitling))
        os.makedirs(logs)
        desktop.start([args.bench, "--windows", str(args.idle_windows), "--ticks", "0", "--hold", "100000"])
        wait_for(lambda: len(desktop.run(["xprop", "-root", "_NET_CLIENT_LIST"]).split(",")) >= args.idle_windows, 300)
        if retitling:
            TestWindow(desktop, args.window, logs, "busy window", "--retitle-every", "10")
        quendrix = start_quendrix(desktop, args, work, "cpu-%d-%d" % (on, retitling), on)
        before = cpu_seconds(quendrix.pid)
        time.sleep(args.seconds)
        used = cpu_seconds(quendrix.pid) - before
        quendrix.terminate()
        return "cpu over %d s, %d idle windows%s, event path %s: %.2f s" % (
            args.seconds, args.idle_windows, " + one retitling 100/s" if retitling else "", "on " if on else "off", used)
    finally:
        desktop.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quendrix", required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--bench", required=True, help="qx_x11_tick_bench, to open the idle windows in one process")
    parser.add_argument("--windows", type=int, default=50)
    parser.add_argument("--idle-windows", type=int, default=500)
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--only", choices=["reaction", "cpu"])
    args = parser.parse_args()
    random.seed(13)
    work = tempfile.mkdtemp(prefix="quendrix-reaction-")
    lines = []
    for on in (True, False):
        if args.only in (None, "reaction"):
            lines.append(reaction(args, work, on))
            print(lines[-1], flush=True)
        if args.only in (None, "cpu"):
            for retitling in (False, True):
                lines.append(cpu(args, work, on, retitling))
                print(lines[-1], flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
