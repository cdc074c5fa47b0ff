#!/usr/bin/python3
"""The tournament's entry check on the development server: POST "/tournament/lastUpdate" lets an
entry through only for the summary's stage, inside its entry window, in a league at or above the
player's own, with a mode of 1 to 4, and answers the entry it let through; checked with aiohttp's
client against a real server process, the summary moved through "/_dev/tournament/summary"."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

NOT_IN_PROGRESS = 10350
PAST_STAGE = 10351
INELIGIBLE_LEAGUE = 10353
BAD_REQUEST = 9012
MINUTE_MS = 60_000


class TournamentEntryCheckTest(OwnServerCase):
    async def summary(self, **fields):
        async with self.http.post(self.base + "/_dev/tournament/summary", json={"summary": fields}) as reply:
            self.assertEqual(reply.status, 200)

    # The running tournament: stage `stage` of two, 30 minutes of entry and 90 of play each, the
    # player's own league border the wolf's (2); `into_stage_ms` after that stage's start.
    async def running(self, stage=1, into_stage_ms=5 * MINUTE_MS):
        now = int(time.time() * 1000)
        start = now - into_stage_ms - (stage - 1) * 120 * MINUTE_MS
        await self.summary(tournament={"mode": 1, "startDtm": start}, stage=stage, leagueBorder=2,
                           modeSetting={"matchingDuration": 30, "stageDuration": 90, "maxStage": 2})

    async def check(self, body, headers=None):
        headers = signed_in(8700) if headers is None else headers
        async with self.http.post(self.base + "/tournament/lastUpdate", headers=headers, json=body) as reply:
            return await reply.json()

    async def test_an_entry_of_the_open_stage_is_answered_with_the_entry(self):
        await self.running(stage=2)
        body = await self.check({"t": 3, "lb": 4, "s": 2})
        self.assertEqual(body["cod"], 200, body)
        self.assertEqual(body["rst"], {"stg": 2, "rk": 0, "lb": 4, "tm": 3})
        requests = await (await self.http.get(self.base + "/_dev/requests")).json()
        noted = [r for r in requests if r["path"] == "/tournament/lastUpdate"]
        self.assertEqual([r["body"] for r in noted], [{"t": 3, "lb": 4, "s": 2}])

    async def test_refusals_follow_the_stage_the_window_the_league_and_the_mode(self):
        cases = [
            # (summary set-up, entry, code)
            ({"stage": 1}, {"t": 1, "lb": 1, "s": 1}, INELIGIBLE_LEAGUE),  # below the wolf's league
            ({"stage": 1}, {"t": 1, "lb": 2, "s": 1}, 200),  # the own league
            ({"stage": 2}, {"t": 1, "lb": 2, "s": 1}, PAST_STAGE),  # an earlier stage
            ({"stage": 1, "into_stage_ms": 30 * MINUTE_MS - 2000}, {"t": 1, "lb": 2, "s": 1}, 200),
            ({"stage": 1, "into_stage_ms": 30 * MINUTE_MS}, {"t": 1, "lb": 2, "s": 1}, PAST_STAGE),  # at the deadline
            ({"stage": 1, "into_stage_ms": -MINUTE_MS}, {"t": 1, "lb": 2, "s": 1}, NOT_IN_PROGRESS),  # before start
            ({"stage": 1}, {"t": 0, "lb": 2, "s": 1}, BAD_REQUEST),
            ({"stage": 1}, {"t": 5, "lb": 2, "s": 1}, BAD_REQUEST),
            ({"stage": 1}, {"t": "1", "lb": 2, "s": 1}, BAD_REQUEST),
            ({"stage": 1}, [1, 2, 1], BAD_REQUEST),
        ]
        for setup, entry, code in cases:
            with self.subTest(setup=setup, entry=entry):
                await self.running(**setup)
                body = await self.check(entry)
                self.assertEqual(body["cod"], code, body)
                if code != 200:
                    self.assertIsNone(body["rst"])

    async def test_a_summary_without_a_stage_is_not_in_progress(self):
        await self.running()
        await self.summary(stage=0)
        self.assertEqual((await self.check({"t": 1, "lb": 2, "s": 0}))["cod"], NOT_IN_PROGRESS)

    async def test_a_body_that_is_not_json_is_refused_and_noted(self):
        await self.running()
        async with self.http.post(self.base + "/tournament/lastUpdate", headers=signed_in(8700),
                                  data=b"{not json") as reply:
            self.assertEqual((await reply.json())["cod"], BAD_REQUEST)
        requests = await (await self.http.get(self.base + "/_dev/requests")).json()
        self.assertIn({"path": "/tournament/lastUpdate", "method": "POST", "body": None}, requests)

    async def test_the_check_needs_a_signed_in_session(self):
        await self.running()
        self.assertNotEqual((await self.check({"t": 1, "lb": 2, "s": 1}, headers={}))["cod"], 200)


if __name__ == "__main__":
    unittest.main()
