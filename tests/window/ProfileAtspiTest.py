#!/usr/bin/env python3
"""The calculator window as a screen reader on Linux hears it, through AT-SPI: the roles,
names and relations of its controls, and the events of a keystroke and of a warning that
appears. Runs the program on a private X server with a private accessibility bus
(tests/support/run-under-xvfb and run-with-accessibility-bus) in an English locale.

Usage: ProfileAtspiTest.py PATH_TO_WEGBILD"""

import os
import re
import subprocess
import sys
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = None

# The events a screen reader listens for.
EVENT_TYPES = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:showing",
    "object:state-changed:focused",
    "object:text-changed",
    "object:children-changed",
]


def pump(seconds):
    """Runs the main loop for that long, so that the bus delivers the program's events."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


class Program:
    def __init__(self, path):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   LC_ALL="en_US.UTF-8", LANG="en_US.UTF-8")
        self.process = subprocess.Popen([path], env=env)
        self.events = []
        self.listener = self.events.append
        for event_type in EVENT_TYPES:
            pyatspi.Registry.registerEventListener(self.listener, event_type)
        self.app = self._wait_for_window()

    def _wait_for_window(self):
        end = time.monotonic() + 15
        while time.monotonic() < end:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == os.path.basename(PROGRAM) and app.childCount:
                    window = app[0]
                    if window is not None and self.find(pyatspi.ROLE_LIST, None, window):
                        pump(0.5)  # the start-up's own events
                        return app
            pump(0.05)
        raise RuntimeError("the window did not appear on the accessibility bus")

    def close(self):
        for event_type in EVENT_TYPES:
            pyatspi.Registry.deregisterEventListener(self.listener, event_type)
        self.process.terminate()
        self.process.wait(10)

    def find_all(self, role, name=None, root=None):
        return [o for o in walk(root or self.app)
                if o.getRole() == role and (name is None or o.name == name)]

    def find(self, role, name, root=None):
        found = self.find_all(role, name, root)
        return found[0] if found else None

    def record(self):
        """Forgets the events so far: take_events returns those from here on."""
        pump(0.1)
        del self.events[:]

    def take_events(self, seconds, until=None):
        """The events since record() and within the next seconds, as (type, source, detail1);
        starts recording again. With until, first waits (up to 10 s, for a slow machine) for an
        event that it holds for, then the seconds for those that come with it."""
        end = time.monotonic() + 10
        while until is not None and time.monotonic() < end and not any(
                until(e.type, e.source, e.detail1) for e in self.events):
            pump(0.02)
        pump(seconds)
        taken = [(e.type, e.source, e.detail1) for e in self.events]
        del self.events[:]
        return taken

    def type_into(self, field, keys):
        field.queryComponent().grabFocus()
        pyatspi.Registry.generateKeyboardEvent(0, "End", pyatspi.KEY_SYM)
        self.record()
        for key in keys:
            pyatspi.Registry.generateKeyboardEvent(0, key, pyatspi.KEY_STRING)


class ProfileWindowOverAtspi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.program = Program(PROGRAM)

    @classmethod
    def tearDownClass(cls):
        cls.program.close()

    def names(self):
        return {o: o.name for o in walk(self.program.app)}

    def field(self, caption):
        return self.program.find(pyatspi.ROLE_TEXT, caption)

    def test_1_results_are_read_with_their_profile_column_and_unit(self):
        lists = {l.name: l for l in self.program.find_all(pyatspi.ROLE_LIST)}
        self.assertEqual(sorted(lists), sorted([
            "Maximum Speed (mm/s)", "Time (s)", "Kinetic Energy (J)",
            "Breaking Distance (mm)", "Breaking dist. upward (mm)"]))
        profiles = ["Maximum Driving Profile (1)", "According EN953 (2)", "Designated time (3)"]
        units = {"Maximum Speed (mm/s)": "mm/s", "Time (s)": "s", "Kinetic Energy (J)": "J",
                 "Breaking Distance (mm)": "mm"}
        for name, unit in units.items():
            rows = [row.name for row in lists[name]]
            self.assertEqual(len(rows), 3, name)
            for profile, row in zip(profiles, rows):
                self.assertRegex(row, "^" + re.escape(profile) + r": [0-9.]+ " + re.escape(unit)
                                 + "$")
        self.assertEqual(lists["Breaking dist. upward (mm)"].childCount, 0)  # a horizontal door
        # The values are those the chart shows beside its speed axis.
        speeds = {row.name.split(": ")[1].split(" ")[0] for row in lists["Maximum Speed (mm/s)"]}
        labels = {o.name for o in self.program.find_all(pyatspi.ROLE_LABEL) if showing(o)}
        self.assertLessEqual(speeds, labels)

    def test_2_fields_are_labelled_by_their_captions(self):
        for caption in ["Moved mass:", "Travers path:", "Static friction:", "Friction:",
                        "Diameter wheel:", "Designated closing time:"]:
            field = self.field(caption)
            self.assertIsNotNone(field, caption)
            labels = [r.getTarget(0) for r in field.getRelationSet()
                      if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            self.assertEqual([l.name for l in labels], [caption])
            self.assertEqual(labels[0].getRole(), pyatspi.ROLE_LABEL)
        # The second mass, hidden with one leaf, under its full caption.
        self.assertIsNotNone(self.field("Moved mass, left"))

    def test_3_radio_buttons_carry_their_place_in_their_box(self):
        expected = {"RGe-1": "1 of 6, Typ RG", "RG-3": "3 of 6, Typ RG",
                    "VLM-2": "2 of 2, Typ VLM", "TRK 3": "3 of 3, Typ PKS",
                    "Vertical door": "2 of 2, Door data", "Telescopic door": "3 of 3, Door data"}
        for name, description in expected.items():
            radio = self.program.find(pyatspi.ROLE_RADIO_BUTTON, name)
            self.assertIsNotNone(radio, name)
            self.assertEqual(radio.description, description)
            # Inside its box, which is named by the box's title.
            box = radio.parent
            self.assertEqual((box.getRole(), box.name),
                             (pyatspi.ROLE_PANEL, description.split(", ")[1]), name)
            self.assertEqual(box[radio.getIndexInParent()], radio, name)
        # Focus reaches a button inside its box.
        radio = self.program.find(pyatspi.ROLE_RADIO_BUTTON, "VLM-1")
        self.program.record()
        radio.queryComponent().grabFocus()
        events = self.program.take_events(0.2, until=lambda kind, source, on:
                                          kind == "object:state-changed:focused" and on == 1)
        self.assertIn(("object:state-changed:focused", radio, 1), events)

    def test_4_a_keystroke_announces_each_changed_result_once(self):
        before = self.names()
        travel = self.field("Travers path:")
        self.program.type_into(travel, "0")  # 500 mm becomes 5000 mm: too long for 3 s
        events = self.program.take_events(
            0.5, until=lambda kind, source, _: kind == "object:state-changed:showing")
        renamed = [source for kind, source, _ in events
                   if kind == "object:property-change:accessible-name"]
        self.assertTrue(renamed, "no result changed its name")
        self.assertEqual(len(renamed), len(set(renamed)), "a name was told twice")
        for source in renamed:
            self.assertNotEqual(source.name, before.get(source), "an unchanged name was told")
        rows = [s for s in renamed if s.getRole() == pyatspi.ROLE_LIST_ITEM]
        self.assertIn("Maximum Driving Profile (1): 1000 mm/s", [r.name for r in rows])
        # Every row whose name changed told it.
        for row in walk(self.program.app):
            if row.getRole() == pyatspi.ROLE_LIST_ITEM and before.get(row) not in (None, row.name):
                self.assertIn(row, rows, row.name)
        # The legend of curve (3) warns, as an alert, once.
        alerts = [s for kind, s, shown in events
                  if kind == "object:state-changed:showing" and shown == 1
                  and s.getRole() == pyatspi.ROLE_ALERT]
        self.assertEqual([a.name for a in alerts], ["Designated time is too short!"])
        # Its blinking is no news.
        self.program.record()
        quiet = self.program.take_events(1.0)
        self.assertEqual(quiet, [])

    def test_5_a_warning_is_announced_once_as_it_appears(self):
        warning = "A door with this settings can not\nbe moved!"
        alert = self.program.find(pyatspi.ROLE_ALERT, warning)
        self.assertIsNotNone(alert)
        self.assertFalse(showing(alert))
        torque = self.field("T max")
        torque.queryComponent().grabFocus()
        self.program.record()
        torque.queryEditableText().setTextContents("1")  # no torque to move the door with
        events = self.program.take_events(
            0.5, until=lambda kind, source, shown: kind == "object:state-changed:showing"
            and shown == 1)
        appeared = [s for kind, s, shown in events
                    if kind == "object:state-changed:showing" and shown == 1]
        self.assertEqual([(s.getRole(), s.name) for s in appeared],
                         [(pyatspi.ROLE_ALERT, warning)])
        self.assertTrue(showing(alert))
        self.program.record()
        self.assertEqual(self.program.take_events(0.5), [])
        torque.queryEditableText().setTextContents("6")
        events = self.program.take_events(
            0.5, until=lambda kind, source, shown: source == alert and shown == 0)
        self.assertFalse(showing(alert))
        self.assertIn(("object:state-changed:showing", alert, 0), events)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
