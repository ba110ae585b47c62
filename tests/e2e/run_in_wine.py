#!/usr/bin/env python3
"""Runs one Windows test program under Wine on a virtual display of its own,
in a fresh copy of the prepared Wine prefix, and exits with its exit code.
The Win32 layer's tests create real windows, so they need a display."""

import argparse
import sys

from winedesktop import PrefixTemplate, WineSession, XDisplay


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--template", required=True, help="the prepared Wine prefix (made when missing)")
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--screen", default="1024x768", help="the display's size, WIDTHxHEIGHT")
    parser.add_argument("--dpi", type=int, help="the dots per inch Wine gives its programs")
    parser.add_argument("program")
    parser.add_argument("arguments", nargs="*")
    args = parser.parse_args()

    width, height = map(int, args.screen.split("x"))
    display = XDisplay(width, height).start()
    session = None
    try:
        template = PrefixTemplate(args.template)
        template.ensure(display.name)
        session = WineSession(template, display, args.work_dir)
        if args.dpi:
            session.set_dpi(args.dpi)
        result = session.run(args.program, *args.arguments, timeout=600)
        sys.stdout.write(result.stdout)
        sys.stderr.write(result.stderr)
        return result.returncode
    finally:
        if session:
            session.remove()
        display.stop()


if __name__ == "__main__":
    sys.exit(main())
