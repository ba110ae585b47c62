"""Windows checked the moment they appear, not at the next tick: with Wait=5000
a matching window is closed long before a tick could come; with Instant=0 it
waits for the tick. The test windows log the times themselves.

Wine 8 hands the program's event hook only the creation of other processes'
windows, not their showing or renaming: there a window renamed to match is
closed by the tick, and the tests say so rather than pretend otherwise."""

from e2ecase import QuendrixTestCase, setUpModule, tearDownModule  # noqa: F401
from quendrix import MAIN_FORM, ini_text
from winedesktop import wait_until

OPENED = "an advert window"
RENAMED = "renamed to an advert"
# Far from any tick: the first tick comes 5 s after the start and hides the
# main form; the windows open right after it, the next tick is 5 s away.
ONE_SECOND = 1000


class InstantChecks(QuendrixTestCase):
    def delays(self, control=""):
        """Milliseconds from the window's opening, and from the renamed window's
        renaming, to the close request each got."""
        ini = ini_text([("x", "advert")], wait=5000, start_wait=1) + control
        with self.quendrix(ini) as run:
            run.app.start()
            wait_until(lambda: run.driver.is_flag_set("visible", **MAIN_FORM), 30, "the main form shown")
            run.wait_main_form_hidden()
            windows = run.open_windows("windows", normal=[OPENED], renamed=[RENAMED])
            windows.wait_for(OPENED, "close", timeout=20)
            windows.wait_for(RENAMED, "close", timeout=20)

            def millis(title, name):
                return windows.events(title, name)[0].millis

            opened = millis(OPENED, "close") - millis(OPENED, "created")
            renamed = millis(RENAMED, "close") - millis(RENAMED, "retitled")
            return opened, renamed

    def test_a_window_opening_with_a_matching_title_is_closed_at_once(self):
        opened, renamed = self.delays()
        self.assertLess(opened, ONE_SECOND)
        print(f"\nInstant on: closed {opened} ms after opening, {renamed} ms after renaming (tick under Wine)")

    def test_with_instant_zero_windows_wait_for_the_tick(self):
        opened, renamed = self.delays("Instant=0\r\n")
        self.assertGreater(opened, ONE_SECOND)
        self.assertGreater(renamed, ONE_SECOND)
