#!/usr/bin/env bash
# Builds the Debian package of the Linux program (after the linux preset has
# been built), installs it the way a user would, checks what it installed, and
# removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

rm -rf build/linux/package
(cd build/linux && cpack)
debs=(build/linux/package/quendrix_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}" >&2; exit 1; }
echo "package: ${debs[0]}"
dpkg-deb --field "${debs[0]}" Depends

trap '$sudo apt-get remove -y quendrix >/dev/null' EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "./${debs[0]}"

[ "$(command -v quendrix)" = /usr/bin/quendrix ] || { echo "quendrix is not on PATH" >&2; exit 1; }
# The command line answers without a display and starts nothing.
scratch=$(mktemp -d)
(cd "$scratch" && env -u DISPLAY quendrix --version) | grep -qx "Quendrix [0-9.]*"
(cd "$scratch" && env -u DISPLAY quendrix --help) | grep -q -- "--list"
code=0; (cd "$scratch" && env -u DISPLAY quendrix --no-such-option 2>/dev/null) || code=$?
[ "$code" -eq 2 ] || { echo "an unknown option ended with $code, not 2" >&2; exit 1; }
[ -z "$(ls -A "$scratch")" ] || { echo "the command line wrote files: $(ls -A "$scratch")" >&2; exit 1; }
desktop-file-validate /usr/share/applications/quendrix.desktop
for icon in 48x48/apps/quendrix.png 256x256/apps/quendrix.png scalable/apps/quendrix.svg; do
  [ -s "/usr/share/icons/hicolor/$icon" ] || { echo "icon missing: $icon" >&2; exit 1; }
done
# A minimal image may exclude /usr/share/man from installs (dpkg path-exclude);
# the page is then read from the package itself.
page=/usr/share/man/man1/quendrix.1
if [ ! -e "$page" ]; then
  extracted=$(mktemp -d)
  dpkg-deb -x "${debs[0]}" "$extracted"
  page="$extracted/usr/share/man/man1/quendrix.1"
  echo "man pages are not installed on this system; checking $page"
fi
man_warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || { echo "$man_warnings" >&2; exit 1; }
MANWIDTH=80 man -l "$page" | grep -q "CONFIGURATION FILE"
echo "package installs and checks out"
