"""Text in any script, end to end: typed into the dialog, saved, matched
against window titles, and a configuration file under a folder whose name is
not in the ANSI code page."""

from e2ecase import MENU_CONFIGURATION, NEVER_MS, NEVER_S, QuendrixTestCase, setUpModule, tearDownModule  # noqa: F401
from quendrix import DIALOG, ini_text
from screenshots import colour_count, differing_pixels, pixels, take_screenshot
from test_dialog import ADD, EDIT_TITLE, LIST, OK, DialogUser, control
from winedesktop import assert_holds, wait_until

UTF8_MARK = b"\xef\xbb\xbf"
CYRILLIC = "реклама"
CYRILLIC_TITLE = "Реклама – Notepad"
CHINESE_TITLE = "新闻新闻新闻新闻.txt – Notepad"
GERMAN_TITLE = "öde Gegend – Editor"
# Far enough for several ticks at the rate below.
SEVERAL_TICKS_S = 3.0
LB_GETITEMHEIGHT = 0x01A1
# Unassigned code points: no face has them, so they show as the box a face
# draws for a character it lacks, which is what Chinese text shows as when no
# face for it is reached.
NO_FACE_HAS_THEM = "\u0378\u0378"


def rect_of(state, key="window"):
    return tuple(int(v) for v in state[key].split(","))


def client_rect(state):
    """The client area on the screen, for a control whose border is as wide on every side."""
    left, top, right, bottom = rect_of(state)
    width, height = rect_of(state, "client")
    border = (bottom - top - height) // 2
    return left + border, top + border, left + border + width, top + border + height


def has_ink(region):
    """Whether more than one colour shows in the region's RGB bytes."""
    return len({region[i:i + 3] for i in range(0, len(region), 3)}) > 1


def saved_text(path):
    """The file's text; a save that had to leave the ANSI code page writes UTF-8 with its mark."""
    data = path.read_bytes()
    return data[len(UTF8_MARK):].decode("utf-8") if data.startswith(UTF8_MARK) else data.decode("cp1252")


