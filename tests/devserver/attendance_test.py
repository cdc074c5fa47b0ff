#!/usr/bin/python3
"""Attendance on the development server: the lobby's first entry of a day counts each calendar
once (up to its reward days) and marks it counted now, a second entry marks none, the event list
answers the same records, and the first-purchase reward is granted once for a character of the
event's row (refusals change nothing); the bare switch answers without the record; checked with
aiohttp's client against a real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

REFUSED = 9999
FIRST_INAPP = 3


def of(records, eid):
    return next(r for r in records if r["eid"] == eid)


class AttendanceServerTest(OwnServerCase):
    async def call(self, user, path):
        async with self.http.get(self.base + path, headers=signed_in(user)) as reply:
            return reply.status, await reply.json() if reply.status == 200 else None

    async def ok(self, user, path):
        status, body = await self.call(user, path)
        self.assertEqual(status, 200, path)
        self.assertEqual(body["cod"], 200, body)
        return body["rst"]

    async def dev(self, path, body):
        async with self.http.post(self.base + path, json=body) as reply:
            self.assertEqual(reply.status, 200)

    async def test_the_first_entry_of_a_day_counts_once_and_the_list_agrees(self):
        user = 8600
        first = (await self.ok(user, "/lobby"))["attendanceEventRecords"]
        self.assertEqual((of(first, 1)["cnt"], of(first, 1)["atv"]), (2, True))
        self.assertEqual((of(first, FIRST_INAPP)["cnt"], of(first, FIRST_INAPP)["atv"]), (1, False),
                         "the first purchase is not an attendance")
        again = (await self.ok(user, "/lobby"))["attendanceEventRecords"]
        self.assertEqual((of(again, 1)["cnt"], of(again, 1)["atv"]), (2, False))
        listed = (await self.ok(user, "/event/list"))["attendanceEventRecords"]
        self.assertEqual(listed, again)

    async def test_a_calendar_stops_at_its_last_reward_day(self):
        user = 8601
        # Event 1 has seven reward days: at six a new day counts the seventh, at seven nothing.
        for count, expected in [(6, (7, True)), (7, (7, False))]:
            with self.subTest(count=count):
                await self.dev("/_dev/attendance/state",
                               {"userNum": user, "records": [{"eid": 1, "cnt": count, "ed": 1893456000000}]})
                counted = of((await self.ok(user, "/lobby"))["attendanceEventRecords"], 1)
                self.assertEqual((counted["cnt"], counted["atv"]), expected)

    async def test_the_first_purchase_reward_is_granted_once(self):
        user = 8602
        self.assertNotIn(33, [c["cls"] for c in (await self.ok(user, "/characters"))["characters"]])
        reply = await self.ok(user, "/users/firstInAppEvent/33")
        self.assertEqual(reply["provideResult"]["gs"], {"c": "2-33", "a": 1})
        self.assertTrue(reply["attendanceEventRecord"]["rwd"])
        status, body = await self.call(user, "/users/firstInAppEvent/31")
        self.assertEqual(body["cod"], REFUSED, "already rewarded")
        self.assertTrue(of((await self.ok(user, "/event/list"))["attendanceEventRecords"], FIRST_INAPP)["rwd"])
        # The character is the player's, bought outright; the refused one is not.
        held = {c["cls"]: c for c in (await self.ok(user, "/characters"))["characters"]}
        self.assertEqual(held[33]["cpt"], 3, held[33])
        self.assertNotIn(31, held)

    async def test_refusals_change_nothing(self):
        cases = [
            ("not counted", [{"eid": FIRST_INAPP, "cnt": 0, "ed": 1893456000000}], "/users/firstInAppEvent/31"),
            ("a sub type the row lacks", None, "/users/firstInAppEvent/32"),
            ("an escaped query", None, "/users/firstInAppEvent/31%3Fx%3D1"),
        ]
        for user, (name, records, path) in enumerate(cases, start=8603):
            with self.subTest(name):
                if records is not None:
                    await self.dev("/_dev/attendance/state", {"userNum": user, "records": records})
                status, body = await self.call(user, path)
                self.assertEqual(status, 200)
                self.assertEqual(body["cod"], REFUSED)
                held = of((await self.ok(user, "/event/list"))["attendanceEventRecords"], FIRST_INAPP)
                self.assertFalse(held.get("rwd", False))

    async def test_the_bare_switch_answers_without_the_record(self):
        user = 8610
        await self.dev("/_dev/attendance/bare", {"path": "/event/list"})
        self.assertEqual(await self.ok(user, "/event/list"), {})
        await self.dev("/_dev/attendance/bare", {"path": "/users/firstInAppEvent"})
        reply = await self.ok(user, "/users/firstInAppEvent/34")
        self.assertNotIn("attendanceEventRecord", reply)
        self.assertEqual(reply["provideResult"]["gs"], {"c": "2-34", "a": 1})
        await self.dev("/_dev/attendance/bare", {"path": ""})
        self.assertTrue(of((await self.ok(user, "/event/list"))["attendanceEventRecords"], FIRST_INAPP)["rwd"])


if __name__ == "__main__":
    unittest.main()
