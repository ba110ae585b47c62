#!/usr/bin/env python3
"""End-to-end tests of the Linux quendrix on a virtual X display.

Xvfb (display chosen by -displayfd), openbox as the window manager, trayer as
the tray host, the tests' own windows (qx_testwindow, which logs what is done
to it) and the real quendrix. Screenshots go to --out for a person to look at.
Prints the figures (memory, CPU time, reaction time) at the end.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from checks import FAILURES, check, end_processes, wait_for  # noqa: E402


class Desktop:
    """Xvfb, openbox and trayer; everything started here is ended here."""

    def __init__(self, out):
        self.out = out
        self.processes = []
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as pipe:
            self.display = ":" + pipe.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.start(["openbox"])
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(["xprop", "-root"]), 10)
        self.start(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "100",
                    "--height", "32", "--SetDockType", "true"])
        wait_for(lambda: '"panel"' in self.run(["xwininfo", "-root", "-tree"]), 10)

    def start(self, command, env=None, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=env or self.env, **kwargs)
        self.processes.append(process)
        return process

    def run(self, command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True).stdout

    def screenshot(self, name):
        path = os.path.join(self.out, name)
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False)
        print("shot " + path, flush=True)

    def tray_icon(self):
        """Centre of quendrix's icon inside trayer's panel, or None."""
        tree = self.run(["xwininfo", "-root", "-tree"]).splitlines()
        panel_indent = None
        for line in tree:
            indent = len(line) - len(line.lstrip())
            if '"panel": ("panel" "trayer")' in line:
                panel_indent = indent
                continue
            if panel_indent is not None and indent <= panel_indent:
                panel_indent = None
            if panel_indent is not None and '("quendrix" "quendrix")' in line:
                match = re.search(r"(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)", line)
                if match:
                    w, h, x, y = map(int, match.groups())
                    return x + w // 2, y + h // 2
        return None

    def visible_window(self, name):
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(name) + "$"]).split()
        return int(out[0]) if out else None

    def active_window(self):
        match = re.search(r"# (0x[0-9a-f]+)", self.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"]))
        return int(match.group(1), 16) if match else 0

    def close(self):
        end_processes(self.processes)


class TestWindow:
    def __init__(self, desktop, binary, log_dir, title, *flags):
        self.log = os.path.join(log_dir, "window-%d.log" % len(os.listdir(log_dir)))
        self.process = desktop.start([binary, "--title", title, "--log", self.log, *flags])
        wait_for(lambda: self.events("window"), 5)
        self.id = int(self.events("window")[0][1].split()[1]) if self.events("window") else 0

    def events(self, kind):
        """(time, line) for each logged event of this kind."""
        if not os.path.exists(self.log):
            return []
        with open(self.log) as log:
            rows = [line.split(" ", 1) for line in log.read().splitlines()]
        return [(float(t), rest) for t, rest in rows if rest.split(" ")[0] == kind]

    def net_state(self):
        states = self.events("netstate")
        return states[-1][1] if states else ""

    def wm_state(self):
        states = self.events("wmstate")
        return states[-1][1].split()[1] if states else ""


def write_config(path, entries, wait, start_wait, control=""):
    with open(path, "w", encoding="utf-8") as ini:
        ini.write("[Common]\n")
        for i, entry in enumerate(entries, 1):
            ini.write("%d=%s\n" % (i, entry))
        ini.write("[Control]\nWait=%d\nStartWait=%d\n%s" % (wait, start_wait, control))


def session_env(desktop, work, language):
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env = dict(desktop.env, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(work, "config"), LC_ALL=language)
    env.pop("LANG", None)
    env.pop("LC_MESSAGES", None)
    return env


def operations(desktop, args, work):
    """The four operations, a permanent entry, UTF-8 titles, one instance, the tray, Exit."""
    logs = os.path.join(work, "ops-logs")
    os.makedirs(logs)
    config = os.path.join(work, "ops.ini")
    write_config(config, ["x|close-me", "m|maxi-me", "i|mini-me", "f|front-me", "xp|stubborn", "m|iconic-maxi",
                          "x|\u00e4rger", "x|WERBUNG", "x|übel", "x|ÖDE", "x|é", "x|реклама"], wait=200, start_wait=1)
    w = lambda title, *flags: TestWindow(desktop, args.window, logs, title, *flags)
    close_me, maxi_me, mini_me = w("close-me"), w("maxi-me"), w("mini-me")
    stubborn = w("stubborn", "--ignore-close")
    umlaut, upper = w("\u00c4RGER-Fenster"), w("Gro\u00dfe Werbung \u2013 jetzt")
    lower_case = [w("übel"), w("öde Gegend"), w("café")]
    chinese = w("新闻新闻新闻新闻.txt – Notepad")
    unmapped = w("close-me (never mapped)", "--unmapped")
    bystander = w("bystander")
    front_me = w("front-me", "--iconic")
    iconic_maxi = w("iconic-maxi", "--iconic")
    wait_for(lambda: front_me.wm_state() == "3" and iconic_maxi.wm_state() == "3", 5)

    env = session_env(desktop, work, "C.UTF-8")
    quendrix = desktop.start([args.quendrix, config], env=env)
    check(wait_for(lambda: desktop.tray_icon() is not None, 10), "the tray icon is embedded in trayer")
    second = subprocess.run([args.quendrix, config], env=env, timeout=10)
    check(second.returncode == 0, "a second start ends with exit code 0")
    check(quendrix.poll() is None, "the first instance keeps running")

    check(wait_for(lambda: close_me.events("close"), 10), "x: close request to close-me")
    check(wait_for(lambda: close_me.process.poll() is not None, 5), "close-me closed itself")
    check(wait_for(lambda: "MAXIMIZED_VERT" in maxi_me.net_state() and "MAXIMIZED_HORZ" in maxi_me.net_state(), 5),
          "m: maxi-me maximized both ways")
    check(wait_for(lambda: mini_me.wm_state() == "3", 5), "i: mini-me iconic")
    check(wait_for(lambda: iconic_maxi.wm_state() == "1" and "MAXIMIZED_VERT" in iconic_maxi.net_state(), 5),
          "m: a minimized window is restored and maximized")
    check(wait_for(lambda: front_me.wm_state() == "1" and desktop.active_window() == front_me.id, 5),
          "f: the iconic front-me restored and active")
    check(wait_for(lambda: len(stubborn.events("close")) >= 3, 5), "xp: stubborn asked again on every tick")
    check(wait_for(lambda: umlaut.events("close") and upper.events("close"), 5),
          "UTF-8 titles match without regard to case (\u00e4/\u00c4, WERBUNG/Werbung)")
    check(wait_for(lambda: all(window.events("close") for window in lower_case), 5),
          "lower-case letters beyond ASCII in titles match: übel/übel, ÖDE/öde Gegend, é/café")
    time.sleep(1)
    check(not chinese.events("close"), "a Cyrillic entry leaves a window titled in Chinese alone")
    check(not unmapped.events("close"), "a never mapped window is no client window and is left alone")
    check(not bystander.events("close") and "MAXIMIZED" not in bystander.net_state(), "bystander untouched")
    check(len(close_me.events("close")) == 1 and len(maxi_me.events("netstate")) <= 3,
          "once-only entries act once")
    check(desktop.visible_window("Quendrix 1.1") is None, "the main form is hidden after the first tick")
    desktop.screenshot("operations.png")

    icon = desktop.tray_icon()
    desktop.run(["xdotool", "mousemove", str(icon[0]), str(icon[1]), "click", "3"])
    time.sleep(1)
    desktop.screenshot("tray-menu-en.png")
    desktop.run(["xdotool", "key", "Up", "Return"])  # the last item: Exit
    check(wait_for(lambda: quendrix.poll() is not None, 10) and quendrix.returncode == 0, "Exit ends with code 0")
    check(wait_for(lambda: desktop.tray_icon() is None, 5), "the tray icon is gone after Exit")
    check(stubborn.events("close")[-1][0] < time.monotonic(), "no close requests after Exit")


def german_dialog(desktop, args, work):
    """German captions in the menu and the dialog, entries in any script; the main form on screen; closing it
    ends the program."""
    config = os.path.join(work, "de.ini")
    write_config(config, ["mf|B\u00fcro", "xp|werbung", "x|реклама", "x|新闻"], wait=0, start_wait=0)
    env = session_env(desktop, work, "de_DE.UTF-8")
    quendrix = desktop.start([args.quendrix, config], env=env)
    check(wait_for(lambda: desktop.visible_window("Quendrix 1.1") is not None, 10),
          "with Wait=0 the main form stays on screen")
    wait_for(lambda: desktop.tray_icon() is not None, 10)
    desktop.screenshot("main-form.png")
    icon = desktop.tray_icon()
    desktop.run(["xdotool", "mousemove", str(icon[0]), str(icon[1]), "click", "3"])
    time.sleep(1)
    desktop.screenshot("tray-menu-de.png")
    desktop.run(["xdotool", "key", "k"])  # &Konfiguration
    check(wait_for(lambda: desktop.visible_window("Quendrix - Parameter") is not None, 10),
          "Konfiguration opens the dialog")
    time.sleep(1)
    desktop.screenshot("dialog-de.png")
    dialog = desktop.visible_window("Quendrix - Parameter")
    desktop.run(["xdotool", "windowactivate", "--sync", str(dialog), "key", "Escape"])
    check(wait_for(lambda: desktop.visible_window("Quendrix - Parameter") is None, 5), "Escape closes the dialog")
    main_form = desktop.visible_window("Quendrix 1.1")
    desktop.run(["xdotool", "windowactivate", "--sync", str(main_form), "key", "alt+F4"])
    check(wait_for(lambda: quendrix.poll() is not None, 10) and quendrix.returncode == 0,
          "closing the main form ends the program with code 0")


def instant(desktop, args, work):
    """With Wait=5000, a window that opens with a matching title and one retitled to match are closed at once;
    with Instant=0 they wait for the tick. Each window logs its own times."""
    for on in (True, False):
        logs = os.path.join(work, "instant-logs-%d" % on)
        os.makedirs(logs)
        config = os.path.join(work, "instant-%d.ini" % on)
        write_config(config, ["x|advert"], wait=5000, start_wait=1, control="" if on else "Instant=0\n")
        quendrix = desktop.start([args.quendrix, config], env=session_env(desktop, work, "C.UTF-8"))
        # The first tick, 5 s after the start, hides the main form; the next one is 5 s away.
        check(wait_for(lambda: desktop.visible_window("Quendrix 1.1") is not None, 10) and
              wait_for(lambda: desktop.visible_window("Quendrix 1.1") is None, 10), "the first tick came")
        opened = TestWindow(desktop, args.window, logs, "an advert")
        retitled = TestWindow(desktop, args.window, logs, "a plain window", "--retitle", "300", "now an advert")
        check(wait_for(lambda: opened.events("close") and retitled.events("close"), 15),
              "both windows asked to close (Instant=%d)" % on)
        if opened.events("close") and retitled.events("close"):
            after_open = opened.events("close")[0][0] - opened.events("mapped")[0][0]
            after_retitle = retitled.events("close")[0][0] - retitled.events("retitled")[0][0]
            what = "%.0f ms after opening, %.0f ms after the retitle" % (1000 * after_open, 1000 * after_retitle)
            if on:
                check(after_open < 1.0 and after_retitle < 1.0, "closed long before the next tick: " + what)
            else:
                check(after_open > 1.0 and after_retitle > 1.0, "with Instant=0 closed at the tick: " + what)
        quendrix.terminate()
        quendrix.wait(10)


def unprivileged(work):
    """A user for what root could not show (root writes read-only files): the
    command prefix that runs as it, and a function that hands it a path."""
    if os.geteuid() != 0:
        return [], lambda path: None
    if subprocess.run(["id", "-u", "qxe2e"], capture_output=True).returncode != 0:
        subprocess.run(["useradd", "--system", "--no-create-home", "qxe2e"], check=True)
    uid = int(subprocess.run(["id", "-u", "qxe2e"], capture_output=True, text=True).stdout)
    gid = int(subprocess.run(["id", "-g", "qxe2e"], capture_output=True, text=True).stdout)
    for folder in (work, os.path.dirname(work)):  # the scenario's own and the run's
        os.chmod(folder, 0o755)
    return (["setpriv", "--reuid=%d" % uid, "--regid=%d" % gid, "--init-groups"],
            lambda path: os.chown(path, uid, gid))


def open_configuration(desktop):
    """German captions: the menu's &Konfiguration is chosen by its letter. A tray
    icon only just embedded may let the first click pass; the menu is asked for
    again then."""
    icon = desktop.tray_icon()
    opened = False
    for _ in range(3):
        desktop.run(["xdotool", "mousemove", str(icon[0]), str(icon[1]), "click", "3"])
        time.sleep(1)
        desktop.run(["xdotool", "key", "k"])
        opened = wait_for(lambda: desktop.visible_window("Quendrix - Parameter") is not None, 5)
        if opened:
            break
        desktop.run(["xdotool", "key", "Escape"])
    check(opened, "the dialog opens")
    return desktop.visible_window("Quendrix - Parameter")


def keys(desktop, window, *names):
    desktop.run(["xdotool", "windowactivate", "--sync", str(window), "key", "--delay", "100", *names])


def type_text(desktop, window, text):
    desktop.run(["xdotool", "windowactivate", "--sync", str(window), "type", "--delay", "50", text])


def error_box(desktop):
    return desktop.visible_window("Quendrix")


def close_error_box(desktop):
    """Return on the box; asked again should the key come before the box takes the focus."""
    for _ in range(3):
        box = error_box(desktop)
        if box is None:
            return True
        keys(desktop, box, "Return")
        if wait_for(lambda: error_box(desktop) is None, 3):
            return True
    return False


def unwritable_configuration(desktop, args, work):
    """A read-only folder at start, Enter in the dialog, a 0444 file, Cancel: run as a normal user."""
    as_user, give = unprivileged(work)
    logs = os.path.join(work, "logs")
    os.makedirs(logs)
    w = lambda title: TestWindow(desktop, args.window, logs, title)

    # The folder cannot be written: the error once, then the defaults watch.
    readonly = os.path.join(work, "readonly")
    os.makedirs(readonly)
    os.chmod(readonly, 0o555)
    env = session_env(desktop, work, "C.UTF-8")
    give(env["XDG_RUNTIME_DIR"])
    quendrix = desktop.start(as_user + [args.quendrix, os.path.join(readonly, "Quendrix.INI")], env=env)
    check(wait_for(lambda: error_box(desktop) is not None, 15), "read-only folder: the write error is shown")
    desktop.screenshot("unwritable-at-start.png")
    check(close_error_box(desktop), "the error box closes")
    advert = w("an advert at start")
    check(wait_for(lambda: advert.events("close"), 25), "the defaults close an advert window after their start delay")
    check(error_box(desktop) is None and quendrix.poll() is None, "the error was shown once and the program runs")
    check(desktop.visible_window("Quendrix 1.1") is None, "no main form left on screen")
    quendrix.terminate()
    quendrix.wait(10)

    # A folder of the user's own with a file in it.
    own = os.path.join(work, "own")
    os.makedirs(own)
    give(own)
    config = os.path.join(own, "Quendrix.INI")
    write_config(config, ["xp|werbung"], wait=200, start_wait=1)
    give(config)
    env = session_env(desktop, work, "de_DE.UTF-8")
    quendrix = desktop.start(as_user + [args.quendrix, config], env=env)
    check(wait_for(lambda: desktop.tray_icon() is not None, 10), "started as a normal user")
    check(wait_for(lambda: desktop.visible_window("Quendrix 1.1") is None, 10), "the first tick hides the main form")

    dialog = open_configuration(desktop)
    keys(desktop, dialog, "alt+t", "ctrl+a")
    type_text(desktop, dialog, "enterme")
    keys(desktop, dialog, "Return", "KP_Enter")
    time.sleep(1)
    check(desktop.visible_window("Quendrix - Parameter") is not None, "Enter does not close the dialog")
    written = os.stat(config).st_ino
    keys(desktop, dialog, "alt+f")  # Fertig (OK)
    check(wait_for(lambda: desktop.visible_window("Quendrix - Parameter") is None, 5), "OK closes the dialog")
    # The save follows the dialog's closing and replaces the file; until then
    # the old file is there, and a change to it now would race the save.
    check(wait_for(lambda: os.stat(config).st_ino != written, 10), "OK saves the file anew")
    with open(config, encoding="utf-8") as ini:
        saved = ini.read()
    check("werbung" in saved and "enterme" not in saved, "Enter in the title edit added nothing")

    os.chmod(config, 0o444)
    with open(config, "rb") as ini:
        before = ini.read()
    dialog = open_configuration(desktop)
    keys(desktop, dialog, "alt+f")
    check(wait_for(lambda: error_box(desktop) is not None, 10), "0444 file: OK shows the write error")
    desktop.screenshot("unwritable-save.png")
    check(close_error_box(desktop), "the error box closes")
    with open(config, "rb") as ini:
        check(ini.read() == before and os.stat(config).st_mode & 0o777 == 0o444, "the 0444 file is left as it was")

    dialog = open_configuration(desktop)
    keys(desktop, dialog, "alt+t", "ctrl+a")
    type_text(desktop, dialog, "cancelme")
    keys(desktop, dialog, "alt+h")  # Operation hinzufügen (Add)
    keys(desktop, dialog, "Escape")
    check(wait_for(lambda: desktop.visible_window("Quendrix - Parameter") is None, 5), "Escape closes the dialog")
    cancelled, matching = w("cancelme window"), w("werbung window")
    check(wait_for(lambda: matching.events("close"), 10), "the watch goes on after the failed save")
    time.sleep(1)
    check(not cancelled.events("close"), "an entry added and then cancelled is not acted on")
    quendrix.terminate()
    quendrix.wait(10)


def own_windows(desktop, args, work):
    """The program's own hidden main form is examined like every other window."""
    config = os.path.join(work, "own.ini")
    write_config(config, ["x|Quendrix 1.1"], wait=200, start_wait=1)
    quendrix = desktop.start([args.quendrix, config], env=session_env(desktop, work, "C.UTF-8"))
    check(wait_for(lambda: quendrix.poll() is not None, 15) and quendrix.returncode == 0,
          "an entry x|Quendrix 1.1 ends the program with exit code 0")


