#!/usr/bin/env python3
"""End-to-end tests: the real Quendrix.exe under Wine on a virtual X display.

usage: run_e2e.py --quendrix Quendrix.exe --helper qxwin.exe [--work-dir DIR]
                  [--screenshots DIR] [--list] [unittest arguments, e.g. test names]
"""

import argparse
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

from e2ecase import (NEVER_MS, NEVER_S, NO_MATCH, QuendrixTestCase, config, setUpModule,  # noqa: F401
                     tearDownModule)
from qxwin import POPUP_MENU, SW_RESTORE, TRAY_CLASS, VK_DOWN, VK_RETURN, WM_CLOSE, WM_KEYDOWN, WM_RBUTTONUP
from quendrix import MAIN_FORM, TRAY_CALLBACK, TRAY_WINDOW, ini_text, read_ini
from screenshots import colour_count, take_screenshot
from test_dialog import (ConfigurationDialog, DialogScreenshots, EmptyList, SaveKeepsTheFile,  # noqa: F401
                         UnacceptedShowing)
from test_command_line import ActivityLog, WindowListCommand  # noqa: F401
from test_instant import InstantChecks  # noqa: F401
from test_menu import ActiveCommand, InfoCommand, MenuScreenshots  # noqa: F401
from test_unwritable import UnwritableConfiguration  # noqa: F401
from test_unicode import UnicodeText  # noqa: F401
from winedesktop import assert_holds, wait_until

HERE = Path(__file__).resolve().parent

class StartAndDefaults(QuendrixTestCase):
    def test_first_start_writes_the_default_configuration(self):
        expected = {
            "Common": {"1": "xp|advert", "2": "xp|werbung", "3": "mf|- IE -", "4": "mf| Internet Explorer"},
            "Control": {"Wait": "1000", "StartWait": "10"},
        }
        with self.quendrix() as run:
            run.app.start()
            wait_until(run.driver.tray_icon_count, 30, "the tray icon")
            # The icon comes first, the file is written right after it.
            wait_until(lambda: run.app.ini_path.exists() and read_ini(run.app.ini_path) == expected, 10,
                       f"Quendrix.INI beside the program holding {expected}")

    def test_second_instance_ends_at_once_and_adds_nothing(self):
        with self.quendrix(ini_text(NO_MATCH, wait=NEVER_MS, start_wait=NEVER_S)) as run:
            first = run.app.start()
            wait_until(lambda: run.driver.state(**MAIN_FORM), 30, "the main form")
            wait_until(run.driver.tray_icon_count, 20, "the tray icon")
            second = run.app.start_another()
            self.assertEqual(run.wait_for_exit(second, timeout=15), 0)
            self.assertIsNone(first.poll(), "the first instance ended too")
            self.assertEqual(len(run.driver.list(**MAIN_FORM)), 1)
            self.assertEqual(run.driver.tray_icon_count(), 1)

    def test_close_request_to_the_main_form_ends_the_program(self):
        with self.quendrix(ini_text(NO_MATCH, wait=NEVER_MS, start_wait=NEVER_S)) as run:
            process = run.app.start()
            wait_until(lambda: run.driver.is_flag_set("visible", **MAIN_FORM), 30, "the main form shown")
            wait_until(run.driver.tray_icon_count, 20, "the tray icon")
            self.assertTrue(run.driver.post(WM_CLOSE, **MAIN_FORM))
            self.assertEqual(run.wait_for_exit(process), 0)
            wait_until(lambda: run.driver.tray_icon_count() == 0, 10, "the tray icon to go")

    def test_exit_from_the_tray_menu_ends_the_program(self):
        with self.quendrix(ini_text(NO_MATCH, wait=200, start_wait=NEVER_S)) as run:
            process = run.app.start()
            wait_until(run.driver.tray_icon_count, 30, "the tray icon")
            self.assertTrue(run.driver.post(TRAY_CALLBACK, 0, WM_RBUTTONUP, **TRAY_WINDOW))
            wait_until(lambda: run.driver.state(**POPUP_MENU), 10, "the tray menu")
            # Info, Active, Configuration, Exit; the separators are skipped.
            for key in (VK_DOWN,) * 4 + (VK_RETURN,):
                self.assertTrue(run.driver.post(WM_KEYDOWN, key, 0, **POPUP_MENU))
            self.assertEqual(run.wait_for_exit(process), 0)
            wait_until(lambda: run.driver.tray_icon_count() == 0, 10, "the tray icon to go")


