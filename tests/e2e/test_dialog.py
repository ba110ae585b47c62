"""End-to-end tests of the configuration dialog, opened from the tray menu
and worked through its own controls."""

from e2ecase import (GERMAN, MENU_CONFIGURATION, NEVER_MS, NEVER_S, QuendrixTestCase, setUpModule,
                     tearDownModule)  # noqa: F401
from qxwin import VK_DOWN, VK_ESCAPE, WM_KEYDOWN
from quendrix import DIALOG, ERROR_BOX, ini_text, read_ini
from screenshots import colour_count, take_screenshot
from winedesktop import assert_holds, wait_until

LB_GETCOUNT = 0x018B
VK_UP, VK_DELETE = 0x26, 0x2E

# Control ids of the dialog's template.
LIST, EDIT_TITLE, EDIT_RATE, EDIT_DELAY = 1001, 1003, 1008, 1011
ADD, DELETE, OK, CANCEL = 1005, 1006, 1007, 1012
# The boxes in the order in which they stand for the letters m, i, f, x, p.
BOXES = {"m": 1013, "i": 1014, "f": 1015, "x": 1016, "p": 1004}

ENTRIES = [("xp", "alpha"), ("mf", "beta"), ("i", "gamma")]


def control(control_id):
    return dict(DIALOG, child_id=control_id)


class DialogUser:
    """What a user does and sees in the open dialog."""

    def __init__(self, test, run):
        self.test = test
        self.driver = run.driver

    def rows(self):
        return self.driver.shown_items(**control(LIST))

    def text(self, control_id):
        return self.driver.shown_text(**control(control_id))

    def letters(self):
        """The letters the check boxes show, in the order m, i, f, x, p."""
        return "".join(letter for letter, box in BOXES.items() if self.driver.is_checked(**control(box)))

    def wait_for(self, what, condition):
        wait_until(condition, 10, what)

    def select(self, row, title):
        self.test.assertTrue(self.driver.select(row, **control(LIST)))
        self.wait_for(f"row {row} shown in the title edit", lambda: self.text(EDIT_TITLE) == title)

    def type_title(self, title):
        self.test.assertTrue(self.driver.set_text(title, **control(EDIT_TITLE)))

    def type_timing(self, control_id, text):
        self.test.assertTrue(self.driver.set_text(text, **control(control_id)))

    def set_letters(self, letters, attempts=3):
        """Clicks the boxes whose state differs from `letters`, as a user would,
        and clicks again, as a user would, a box still unchanged seconds later."""
        for attempt in range(attempts):
            for letter, box in BOXES.items():
                if self.driver.is_checked(**control(box)) != (letter in letters):
                    self.test.assertTrue(self.driver.click(**control(box)))
            try:
                wait_until(lambda: self.letters() == letters, 4, f"the boxes to show {letters!r}")
                return
            except AssertionError:
                if attempt + 1 == attempts:
                    raise

    def press(self, button):
        self.test.assertTrue(self.driver.click(**control(button)))

    def press_and_see_rows(self, button, rows):
        self.press(button)
        self.wait_for(f"the rows {rows}", lambda: self.rows() == rows)


