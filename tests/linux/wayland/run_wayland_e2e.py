#!/usr/bin/env python3
"""End-to-end tests of the Linux quendrix on a headless sway (Wayland).

sway runs headless (pixman renderer, no input devices) as an unprivileged
user, since it refuses to run as root; the test creates that user when it
runs as root and the user is missing. Everything in the session runs as that
user, in a D-Bus session of its own (dbus-run-session): waybar as the
StatusNotifier tray, the tests' own Wayland windows (qx_waylandwindow, which
logs what the compositor does to it) and the real quendrix on Qt's Wayland
platform. Results are read through `swaymsg -t get_tree` and the windows'
logs; screenshots (grim) go to --out for a person to look at.
"""
import argparse
import glob
import json
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time

USER = "qxwayland"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from checks import FAILURES, check, end_processes, wait_for  # noqa: E402


def session_user():
    """The user the session runs as: the caller, or USER when the caller is root."""
    if os.getuid() != 0:
        return pwd.getpwuid(os.getuid())
    try:
        return pwd.getpwnam(USER)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", USER], check=True)
        return pwd.getpwnam(USER)


class Session:
    """sway, a session bus and waybar; everything started here is ended here."""

    def __init__(self, work, out):
        self.out = out
        self.user = session_user()
        self.work = work
        self.runtime = os.path.join(work, "runtime")
        self.home = os.path.join(work, "home")
        for path in (work, self.runtime, self.home):
            os.makedirs(path, mode=0o700, exist_ok=True)
            os.chmod(path, 0o700)
            os.chown(path, self.user.pw_uid, self.user.pw_gid)
        self.processes = []
        self.env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin", "HOME": self.home, "XDG_RUNTIME_DIR": self.runtime,
            "LANG": "C.UTF-8", "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman",
        }
        self.start_sway()
        self.start_bus()
        self.start_waybar()

    def as_user(self, command, env):
        wrapped = ["env", "-i"] + ["%s=%s" % item for item in env.items()] + command
        return wrapped if os.getuid() != 0 else ["runuser", "-u", self.user.pw_name, "--"] + wrapped

    def start(self, command, env=None, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(self.as_user(command, env or self.env), **kwargs)
        self.processes.append(process)
        return process

    def run(self, command, env=None):
        return subprocess.run(self.as_user(command, env or self.env), capture_output=True, text=True, timeout=30)

    def write(self, name, text):
        path = os.path.join(self.work, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        os.chown(path, self.user.pw_uid, self.user.pw_gid)
        return path

    def start_sway(self):
        config = self.write("sway.config", "output * mode 1024x768\nxwayland disable\n"
                                           "default_border normal\nfont pango:DejaVu Sans 10\n")
        self.start(["sway", "--config", config])
        sockets = lambda: [p for p in glob.glob(os.path.join(self.runtime, "wayland-*")) if not p.endswith(".lock")]
        ipc = lambda: glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
        if not wait_for(lambda: sockets() and ipc(), 15):
            raise RuntimeError("sway did not start")
        self.env["WAYLAND_DISPLAY"] = os.path.basename(sockets()[0])
        self.env["SWAYSOCK"] = ipc()[0]
        wait_for(lambda: self.run(["swaymsg", "-t", "get_outputs"]).returncode == 0, 10)

    def start_bus(self):
        address_file = os.path.join(self.work, "bus-address")
        self.start(["dbus-run-session", "--", "sh", "-c",
                    'echo "$DBUS_SESSION_BUS_ADDRESS" > %s; exec sleep 100000' % address_file])
        if not wait_for(lambda: os.path.exists(address_file) and open(address_file).read().strip(), 10):
            raise RuntimeError("no D-Bus session")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = open(address_file).read().strip()

    def start_waybar(self):
        config = self.write("waybar.json", json.dumps({
            "layer": "top", "position": "top", "height": 30, "modules-left": ["tray"],
            "tray": {"icon-size": 20, "spacing": 8}}))
        style = self.write("waybar.css", "* { font-family: sans-serif; font-size: 12px; }\n"
                                         "window#waybar { background: #303840; }\n")
        self.start(["waybar", "--config", config, "--style", style])
        if not wait_for(lambda: self.bus_name_owned("org.kde.StatusNotifierWatcher"), 15):
            raise RuntimeError("waybar's tray did not start")

    def bus_name_owned(self, name):
        reply = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name])
        return "boolean true" in reply.stdout

    def tray_items(self):
        reply = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.StatusNotifierWatcher",
                          "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties.Get",
                          "string:org.kde.StatusNotifierWatcher", "string:RegisteredStatusNotifierItems"])
        return [line.split('"')[1] for line in reply.stdout.splitlines() if line.strip().startswith("string")]

    def tree_windows(self):
        """Every window sway holds: name, focused, pid, app_id."""
        reply = self.run(["swaymsg", "-t", "get_tree"])
        if reply.returncode != 0:
            return []
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(json.loads(reply.stdout))
        return found

    def window(self, name):
        return next((w for w in self.tree_windows() if w.get("name") == name), None)

    def focused(self):
        return next((w.get("name") for w in self.tree_windows() if w.get("focused")), None)

    def swaymsg(self, *command):
        return self.run(["swaymsg"] + list(command))

    def screenshot(self, name):
        own = os.path.join(self.work, name)
        self.run(["grim", own])
        if os.path.exists(own):
            shutil.copy(own, os.path.join(self.out, name))
            print("shot " + os.path.join(self.out, name), flush=True)

    def close(self):
        end_processes(self.processes)


