"""The tests' side of qxwin.exe: its driver commands, and the windows it
opens together with the log of what happened to them."""

import subprocess
import time
from pathlib import Path

from winedesktop import wait_until

WM_CLOSE = 0x0010
WM_KEYDOWN = 0x0100
WM_RBUTTONUP = 0x0205
BM_GETCHECK = 0x00F0
BST_CHECKED = 1
WM_APP = 0x8000
VK_RETURN = 0x0D
VK_ESCAPE = 0x1B
VK_DOWN = 0x28
SW_RESTORE = 9
# The exit code that stands for a look that did not end in time.
LOOK_TIMED_OUT = -1

TRAY_CLASS = "__winex11_standalone_tray"
TRAY_ICON_CLASS = "__winex11_tray_icon"
POPUP_MENU = dict(cls="#32768", visible=True)


def window_options(cls=None, title=None, title_part=None, children=False, child_class=None,
                   child_id=None, visible=False):
    options = []
    for option, value in (("--class", cls), ("--title", title), ("--title-part", title_part),
                          ("--child-class", child_class), ("--child-id", child_id)):
        if value is not None:
            options += [option, str(value)]
    if children:
        options.append("--children")
    if visible:
        options.append("--visible")
    return options


class Driver:
    """Runs qxwin.exe driver commands inside a Wine session."""

    def __init__(self, session, helper_exe):
        self.session = session
        self.exe = helper_exe

    # The commands that only look. Now and then, on a loaded machine, a Wine
    # process does not start for half a minute; such a look is ended sooner
    # and counts as failed, so that a test that polls asks again.
    LOOKS = {"list", "state", "gettext", "items", "send"}
    LOOK_TIMEOUT_S = 10

    def _run(self, command, *args):
        if command not in self.LOOKS:
            return self.session.run(self.exe, command, *args)
        try:
            return self.session.run(self.exe, command, *args, timeout=self.LOOK_TIMEOUT_S)
        except subprocess.TimeoutExpired as hung:
            return subprocess.CompletedProcess(hung.cmd, LOOK_TIMED_OUT, "", "")

    def list(self, **window):
        """Matching windows as (handle, class, visible, title) tuples."""
        result = self._run("list", *window_options(**window))
        rows = [line.split("\t", 3) for line in result.stdout.splitlines()]
        return [(handle, cls, visible == "1", title) for handle, cls, visible, title in rows]

    def state(self, **window):
        """The first matching window's state as a dict, or None when there is none."""
        result = self._run("state", *window_options(**window))
        if result.returncode != 0:
            return None
        return dict(line.split("=", 1) for line in result.stdout.splitlines())

    def post(self, message, wparam=0, lparam=0, **window):
        return self._run("post", *window_options(**window), message, wparam, lparam).returncode == 0

    def send(self, message, wparam=0, lparam=0, **window):
        """The window procedure's answer, or None when it did not answer."""
        result = self._run("send", *window_options(**window), message, wparam, lparam)
        return int(result.stdout) if result.returncode == 0 else None

    def text(self, **window):
        """The first matching window's text as WM_GETTEXT gives it, or None."""
        result = self._run("gettext", *window_options(**window))
        return _lines(result.stdout).removesuffix("\n") if result.returncode == 0 else None

    def shown_text(self, timeout=10, **window):
        """The text of a window that is on screen, or None."""
        return _answer_of(lambda: self.text(**window), timeout)

    def answer(self, message, wparam=0, lparam=0, **window):
        """The answer of a window that is on screen, which must come."""
        answer = _answer_of(lambda: self.send(message, wparam, lparam, **window), 10)
        if answer is None:
            raise AssertionError(f"no answer to message {message:#x} from {window}")
        return answer

    def set_text(self, text, **window):
        return self._run("settext", *window_options(**window), text).returncode == 0

    def click(self, **window):
        return self._run("click", *window_options(**window)).returncode == 0

    def select(self, index, **window):
        return self._run("select", *window_options(**window), index).returncode == 0

    def items(self, **window):
        """The rows of the first matching list box, or None when there is none."""
        result = self._run("items", *window_options(**window))
        return _lines(result.stdout).splitlines() if result.returncode == 0 else None

    def shown_items(self, timeout=10, **window):
        """The rows of a list box that is on screen, or None."""
        return _answer_of(lambda: self.items(**window), timeout)

    def is_checked(self, **window):
        # A read that failed is no answer: taken for "unchecked", it once had
        # a checked box clicked off.
        return self.answer(BM_GETCHECK, **window) == BST_CHECKED

    def show(self, command, **window):
        return self._run("show", *window_options(**window), command).returncode == 0

    def tray_icon_count(self):
        return len(self.list(cls=TRAY_CLASS, child_class=TRAY_ICON_CLASS))

    def is_flag_set(self, flag, **window):
        state = self.state(**window)
        return state is not None and state[flag] == "1"


def _answer_of(read, timeout):
    """What read() gives for a window on screen. A read that fails on a busy
    desktop is asked again for up to timeout seconds; None if none succeeds."""
    deadline = time.monotonic() + timeout
    while (answer := read()) is None and time.monotonic() < deadline:
        time.sleep(0.2)
    return answer


def _lines(output):
    # A Windows console program writes its line ends as CR LF.
    return output.replace("\r\n", "\n")


class Event:
    def __init__(self, line):
        millis, self.name, self.handle, self.title = line.split("\t", 3)
        self.millis = int(millis)

    def __repr__(self):
        return f"{self.millis} ms {self.name} {self.title!r}"


class TestWindows:
    """Windows opened by one qxwin.exe process, kept open for hold_ms."""

    def __init__(self, session, helper_exe, log_path, normal=(), minimized=(), hung=(), renamed=(), retitling=(),
                 hold_ms=120000, retitle_ms=300):
        """renamed: windows that open under another title and take theirs retitle_ms later;
        retitling: windows that change their title every retitle_ms."""
        self.log_path = Path(log_path)
        args = ["windows", "--log", log_path, "--hold", hold_ms, "--retitle-ms", retitle_ms]
        for option, titles in (("--normal", normal), ("--minimized", minimized), ("--hung", hung),
                               ("--renamed", renamed), ("--retitling", retitling)):
            for title in titles:
                args += [option, title]
        self.titles = [*normal, *minimized, *hung, *retitling]
        session.start(helper_exe, *args)
        for title in self.titles:
            self.wait_for(title, "created", timeout=30)
        for title in renamed:
            self.wait_for(title, "retitled", timeout=30)

    def events(self, title=None, name=None):
        if not self.log_path.exists():
            return []
        lines = self.log_path.read_text(encoding="utf-8").splitlines()
        events = [Event(line) for line in lines]
        return [event for event in events
                if (title is None or event.title == title) and (name is None or event.name == name)]

    def count(self, title, name):
        return len(self.events(title, name))

    def wait_for(self, title, name, timeout=20, after=0):
        """Waits until the window has had more than `after` events of that name."""
        return wait_until(lambda: self.count(title, name) > after, timeout,
                          f"{name!r} of window {title!r}; log so far: {self.events()}")