class ConfigurationDialog(QuendrixTestCase):
    def open_dialog(self, run):
        run.choose_from_tray_menu(MENU_CONFIGURATION)
        wait_until(lambda: run.driver.state(**DIALOG), 10, "the configuration dialog")
        return DialogUser(self, run)

    def test_ok_saves_what_the_dialog_shows_and_cancel_saves_nothing(self):
        original = ini_text(ENTRIES, wait=NEVER_MS, start_wait=NEVER_S)
        original_bytes = original.encode("cp1252")
        saved = {
            "Common": {"1": "xp|alpha", "2": "mxp|delta", "3": "mf|beta"},
            "Control": {"Wait": "2500", "StartWait": "7"},
        }
        for button, expected in ((OK, saved), (CANCEL, None)):
            with self.subTest(button="OK" if button == OK else "Cancel"), self.quendrix(original) as run:
                run.app.start()
                wait_until(run.driver.tray_icon_count, 30, "the tray icon")
                dialog = self.open_dialog(run)
                self.assertEqual(dialog.rows(), ["alpha", "beta", "gamma"])
                # A new entry before beta, taken from beta's boxes with f off and x, p on.
                dialog.select(1, "beta")
                self.assertEqual(dialog.letters(), "mf")
                dialog.type_title("delta")
                dialog.set_letters("mxp")
                dialog.press_and_see_rows(ADD, ["alpha", "delta", "beta", "gamma"])
                dialog.select(3, "gamma")
                dialog.press_and_see_rows(DELETE, ["alpha", "delta", "beta"])
                dialog.type_timing(EDIT_RATE, "2500")
                dialog.type_timing(EDIT_DELAY, "7")
                self.assertEqual(run.app.ini_path.read_bytes(), original_bytes,
                                 "the file changed before the dialog closed")
                dialog.press(button)
                wait_until(lambda: not run.driver.state(**DIALOG), 10, "the dialog to close")
                if expected is None:
                    assert_holds(lambda: run.app.ini_path.read_bytes() == original_bytes, 2.0,
                                 "the file as it was")
                else:
                    wait_until(lambda: run.app.ini_path.read_bytes() != original_bytes, 10,
                               "the save")
                    self.assertEqual(read_ini(run.app.ini_path), expected)

    def test_the_file_edited_by_hand_shows_at_the_next_showing(self):
        # entries written by hand, the letters the boxes then show for the first one
        edits = [
            ([("IP", "omega"), ("x", "alpha")], "ip"),
            ([("fm", "first"), ("", "second"), ("xp", "third")], "mf"),
        ]
        with self.quendrix(ini_text(ENTRIES, wait=NEVER_MS, start_wait=NEVER_S)) as run:
            run.app.start()
            wait_until(run.driver.tray_icon_count, 30, "the tray icon")
            for entries, letters in edits:
                with self.subTest(entries=entries):
                    run.app.ini_path.write_bytes(
                        ini_text(entries, wait=4321, start_wait=NEVER_S + 1).encode("cp1252"))
                    dialog = self.open_dialog(run)
                    self.assertEqual(dialog.rows(), [fragment for _, fragment in entries])
                    self.assertEqual(dialog.text(EDIT_TITLE), entries[0][1])
                    self.assertEqual(dialog.letters(), letters)
                    # The timing edits are filled once, at start, and keep their texts.
                    self.assertEqual(dialog.text(EDIT_RATE), str(NEVER_MS))
                    self.assertEqual(dialog.text(EDIT_DELAY), str(NEVER_S))
                    dialog.press(CANCEL)
                    wait_until(lambda: not run.driver.state(**DIALOG), 10, "the dialog to close")


class UnacceptedShowing(QuendrixTestCase):
    """What was added or deleted in a showing that ends without OK is undone:
    the watch acts on the entries of before it."""

    ADDED, KEPT = "an added window", "a probe window"

    def test_cancel_or_escape_undoes_what_was_added_and_deleted(self):
        original = ini_text([("x", "probe")], wait=200, start_wait=1)
        for end in ("Cancel", "Escape"):
            with self.subTest(end=end), self.quendrix(original) as run:
                run.app.start()
                wait_until(run.driver.tray_icon_count, 30, "the tray icon")
                run.choose_from_tray_menu(MENU_CONFIGURATION)
                wait_until(lambda: run.driver.state(**DIALOG), 10, "the configuration dialog")
                dialog = DialogUser(self, run)
                dialog.type_title("added")
                dialog.set_letters("x")
                dialog.press_and_see_rows(ADD, ["added", "probe"])
                dialog.select(1, "probe")
                dialog.press_and_see_rows(DELETE, ["added"])
                if end == "Cancel":
                    dialog.press(CANCEL)
                else:
                    self.assertTrue(run.driver.post(WM_KEYDOWN, VK_ESCAPE, 0, **control(LIST)))
                wait_until(lambda: not run.driver.state(**DIALOG), 10, "the dialog to close")
                windows = run.open_windows("windows", normal=[self.ADDED, self.KEPT])
                windows.wait_for(self.KEPT, "close")
                assert_holds(lambda: windows.count(self.ADDED, "close") == 0, 2.0, "the added entry left unused")
                self.assertEqual(run.app.ini_path.read_bytes(), original.encode("cp1252"))


