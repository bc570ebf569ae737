#!/usr/bin/env python3
"""The user test: the real program in a real X window (Xvfb), driven from outside by xdotool's keyboard and
mouse events as a person would drive it.

Starting on an empty team, it adds a member in Setting > Team Members, switches the Composite curve on,
saves the team with File > Save As and quits. Then it reads the saved file back with `cyclora --convert` and
checks the member, the six settings, and that the window's title named the file, and that the window's class is
the one the desktop entry promises. Then it opens the sample family from the command line, once stacked and once
for the software centre's and the README's screenshots: stacked with the critical days marked, compared, its
Team Compatibility grid, and the same chart in German. Last it starts the program in German and leaves it
through its German File menu (Datei > Beenden). Pictures of the charts are kept in the artifacts folder
(and copied to --screenshots DIR when given); when a step fails, a picture of the whole screen is kept beside them.

usage: user_test.py --cyclora build/cyclora --artifacts build/user-test [--screenshots docs/screenshots]
Exit status 0 passed, 1 failed, 77 skipped (Xvfb could not start on this machine)."""
import argparse
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77

MEMBER = {"name": "Ada Lovelace", "birthMonth": 12, "birthDay": 10, "birthYear": 1815}
# The settings of a first start, with the Composite curve switched on by the test.
SETTINGS = {"physical": 1, "intellectual": 1, "intuitive": 1, "emotional": 1, "female": 0, "composite": 1}
# Template size of the Team members dialog and the centre of its OK button, in dialog units.
TEAM_DIALOG_UNITS = (217, 227)
OK_BUTTON_CENTRE = (156 + 55 / 2, 135 + 20 / 2)
DIALOG_EDGE = 2  # pixels of the sunken client edge on each side
ROOT = pathlib.Path(__file__).resolve().parents[2]
SAMPLE_TEAM = ROOT / "examples" / "family.zyk"
DESKTOP_ENTRY = ROOT / "resources" / "desktop" / "cyclora.desktop.in"
# The software centre's screenshots: a window of a common size, its chart stretched over it.
SCREENSHOT_SIZE = (1120, 700)
SCREENSHOTS = ("team.png", "compare.png", "compatibility.png", "german.png")


class Failure(Exception):
    pass


