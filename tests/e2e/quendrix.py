"""Quendrix.exe as the tests see it: a fresh copy in its own folder, its
configuration file beside it, and the windows it shows."""

import configparser
import shutil
import time
from pathlib import Path

from qxwin import WM_APP

MAIN_FORM = dict(cls="QuendrixMainForm", title="Quendrix 1.1")
TRAY_WINDOW = dict(cls="QuendrixTrayWindow")
TRAY_CALLBACK = WM_APP + 1
INFO_BOX = dict(cls="#32770", title="Information", visible=True)
DIALOG = dict(cls="#32770", title="Quendrix - Parameter", visible=True)
ERROR_BOX = dict(cls="#32770", title="Quendrix", visible=True)
# A message box's text is the static control the system gives this id.
BOX_TEXT_ID = 0xFFFF


def windows_path(path):
    """A path of this machine as the program under Wine names it."""
    return "Z:" + str(path).replace("/", "\\")


def ini_text(entries, wait, start_wait):
    """An INI file in the program's form; entries are (letters, fragment) pairs."""
    lines = ["[Common]"]
    lines += [f"{number}={letters}|{fragment}" for number, (letters, fragment) in enumerate(entries, 1)]
    lines += ["", "[Control]", f"Wait={wait}", f"StartWait={start_wait}", ""]
    return "\r\n".join(lines)


def read_ini(path):
    """Sections and keys exactly as written: case kept, '=' the only separator."""
    parser = configparser.RawConfigParser(delimiters=("=",), comment_prefixes=(";",),
                                          interpolation=None, strict=True)
    parser.optionxform = str
    parser.read_string(Path(path).read_text(encoding="cp1252"))
    return {section: dict(parser[section]) for section in parser.sections()}


class QuendrixApp:
    def __init__(self, session, exe, folder, ini=None):
        self.session = session
        self.folder = Path(folder)
        self.folder.mkdir(parents=True)
        self.exe = self.folder / "Quendrix.exe"
        shutil.copy2(exe, self.exe)
        self.ini_path = self.folder / "Quendrix.INI"
        if ini is not None:
            self.ini_path.write_bytes(ini.encode("cp1252"))
        self.process = None
        self.started_at = None

    def start(self, *args):
        self.started_at = time.monotonic()
        self.process = self.start_another(*args)
        return self.process

    def start_another(self, *args):
        return self.session.start(self.exe, *args, cwd=self.folder)

    def seconds_running(self):
        return time.monotonic() - self.started_at