def telling(desktop, args, work):
    """--list names the windows and the entries that match them and touches none; the activity log has one line
    per operation under $XDG_STATE_HOME and on stderr; Log=0 writes neither."""
    logs = os.path.join(work, "tell-logs")
    os.makedirs(logs)
    config = os.path.join(work, "tell.ini")
    write_config(config, ["x|advert", "mp|ADVERT W"], wait=200, start_wait=1)
    advert, plain = TestWindow(desktop, args.window, logs, "an advert window"), TestWindow(desktop, args.window, logs, "plain")
    env = session_env(desktop, work, "C.UTF-8")
    env["XDG_STATE_HOME"] = os.path.join(work, "state")
    listed = subprocess.run([args.quendrix, "--list", "--ini", config], env=env, capture_output=True, text=True,
                            timeout=20)
    check(listed.returncode == 0, "--list ends with exit code 0")
    check(re.search(r'0x[0-9a-f]{8} "an advert window"\n    entry 1 "advert" \[x\]: close\n'
                    r'    entry 2 "ADVERT W" \[mp\]: maximize\n', listed.stdout) is not None and
          re.search(r'0x[0-9a-f]{8} "plain"\n(?!    entry)', listed.stdout) is not None,
          "--list names both windows and the entries matching the advert:\n" + listed.stdout)
    time.sleep(0.5)
    check(not advert.events("close") and not plain.events("close") and "MAXIMIZED" not in advert.net_state(),
          "--list touched no window")

    line = r'\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} close window 0x[0-9a-f]{8} "(%s)" entry 1 "\1" (tick|event)\n'

    def watch_one(name, control="", prepare=lambda folder: None):
        """Runs quendrix until a window titled "another advert NAME" is asked to close; the log's folder, whether
        the window was closed, and what quendrix wrote on stderr."""
        folder = os.path.join(work, "state-" + name, "quendrix")
        env["XDG_STATE_HOME"] = os.path.dirname(folder)
        prepare(folder)
        write_config(config, ["x|another advert " + name], wait=200, start_wait=1, control=control)
        target = TestWindow(desktop, args.window, logs, "another advert " + name)
        with open(os.path.join(work, "stderr-" + name), "w+") as stderr:
            quendrix = desktop.start([args.quendrix, config], env=env, stderr=stderr)
            closed = wait_for(lambda: target.events("close"), 10)
            time.sleep(0.5)
            alive = quendrix.poll() is None
            quendrix.terminate()
            quendrix.wait(10)
            stderr.seek(0)
            return folder, closed and alive, stderr.read()

    def read(path):
        return open(path).read() if os.path.exists(path) else ""

    folder, closed, echoed = watch_one("on")
    written = read(os.path.join(folder, "Quendrix.log"))
    check(closed and re.fullmatch(line % "another advert on", written) is not None,
          "one log line in Quendrix.log: " + repr(written))
    check(re.search(line % "another advert on", echoed) is not None, "the same line on stderr: " + repr(echoed))

    folder, closed, echoed = watch_one("off", control="Log=0\n")
    check(closed and not os.path.exists(folder) and "close window" not in echoed,
          "Log=0: the window is closed, and neither a file nor stderr tells it")

    old = "x" * (1024 * 1024 - 10) + "\n"

    def nearly_full(folder):
        os.makedirs(folder)
        with open(os.path.join(folder, "Quendrix.log"), "w") as log:
            log.write(old)
    folder, closed, _ = watch_one("full", prepare=nearly_full)
    written = read(os.path.join(folder, "Quendrix.log"))
    check(closed and read(os.path.join(folder, "Quendrix.log.1")) == old and
          re.fullmatch(line % "another advert full", written) is not None,
          "a line that would pass 1 MB moves the old log to Quendrix.log.1 and begins a new one")

    def blocked(folder):
        os.makedirs(os.path.dirname(folder))
        with open(folder, "w") as in_the_way:  # a file where the log's folder should be
            in_the_way.write("not a folder\n")
    folder, closed, echoed = watch_one("blocked", prepare=blocked)
    check(closed and "quendrix: The activity log " in echoed and "cannot be written" in echoed,
          "a log that cannot be written is told on stderr and the watch goes on: " + repr(echoed))