class WindowOperations(QuendrixTestCase):
    TITLE = "my advert window"

    def test_each_letter_acts_on_a_matching_window(self):
        # letters, event the window logs, state flag it ends in (None: gone)
        cases = [
            ("x", "close", None),
            ("m", "maximized", "zoomed"),
            ("i", "minimized", "iconic"),
        ]
        for letters, event, flag in cases:
            with self.subTest(letters=letters), \
                    self.quendrix(ini_text([(letters, "ADVERT")], wait=200, start_wait=1)) as run:
                windows = run.open_windows("windows", normal=[self.TITLE])
                run.app.start()
                windows.wait_for(self.TITLE, event)
                if flag is None:
                    windows.wait_for(self.TITLE, "destroyed")
                else:
                    self.assertTrue(run.driver.is_flag_set(flag, title=self.TITLE))

    def test_front_letter_brings_the_window_to_the_foreground(self):
        other = "some other window"
        with self.quendrix(ini_text([("f", "advert")], wait=200, start_wait=3)) as run:
            windows = run.open_windows("target", normal=[self.TITLE])
            run.open_windows("other", normal=[other])
            wait_until(lambda: run.driver.is_flag_set("foreground", title=other), 10,
                       "the other window in front")
            activations_before = windows.count(self.TITLE, "activated")
            run.app.start()
            run.wait_main_form_hidden()
            self.assertFalse(run.driver.is_flag_set("foreground", title=self.TITLE),
                             "the window came to the front before the start delay ran out")
            windows.wait_for(self.TITLE, "activated", after=activations_before)
            self.assertTrue(run.driver.is_flag_set("foreground", title=self.TITLE))

    def test_once_only_or_on_every_tick(self):
        # letters, whether the window is maximized again after the user restored it
        for letters, again in (("m", False), ("mp", True)):
            with self.subTest(letters=letters), \
                    self.quendrix(ini_text([(letters, "advert")], wait=200, start_wait=1)) as run:
                windows = run.open_windows("windows", normal=[self.TITLE])
                run.app.start()
                windows.wait_for(self.TITLE, "maximized")
                maximized = windows.count(self.TITLE, "maximized")
                restored = windows.count(self.TITLE, "restored")
                self.assertTrue(run.driver.show(SW_RESTORE, title=self.TITLE))
                windows.wait_for(self.TITLE, "restored", after=restored)
                if again:
                    windows.wait_for(self.TITLE, "maximized", after=maximized)
                else:
                    assert_holds(lambda: windows.count(self.TITLE, "maximized") == maximized, 2.0,
                                 "the restored window stays restored")
                    self.assertFalse(run.driver.is_flag_set("zoomed", title=self.TITLE))

    def test_nothing_is_done_before_the_start_delay(self):
        with self.quendrix(ini_text([("m", "advert")], wait=200, start_wait=3)) as run:
            windows = run.open_windows("windows", normal=[self.TITLE])
            run.app.start()
            run.wait_main_form_hidden()
            # Ticks run from here on; the start delay counts from a moment
            # after the launch, so 2.5 s after it nothing may have happened.
            assert_holds(lambda: run.app.seconds_running() > 2.5 or windows.count(self.TITLE, "maximized") == 0,
                         3.0, "the window left alone during the start delay")
            windows.wait_for(self.TITLE, "maximized", timeout=15)
            self.assertGreater(run.app.seconds_running(), 3.0)

    def test_a_window_that_stops_answering_does_not_stop_the_program(self):
        hung, live, probe = "hung advert window", "live advert window", "probe window"
        entries = [("mp", "advert"), ("xp", "probe")]
        # Whether the system already calls the window hung (after about 5 s
        # without answering) before Quendrix first acts on it, or not yet.
        for seen_hung_first in (True, False):
            with self.subTest(seen_hung_first=seen_hung_first), \
                    self.quendrix(ini_text(entries, wait=200, start_wait=1)) as run:
                # The live window opens last, so it is the active one: were
                # the hung one active, activating the live one would send to
                # the hung one and stop the live one's thread as well.
                run.open_windows("hung", hung=[hung]).wait_for(hung, "hung")
                windows = run.open_windows("live", normal=[live])
                wait_until(lambda: run.driver.is_flag_set("foreground", title=live), 10, "the live window in front")
                if seen_hung_first:
                    wait_until(lambda: run.driver.is_flag_set("hung", title=hung), 15,
                               "the system to see the window hung")
                run.app.start()
                windows.wait_for(live, "maximized")
                # The tick that maximized the live window, or the next one,
                # acted on the hung window; ticks after it must still come.
                # A close request is posted and never waits for the probe.
                run.open_windows("probe", normal=[probe]).wait_for(probe, "close")


