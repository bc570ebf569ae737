#!/usr/bin/python3
"""The screen-reader test: the real program in a real X window (Xvfb), read through AT-SPI, the desktop's
accessibility bus that Orca reads, as a blind user's screen reader would find it.

It opens the sample family and walks the main window, then every dialog a user can open from the menus, with
the Password and Team Setup dialogs reached from Team members and the import preview from a CSV file typed into
File > Import Members...: every control a user can act on (buttons, check
boxes, edits, lists, tabs, menu items) must have a name, and the chart must tell what it shows and tell it
anew when the chart moves to another month. The dialogs are opened and closed with xdotool's keyboard and
mouse events; the accessibility bus is only read.

Runs with Debian's own Python, which has pyatspi (python3-pyatspi), on a session bus of its own:
  dbus-run-session -- /usr/bin/python3 tests/window/screen_reader_test.py --cyclora build/cyclora --artifacts DIR
Exit status 0 passed, 1 failed, 77 skipped (Xvfb could not start on this machine)."""
import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

# The user test's helpers are imported from beside this file, which leaves no byte-code cache in the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from user_test import SAMPLE_TEAM, Failure, Screen, open_menu, report_failure, stop, unmet_needs  # noqa: E402

try:
    import pyatspi
except ImportError:  # main says so
    pyatspi = None

# What a user reaches from the menus, after clicking File: the keys, and the dialog's title.
DIALOGS = [
    (("Right", "Right", "t"), "Team members:"),
    (("Right", "Right", "d"), "Display Members"),
    (("Right", "Right", "c"), "Team Compatibility"),
    (("Right", "Right", "b"), "Best Days"),
    (("Right", "Right", "r"), "Reminders"),
    (("Right", "Right", "Right", "n"), "Cyclora: Help"),
    (("Right", "Right", "Right", "a"), "About Cyclora"),
]
# The sample family's first member, whose cycle data are behind this password.
FIRST_MEMBER_PASSWORD = "demo"
FAMILY = ("Anna", "Markus", "Lena", "Jonas")
# The roles of things a user acts on or reads one by one; each needs a name. Labels name themselves, and
# panels, fillers and scroll bars are only frames.
NAMED_ROLES = {
    "push button", "toggle button", "check box", "radio button", "entry", "password text", "spin button",
    "combo box", "list", "list box", "page tab list", "page tab", "menu item", "check menu item", "table", "chart",
}
EDITABLE_TEXT_ROLES = {"text"}


def wait_until(what, probe, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    raise Failure(f"{what} not found within {timeout}s")


def children(node):
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:  # a child that went away while being read
            continue
        if child is not None:
            yield child


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in children(desktop) if app.name == "Cyclora"), None)


def top_window(app, name):
    return next((window for window in children(app) if window.name == name), None)


def unnamed_controls(node, path=""):
    """ "role 'path'" of every visible control below node that needs a name and has none."""
    states = node.getState()
    if not states.contains(pyatspi.STATE_VISIBLE):
        return []
    role = node.getRoleName()
    here = f"{path}/{role}"
    needs_name = role in NAMED_ROLES or (role in EDITABLE_TEXT_ROLES and states.contains(pyatspi.STATE_EDITABLE))
    # A tab row is named by its tab, and a list with nothing in it has nothing to read.
    empty = role in ("page tab list", "list", "list box", "table") and node.childCount == 0
    unnamed = [here] if needs_name and not node.name.strip() and not empty else []
    for child in children(node):
        unnamed += unnamed_controls(child, here)
    return unnamed


def find(node, role, name=None):
    if node.getRoleName() == role and (name is None or node.name == name):
        return node
    for child in children(node):
        found = find(child, role, name)
        if found:
            return found
    return None


def check_window(window, title):
    unnamed = unnamed_controls(window)
    if unnamed:
        raise Failure(f"{title}: controls without a name: {' '.join(unnamed)}")


def check_chart(screen, xwindow, frame):
    chart = find(frame, "chart")
    if chart is None:
        raise Failure("the main window holds no chart for a screen reader")
    before = chart.description
    missing = [name for name in FAMILY if name not in before]
    if missing:
        raise Failure(f"the chart's description names no {', '.join(missing)}: {before!r}")
    screen.focus(xwindow)
    screen.keys("ctrl+Next")  # a month forward
    wait_until("a new description of the chart after a month forward", lambda: chart.description != before)


