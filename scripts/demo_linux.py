#!/usr/bin/env python3
"""Shows the native quendrix at work on a virtual display with a window
manager and a tray: it starts, writes its default configuration, and once its
start delay has passed closes a window whose title contains "advert".
Screenshots go to the output folder."""

import argparse
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "linux" / "e2e"))

from run_e2e import Desktop, TestWindow, session_env, wait_for  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--quendrix", required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    out = Path(args.out).resolve()
    work = out / f"run-{int(time.time())}"
    (work / "windows").mkdir(parents=True)
    ini = work / "config" / "quendrix" / "Quendrix.INI"

    desktop = Desktop(str(out))
    try:
        print(f"virtual display {desktop.display} with openbox and a tray")
        started = time.monotonic()
        desktop.start([args.quendrix], env=session_env(desktop, str(work), "C.UTF-8"))
        if not wait_for(lambda: desktop.tray_icon() is not None, 15):
            sys.exit("quendrix did not show its tray icon")
        # The tray icon shows before the configuration is written; on a busy
        # machine the file can come a little later.
        if not wait_for(ini.exists, 30):
            sys.exit(f"quendrix wrote no configuration file at {ini}")
        print(f"quendrix started; it wrote {ini}:")
        print(ini.read_text(encoding="utf-8"))
        window = TestWindow(desktop, args.window, str(work / "windows"), "advert demo")
        desktop.screenshot("1-advert-window-open.png")
        print("opened a window titled 'advert demo'; quendrix acts once its start delay (10 s) has passed")
        if not wait_for(lambda: window.events("close"), 60):
            sys.exit("the window received no close request")
        print(f"the window received quendrix's close request {time.monotonic() - started:.1f} s after the start")
        time.sleep(1)
        desktop.screenshot("2-advert-window-closed.png")
    finally:
        desktop.close()
    print(f"screenshots: {out}/1-advert-window-open.png, {out}/2-advert-window-closed.png")
    return os.EX_OK


if __name__ == "__main__":
    sys.exit(main())