class EmptyList(QuendrixTestCase):
    """No entries is no error: the dialog opens quietly and keys or Delete in
    the empty list do nothing."""

    def test_the_dialog_opens_and_works_with_no_entries_without_an_error_box(self):
        with self.quendrix(ini_text([], wait=NEVER_MS, start_wait=NEVER_S)) as run:
            process = run.app.start()
            wait_until(run.driver.tray_icon_count, 30, "the tray icon")
            run.choose_from_tray_menu(MENU_CONFIGURATION)
            wait_until(lambda: run.driver.state(**DIALOG), 10, "the configuration dialog")
            dialog = DialogUser(self, run)
            self.assertEqual(dialog.rows(), [])
            for key in (VK_DOWN, VK_UP, VK_DELETE, ord("A")):
                self.assertTrue(run.driver.post(WM_KEYDOWN, key, 0, **control(LIST)))
            dialog.press(DELETE)
            assert_holds(lambda: not run.driver.state(**ERROR_BOX), 2.0, "no error box")
            self.assertEqual(dialog.rows(), [])
            self.assertIsNotNone(run.driver.state(**DIALOG))
            # The list still takes an entry.
            dialog.type_title("first")
            dialog.press_and_see_rows(ADD, ["first"])
            self.assertIsNone(process.poll())