class Screenshots(QuendrixTestCase):
    def test_main_form_and_tray_icon_at_start(self):
        folder = self.screenshots_folder()
        with self.quendrix(ini_text(NO_MATCH, wait=NEVER_MS, start_wait=NEVER_S)) as run:
            run.app.start()
            wait_until(lambda: run.driver.is_flag_set("visible", **MAIN_FORM), 30, "the main form shown")
            wait_until(run.driver.tray_icon_count, 20, "the tray icon")
            take_screenshot(run.display.name, folder / "desktop_at_start.png")
            for name, window in (("main_form_at_start", MAIN_FORM), ("tray_icon", dict(cls=TRAY_CLASS))):
                rect = tuple(int(v) for v in run.driver.state(**window)["window"].split(","))
                path = folder / f"{name}.png"
                take_screenshot(run.display.name, path, rect)
                self.assertGreater(colour_count(path), 2, f"{path} is blank")


def test_ids():
    suite = unittest.defaultTestLoader.loadTestsFromModule(sys.modules[__name__])
    return [test.id().split(".", 1)[1] for group in suite for test in group]


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quendrix", type=Path)
    parser.add_argument("--helper", type=Path)
    parser.add_argument("--work-dir", type=Path, default=Path(tempfile.gettempdir()) / "quendrix-e2e")
    parser.add_argument("--template", type=Path, help="prepared Wine prefix, booted when missing")
    parser.add_argument("--screenshots", type=Path)
    parser.add_argument("--list", action="store_true", help="print the test names and stop")
    options, rest = parser.parse_known_args()
    # Wine takes only absolute prefix paths, and the tests change folders.
    for name in ("quendrix", "helper", "work_dir", "template", "screenshots"):
        if getattr(options, name):
            setattr(options, name, getattr(options, name).resolve())
    options.template = options.template or options.work_dir / "wineprefix-template"
    options.screenshots = options.screenshots or options.work_dir / "screenshots"
    return options, rest


def main():
    options, rest = parse_arguments()
    if options.list:
        print("\n".join(test_ids()))
        return 0
    if not options.quendrix or not options.helper:
        sys.exit("run_e2e.py: --quendrix and --helper are required")
    vars(config).update(vars(options))
    for tool in ("Xvfb", "import", "identify"):
        if not shutil.which(tool):
            sys.exit(f"run_e2e.py: {tool} is not installed")
    options.work_dir.mkdir(parents=True, exist_ok=True)
    program = unittest.main(module=__name__, argv=[sys.argv[0], "-v", *rest], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
