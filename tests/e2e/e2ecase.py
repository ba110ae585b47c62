"""What every end-to-end test module shares: the options of the run, the
virtual display, and one fresh Wine session with Quendrix.exe per test."""

import argparse
import contextlib
import fcntl
import subprocess
import unittest
from pathlib import Path

from qxwin import POPUP_MENU, VK_DOWN, VK_RETURN, WM_KEYDOWN, WM_RBUTTONUP, Driver, TestWindows
from quendrix import MAIN_FORM, TRAY_CALLBACK, TRAY_WINDOW, QuendrixApp
from winedesktop import PrefixTemplate, WineSession, XDisplay, wait_until

config = argparse.Namespace()
display = None

# Long enough that nothing happens on its own while a test looks at the start.
NEVER_MS = 600000
NEVER_S = 600
# An entry that matches no window.
NO_MATCH = [("m", "no window has this title")]

# Rows of the tray menu as the keyboard reaches them; separators are skipped.
MENU_INFO, MENU_ACTIVE, MENU_CONFIGURATION, MENU_EXIT = 1, 2, 3, 4

GERMAN = "de_DE.UTF-8"


def setUpModule():
    global display
    if display is not None:
        return
    display = XDisplay().start()
    try:
        PrefixTemplate(config.template).ensure(display.name)
    except BaseException:
        display.stop()
        display = None
        raise


def tearDownModule():
    global display
    if display is not None:
        display.stop()
        display = None


def has_locale(name):
    wanted = name.lower().replace("-", "")
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    return any(line.lower().replace("-", "") == wanted for line in listed)


def language_environment(name):
    """Environment that makes `name` the user's language under Wine. A locale
    the system lacks is compiled into the work folder, since installing it
    system-wide would need root."""
    env = {"LC_ALL": name, "LANG": name}
    if has_locale(name):
        return env
    folder = config.work_dir / "locales"
    folder.mkdir(parents=True, exist_ok=True)
    language, charset = name.split(".")
    with open(folder / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not (folder / name / "LC_CTYPE").exists():
            subprocess.run(["localedef", "-i", language, "-f", charset, str(folder / name)], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env["LOCPATH"] = str(folder)
    return env


class Run:
    """One fresh Wine session with a fresh copy of Quendrix.exe; on a screen of
    its own when `screen` gives a size (width, height) other than the shared one."""

    def __init__(self, ini, language=None, screen=None):
        self.own_display = XDisplay(*screen).start() if screen else None
        self.display = self.own_display or display
        extra_env = language_environment(language) if language else None
        self.session = WineSession(PrefixTemplate(config.template), self.display, config.work_dir, extra_env)
        self.folder = self.session.root / "app"
        self.app = QuendrixApp(self.session, config.quendrix, self.folder, ini)
        self.driver = Driver(self.session, config.helper)

    def remove(self):
        self.session.remove()
        if self.own_display:
            self.own_display.stop()

    def open_windows(self, name, **kinds):
        return TestWindows(self.session, config.helper, self.folder.parent / f"{name}.log", **kinds)

    def wait_main_form_hidden(self):
        wait_until(lambda: not self.driver.is_flag_set("visible", **MAIN_FORM), 20,
                   "the first check tick to hide the main form")

    def wait_for_exit(self, process, timeout=20):
        wait_until(lambda: process.poll() is not None, timeout, "the process to end")
        return process.returncode

    def open_tray_menu(self):
        """Right click on the icon, as the shell reports it to the program."""
        if not self.driver.post(TRAY_CALLBACK, 0, WM_RBUTTONUP, **TRAY_WINDOW):
            raise AssertionError("the tray window is not there")
        wait_until(lambda: self.driver.state(**POPUP_MENU), 10, "the tray menu")

    def choose_from_tray_menu(self, row):
        """Opens the tray menu and picks the row-th command with the keyboard.
        On a busy desktop the menu has been seen to close before its keys
        came, once, right after the mouse had rested on the icon; nothing was
        chosen from it then, and it is opened again."""
        keys = (VK_DOWN,) * row + (VK_RETURN,)
        for _ in range(3):
            self.open_tray_menu()
            if all(self.driver.post(WM_KEYDOWN, key, 0, **POPUP_MENU) for key in keys):
                wait_until(lambda: not self.driver.state(**POPUP_MENU), 10, "the tray menu to close")
                return
        raise AssertionError("the tray menu closed before the choice, three times")


class QuendrixTestCase(unittest.TestCase):
    @contextlib.contextmanager
    def quendrix(self, ini=None, language=None, screen=None):
        run = Run(ini, language, screen)
        try:
            yield run
        finally:
            run.remove()

    def screenshots_folder(self):
        folder = Path(config.screenshots)
        folder.mkdir(parents=True, exist_ok=True)
        return folder