class Screen:
    """An Xvfb server of its own, and xdotool aimed at it."""

    def __init__(self, workdir):
        self.workdir = workdir
        read_end, write_end = os.pipe()
        try:
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=open(workdir / "xvfb.log", "w"))
        except OSError as error:
            raise SystemExit(skip(f"Xvfb could not be started: {error}"))
        os.close(write_end)
        number = read_with_timeout(read_end, 15).strip()
        os.close(read_end)
        if not number:
            self.server.kill()
            log = (workdir / "xvfb.log").read_text(errors="replace")[-2000:]
            raise SystemExit(skip(f"Xvfb did not start:\n{log}"))
        self.display = ":" + number

    def env(self):
        env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        env.pop("QT_QPA_PLATFORMTHEME", None)
        env.pop("WAYLAND_DISPLAY", None)
        # The program keeps its recent files and desktop entries in a home of the test's own.
        home = self.workdir / "home"
        for sub in ("config", "data", "cache", "runtime"):
            (home / sub).mkdir(parents=True, exist_ok=True)
        (home / "runtime").chmod(0o700)
        env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / "config"), XDG_DATA_HOME=str(home / "data"),
                   XDG_CACHE_HOME=str(home / "cache"), XDG_RUNTIME_DIR=str(home / "runtime"))
        return env

    def xdotool(self, *args, check=True):
        try:
            result = subprocess.run(["xdotool", *map(str, args)], env=self.env(), capture_output=True, text=True,
                                    timeout=20)
        except subprocess.TimeoutExpired:
            raise Failure(f"xdotool {' '.join(map(str, args))} did not finish within 20s")
        if check and result.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.strip()}")
        return result.stdout.strip()

    def windows(self, name):
        out = self.xdotool("search", "--onlyvisible", "--name", name, check=False)
        return [line for line in out.splitlines() if line.strip()]

    def wait_for_window(self, name, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.windows(name)
            if found:
                return found[-1]
            time.sleep(0.05)
        raise Failure(f"no window named like {name!r} within {timeout}s; visible: {self.visible_names()}")

    def wait_gone(self, window, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.xdotool("getwindowname", window, check=False) == "" or not self.is_visible(window):
                return
            time.sleep(0.05)
        raise Failure(f"window {self.name(window)!r} still open after {timeout}s; visible: {self.visible_names()}")

    def is_visible(self, window):
        out = self.xdotool("search", "--onlyvisible", "--name", ".", check=False)
        return window in out.split()

    def wait_for_title(self, window, title, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.name(window) == title:
                return
            time.sleep(0.05)
        raise Failure(f"the window's title is {self.name(window)!r}, not {title!r}")

    def name(self, window):
        return self.xdotool("getwindowname", window, check=False)

    def visible_names(self):
        out = self.xdotool("search", "--onlyvisible", "--name", ".", check=False)
        return sorted({self.name(w) for w in out.split()} - {""})

    def size(self, window):
        values = dict(line.split("=", 1) for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def focus(self, window):
        """Gives the window the keyboard and puts the pointer over it, as a person's click would."""
        width, height = self.size(window)
        self.xdotool("mousemove", "--window", window, width // 2, height // 2)
        self.xdotool("windowfocus", "--sync", window)

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", window, int(x), int(y), "click", "1")

    def keys(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def screenshot(self, target, window="root"):
        subprocess.run(["import", "-window", window, str(target)], env=self.env(), capture_output=True, timeout=30)

    def close(self):
        self.server.terminate()
        try:
            self.server.wait(5)
        except subprocess.TimeoutExpired:
            self.server.kill()


def skip(message):
    print(f"user test SKIPPED: {message}")
    return SKIPPED


def unmet_needs(test, tools=(), session_bus=False):
    """The status a window test ends with where this machine lacks what it needs, said on the way, or None:
    without Xvfb it is skipped; without a tool it drives, or the session bus it talks over, it fails."""
    if not shutil.which("Xvfb"):
        print(f"{test} SKIPPED: Xvfb is not installed")
        return SKIPPED
    for tool in tools:
        if not shutil.which(tool):
            print(f"{test} FAILED: {tool} is not installed", file=sys.stderr)
            return 1
    if session_bus and not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print(f"{test} FAILED: no session bus; run it under dbus-run-session", file=sys.stderr)
        return 1
    return None


def read_with_timeout(fd, seconds):
    import select
    data = b""
    deadline = time.monotonic() + seconds
    while not data.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            break
        chunk = os.read(fd, 64)
        if not chunk:
            break
        data += chunk
    return data.decode()


def stop(program):
    """Ends the program if a failed step left it running."""
    if program and program.poll() is None:
        program.kill()
        program.wait()


def report_failure(screen, test, failure, picture, workdir):
    """Says what failed, keeps a picture of the whole screen and shows the end of the program's output."""
    screen.screenshot(picture)
    print(f"{test} FAILED: {failure}\n(screen: {picture})", file=sys.stderr)
    log = (workdir / "cyclora.log").read_text(errors="replace")
    if log.strip():
        print("the program's output:\n" + log[-3000:], file=sys.stderr)
    return 1


def open_menu(screen, main, *keys):
    """Opens the File menu with the mouse, then moves through the menus with the keyboard."""
    screen.focus(main)
    screen.click(main, 18, 10)  # File is the menu bar's first title, at the window's top left
    screen.keys(*keys)


def add_member(screen, main):
    # Setting is the third menu and has no mnemonic; Team Members is its first item.
    open_menu(screen, main, "Right", "Right", "t")
    dialog = screen.wait_for_window("^Team members:$")
    screen.focus(dialog)
    # The name box has the focus; Month, Day and Year follow it in the tab order.
    screen.type(MEMBER["name"])
    for field in ("birthMonth", "birthDay", "birthYear"):
        screen.keys("Tab")
        screen.type(str(MEMBER[field]))
    screen.keys("Tab", "space")  # "Add member" comes next in the tab order
    width, height = screen.size(dialog)
    scale_x = (width - 2 * DIALOG_EDGE) / TEAM_DIALOG_UNITS[0]
    scale_y = (height - 2 * DIALOG_EDGE) / TEAM_DIALOG_UNITS[1]
    screen.click(dialog, DIALOG_EDGE + OK_BUTTON_CENTRE[0] * scale_x, DIALOG_EDGE + OK_BUTTON_CENTRE[1] * scale_y)
    screen.wait_gone(dialog)


def save_as(screen, main, path):
    open_menu(screen, main, "a")  # File > Save &As...
    dialog = screen.wait_for_window("^Save As$")
    screen.focus(dialog)
    screen.keys("ctrl+a")
    screen.type(str(path))
    screen.keys("Return")
    screen.wait_gone(dialog)


def read_team(cyclora, path, env):
    out = path.with_suffix(".json")
    result = subprocess.run([cyclora, "--convert", str(path), str(out)], env=env, capture_output=True, text=True,
                            timeout=60)
    if result.returncode != 0:
        raise Failure(f"--convert failed: {result.stderr.strip()}")
    return json.loads(out.read_text())


def window_class(screen, window):
    """The window's WM_CLASS class name, by which X11 desktops match a window to its desktop entry."""
    result = subprocess.run(["xprop", "-id", window, "WM_CLASS"], env=screen.env(), capture_output=True, text=True,
                            timeout=20)
    # WM_CLASS(STRING) = "cyclora", "Cyclora"
    names = [part.strip().strip('"') for part in result.stdout.partition("=")[2].split(",")]
    return names[-1] if names else ""


def check_window_class(screen, window):
    promised = next((line.partition("=")[2].strip() for line in DESKTOP_ENTRY.read_text().splitlines()
                     if line.startswith("StartupWMClass=")), None)
    actual = window_class(screen, window)
    if actual != promised:
        raise Failure(f"the window's class is {actual!r}, but the desktop entry promises {promised!r}")


def take_screenshots(screen, cyclora, env, artifacts, workdir):
    """The sample family in a window of the screenshots' size: stacked with the critical days marked, compared,
    its Team Compatibility grid; then the same stacked chart in a German window."""
    team = workdir / SAMPLE_TEAM.name
    shutil.copyfile(SAMPLE_TEAM, team)
    program = subprocess.Popen([cyclora, str(team)], env=env, stdout=open(workdir / "cyclora.log", "a"),
                               stderr=subprocess.STDOUT)
    try:
        main = screen.wait_for_window(f"^{team.name} - Cyclora$")
        screen.xdotool("windowsize", "--sync", main, *SCREENSHOT_SIZE)
        # View > Critical &Days, kept in the user's settings for the German window below.
        open_menu(screen, main, "Right", "d")
        time.sleep(0.5)  # the chart is laid out again for the new size and repainted
        screen.screenshot(artifacts / "team.png", main)
        open_menu(screen, main, "Right", "g")  # View > Compare &Graphs
        time.sleep(0.5)
        screen.screenshot(artifacts / "compare.png", main)
        open_menu(screen, main, "Right", "l")  # View > P&lanner
        time.sleep(0.5)
        screen.screenshot(artifacts / "planner.png", main)
        open_menu(screen, main, "Right", "l")  # back to the chart, which the setting keeps for the next start
        time.sleep(0.3)
        open_menu(screen, main, "Right", "g")  # and back to the stacked chart
        open_menu(screen, main, "Right", "Right", "c")  # Setting > Team &Compatibility...
        dialog = screen.wait_for_window("^Team Compatibility$")
        time.sleep(0.5)
        screen.screenshot(artifacts / "compatibility.png", dialog)
        screen.focus(dialog)
        screen.keys("Escape")
        screen.wait_gone(dialog)
        open_menu(screen, main, "x")
        program.wait(20)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program did not quit after the screenshots; visible: {screen.visible_names()}")
    finally:
        stop(program)
    def german_screenshot(main):
        screen.xdotool("windowsize", "--sync", main, *SCREENSHOT_SIZE)
        time.sleep(0.5)
        screen.screenshot(artifacts / "german.png", main)

    run_german(screen, cyclora, env, workdir, [str(team)], f"^{team.name} - Cyclora$", german_screenshot)
    for name in SCREENSHOTS + ("planner.png",):
        if not (artifacts / name).is_file():
            raise Failure(f"no screenshot {name} was taken")


def run_german(screen, cyclora, env, workdir, arguments, title, use=None):
    """Starts the program in German with arguments, waits for its window titled title, lets use act on it,
    then leaves through the German File menu (Datei > Beenden); returns the program's exit status."""
    german = dict(env, LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")
    program = subprocess.Popen([cyclora, *arguments], env=german, stdout=open(workdir / "cyclora.log", "a"),
                               stderr=subprocess.STDOUT)
    try:
        main = screen.wait_for_window(title)
        if use:
            use(main)
        open_menu(screen, main, "b")  # Datei > &Beenden
        program.wait(20)
    except subprocess.TimeoutExpired:
        raise Failure(f"the German program did not quit through Datei > Beenden; visible: {screen.visible_names()}")
    finally:
        stop(program)
    return program.returncode


def check_german(screen, cyclora, env, workdir):
    """The program started with a German locale: its window says "Unbenannt", its File menu "Beenden"."""
    status = run_german(screen, cyclora, env, workdir, [], "^Unbenannt - Cyclora$")
    if status != 0:
        raise Failure(f"the German program ended with status {status}")


def check_saved_team(team):
    members = team.get("members", [])
    if len(members) != 1:
        raise Failure(f"the saved team has {len(members)} members, not 1: {members}")
    for key, value in MEMBER.items():
        if members[0].get(key) != value:
            raise Failure(f"the saved member's {key} is {members[0].get(key)!r}, not {value!r}")
    if team.get("settings") != SETTINGS:
        raise Failure(f"the saved settings are {team.get('settings')}, not {SETTINGS}")


def run(cyclora, artifacts, workdir, screenshots):
    screen = Screen(workdir)
    env = screen.env()
    program = None
    try:
        program = subprocess.Popen([cyclora], env=env, stdout=open(workdir / "cyclora.log", "w"),
                                   stderr=subprocess.STDOUT)
        main = screen.wait_for_window("^Untitled - Cyclora$")
        check_window_class(screen, main)
        add_member(screen, main)
        open_menu(screen, main, "Right", "c")  # View > &Composite
        saved = workdir / "team.zyk"
        save_as(screen, main, saved)
        title = f"{saved.name} - Cyclora"
        screen.wait_for_title(main, title)
        screen.screenshot(artifacts / "chart.png", main)
        open_menu(screen, main, "x")  # File > E&xit
        try:
            program.wait(20)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not quit; visible: {screen.visible_names()}")
        if program.returncode != 0:
            raise Failure(f"the program ended with status {program.returncode}")
        check_saved_team(read_team(cyclora, saved, env))
        take_screenshots(screen, cyclora, env, artifacts, workdir)
        check_german(screen, cyclora, env, workdir)
        if screenshots:
            screenshots.mkdir(parents=True, exist_ok=True)
            for name in SCREENSHOTS:
                shutil.copyfile(artifacts / name, screenshots / name)
        print(f"user test passed: member added, Composite on, saved as {saved.name} (title {title!r}); "
              f"charts in {artifacts}; the German window ended through Datei > Beenden")
        return 0
    except Failure as failure:
        return report_failure(screen, "user test", failure, artifacts / "failure.png", workdir)
    finally:
        stop(program)
        screen.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cyclora", required=True, type=pathlib.Path)
    parser.add_argument("--artifacts", required=True, type=pathlib.Path)
    parser.add_argument("--screenshots", type=pathlib.Path, help="where to copy the software centre's screenshots")
    args = parser.parse_args()
    unmet = unmet_needs("user test", ("xdotool", "import", "xprop"))
    if unmet is not None:
        return unmet
    args.artifacts.mkdir(parents=True, exist_ok=True)
    for old in ("chart.png", "planner.png", "failure.png") + SCREENSHOTS:
        (args.artifacts / old).unlink(missing_ok=True)
    with tempfile.TemporaryDirectory(prefix="cyclora-user-test-") as workdir:
        return run(str(args.cyclora.resolve()), args.artifacts.resolve(), pathlib.Path(workdir),
                   args.screenshots.resolve() if args.screenshots else None)


if __name__ == "__main__":
    sys.exit(main())