class UnicodeText(QuendrixTestCase):
    def open_dialog(self, run):
        run.choose_from_tray_menu(MENU_CONFIGURATION)
        wait_until(lambda: run.driver.state(**DIALOG), 10, "the configuration dialog")
        return DialogUser(self, run)

    def open_dialog_listing(self, run, entries):
        """Starts the program on a UTF-8 file of the entries, which never acts, and opens the dialog on them."""
        ini = UTF8_MARK + ini_text(entries, wait=NEVER_MS, start_wait=NEVER_S).encode("utf-8")
        run.app.ini_path.write_bytes(ini)
        run.app.start()
        wait_until(run.driver.tray_icon_count, 30, "the tray icon")
        dialog = self.open_dialog(run)
        self.assertEqual(dialog.rows(), [fragment for _, fragment in entries])
        return dialog

    def test_a_cyrillic_entry_typed_in_the_dialog_is_saved_and_closes_only_its_window(self):
        # An ANSI file with an upper-case German entry; the Active state comes on after a second.
        original = ini_text([("xp", "ÖDE")], wait=200, start_wait=1).encode("cp1252")
        with self.quendrix() as run:
            run.app.ini_path.write_bytes(original)
            run.app.start()
            wait_until(run.driver.tray_icon_count, 30, "the tray icon")
            dialog = self.open_dialog(run)
            self.assertEqual(dialog.rows(), ["ÖDE"])
            dialog.type_title(CYRILLIC)
            self.assertEqual(dialog.text(EDIT_TITLE), CYRILLIC)
            dialog.set_letters("xp")
            dialog.press_and_see_rows(ADD, [CYRILLIC, "ÖDE"])
            dialog.press(OK)
            wait_until(lambda: run.app.ini_path.read_bytes() != original, 10, "the save")

            data = run.app.ini_path.read_bytes()
            self.assertTrue(data.startswith(UTF8_MARK), f"not UTF-8 with its mark: {data[:20]!r}")
            self.assertIn(f"1=xp|{CYRILLIC}\r\n2=xp|ÖDE\r\n", saved_text(run.app.ini_path))

            windows = run.open_windows("windows", normal=[CYRILLIC_TITLE, CHINESE_TITLE, GERMAN_TITLE])
            windows.wait_for(CYRILLIC_TITLE, "close", timeout=20)
            windows.wait_for(GERMAN_TITLE, "close", timeout=20)
            assert_holds(lambda: windows.count(CHINESE_TITLE, "close") == 0, SEVERAL_TICKS_S,
                         "the window titled in Chinese left alone")

    def test_among_many_entries_each_closes_its_own_window_whatever_the_case(self):
        # So many entries of four bytes or more take the search for many. Forty
        # that differ only at their end have it test every other place of a
        # title; ten words of seven bytes or more every fourth; one of six
        # bytes among them every third. The fragments stand late in some titles.
        forty = [f"werbung{n:02d}" for n in range(38)] + ["реклама12", "STRASSENBAHN"]
        words = ["werbung", "reklame", "angebot", "gewinnspiel", "rabattaktion", "sonderpreis", "gutschein",
                 "newsletter", "реклама", "STRASSENBAHN"]
        cases = [
            (forty, ["WERBUNG07 – Editor", "Реклама12 – Notepad", "Straßenbahn – Fahrplan"], "Werbung 7 – Editor"),
            (words, ["Unser NEWSLETTER – Posteingang", "Aktuelle Angebote und GUTSCHEINE", "Реклама – Notepad",
                     "Straßenbahn – Fahrplan"], "Neue Nachricht – Editor"),
            (words + ["dienst"], ["Fragen und Antworten zum KUNDENDIENST", "Реклама – Notepad"],
             "Neue Nachricht – Editor"),
        ]
        for fragments, matching, other in cases:
            with self.subTest(entries=len(fragments), shortest=min(fragments, key=len)), self.quendrix() as run:
                ini = ini_text([("xp", fragment) for fragment in fragments], wait=200, start_wait=1)
                run.app.ini_path.write_bytes(UTF8_MARK + ini.encode("utf-8"))
                run.app.start()
                wait_until(run.driver.tray_icon_count, 30, "the tray icon")
                windows = run.open_windows("windows", normal=matching + [other])
                for title in matching:
                    windows.wait_for(title, "close", timeout=20)
                assert_holds(lambda: windows.count(other, "close") == 0, SEVERAL_TICKS_S,
                             "the window that matches no entry left alone")

    def test_a_file_under_a_cyrillic_and_chinese_folder_name_loads_and_saves(self):
        with self.quendrix() as run:
            folder = run.folder / "Настройки 配置"
            folder.mkdir()
            ini_path = folder / "Мой.INI"
            original = ini_text([("mf", "werbung"), ("x", "新闻")], wait=NEVER_MS, start_wait=NEVER_S)
            ini_path.write_bytes(UTF8_MARK + original.encode("utf-8"))
            run.app.start("Настройки 配置\\Мой.INI")
            wait_until(run.driver.tray_icon_count, 30, "the tray icon")
            dialog = self.open_dialog(run)
            self.assertEqual(dialog.rows(), ["werbung", "新闻"])
            dialog.select(0, "werbung")
            dialog.type_title("Ärger")
            dialog.press_and_see_rows(ADD, ["Ärger", "werbung", "新闻"])
            before = ini_path.read_bytes()
            dialog.press(OK)
            wait_until(lambda: ini_path.read_bytes() != before, 10, "the save")
            self.assertIn("1=mf|Ärger\r\n2=mf|werbung\r\n3=x|新闻\r\n", saved_text(ini_path))
            self.assertFalse(run.app.ini_path.exists(), "a file was written beside the program instead")

    def test_screenshot_of_the_dialog_with_cyrillic_and_chinese_entries(self):
        entries = [("xp", "реклама"), ("x", "新闻新闻"), ("mf", "Überprüfung")]
        with self.quendrix() as run:
            dialog = self.open_dialog_listing(run, entries)
            dialog.select(1, "新闻新闻")
            state = run.driver.state(**DIALOG)
            path = self.screenshots_folder() / "dialog_unicode.png"
            take_screenshot(run.display.name, path, tuple(int(v) for v in state["window"].split(",")))
            self.assertGreater(colour_count(path), 2, f"{path} is blank")

    def capture_until(self, run, name, regions, condition, what):
        """The regions' pixels in the first screenshot of the display in which they meet the condition."""
        path = self.screenshots_folder() / name

        def attempt():
            take_screenshot(run.display.name, path)
            captured = [pixels(path, region) for region in regions]
            return captured if condition(captured) else None

        return wait_until(attempt, 10, what)

    def test_chinese_text_shows_its_characters_in_the_list_and_the_edit(self):
        # A face without Chinese characters and with none linked to it draws
        # every row below as the same boxes. A Latin first row takes the
        # selection; the others are drawn alike but for their text.
        entries = [("x", "Latin"), ("x", "新闻"), ("x", "中文"), ("x", NO_FACE_HAS_THEM)]
        with self.quendrix() as run:
            dialog = self.open_dialog_listing(run, entries)
            left, top, right, _ = client_rect(run.driver.state(**control(LIST)))
            height = run.driver.answer(LB_GETITEMHEIGHT, **control(LIST))
            rows = [(left, top + row * height, right, top + (row + 1) * height) for row in (1, 2, 3)]
            news, chinese, no_face = self.capture_until(run, "dialog_chinese_rows.png", rows,
                                                        lambda captured: all(map(has_ink, captured)), "the rows drawn")
            self.assertGreater(differing_pixels(news, no_face), 0, "新闻 shows as boxes in the list")
            self.assertGreater(differing_pixels(chinese, no_face), 0, "中文 shows as boxes in the list")
            self.assertGreater(differing_pixels(news, chinese), 0, "two different Chinese rows look the same")

            # The edit shapes its text apart from the list. It shows the first
            # row again between the others, so that each is captured once it
            # is drawn; a caret would differ by one line at most.
            edit = [client_rect(run.driver.state(**control(EDIT_TITLE)))]
            first_row, = self.capture_until(run, "dialog_edit_row0.png", edit,
                                            lambda captured: has_ink(captured[0]), "the edit drawn")
            shown = {}
            for row in (1, 3):
                dialog.select(row, entries[row][1])
                shown[row], = self.capture_until(run, f"dialog_edit_row{row}.png", edit,
                                                 lambda captured: captured[0] != first_row, f"row {row} in the edit")
                dialog.select(0, entries[0][1])
                self.capture_until(run, "dialog_edit_row0.png", edit, lambda captured: captured[0] == first_row,
                                   "the first row in the edit again")
            self.assertGreater(differing_pixels(shown[1], shown[3]), height, "新闻 shows as boxes in the edit")
