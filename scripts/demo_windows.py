#!/usr/bin/env python3
"""Shows Quendrix.exe at work on a virtual display: it starts, writes its
default configuration, and once its start delay has passed closes a window
whose title contains "advert". Screenshots go to the output folder."""

import argparse
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))

from quendrix import QuendrixApp  # noqa: E402
from qxwin import TestWindows  # noqa: E402
from screenshots import take_screenshot  # noqa: E402
from winedesktop import PrefixTemplate, WineSession, XDisplay, wait_until  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--quendrix", required=True)
    parser.add_argument("--helper", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    out = Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)

    display = XDisplay().start()
    session = None
    try:
        print(f"virtual display {display.name}; preparing Wine (the first time takes a while)")
        template = PrefixTemplate(out / "wineprefix-template")
        template.ensure(display.name)
        session = WineSession(template, display, out)
        app = QuendrixApp(session, args.quendrix, out / f"run-{int(time.time())}")
        app.start()
        # The file is written at start, in one step (a temporary file moved
        # into place); on a busy machine that can take a while.
        wait_until(app.ini_path.exists, 60, f"the configuration file {app.ini_path}")
        time.sleep(1)
        take_screenshot(display.name, out / "1-start.png")
        print(f"Quendrix started; it wrote {app.ini_path}:")
        print(app.ini_path.read_text(encoding="cp1252"))

        windows = TestWindows(session, args.helper, out / "windows.log", normal=["advert demo"])
        take_screenshot(display.name, out / "2-advert-window-open.png")
        print("opened a window titled 'advert demo'; Quendrix acts once its start delay (10 s) has passed")
        windows.wait_for("advert demo", "close", timeout=60)
        print(f"the window received Quendrix's close request {app.seconds_running():.1f} s after the start")
        time.sleep(1)
        take_screenshot(display.name, out / "3-advert-window-closed.png")
        print(f"screenshots: {out}/1-start.png, 2-advert-window-open.png, 3-advert-window-closed.png")
    finally:
        if session:
            session.remove()
        display.stop()


if __name__ == "__main__":
    main()
