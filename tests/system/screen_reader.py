#!/usr/bin/python3
"""Reads the running Fretlark through AT-SPI, as a screen reader does.

    screen_reader.py PATIENCE neck
        the neck is a table of 6 strings, high E first, by 23 positions, each cell
        named "<string> string, <open|fret N>: <note>" in standard tuning
    screen_reader.py PATIENCE chord POSITION TEXT
        the chord diagram of that position (1 to 3) reads TEXT
    screen_reader.py PATIENCE focused NAME
        the control of that name has the keyboard focus now (exits 1 if not)

Waits up to PATIENCE seconds for the program and the text; exits 1 saying what differs.
"""

import sys
import time

import pyatspi

SHARP_NAMES = ["A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"]
# The strings as drawn, top first, with the pitch class of each open string.
ROWS = [("High E", 7), ("B", 2), ("G", 10), ("D", 5), ("A", 0), ("Low E", 7)]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application(deadline):
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == "fretlark":
                return app
        time.sleep(0.2)
    fail("no application named fretlark on the accessibility bus")


def find(root, wanted):
    """The first object under root, breadth first, for which wanted holds."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        if node is None:
            continue
        if wanted(node):
            return node
        queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return None


def expected_cell(row, column):
    string, open_pitch = ROWS[row]
    fret = "open" if column == 0 else "fret %d" % column
    return "%s string, %s: %s" % (string, fret, SHARP_NAMES[(open_pitch + column) % 12])


def check_neck(app):
    neck = find(app, lambda node: node.getRole() == pyatspi.ROLE_TABLE)
    if neck is None:
        fail("no table in the window")
    table = neck.queryTable()
    if (table.nRows, table.nColumns) != (6, 23):
        fail("the neck is %d by %d, not 6 by 23" % (table.nRows, table.nColumns))
    wrong = []
    for row in range(6):
        for column in range(23):
            cell = table.getAccessibleAt(row, column)
            name = cell.name if cell is not None else None
            if name != expected_cell(row, column):
                wrong.append("row %d column %d: %r, expected %r"
                             % (row, column, name, expected_cell(row, column)))
    if wrong:
        fail("%d cells misnamed:\n  %s" % (len(wrong), "\n  ".join(wrong)))
    if neck.childCount != 138:
        fail("the neck has %d children, not 138" % neck.childCount)
    print("neck: 6 strings by 23 positions, all 138 named")


def check_chord(app, position, text, deadline):
    diagrams = find(app, lambda node: node.getRole() == pyatspi.ROLE_LIST
                    and node.name == "Chord diagrams")
    if diagrams is None or diagrams.childCount != 3:
        fail("no list of three chord diagrams")
    name = None
    while time.monotonic() < deadline:
        name = diagrams.getChildAtIndex(position - 1).name
        if name == text:
            print("chord position %d: %s" % (position, name))
            return
        time.sleep(0.1)
    fail("chord position %d reads %r, expected %r" % (position, name, text))


def focused(app, name):
    control = find(app, lambda node: node.name == name
                   and node.getState().contains(pyatspi.STATE_FOCUSED))
    if control is None:
        sys.exit(1)


def main():
    patience = float(sys.argv[1])
    deadline = time.monotonic() + patience
    app = application(deadline)
    if sys.argv[2] == "neck":
        check_neck(app)
    elif sys.argv[2] == "chord":
        check_chord(app, int(sys.argv[3]), sys.argv[4], deadline)
    elif sys.argv[2] == "focused":
        focused(app, sys.argv[3])
    else:
        fail("unknown check " + sys.argv[2])


main()
