#!/usr/bin/python3
"""The reminder test: `cyclora --notify` against a real notification server, Debian's dunst, on an X server
(Xvfb) and a session bus of the test's own, as a user's desktop would show it.

First the sample family's critical days of 22 December 2026 are sent and the user closes the notification;
dunst's history (`dunstctl history`) must hold it as the program sent it: the application's name, the summary,
a line a day and the urgency (dunst's timeout, which its configuration here sets apart for each urgency).
Then the day before Anna's double critical day is sent, critical, and the user clicks it: the window must open
on the team with the double's day as its reference day, as the chart tells a screen reader over AT-SPI.

Runs with Debian's own Python, which has pyatspi (python3-pyatspi), on a session bus of its own:
  dbus-run-session -- /usr/bin/python3 tests/window/reminder_test.py --cyclora build/cyclora --artifacts DIR
Exit status 0 passed, 1 failed, 77 skipped (Xvfb could not start on this machine)."""
import json
import os
import pathlib
import shutil
import subprocess
import sys

# The user test's helpers are imported from beside this file, which leaves no byte-code cache in the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from user_test import SAMPLE_TEAM, Failure, Screen, report_failure, stop  # noqa: E402
from screen_reader_test import application, find, main_over_atspi, top_window, wait_until  # noqa: E402

# Each urgency with a timeout of its own, so that the history tells which one came; nothing shows icons.
DUNSTRC = """\
[global]
    icon_position = off
[urgency_low]
    timeout = 7
[urgency_normal]
    timeout = 11
[urgency_critical]
    timeout = 33
"""
TIMEOUT_OF = {"normal": 11_000_000, "critical": 33_000_000}  # as the history gives it, in microseconds
CLOSED = {
    "today": "2026-12-22",
    "summary": "Critical days in family",
    "body": "Today: Lena (physical)\nThursday, 24 December 2026: Markus (intellectual), Lena (emotional)",
    "urgency": "normal",
}
# Anna's physical and intellectual cycles cross the axis on 10 March 2031, the day after the one given: the
# click opens the chart on that first day named, which starts five days earlier, far from the real today.
CLICKED = {
    "today": "2031-03-09",
    "summary": "Critical days in family",
    "body": "Tomorrow: Anna (physical, intellectual)",
    "urgency": "critical",
    "chart": "Biorhythm chart from 5 Mar 2031 to 12 Apr 2031",
}


def dunstctl(env, *args):
    result = subprocess.run(["dunstctl", *args], env=env, capture_output=True, text=True, timeout=20)
    if result.returncode != 0:
        raise Failure(f"dunstctl {' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout.strip()


def history(env):
    """The notifications dunst has closed, latest first, each as a dictionary of its plain values."""
    data = json.loads(dunstctl(env, "history"))["data"][0]
    return [{key: value["data"] for key, value in entry.items()} for entry in data]


def owns_notifications(env):
    result = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                             "string:org.freedesktop.Notifications"], env=env, capture_output=True, text=True)
    return result.stdout.split() == ["boolean", "true"]


def notify(cyclora, env, team, today, workdir):
    log = open(workdir / "cyclora.log", "a")
    days = "2" if today == CLOSED["today"] else "1"
    return subprocess.Popen([cyclora, "--notify", str(team), "--today", today, "--days", days], env=env, stdout=log,
                            stderr=subprocess.STDOUT)


def check_entry(entry, expected):
    for key in ("summary", "body"):
        if entry.get(key) != expected[key]:
            raise Failure(f"the notification's {key} is {entry.get(key)!r}, not {expected[key]!r}")
    if entry.get("appname") != "Cyclora":
        raise Failure(f"the notification came from {entry.get('appname')!r}, not 'Cyclora'")
    if entry.get("timeout") != TIMEOUT_OF[expected["urgency"]]:
        raise Failure(f"the notification's timeout {entry.get('timeout')} is not that of urgency {expected['urgency']}")
    if entry.get("default_action_name") != "default":
        raise Failure("the notification offers no default action")


def run(cyclora, artifacts, workdir):
    screen = Screen(workdir)
    env = dict(screen.env(), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    (workdir / "dunstrc").write_text(DUNSTRC)
    server = subprocess.Popen(["dunst", "-config", str(workdir / "dunstrc")], env=env,
                              stdout=open(workdir / "dunst.log", "w"), stderr=subprocess.STDOUT)
    team = workdir / SAMPLE_TEAM.name
    shutil.copyfile(SAMPLE_TEAM, team)
    program = window_pid = None
    try:
        # Asked before it is there, the bus would start another dunst from its service file, without a display.
        wait_until("dunst on the session bus", lambda: owns_notifications(env))

        program = notify(cyclora, env, team, CLOSED["today"], workdir)
        wait_until("the first notification on the screen", lambda: dunstctl(env, "count", "displayed") == "1")
        dunstctl(env, "close")
        if program.wait(20) != 0:
            raise Failure(f"--notify ended with status {program.returncode} after the close")
        check_entry(wait_until("the closed notification in dunst's history", lambda: history(env))[0], CLOSED)

        program = notify(cyclora, env, team, CLICKED["today"], workdir)
        wait_until("the second notification on the screen", lambda: dunstctl(env, "count", "displayed") == "1")
        dunstctl(env, "action", "0")
        if program.wait(20) != 0:
            raise Failure(f"--notify ended with status {program.returncode} after the click")
        main = screen.wait_for_window(f"^{team.name} - Cyclora$")
        app = wait_until("the program on the accessibility bus", application)
        frame = wait_until("the main window on the accessibility bus", lambda: top_window(app, f"{team.name} - Cyclora"))
        chart = wait_until("the chart", lambda: find(frame, "chart"))
        if not chart.description.startswith(CLICKED["chart"]):
            raise Failure(f"the clicked notification opened the chart on another day: {chart.description!r}")
        window_pid = int(screen.xdotool("getwindowpid", main))
        dunstctl(env, "close-all")
        entries = wait_until("the clicked notification in dunst's history", lambda: len(history(env)) == 2 and history(env))
        check_entry(entries[0], CLICKED)
        print("reminder test passed: dunst showed both notifications as sent, and the click opened the chart "
              "on the first day named")
        return 0
    except (Failure, subprocess.TimeoutExpired, json.JSONDecodeError) as failure:
        return report_failure(screen, "reminder test", failure, artifacts / "reminder-failure.png", workdir)
    finally:
        if window_pid:
            os.kill(window_pid, 15)
        stop(program)
        stop(server)
        screen.close()


def main():
    return main_over_atspi("reminder test", __doc__, run, ("dunst", "dunstctl", "xdotool"))


if __name__ == "__main__":
    sys.exit(main())
