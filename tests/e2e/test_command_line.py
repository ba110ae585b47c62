"""What Quendrix.exe tells of its work: the window list of /list, printed
beside a running tray program and touching nothing, and the activity log
written beside the configuration file."""

import re
import time

from e2ecase import QuendrixTestCase, setUpModule, tearDownModule  # noqa: F401
from quendrix import MAIN_FORM, ini_text
from winedesktop import wait_until

ADVERT = "an advert window"
PLAIN = "a plain window"


class WindowListCommand(QuendrixTestCase):
    def test_list_names_the_windows_and_the_entries_that_match_and_touches_none(self):
        # The tray program runs too, its main form still on screen and Active
        # off, its first tick a minute away: the list runs beside it.
        ini = ini_text([("x", "advert"), ("mp", "ADVERT W")], wait=60000, start_wait=600)
        with self.quendrix(ini) as run:
            run.app.start()
            wait_until(lambda: run.driver.is_flag_set("visible", **MAIN_FORM), 30, "the main form shown")
            windows = run.open_windows("windows", normal=[ADVERT, PLAIN])
            for option in ("/list", "--list"):
                result = run.session.run(run.app.exe, option, timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr)
                listed = result.stdout.replace("\r\n", "\n")
                self.assertIn("2 entries from ", listed)
                advert = re.search(r'0x[0-9a-f]{8} "%s"\n((?:    entry .*\n)*)' % ADVERT, listed)
                self.assertIsNotNone(advert, listed)
                self.assertEqual(advert.group(1),
                                 '    entry 1 "advert" [x]: close\n'
                                 '    entry 2 "ADVERT W" [mp]: maximize\n')
                self.assertRegex(listed, r'0x[0-9a-f]{8} "%s"\n(?!    entry)' % PLAIN)
                self.assertIn("nothing was done to any of them", listed)
            time.sleep(1)
            for title in (ADVERT, PLAIN):
                self.assertEqual(windows.events(title, "close"), [], title)
                self.assertEqual(windows.events(title, "maximized"), [], title)

    def test_a_wrong_option_is_named_with_exit_code_2(self):
        with self.quendrix() as run:
            result = run.session.run(run.app.exe, "--bogus", timeout=60)
            self.assertEqual(result.returncode, 2)
            self.assertIn("unknown option '--bogus'", result.stderr)
            self.assertFalse(run.app.ini_path.exists(), "nothing was started")


class ActivityLog(QuendrixTestCase):
    def run_until_closed(self, control=""):
        ini = ini_text([("x", "advert")], wait=500, start_wait=1) + control
        with self.quendrix(ini) as run:
            run.app.start()
            run.wait_main_form_hidden()
            windows = run.open_windows("windows", normal=[ADVERT])
            windows.wait_for(ADVERT, "close", timeout=20)
            log = run.app.folder / "Quendrix.log"
            wait_until(lambda: log.exists() or control, 5, "the log to be written")
            return log.read_text(encoding="utf-8") if log.exists() else None

    def test_each_operation_is_one_line_beside_the_configuration_file(self):
        text = self.run_until_closed()
        lines = text.splitlines()
        self.assertEqual(len(lines), 1, text)
        self.assertRegex(lines[0], r'^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} close window 0x[0-9a-f]{8} '
                                   r'"%s" entry 1 "advert" (tick|event)$' % ADVERT)

    def test_log_zero_writes_no_file(self):
        self.assertIsNone(self.run_until_closed("Log=0\r\n"))
