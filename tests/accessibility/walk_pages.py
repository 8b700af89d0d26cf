#!/usr/bin/python3
"""A screen reader's walk through Gigwright and Gigwright Editor, over the accessibility bus.

walk.sh starts it inside Xvfb, a D-Bus session with the accessibility bus turned on, and a window
manager. It starts each program and drives it only through what the bus offers, as an assistive
program would: a control's actions, key presses, and the text of an entry. On every page and box
it reaches it checks that
  - every control a player can use has a role and a name, and controls that share a name are
    told apart by their descriptions;
  - every enabled control is on a keyboard path: Tab reaches it, or the group it belongs to (a
    set of radio buttons, a list's items) whose focus Tab reaches;
  - Tab stops only on what a reader can name and announce;
  - the office's status strip reads as text, figure by figure, as the rules compute it;
  - a box's text reaches the bus word for word;
  - what the screen tells by colour alone (the band's singles in the chart) is told in words.
Every finding is printed, with the page it was found on; the exit status is 1 when there is one.
"""

import argparse
import os
import subprocess
import sys
import time
import warnings

warnings.simplefilter("ignore", DeprecationWarning)  # the Action calls are old, and work

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

S = Atspi.StateType

# What a player works with. Scroll bars belong to the scroll area whose keys move them.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text", "entry",
    "password text", "spin button", "slider", "list", "list box", "table", "tree", "tree table",
    "page tab", "link", "menu item", "chart",
}
# Rows of a list or table: the arrow keys reach them once their container has the focus.
ITEM_ROLES = {"list item", "table cell", "tree item"}
# Roles that say nothing of what a focused object is.
MUTE_ROLES = {"filler", "panel", "unknown", "invalid", "redundant object", "layered pane"}

