#!/bin/sh
# Installs a build into a private staging folder with the prefix /usr, as a
# Debian package would, and checks the result the way a desktop does:
#
#   check-install.sh [build-dir]     (default build/ci)
#
# every file that must be installed is there, the desktop entry and the
# AppStream metainfo pass their validators, and the installed program
# starts from the desktop entry's Exec line under Xvfb with a window
# manager, shows its window, and ends with status 0 when the window manager
# closes that window. HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR are
# private, so nothing of the user's own settings is read or written.
set -eu

# The start under the X server (check-install.sh calls itself this way):
#   --run <exec line> <installed executable> <StartupWMClass>
if [ "${1:-}" = "--run" ]; then
    exec_line=$2
    installed=$3
    wm_class=$4
    pid=""
    fail() {
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
        echo "check-install: $*" >&2
        exit 1
    }
    # The Exec line has no field codes: its words are the command.
    # shellcheck disable=SC2086
    $exec_line &
    pid=$!
    id=""
    for _ in $(seq 1 300); do
        id=$(wmctrl -l -p | awk -v p="$pid" '$3 == p { print $1; exit }')
        [ -n "$id" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended before it showed a window"
        sleep 0.1
    done
    [ -n "$id" ] || fail "no window of the program appeared"
    [ "$(readlink "/proc/$pid/exe")" = "$installed" ] || fail "the program did not run from $installed"
    class=$(xprop -id "$id" WM_CLASS)
    case "$class" in
        *", \"$wm_class\"") ;;
        *) fail "the window's class is $class, the desktop entry says $wm_class" ;;
    esac
    xprop -id "$id" _NET_WM_ICON | head -n 1 | grep -q "Icon" || fail "the window has no icon"
    # A close by the window manager, as the title bar's close button asks.
    wmctrl -i -c "$id"
    for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        fail "the program did not end within 30 s of the window manager's close"
    fi
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status after its window was closed"
    echo "check-install: the installed program showed its window ($class) and ended with status 0"
    exit 0
fi
cd "$(dirname "$0")/.."

build=${1:-build/ci}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/stage"

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log"

app=org.hueharvester.HueHarvester
expected="
usr/bin/hueharvester
usr/share/applications/$app.desktop
usr/share/doc/hueharvester/HueHarvesterHelp.html
usr/share/icons/hicolor/16x16/apps/$app.png
usr/share/icons/hicolor/24x24/apps/$app.png
usr/share/icons/hicolor/32x32/apps/$app.png
usr/share/icons/hicolor/48x48/apps/$app.png
usr/share/icons/hicolor/64x64/apps/$app.png
usr/share/icons/hicolor/128x128/apps/$app.png
usr/share/icons/hicolor/256x256/apps/$app.png
usr/share/icons/hicolor/scalable/apps/$app.svg
usr/share/metainfo/$app.metainfo.xml
"
# The list above is the whole installation: a file missing from it or one
# installed beyond it both fail.
printf '%s\n' $expected | sort >"$work/expected"
(cd "$stage" && find . -type f | sed 's|^\./||' | sort) >"$work/installed"
if ! diff -u "$work/expected" "$work/installed"; then
    echo "check-install: the installed files differ from the list (- missing, + unexpected)" >&2
    exit 1
fi
[ -x "$stage/usr/bin/hueharvester" ] || { echo "check-install: hueharvester is not executable" >&2; exit 1; }
for size in 16 24 32 48 64 128 256; do
    png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
    got=$(identify -format '%wx%h' "$png")
    [ "$got" = "${size}x${size}" ] || { echo "check-install: $png is $got" >&2; exit 1; }
done

desktop-file-validate "$stage/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$app.metainfo.xml"

# Start it as the desktop does: the Exec line, found on PATH.
exec_line=$(sed -n 's/^Exec=//p' "$stage/usr/share/applications/$app.desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$stage/usr/share/applications/$app.desktop")
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_DIRS="$stage/usr/share:/usr/local/share:/usr/share" \
    PATH="$stage/usr/bin:$PATH" \
    scripts/with-xvfb.sh --wm -- scripts/check-install.sh --run "$exec_line" "$stage/usr/bin/hueharvester" "$wm_class"

# The settings folder of the installed program, written at its end.
for f in hueharvester.ini colors.txt colorslist.txt htmlcolorlist.txt; do
    [ -f "$work/config/hueharvester/$f" ] || { echo "check-install: no $work/config/hueharvester/$f" >&2; exit 1; }
done
echo "check-install: installed files, desktop entry, metainfo and a start of the installed program are fine"
