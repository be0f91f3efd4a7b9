#!/usr/bin/env bash
# The real window as a screen reader reads it over AT-SPI, under Xvfb with a private session bus
# and accessibility bus: the application and its window are named after the program, a greyed
# command is insensitive and no Tab stop, the progress bar has a value, the preview's own window is
# a frame with its slider and filmstrip, the settings dialog's format list and drop-down lists carry
# names of their own, and pressing "Add files", whose command opens a modal dialog, returns at
# once.
# Usage: xvfb_atspi.sh PROGRAM; prints "1 passed" or the failure, exit 0 on success.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# A session bus of its own, so the accessibility bus and the program meet on it and nowhere else.
if [ -z "${KDO_ATSPI_SESSION:-}" ]; then
  exec env KDO_ATSPI_SESSION=1 dbus-run-session -- "$0" "$@"
fi
source "$here/xvfb-session.sh"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true; cleanup' EXIT
# Qt's bridge talks to the accessibility bus whether or not a reader asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
# The launcher holds the accessibility bus for as long as the session lasts.
kill -0 "$launcher" 2>/dev/null || service_failed "the accessibility bus did not start" "$work/at-spi.log"

# The distribution's Python, which has the pyatspi package.
/usr/bin/python3 - <<'PY' || fail "the accessibility tree is not as a reader needs it"
import subprocess, sys, time
import pyatspi

# The display is the program's alone: every visible window with a name is one of its own.
def shown_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], capture_output=True, text=True)
    return len(found.stdout.split())

def fail(message):
    print("FAILED:", message)
    sys.exit(1)

def walk(node, depth=0):
    yield node
    if depth < 12:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from walk(child, depth + 1)

def find(root, name, role):
    for node in walk(root):
        if node.name == name and node.getRole() == role:
            return node
    return None

frame = None
for _ in range(100):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.name == "Kiv Dezud Oriduzaze" and child.getRole() == pyatspi.ROLE_FRAME:
                frame = child
    if frame:
        break
    time.sleep(0.1)
if not frame:
    fail("no frame named Kiv Dezud Oriduzaze")

convert = find(frame, "Convert", pyatspi.ROLE_PUSH_BUTTON)
add = find(frame, "Add files", pyatspi.ROLE_PUSH_BUTTON)
bar = find(frame, "Progress of the current file", pyatspi.ROLE_PROGRESS_BAR)
if not (convert and add and bar):
    fail("missing Convert, Add files or the progress bar")
if convert.getState().contains(pyatspi.STATE_SENSITIVE) or convert.getState().contains(pyatspi.STATE_ENABLED):
    fail("Convert is greyed with no files but says it is available")
if not add.getState().contains(pyatspi.STATE_SENSITIVE):
    fail("Add files is available but says it is not")
value = bar.queryValue()
if value.currentValue != 0 or value.maximumValue != 10000:
    fail("the progress bar reads %s of %s" % (value.currentValue, value.maximumValue))

# The application is named as its window is.
if frame.getApplication().name != "Kiv Dezud Oriduzaze":
    fail("the application is named %r" % frame.getApplication().name)
# A greyed command is no Tab stop.
stop = find(frame, "Stop", pyatspi.ROLE_PUSH_BUTTON)
if stop is None or stop.getState().contains(pyatspi.STATE_FOCUSABLE):
    fail("the greyed Stop keeps a Tab stop")

def window_of(role, name_part):
    for _ in range(50):
        app = frame.getApplication()
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.getRole() == role and name_part in child.name \
                    and child.getState().contains(pyatspi.STATE_SHOWING):
                return child
        time.sleep(0.1)
    return None

# The preview's own window is a frame holding its slider and its filmstrip.
subprocess.run(["xdotool", "key", "ctrl+p"])
preview = window_of(pyatspi.ROLE_FRAME, "Preview")
if preview is None:
    fail("the preview window is no frame named Preview")
if find(preview, "Position", pyatspi.ROLE_SLIDER) is None:
    fail("the preview window has no position slider")
if not any(node.name == "Filmstrip" for node in walk(preview)):
    fail("the preview window has no filmstrip")

# The settings dialog (titled after its page, "AVI and RM Settings"): its format list has a name, and every drop-down is named by its label, not by
# the entry it shows.
settings = find(frame, "Settings", pyatspi.ROLE_PUSH_BUTTON)
settings.queryAction().doAction(0)
dialog = window_of(pyatspi.ROLE_DIALOG, "Settings")
if dialog is None:
    fail("the settings dialog did not open")
if not any(node.name == "Output formats" and node.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
                                                             pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE)
           for node in walk(dialog)):
    fail("the settings dialog's format list has no name")
combos = [node for node in walk(dialog)
          if node.getRole() == pyatspi.ROLE_COMBO_BOX and node.getState().contains(pyatspi.STATE_SHOWING)]
if not combos:
    fail("no drop-down list in the settings dialog")
for combo in combos:
    if not combo.name or combo.name == combo.description:
        fail("a drop-down list is named %r, as the entry it shows" % combo.name)
cancel = find(dialog, "Cancel", pyatspi.ROLE_PUSH_BUTTON)
cancel.queryAction().doAction(0)
for _ in range(50):
    if window_of(pyatspi.ROLE_DIALOG, "Settings") is None:
        break
    time.sleep(0.1)

action = add.queryAction()
names = [action.getName(i).lower() for i in range(action.nActions)]
if "press" not in names:
    fail("Add files offers no press: %s" % names)
windows_before = shown_windows()
started = time.monotonic()
action.doAction(names.index("press"))
took = time.monotonic() - started
if took > 3:
    fail("the press took %.1f s to return" % took)
for _ in range(50):
    if shown_windows() > windows_before:
        break
    time.sleep(0.1)
else:
    fail("the press did not open the file dialog")
PY
echo "1 passed"