class TestWindow:
    def __init__(self, session, binary, title, *flags):
        self.session = session
        self.log = os.path.join(session.work, "window-%d.log" % len(glob.glob(os.path.join(session.work, "window-*"))))
        self.process = session.start([binary, "--title", title, "--log", self.log, *flags], stdin=subprocess.PIPE)
        wait_for(lambda: self.events("mapped"), 5)

    def events(self, kind):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as log:
            rows = [line.split(" ", 1) for line in log.read().splitlines()]
        return [(float(t), rest) for t, rest in rows if rest.split(" ")[0] == kind]

    def retitle(self, title):
        self.process.stdin.write(("title %s\n" % title).encode())
        self.process.stdin.flush()


def toplevel_requests(stderr_path):
    """Title -> the foreign-toplevel requests sent for that toplevel, from a WAYLAND_DEBUG=client log."""
    titles, requests = {}, {}
    with open(stderr_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            event = re.search(r"\] zwlr_foreign_toplevel_handle_v1@(\d+)\.(\w+)\((.*)\)", line)
            if event and event.group(2) == "title":
                titles[event.group(1)] = event.group(3).strip('"')
                requests.setdefault(titles[event.group(1)], [])
                continue
            request = re.search(r"-> zwlr_foreign_toplevel_handle_v1@(\d+)\.(\w+)\(", line)
            if request and request.group(1) in titles and request.group(2) != "destroy":
                requests[titles[request.group(1)]].append(request.group(2))
    return requests


def write_config(session, name, entries, wait, start_wait):
    lines = ["[Common]"] + ["%d=%s" % (i, e) for i, e in enumerate(entries, 1)]
    lines += ["[Control]", "Wait=%d" % wait, "StartWait=%d" % start_wait]
    return session.write(name, "\n".join(lines) + "\n")


def quendrix_env(session, language="C.UTF-8"):
    env = dict(session.env, QT_QPA_PLATFORM="wayland", XDG_CONFIG_HOME=os.path.join(session.home, "config"),
               LC_ALL=language)
    return env


def operations(session, args):
    """Close, front once, permanent close, a retitled window, a bystander; nothing else touched."""
    config = write_config(session, "ops.ini", ["x|close-me", "f|front-me", "xp|stubborn", "x|now an advert",
                                               "m|maxi-me", "i|mini-me"], wait=200, start_wait=1)
    w = lambda title, *flags: TestWindow(session, args.window, title, *flags)
    front_me = w("front-me")
    bystander, close_me = w("bystander"), w("close-me")
    stubborn, renamed = w("stubborn", "--ignore-close"), w("plain window")
    maxi_me, mini_me = w("maxi-me"), w("mini-me")
    check(session.focused() != "front-me", "front-me starts behind")

    # WAYLAND_DEBUG logs every request and event of both of quendrix's
    # connections (Qt's and its own) on standard error.
    stderr_path = os.path.join(session.work, "quendrix.stderr")
    with open(stderr_path, "w") as stderr:
        quendrix = session.start([args.quendrix, config], env=dict(quendrix_env(session), WAYLAND_DEBUG="client"),
                                 stderr=stderr)
    check(wait_for(lambda: close_me.process.poll() is not None, 10), "x: close-me was asked to close and is gone")
    check(close_me.events("close") and session.window("close-me") is None, "close-me left sway's tree")
    check(wait_for(lambda: session.focused() == "front-me", 5), "f: front-me activated (focused in sway)")
    check(wait_for(lambda: len(stubborn.events("close")) >= 3, 5), "xp: stubborn asked again on every tick")
    check(session.window("stubborn") is not None, "stubborn, ignoring the requests, stays")

    session.swaymsg('[title="^bystander$"]', "focus")
    check(wait_for(lambda: session.focused() == "bystander", 5), "the user focuses bystander")
    time.sleep(1)
    check(session.focused() == "bystander", "f acts once: front-me is not brought back on later ticks")

    time.sleep(0.5)
    check(renamed.process.poll() is None and not renamed.events("close"), "plain window untouched under its first title")
    renamed.retitle("now an advert")
    check(wait_for(lambda: renamed.process.poll() is not None, 5), "retitled to a matching title: closed")

    check(not bystander.events("close") and bystander.process.poll() is None, "bystander untouched")
    check(len(close_me.events("close")) == 1, "once-only close asked once")
    # sway has neither a maximized nor a minimized state: it ignores the two
    # requests, and the windows must come to no harm. The requests themselves
    # show in the protocol log, each sent once to the right toplevel.
    check(maxi_me.process.poll() is None and mini_me.process.poll() is None and
          session.window("maxi-me") and session.window("mini-me"), "m and i on sway: windows still there")
    requests = toplevel_requests(stderr_path)
    check(requests.get("maxi-me", []).count("set_maximized") == 1, "m: one set_maximized to maxi-me")
    check(requests.get("mini-me", []).count("set_minimized") == 1, "i: one set_minimized to mini-me")
    check(requests.get("close-me") == ["close"] and requests.get("bystander") == [],
          "close-me got one close request, bystander none (%s)" % requests)
    check(session.window("Quendrix 1.1") is None, "the main form is hidden after the first tick")
    session.screenshot("wayland-operations.png")
    quendrix.terminate()
    quendrix.wait(10)
    with open(stderr_path, encoding="utf-8", errors="replace") as log:
        check("not watching" not in log.read(), "no 'not watching' word on sway")


def menu_items(session, service, path):
    """Opens the item's menu as a host does (AboutToShow, GetLayout): label -> id."""
    call = ["gdbus", "call", "--session", "--dest", service, "--object-path", path, "--method"]
    session.run(call + ["com.canonical.dbusmenu.AboutToShow", "--", "0"])
    layout = session.run(call + ["com.canonical.dbusmenu.GetLayout", "--", "0", "-1", "[]"]).stdout
    return {label.replace("_", ""): int(item) for item, label in
            re.findall(r"\((\d+), \{[^}]*'label': <'([^']*)'>", layout)}


def click(session, service, path, item):
    """A host's click on a menu item. Qt answers at once and runs the command afterwards."""
    session.run(["dbus-send", "--session", "--print-reply", "--dest=" + service, path, "com.canonical.dbusmenu.Event",
                 "int32:%d" % item, "string:clicked", "variant:int32:0", "uint32:0"])


def tray(session, args):
    """waybar shows the StatusNotifier item; its menu, opened through com.canonical.dbusmenu as a host opens
    it, keeps its items' ids between openings; Configuration opens the dialog, Exit ends the program."""
    config = write_config(session, "tray.ini", ["x|advert"], wait=500, start_wait=1)
    quendrix = session.start([args.quendrix, config], env=quendrix_env(session))
    check(wait_for(lambda: session.tray_items(), 15), "quendrix's item is registered with waybar's tray")
    time.sleep(1.5)
    session.screenshot("wayland-tray.png")
    item = session.tray_items()[0]
    service, path = item.split("/", 1)[0], "/" + item.split("/", 1)[1]
    menu_path = re.search(r"'(/[^']*)'", session.run(
        ["gdbus", "call", "--session", "--dest", service, "--object-path", path, "--method",
         "org.freedesktop.DBus.Properties.Get", "org.kde.StatusNotifierItem", "Menu"]).stdout)
    menu_path = menu_path.group(1) if menu_path else "/MenuBar"
    tooltip = session.run(["gdbus", "call", "--session", "--dest", service, "--object-path", path, "--method",
                           "org.freedesktop.DBus.Properties.Get", "org.kde.StatusNotifierItem", "ToolTip"]).stdout
    check("Quendrix 1.1" in tooltip and "not watching" not in tooltip, "the item's tooltip names the program")

    first = menu_items(session, service, menu_path)
    check(["Info", "Active", "Configuration", "Exit"] == list(first), "the menu holds Info, Active, Configuration, "
          "Exit (%s)" % ", ".join(first))
    click(session, service, menu_path, first.get("Configuration", -1))
    check(wait_for(lambda: session.window("Quendrix - Parameter") is not None, 10),
          "Configuration chosen in the menu opens the dialog")
    time.sleep(1)
    session.screenshot("wayland-dialog.png")
    # The dialog is closed through the compositor, as its close button would:
    # keys typed with wtype are not a reliable test here, since Qt's Wayland
    # platform at times ignores the headless compositor's keyboard focus for a
    # window opened from a D-Bus menu call ("Ignoring unexpected
    # wl_keyboard.leave event"); the dialog's keys are tested on X11.
    session.swaymsg('[title="^Quendrix - Parameter$"]', "kill")
    check(wait_for(lambda: session.window("Quendrix - Parameter") is None, 5), "closing the dialog's window closes it")

    second = menu_items(session, service, menu_path)
    check(second == first, "a second opening shows the same items under the same ids")
    click(session, service, menu_path, first.get("Exit", -1))
    check(wait_for(lambda: quendrix.poll() is not None, 10) and quendrix.returncode == 0,
          "Exit, clicked under the id of the first opening, ends the program with code 0")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quendrix", required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--only", help="run one scenario: operations or tray")
    args = parser.parse_args()
    args.quendrix, args.window = os.path.abspath(args.quendrix), os.path.abspath(args.window)
    os.makedirs(args.out, exist_ok=True)
    root = tempfile.mkdtemp(prefix="quendrix-wayland-")
    os.chmod(root, 0o755)
    try:
        for scenario in (operations, tray):
            if args.only and scenario.__name__ != args.only:
                continue
            print("== " + scenario.__name__, flush=True)
            session = Session(os.path.join(root, scenario.__name__), args.out)
            try:
                scenario(session, args)
            finally:
                session.close()
    finally:
        if not os.environ.get("QX_KEEP"):
            shutil.rmtree(root, ignore_errors=True)
    print("%d failure(s)" % len(FAILURES))
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
