"""End-to-end tests of the tray menu's commands, picked from the menu the
way the user picks them."""

import os
import subprocess

from e2ecase import (GERMAN, MENU_ACTIVE, MENU_INFO, NEVER_S, NO_MATCH, QuendrixTestCase,
                     setUpModule, tearDownModule)  # noqa: F401
from qxwin import POPUP_MENU, TRAY_CLASS, TRAY_ICON_CLASS, VK_ESCAPE, VK_RETURN, WM_KEYDOWN
from quendrix import INFO_BOX, ini_text
from screenshots import colour_count, take_screenshot
from winedesktop import wait_until

TOOLTIP = dict(cls="tooltips_class32", visible=True)
# The box's text is the static control the system gives this id.
INFO_TEXT = dict(INFO_BOX, child_id=0xFFFF)


def move_mouse(run, x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True,
                   env=dict(os.environ, DISPLAY=run.display.name))


def tooltip_text(run):
    """The tip the notification area shows while the mouse rests on the icon.
    The mouse leaves first, so the tip is shown afresh with its current text."""
    left, top, right, bottom = map(int, run.driver.state(cls=TRAY_CLASS, child_class=TRAY_ICON_CLASS)
                                   ["window"].split(","))
    move_mouse(run, 700, 700)
    wait_until(lambda: not run.driver.state(**TOOLTIP), 10, "the tooltip to go")
    x, y = (left + right) // 2, (top + bottom) // 2
    move_mouse(run, x, y)
    # A second motion inside the icon starts the tooltip's hover timer.
    move_mouse(run, x + 1, y)
    wait_until(lambda: run.driver.state(**TOOLTIP), 10, "the tooltip")
    return run.driver.text(**TOOLTIP)


class ActiveCommand(QuendrixTestCase):
    def test_tooltip_follows_the_active_state(self):
        for language, active_tip in ((None, "Quendrix 1.1 [ACTIVE]"), (GERMAN, "Quendrix 1.1 [AKTIV]")):
            with self.subTest(language=language or "English"), \
                    self.quendrix(ini_text(NO_MATCH, wait=200, start_wait=NEVER_S), language) as run:
                run.app.start()
                wait_until(run.driver.tray_icon_count, 30, "the tray icon")
                self.assertEqual(tooltip_text(run), "Quendrix 1.1")
                run.choose_from_tray_menu(MENU_ACTIVE)
                self.assertEqual(tooltip_text(run), active_tip)
                run.choose_from_tray_menu(MENU_ACTIVE)
                self.assertEqual(tooltip_text(run), "Quendrix 1.1")


class InfoCommand(QuendrixTestCase):
    TITLE = "an advert window"

    def test_info_box_closes_with_enter_or_escape_and_ticks_go_on_meanwhile(self):
        for key in (VK_RETURN, VK_ESCAPE):
            with self.subTest(key=key), \
                    self.quendrix(ini_text([("xp", "advert")], wait=200, start_wait=1)) as run:
                process = run.app.start()
                wait_until(run.driver.tray_icon_count, 30, "the tray icon")
                wait_until(lambda: tooltip_text(run) == "Quendrix 1.1 [ACTIVE]", 20, "the start delay to pass")
                run.choose_from_tray_menu(MENU_INFO)
                wait_until(lambda: run.driver.state(**INFO_BOX), 10, "the Info box")
                info = run.driver.shown_text(**INFO_TEXT)
                self.assertTrue(info is not None and info.startswith("Quendrix 1.1"), info)
                # Opened only now, so only a tick while the box is open can close it.
                run.open_windows("windows", normal=[self.TITLE]).wait_for(self.TITLE, "destroyed")
                self.assertIsNotNone(run.driver.state(**INFO_BOX), "the Info box closed by itself")
                self.assertTrue(run.driver.post(WM_KEYDOWN, key, 0, **INFO_BOX))
                wait_until(lambda: not run.driver.state(**INFO_BOX), 10, "the Info box to close")
                self.assertIsNone(process.poll(), "the program ended with the box")


class MenuScreenshots(QuendrixTestCase):
    def test_open_menu_and_info_box(self):
        folder = self.screenshots_folder()
        for language, suffix in ((None, ""), (GERMAN, "_de")):
            with self.subTest(language=language or "English"), \
                    self.quendrix(ini_text(NO_MATCH, wait=200, start_wait=NEVER_S), language) as run:
                run.app.start()
                wait_until(run.driver.tray_icon_count, 30, "the tray icon")
                run.choose_from_tray_menu(MENU_ACTIVE)
                move_mouse(run, 300, 200)
                run.open_tray_menu()
                self.save_window(run, folder / f"tray_menu_active{suffix}.png", POPUP_MENU)
                self.assertTrue(run.driver.post(WM_KEYDOWN, VK_ESCAPE, 0, **POPUP_MENU))
                wait_until(lambda: not run.driver.state(**POPUP_MENU), 10, "the tray menu to close")
                run.choose_from_tray_menu(MENU_INFO)
                wait_until(lambda: run.driver.state(**INFO_BOX), 10, "the Info box")
                self.save_window(run, folder / f"info_box{suffix}.png", INFO_BOX)

    def save_window(self, run, path, window):
        rect = tuple(int(v) for v in run.driver.state(**window)["window"].split(","))
        take_screenshot(run.display.name, path, rect)
        self.assertGreater(colour_count(path), 2, f"{path} is blank")
