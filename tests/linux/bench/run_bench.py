#!/usr/bin/env python3
"""Times the X11 desktop's enumeration with titles at scale, on Xvfb with openbox.

  run_bench.py --bench build/linux/tests/linux/qx_x11_tick_bench [--windows 500 2000]
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from run_e2e import Desktop  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bench", required=True)
    parser.add_argument("--windows", type=int, nargs="+", default=[500, 2000])
    parser.add_argument("--ticks", type=int, default=10)
    args = parser.parse_args()
    status = 0
    for count in args.windows:
        desktop = Desktop(out=None)
        try:
            result = subprocess.run([args.bench, "--windows", str(count), "--ticks", str(args.ticks)], env=desktop.env,
                                    capture_output=True, text=True, timeout=900)
            sys.stdout.write(result.stdout + result.stderr)
            status = status or result.returncode
        finally:
            desktop.close()
    return status


if __name__ == "__main__":
    sys.exit(main())
