"""Screenshots of the virtual display, whole or cut to a window."""

import os
import subprocess


def take_screenshot(display, path, window_rect=None):
    """Saves the root window as PNG; window_rect (left, top, right, bottom)
    cuts it to that region."""
    env = dict(os.environ, DISPLAY=display)
    command = ["import", "-window", "root"]
    if window_rect is not None:
        left, top, right, bottom = window_rect
        command += ["-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage"]
    subprocess.run([*command, str(path)], env=env, check=True)


def colour_count(path):
    result = subprocess.run(["identify", "-format", "%k", str(path)], check=True,
                            capture_output=True, text=True)
    return int(result.stdout)