def click_button(screen, dialog, name):
    button = find(dialog, "push button", name)
    if button is None:
        raise Failure(f"no button {name!r} in {dialog.name!r}")
    if not button.getState().contains(pyatspi.STATE_SENSITIVE):
        raise Failure(f"the button {name!r} of {dialog.name!r} is disabled")
    x, y, width, height = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    screen.xdotool("mousemove", x + width // 2, y + height // 2, "click", "1")


def open_dialog(screen, app, title, opened_by):
    opened_by()
    xwindow = screen.wait_for_window(f"^{title}$")
    window = wait_until(f"the dialog {title!r} on the accessibility bus", lambda: top_window(app, title))
    screen.focus(xwindow)
    return xwindow, window


def close_dialog(screen, xwindow):
    screen.focus(xwindow)
    screen.keys("Escape")
    screen.wait_gone(xwindow)


def check_member_dialogs(screen, app, team_dialog):
    """Setup / Edit of the first member asks for its password first, then shows its cycle data."""
    # The dialog opens on the blank entry of a new member, with the focus in the name box, where Down picks
    # the next entry: the team's first member.
    screen.keys("Down")
    setup_button = find(team_dialog, "push button", "Setup / Edit")
    wait_until("the first member picked in Team members",
               lambda: setup_button.getState().contains(pyatspi.STATE_SENSITIVE), timeout=10)
    xpassword, password = open_dialog(screen, app, "Password",
                                      lambda: click_button(screen, team_dialog, "Setup / Edit"))
    check_window(password, "Password")
    screen.type(FIRST_MEMBER_PASSWORD)
    screen.keys("Return")
    screen.wait_gone(xpassword)
    xsetup = screen.wait_for_window("^Team Setup$")
    setup = wait_until("the dialog 'Team Setup' on the accessibility bus", lambda: top_window(app, "Team Setup"))
    check_window(setup, "Team Setup")
    close_dialog(screen, xsetup)


def check_import_preview(screen, app, main, workdir):
    """File > Import Members... with a CSV file typed into the file dialog, which has the preview's title too."""
    contacts = workdir / "club.csv"
    contacts.write_text("Name,Birthday\nAnna,1990-05-17\nBen,\n", encoding="utf-8")
    open_menu(screen, main, "i")
    files = screen.wait_for_window("^Import Members$")
    screen.focus(files)
    screen.type(str(contacts))
    screen.keys("Return")
    screen.wait_gone(files)
    xpreview = screen.wait_for_window("^Import Members$")
    preview = wait_until("the import preview on the accessibility bus",
                         lambda: next((window for window in children(app)
                                       if window.name == "Import Members" and find(window, "table")), None))
    check_window(preview, "the import preview")
    close_dialog(screen, xpreview)


def run(cyclora, artifacts, workdir):
    screen = Screen(workdir)
    env = dict(screen.env(), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    team = workdir / SAMPLE_TEAM.name
    shutil.copyfile(SAMPLE_TEAM, team)
    program = subprocess.Popen([cyclora, str(team)], env=env, stdout=open(workdir / "cyclora.log", "w"),
                               stderr=subprocess.STDOUT)
    try:
        main = screen.wait_for_window(f"^{team.name} - Cyclora$")
        app = wait_until("the program on the accessibility bus", application)
        frame = wait_until("the main window on the accessibility bus", lambda: top_window(app, f"{team.name} - Cyclora"))
        check_window(frame, "the main window")
        check_chart(screen, main, frame)
        read = ["the main window"]
        for keys, title in DIALOGS:
            xwindow, window = open_dialog(screen, app, title, lambda: open_menu(screen, main, *keys))
            check_window(window, title)
            read.append(title)
            if title == "Team members:":
                check_member_dialogs(screen, app, window)
                read += ["Password", "Team Setup"]
            close_dialog(screen, xwindow)
        check_import_preview(screen, app, main, workdir)
        read.append("the import preview")
        open_menu(screen, main, "x")
        program.wait(20)
        print(f"screen-reader test passed: every control named in {', '.join(read)}; the chart describes itself")
        return 0
    except (Failure, subprocess.TimeoutExpired) as failure:
        return report_failure(screen, "screen-reader test", failure, artifacts / "screen-reader-failure.png", workdir)
    finally:
        stop(program)
        screen.close()


def main_over_atspi(test, description, run, tools=()):
    """The main of a window test that reads the window through AT-SPI on a session bus: its arguments read, what
    it needs checked, its last failure's picture removed, and run(cyclora, artifacts, workdir) in a working folder
    of its own; its exit status."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cyclora", required=True, type=pathlib.Path)
    parser.add_argument("--artifacts", required=True, type=pathlib.Path)
    args = parser.parse_args()
    unmet = unmet_needs(test, tools, session_bus=True)
    if unmet is not None:
        return unmet
    if pyatspi is None:
        print(f"{test} FAILED: pyatspi is not installed (python3-pyatspi)", file=sys.stderr)
        return 1
    name = test.removesuffix(" test")
    args.artifacts.mkdir(parents=True, exist_ok=True)
    (args.artifacts / f"{name}-failure.png").unlink(missing_ok=True)
    with tempfile.TemporaryDirectory(prefix=f"cyclora-{name}-") as workdir:
        return run(str(args.cyclora.resolve()), args.artifacts.resolve(), pathlib.Path(workdir))


def main():
    return main_over_atspi("screen-reader test", __doc__, run)


if __name__ == "__main__":
    sys.exit(main())