KEYSYMS = {"space": 0x20, "Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "Down": 0xFF54}

TIMEOUT = 20.0


class Stop(Exception):
    """The walk cannot go on: what it waited for never came."""


findings = []


def pump(seconds=0.0):
    """Lets the bus's events in, for `seconds` at least."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            found = probe()
        except GLib.Error:
            found = None  # an object that went away while it was read: look again
        if found:
            return found
        if time.monotonic() > end:
            raise Stop(f"waited {timeout:.0f} s for {what}")
        time.sleep(0.1)


def states(o):
    return o.get_state_set()


def is_showing(o):
    try:
        return o is not None and states(o).contains(S.SHOWING)
    except GLib.Error:
        return False


def descendants(o):
    """Every showing object below `o`, depth first."""
    found = []
    for i in range(o.get_child_count()):
        child = o.get_child_at_index(i)
        if is_showing(child):
            found.append(child)
            found.extend(descendants(child))
    return found


def name_of(o):
    """What a reader says for `o`: its name, else the name of the label it is labelled by."""
    name = o.get_name() or ""
    if name:
        return name
    for relation in o.get_relation_set() or []:
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            for i in range(relation.get_n_targets()):
                if relation.get_target(i).get_name():
                    return relation.get_target(i).get_name()
    return ""


def text_of(o):
    """The text a reader reads from `o`: its Text interface, else its name."""
    try:
        if o.get_text_iface() is not None:
            return Atspi.Text.get_text(o, 0, -1)
    except GLib.Error:
        pass
    return o.get_name() or ""


def describe(o):
    return f"{o.get_role_name()} '{o.get_name()}'"


def find(root, name, role=None):
    for o in descendants(root):
        if o.get_name() == name and (role is None or o.get_role_name() == role):
            return o
    return None


def control(root, name, role=None):
    return wait_for(f"{role or 'control'} '{name}'", lambda: find(root, name, role))


def act(o, action):
    wait_for(f"{describe(o)} enabled", lambda: states(o).contains(S.ENABLED))
    for i in range(o.get_n_actions()):
        if o.get_action_name(i) == action:
            o.do_action(i)
            pump(0.2)
            return
    raise Stop(f"{describe(o)} offers no {action} action")


def focus_on(o):
    """Puts the keyboard focus on `o`: by asking for it, else by Tab as a player would."""
    wait_for(f"{describe(o)} enabled", lambda: states(o).contains(S.ENABLED))
    try:
        o.grab_focus()
        wait_for(f"the focus on {describe(o)}", lambda: states(o).contains(S.FOCUSED), 1)
        return
    except (Stop, GLib.Error):
        pass  # not every control takes the focus when asked: a combo box does not
    for _ in range(60):
        tab()
        if focus.now == o:
            return
    raise Stop(f"Tab never reaches {describe(o)}")


def press(root, name, role="push button"):
    """Presses a button as a keyboard user does: the focus on it, then the space bar. (A tool
    button's Press action waits for the box it opens to close, so it cannot answer that box.)"""
    focus_on(control(root, name, role))
    key("space")


def key(name):
    Atspi.generate_keyboard_event(KEYSYMS[name], None, Atspi.KeySynthType.SYM)
    pump(0.15)


class Program:
    """One of the two programs, started for the walk and found on the bus by its process."""

    def __init__(self, command, title):
        self.process = subprocess.Popen(command)
        self.title = title
        self.app = wait_for(f"{title} on the accessibility bus", self._find_app)
        self.app.set_cache_mask(Atspi.Cache.NONE)  # read what is there now, every time

    def _find_app(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        return [w for w in (self.app.get_child_at_index(i)
                            for i in range(self.app.get_child_count())) if is_showing(w)]

    def window(self):
        """The main window: the first top-level window that is not a box."""
        window = wait_for(f"{self.title}'s window",
                          lambda: next((w for w in self.windows()
                                        if w.get_role_name() not in ("dialog", "alert")), None))
        if window.get_role_name() != "frame":
            findings.append(f"{self.title}: the window is announced as a "
                            f"{window.get_role_name()}, not a frame")
        return window

    def box(self, text):
        """The box on screen whose text includes `text`, waited for."""
        def probe():
            for w in self.windows():
                if w.get_role_name() in ("dialog", "alert") and any(
                        text in text_of(o) for o in descendants(w)):
                    return w
            return None
        return wait_for(f"a box saying \"{text}\"", probe)

    def boxes(self):
        return [w for w in self.windows() if w.get_role_name() in ("dialog", "alert")]

    def wait_exit(self, what):
        try:
            status = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Stop(f"{self.title} still running {TIMEOUT:.0f} s after {what}") from None
        if status != 0:
            findings.append(f"{self.title}: exit status {status} after {what}")

    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None and os.environ.get("WALK_DEBUG"):
            self.dump()
        self.stop()

    def dump(self):
        """What the bus shows of the program, for finding why a walk stopped."""
        for w in self.windows():
            for o in [w] + descendants(w):
                st = states(o)
                print(f"   {describe(o)} focused={st.contains(S.FOCUSED)} "
                      f"enabled={st.contains(S.ENABLED)} active={st.contains(S.ACTIVE)}")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Focus:
    """Where the keyboard focus is, as the bus tells a screen reader: by its focus events."""

    def __init__(self):
        self.now = None
        self.moves = 0
        self._listener = Atspi.EventListener.new(self._moved)
        self._listener.register("object:state-changed:focused")

    def _moved(self, event):
        if event.detail1:
            self.now = event.source
            self.moves += 1


focus = None


def tab():
    """Presses Tab and waits for the focus to move; False when it stays where it was."""
    moves = focus.moves
    key("Tab")
    end = time.monotonic() + 2.0
    while focus.moves == moves and time.monotonic() < end:
        pump(0.05)
    return focus.moves != moves


def tab_cycle(page, limit):
    """Presses Tab until the focus comes round again; what it stopped on, in order."""
    if not tab() and (focus.now is None or not states(focus.now).contains(S.FOCUSED)):
        findings.append(f"{page}: Tab moves the keyboard focus nowhere")
        return []
    first = focus.now
    visited = [first]
    for _ in range(limit):
        tab()
        if focus.now == first:
            return visited
        visited.append(focus.now)
    findings.append(f"{page}: Tab does not come back round after {limit} presses")
    return visited


def audit(page, root):
    """Checks one page or box as a reader meets it, Tab included."""
    everything = [root] + descendants(root)
    controls = [o for o in everything if o.get_role_name() in CONTROL_ROLES]
    enabled = [o for o in controls if states(o).contains(S.ENABLED)]

    for o in everything:
        role = o.get_role_name()
        if role in ("unknown", "invalid"):
            findings.append(f"{page}: {describe(o)} has no role")
        if role == "list item" and not name_of(o):
            findings.append(f"{page}: a list item has no text")

    for o in controls:
        if not name_of(o):
            findings.append(f"{page}: a {o.get_role_name()} has no name")

    # Names a reader cannot tell apart must be told apart by what follows them.
    by_name = {}
    for o in enabled:
        by_name.setdefault((o.get_role_name(), name_of(o)), []).append(o)
    for (role, name), same in by_name.items():
        told = {o.get_description() for o in same}
        if len(same) > 1 and len(told) < len(same):
            findings.append(f"{page}: {len(same)} {role}s are called '{name}' with nothing "
                            "to tell them apart")

    reached = tab_cycle(page, limit=max(80, 2 * len(everything)))
    for o in reached:
        if not name_of(o) or o.get_role_name() in MUTE_ROLES:
            findings.append(f"{page}: Tab stops on {describe(o)}, which a reader cannot name")
    for o in enabled:
        if o in reached:
            continue
        parent = o.get_parent()
        if o.get_role_name() == "radio button" and any(
                r.get_role_name() == "radio button" and r.get_parent() == parent
                for r in reached):
            continue  # the arrow keys move through a group of radio buttons
        findings.append(f"{page}: Tab never reaches {describe(o)}")
    for o in everything:
        if o.get_role_name() in ITEM_ROLES and states(o).contains(S.ENABLED):
            container = o.get_parent()
            while container is not None and container.get_role_name() not in CONTROL_ROLES:
                container = container.get_parent()
            if container is None:
                findings.append(f"{page}: {describe(o)} is in no list or table")

    if os.environ.get("WALK_DEBUG"):
        print("   Tab: " + ", ".join(describe(o) for o in reached))
    print(f"{page}: {len(controls)} controls, {len(enabled)} enabled, "
          f"{len(set(reached))} reached by Tab", flush=True)


def visit(window, button, page, landmark, role=None, leave=True):
    """Opens a page with its button, waits for a control only it shows, and checks the page;
    then leaves it with Escape, as its BACK does."""
    press(window, button)
    control(window, landmark, role)
    audit(page, window)
    if leave:
        key("Escape")


def read_box(program, page, text, answer):
    """Waits for the box saying `text`, checks it, and answers it with the button `answer`."""
    box = program.box(text)
    audit(page, box)
    press(box, answer)
    wait_for(f"the box \"{text}\" to close", lambda: not is_showing(box))


def read_staff_messages(program, page):
    """Reads every staff message waiting, checking the first; their texts, in order."""
    read = []
    while True:
        pump(0.5)
        boxes = program.boxes()
        if not boxes:
            return read
        box = boxes[0]
        texts = [text_of(o) for o in descendants(box) if o.get_role_name() == "label"]
        if not read:
            audit(page, box)
        read.append(" | ".join(t for t in texts if t))
        press(box, "OK")
        # The same box shows the next message, if there is one.
        wait_for("the message to be read", lambda: not is_showing(box) or [
            text_of(o) for o in descendants(box) if o.get_role_name() == "label"] != texts)


def check_strip(office, expected):
    strip = control(office, "Status")
    figures = [o.get_name() for o in descendants(strip) if o.get_role_name() == "label"]
    if figures != expected:
        findings.append(f"office: the status strip reads {figures}, not {expected}")


def walk_healthy_game(game, folder, strip):
    """Title, hall of fame, help, load, then the office of a game in full swing and its pages."""
    with Program([game, "--data-dir", folder], "Gigwright") as program:
        window = program.window()
        control(window, "NEW GAME")
        audit("title", window)
        visit(window, "HALL OF FAME", "hall of fame", "Hall of Fame", "label")
        visit(window, "Help", "help", "How to play")
        visit(window, "LOAD GAME", "load", "Load")

        press(window, "CONTINUE")
        control(window, "Next Week")
        audit("office", window)
        check_strip(window, strip)

        visit(window, "CAREER", "career", "Popularity", "chart")
        visit(window, "Play Gig", "gig", "CHOOSE LOCATION", leave=False)
        # As an assistive program chooses: by the radio button's Toggle action.
        act(control(window, "The Rose and Crown", "radio button"), "Toggle")
        press(window, "APPLY")
        read_box(program, "box: the venue's answer",
                 "We would be delighted for you to come and play!", "OK")
        tracks = control(window, "Tracks", "combo box")
        pump(0.5)  # the box gives the focus back to APPLY once it has closed
        focus_on(tracks)
        for _ in range(3):
            key("Down")
        wait_for("three tracks on the set list", lambda: sum(
            1 for o in descendants(window)
            if o.get_role_name() == "label" and o.get_name()[:3] in ("1. ", "2. ", "3. ")) == 3)
        press(window, "PLAY GIG")
        read_staff_messages(program, "message after the gig")
        control(window, "GIG REPORT", "label")
        audit("newspaper", window)
        key("Escape")
        read_staff_messages(program, "message after the review")
        visit(window, "Save Game", "save", "FILE OPTIONS", "panel")

        press(window, "Next Week")
        read_box(program, "box: a question", "Do you want the band to practise?", "No")
        read_staff_messages(program, "message: the week's news")
        visit(window, "Music Chart", "chart", "MUSIC CHART", "label", leave=False)
        # The band's entries are told apart by colour on screen, and by words to a reader.
        if not any(o.get_name().startswith("The Wild Ones with ")
                   and o.get_name().endswith(", your single") for o in descendants(window)):
            findings.append("chart: the band's own entries are not told to a reader")
        key("Escape")

        press(window, "Quit")
        read_box(program, "box: quit", "Are you sure you want to quit?", "Yes")
        program.wait_exit("Quit, Yes")


def walk_game_to_its_end(game, folder):
    """A band without money: its next week ends the game, then the end page, a new game."""
    with Program([game, "--data-dir", folder], "Gigwright") as program:
        window = program.window()
        press(window, "CONTINUE")
        press(window, "Next Week")
        read_box(program, "box: a question", "Do you want the band to practise?", "No")
        read = read_staff_messages(program, "message: out of cash")
        out_of_cash = "Bad new, Boss. We're out of cash, and that means we're out of a job!"
        if not any(out_of_cash in text for text in read):
            findings.append(f"message: \"{out_of_cash}\" never reached the bus; read {read}")
        control(window, "EXIT")
        audit("end", window)
        press(window, "NEW GAME")
        for question, answer in (("Please enter the name of the Band:", "The Walkers"),
                                 ("Please enter your name:", "Robin")):
            box = program.box(question)
            audit("box: " + question, box)
            entry = next(o for o in descendants(box) if o.get_role_name() == "text")
            Atspi.EditableText.set_text_contents(entry, answer)
            press(box, "OK")
            wait_for(f"the box \"{question}\" to close", lambda: not is_showing(box))
        control(window, "Robin's Office")
        press(window, "Quit")
        read_box(program, "box: quit", "Are you sure you want to quit?", "Yes")
        program.wait_exit("Quit, Yes")

    # Started again: the career that ended is in the hall of fame, and cannot be continued.
    with Program([game, "--data-dir", folder], "Gigwright") as program:
        window = program.window()
        control(window, "NEW GAME")
        if states(control(window, "CONTINUE")).contains(S.ENABLED):
            findings.append("title: CONTINUE is offered after the game ended")
        visit(window, "HALL OF FAME", "hall of fame with a career", "Hall of fame", "table")
        press(window, "EXIT")
        program.wait_exit("EXIT")


def walk_editor(editor, folder):
    with Program([editor, "--data-dir", folder], "Gigwright Editor") as program:
        window = program.window()
        wait_for("the editor's controls", lambda: len(descendants(window)) > 5)
        audit("editor", window)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--editor")
    parser.add_argument("--healthy", required=True, help="a folder whose autosave has money")
    parser.add_argument("--strip", required=True, help="the status strip it must read")
    parser.add_argument("--broke", required=True, help="a folder whose autosave has none")
    args = parser.parse_args()
    with open(args.strip, encoding="utf-8") as f:
        strip = [line.rstrip("\n") for line in f if ":" in line]

    global focus
    focus = Focus()
    walks = [("a game in full swing", lambda: walk_healthy_game(args.game, args.healthy, strip)),
             ("a game to its end", lambda: walk_game_to_its_end(args.game, args.broke))]
    if args.editor:
        walks.append(("the editor", lambda: walk_editor(args.editor, args.healthy)))
    for title, walk in walks:
        print(f"== {title}", flush=True)
        try:
            walk()
        except (Stop, GLib.Error) as stop:
            findings.append(f"{title}: the walk stopped: {stop}")

    for finding in findings:
        print("FINDING: " + finding)
    print(f"{len(findings)} findings")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
