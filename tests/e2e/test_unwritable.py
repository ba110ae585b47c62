"""End-to-end tests of a configuration file that cannot be written: the
error is shown, and the program watches on with what it has in memory."""

import shutil

from e2ecase import MENU_CONFIGURATION, QuendrixTestCase, setUpModule, tearDownModule  # noqa: F401
from qxwin import VK_RETURN, WM_KEYDOWN
from quendrix import BOX_TEXT_ID, DIALOG, ERROR_BOX, MAIN_FORM, ini_text, windows_path
from test_dialog import EDIT_RATE, OK, control
from test_menu import tooltip_text
from winedesktop import assert_holds, wait_until


class UnwritableConfiguration(QuendrixTestCase):
    ADVERT = "an advert window"

    def error_text(self, run):
        wait_until(lambda: run.driver.state(**ERROR_BOX), 20, "the error box")
        return run.driver.shown_text(**ERROR_BOX, child_id=BOX_TEXT_ID)

    def close_error_box(self, run):
        self.assertTrue(run.driver.post(WM_KEYDOWN, VK_RETURN, 0, **ERROR_BOX))
        wait_until(lambda: not run.driver.state(**ERROR_BOX), 10, "the error box to close")

    def test_a_file_that_cannot_be_written_at_start_is_reported_once_and_the_defaults_watch(self):
        with self.quendrix() as run:
            missing = run.session.root / "no such folder" / "Quendrix.INI"
            process = run.app.start(windows_path(missing))
            self.assertIn("Quendrix.INI", self.error_text(run))
            self.close_error_box(run)
            # The default entry xp|advert acts once the default start delay of 10 s has run out.
            run.open_windows("windows", normal=[self.ADVERT]).wait_for(self.ADVERT, "close", timeout=40)
            run.wait_main_form_hidden()
            self.assertEqual(tooltip_text(run), "Quendrix 1.1 [ACTIVE] - settings cannot be saved")
            assert_holds(lambda: not run.driver.state(**ERROR_BOX), 2.0, "no second error box")
            self.assertIsNone(process.poll(), "the program ended")
            self.assertFalse(missing.parent.exists())

    def test_a_failed_save_is_reported_and_the_watch_goes_on(self):
        with self.quendrix() as run:
            folder = run.session.root / "settings"
            folder.mkdir()
            ini = folder / "Quendrix.INI"
            ini.write_bytes(ini_text([("x", "advert")], wait=200, start_wait=1).encode("cp1252"))
            process = run.app.start(windows_path(ini))
            wait_until(run.driver.tray_icon_count, 30, "the tray icon")
            run.choose_from_tray_menu(MENU_CONFIGURATION)
            wait_until(lambda: run.driver.state(**DIALOG), 10, "the configuration dialog")
            shutil.rmtree(folder)
            self.assertTrue(run.driver.click(**control(OK)))
            self.assertIn("Quendrix.INI", self.error_text(run))
            self.close_error_box(run)
            self.assertIsNone(run.driver.state(**DIALOG), "the dialog is still open")
            # Opened only now: only a tick after the failed save can close it.
            run.open_windows("windows", normal=[self.ADVERT]).wait_for(self.ADVERT, "close")
            self.assertIsNone(process.poll(), "the program ended")
            self.assertFalse(run.driver.is_flag_set("visible", **MAIN_FORM))

    def test_a_read_only_file_is_reported_at_ok_and_left_as_it_is(self):
        original = ini_text([("x", "advert")], wait=200, start_wait=1)
        with self.quendrix(original) as run:
            run.app.ini_path.chmod(0o444)
            run.app.start()
            wait_until(run.driver.tray_icon_count, 30, "the tray icon")
            run.choose_from_tray_menu(MENU_CONFIGURATION)
            wait_until(lambda: run.driver.state(**DIALOG), 10, "the configuration dialog")
            self.assertTrue(run.driver.set_text("999", **control(EDIT_RATE)))
            self.assertTrue(run.driver.click(**control(OK)))
            self.assertIn("Quendrix.INI", self.error_text(run))
            self.close_error_box(run)
            self.assertEqual(run.app.ini_path.read_bytes(), original.encode("cp1252"))
            self.assertEqual(run.app.ini_path.stat().st_mode & 0o777, 0o444)

