#!/usr/bin/env python3
"""scripts/check-test-properties: a test that lacks a variable, the limit or the
lock its call asks for is named; a test added by hand beside the discovered
ones is not judged by their call."""
import importlib.machinery
import importlib.util
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent / "check-test-properties"
loader = importlib.machinery.SourceFileLoader("check_test_properties", str(SCRIPT))
spec = importlib.util.spec_from_loader(loader.name, loader)
check = importlib.util.module_from_spec(spec)
loader.exec_module(check)

CALL = {"executable": "/b/journeys", "prefix": "",
        "properties": {"ENVIRONMENT": ["A=1", "B=2"], "TIMEOUT": 300,
                       "RESOURCE_LOCK": ["bus"]},
        "cases": [{"regex": "^Long[.]", "TIMEOUT": 480}]}


def test(name, properties, command=None):
    if command is None:
        command = ["/b/with-x", "/b/journeys", "--gtest_filter=" + name,
                   "--gtest_also_run_disabled_tests"]
    return {"name": name, "command": command,
            "properties": [{"name": k, "value": v} for k, v in properties.items()]}


WHOLE = {"ENVIRONMENT": ["A=1", "B=2"], "TIMEOUT": 300.0, "RESOURCE_LOCK": ["bus"]}


class CheckTestProperties(unittest.TestCase):
    def test_each_missing_property_is_named(self):
        cases = [
            ("whole", WHOLE, []),
            # What an unescaped environment of two variables gave.
            ("split environment", {"ENVIRONMENT": ["A=1"], "B=2": "TIMEOUT"},
             ["T.x: no B=2 in its environment", "T.x: limit None, not 300",
              "T.x: no resource lock bus"]),
            ("other limit", dict(WHOLE, TIMEOUT=120.0), ["T.x: limit 120.0, not 300"]),
        ]
        for what, properties, expected in cases:
            with self.subTest(what):
                self.assertEqual(check.problems_of([CALL], [test("T.x", properties)]), expected)

    def test_a_case_of_its_own_limit(self):
        self.assertEqual(check.problems_of([CALL], [test("Long.x", WHOLE)]),
                         ["Long.x: limit 300.0, not 480"])
        named = test("Long.x/0  # GetParam() = 1", dict(WHOLE, TIMEOUT=480.0))
        self.assertEqual(check.problems_of([CALL], [named]), [])

    def test_tests_added_by_hand_and_calls_without_tests(self):
        by_hand = test("T.valgrind", {}, ["valgrind", "/b/journeys", "--gtest_filter=T.*"])
        self.assertEqual(check.problems_of([CALL], [by_hand]), ["journeys : no test"])


if __name__ == "__main__":
    unittest.main()