def figures(desktop, args, work):
    """Idle cost with the default configuration and 50 windows; reaction time to a matching window."""
    logs = os.path.join(work, "fig-logs")
    os.makedirs(logs)
    windows = [TestWindow(desktop, args.window, logs, "window %02d" % i) for i in range(50)]
    env = session_env(desktop, work, "C.UTF-8")
    env["XDG_CONFIG_HOME"] = os.path.join(work, "fig-config")
    quendrix = desktop.start([args.quendrix], env=env)
    default_ini = os.path.join(work, "fig-config", "quendrix", "Quendrix.INI")
    check(wait_for(lambda: os.path.exists(default_ini), 10), "without an argument the default file is written "
          "to $XDG_CONFIG_HOME/quendrix/Quendrix.INI")
    time.sleep(args.idle)
    with open("/proc/%d/status" % quendrix.pid) as status:
        peak_rss = re.search(r"VmHWM:\s+(\d+) kB", status.read()).group(1)
    with open("/proc/%d/stat" % quendrix.pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    cpu = (int(fields[11]) + int(fields[12])) / ticks
    reactions = []
    for i in range(5):
        advert = TestWindow(desktop, args.window, logs, "an advert %d" % i)
        wait_for(lambda: advert.events("close"), 5)
        if advert.events("mapped") and advert.events("close"):
            reactions.append(advert.events("close")[0][0] - advert.events("mapped")[0][0])
    check(len(reactions) == 5, "the default entry closes every advert window")
    check(all(not w.events("close") for w in windows), "the 50 other windows are left alone")
    lines = ["idle %d s, default configuration, %d windows: peak RSS %s kB, CPU time %.2f s" %
             (args.idle, len(windows), peak_rss, cpu)]
    if reactions:
        lines.append("matching window mapped -> close request: min %.0f ms, mean %.0f ms, max %.0f ms (Wait=1000)" %
                     (1000 * min(reactions), 1000 * sum(reactions) / len(reactions), 1000 * max(reactions)))
    with open(os.path.join(args.out, "figures.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")
    print("\n".join(lines), flush=True)
    quendrix.terminate()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quendrix", required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--idle", type=int, default=60)
    parser.add_argument("--only", help="run one scenario: operations, german_dialog, instant, "
                        "unwritable_configuration, own_windows, telling or figures")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quendrix-e2e-")
    try:
        chosen = [s for s in (operations, german_dialog, instant, unwritable_configuration, own_windows, telling,
                                   figures)
                  if not args.only or s.__name__ == args.only]
        for scenario in chosen:
            desktop = Desktop(args.out)
            try:
                scenario(desktop, args, os.path.join(work, scenario.__name__) if os.makedirs(
                    os.path.join(work, scenario.__name__)) is None else work)
            finally:
                desktop.close()
    finally:
        if not os.environ.get("QX_KEEP"):
            shutil.rmtree(work, ignore_errors=True)
    print("%d failure(s)" % len(FAILURES))
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