class DialogScreenshots(QuendrixTestCase):
    GERMAN_CAPTIONS = {
        1002: "Operationen",
        1013: "Ma&ximiere Fenster",
        1014: "&Minimiere Fenster",
        1015: "Hole Fenster nach &vorn",
        1016: "&Schließe Fenster",
        1017: "Fenster&titel (oder Teil eines Fenstertitels):",
        1009: "Überprüfungs&rate (ms):",
        1010: "Startver&zögerung: (sek.):",
        1004: "Operation &permanent ausführen",
        1005: "Operation &hinzufügen",
        1006: "Operation &löschen",
        1007: "&Fertig",
        1012: "&Abbruch",
    }
    ENGLISH_CAPTIONS = {
        1002: "Operations",
        1013: "Ma&ximize Window",
        1014: "&Minimize Window",
        1015: "Bring Window to &Front",
        1016: "&Close Window",
        1017: "Window &Title (or part of a Window Title):",
        1009: "Check &Rate (ms):",
        1010: "Start &Delay (sec.):",
        1004: "Execute Operations &permanently",
        1005: "&Add Operation",
        1006: "&Delete Operation",
        1007: "&OK",
        1012: "&Cancel",
    }

    def test_dialog_in_english_and_german(self):
        folder = self.screenshots_folder()
        cases = [(None, "dialog_en.png", self.ENGLISH_CAPTIONS), (GERMAN, "dialog_de.png", self.GERMAN_CAPTIONS)]
        for language, name, captions in cases:
            with self.subTest(language=language or "English"), \
                    self.quendrix(ini_text(ENTRIES, wait=NEVER_MS, start_wait=NEVER_S), language) as run:
                run.app.start()
                wait_until(run.driver.tray_icon_count, 30, "the tray icon")
                run.choose_from_tray_menu(MENU_CONFIGURATION)
                state = wait_until(lambda: run.driver.state(**DIALOG), 10, "the configuration dialog")
                shown = {control_id: run.driver.shown_text(**control(control_id)) for control_id in captions}
                self.assertEqual(shown, captions)
                path = folder / name
                take_screenshot(run.display.name, path, tuple(int(v) for v in state["window"].split(",")))
                self.assertGreater(colour_count(path), 2, f"{path} is blank")

    def test_dialog_at_144_dpi_on_a_small_screen_stays_within_it(self):
        width, height = 1280, 800
        with self.quendrix(ini_text(ENTRIES, wait=NEVER_MS, start_wait=NEVER_S), screen=(width, height)) as run:
            run.session.set_dpi(144)
            run.app.start()
            wait_until(run.driver.tray_icon_count, 30, "the tray icon")
            run.choose_from_tray_menu(MENU_CONFIGURATION)
            state = wait_until(lambda: run.driver.state(**DIALOG), 10, "the configuration dialog")
            left, top, right, bottom = (int(v) for v in state["window"].split(","))
            self.assertTrue(0 <= left < right <= width and 0 <= top < bottom <= height,
                            f"the dialog at {left},{top},{right},{bottom} leaves the {width}x{height} screen")
            # Larger than at 96 dpi: the dpi took effect.
            self.assertGreater(bottom - top, 403 * 120 // 96)
            path = self.screenshots_folder() / "dialog_144dpi_1280x800.png"
            take_screenshot(run.display.name, path)
            self.assertGreater(colour_count(path), 2, f"{path} is blank")


class SaveKeepsTheFile(QuendrixTestCase):
    """OK in the dialog rewrites the file; what the user wrote stays in it."""

    def save_with_an_added_entry(self, original, rows):
        """Adds "added" before the last row, takes OK; the saved bytes and their sections."""
        with self.quendrix() as run:
            run.app.ini_path.write_bytes(original)
            run.app.start()
            wait_until(run.driver.tray_icon_count, 30, "the tray icon")
            run.choose_from_tray_menu(MENU_CONFIGURATION)
            wait_until(lambda: run.driver.state(**DIALOG), 10, "the configuration dialog")
            dialog = DialogUser(self, run)
            # A long list is counted: reading each row from another process takes long under Wine.
            wait_until(lambda: run.driver.send(LB_GETCOUNT, **control(LIST)) == len(rows), 30,
                       f"the {len(rows)} rows")
            if len(rows) < 100:
                self.assertEqual(dialog.rows(), rows)
            dialog.select(len(rows) - 1, rows[-1])
            dialog.type_title("added")
            dialog.press(ADD)
            wait_until(lambda: run.driver.send(LB_GETCOUNT, **control(LIST)) == len(rows) + 1, 30,
                       "the added row")
            dialog.press(OK)
            wait_until(lambda: run.app.ini_path.read_bytes() != original, 30, "the save")
            return run.app.ini_path.read_bytes(), read_ini(run.app.ini_path)

    def test_a_file_with_cr_line_ends_keeps_them_and_all_it_holds(self):
        lines = ["[Common]", "1=x|first entry", "; my own note", "2=m|second entry", "", "[Other]", "key=value",
                 "[Control]", f"Wait={NEVER_MS}", f"StartWait={NEVER_S}", ""]
        saved, _ = self.save_with_an_added_entry("\r".join(lines).encode("cp1252"), ["first entry", "second entry"])
        self.assertNotIn(b"\n", saved)
        self.assertEqual(saved.decode("cp1252").split("\r"),
                         ["[Common]", "1=x|first entry", "2=m|added", "3=m|second entry", "; my own note", "",
                          "[Other]", "key=value", "[Control]", f"Wait={NEVER_MS}", f"StartWait={NEVER_S}", ""])

    def test_three_thousand_entries_all_survive(self):
        entries = [("x", f"entry {n}") for n in range(1, 3001)]
        original = ini_text(entries, wait=NEVER_MS, start_wait=NEVER_S).encode("cp1252")
        _, sections = self.save_with_an_added_entry(original, [fragment for _, fragment in entries])
        expected = {str(n): f"x|entry {n}" for n in range(1, 3000)}
        expected.update({"3000": "x|added", "3001": "x|entry 3000"})
        self.assertEqual(sections["Common"], expected)
