#!/usr/bin/python3
"""The profile statistics on the development server: a season's record from the sample (and
empty for a season it lacks, or without totals when asked), the recent battles, the play counts
once a test sets them, another player's path refused, and failures set per path; checked with
aiohttp's client against a real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

NOT_OWN_STATISTICS = 9000


class StatisticsServerTest(OwnServerCase):
    async def call(self, user, path):
        async with self.http.get(self.base + path, headers=signed_in(user)) as reply:
            return await reply.json()

    async def dev(self, path, body=None):
        call = self.http.post(self.base + path, json=body) if body is not None else self.http.get(self.base + path)
        async with call as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def test_a_seasons_record_comes_from_the_sample_and_a_season_it_lacks_is_empty(self):
        user = 8500
        cases = [(12, 1500, 2), (11, 900, 1), (3, None, 0)]
        for season, best, rows in cases:
            with self.subTest(season=season):
                body = await self.call(user, f"/battle/record/detailAll/{season}/{user}")
                self.assertEqual(body["cod"], 200, body)
                self.assertEqual(body["rst"]["battleRecord"].get("blp"), best)
                self.assertEqual(len(body["rst"]["recordDetailList"]), rows)
        await self.dev("/_dev/statistics/state", {"userNum": user, "omitTotals": True})
        body = await self.call(user, f"/battle/record/detailAll/12/{user}")
        self.assertNotIn("battleRecord", body["rst"])
        self.assertEqual(len(body["rst"]["recordDetailList"]), 2)

    async def test_the_histories_and_another_players_paths(self):
        user = 8501
        listed = (await self.call(user, f"/users/{user}/histories"))["rst"]["battleHistories"]
        self.assertEqual([h["rak"] for h in listed], [1, 7])
        for path in [f"/users/{user + 1}/histories", f"/battle/record/detailAll/12/{user + 1}"]:
            with self.subTest(path=path):
                self.assertEqual((await self.call(user, path))["cod"], NOT_OWN_STATISTICS)

    async def test_the_play_counts_once_set_and_the_map_before(self):
        user = 8502
        before = (await self.call(user, "/users/playCount"))["rst"]["characterPlayCount"]
        self.assertEqual(before, {"1": 3, "7": 12})
        await self.dev("/_dev/statistics/state", {"userNum": user, "playCount": True})
        counts = (await self.call(user, "/users/playCount"))["rst"]["characterPlayCount"]
        self.assertEqual(counts, {"t": 48, "m": 20, "c": 31, "w": 6})

    async def test_a_failure_set_for_a_path_answers_its_code_until_dropped(self):
        user = 8503
        path = f"/users/{user}/histories"
        await self.dev("/_dev/statistics/state", {"userNum": user, "fail": {path: 9999}})
        self.assertEqual((await self.call(user, path))["cod"], 9999)
        await self.dev("/_dev/statistics/state", {"userNum": user, "fail": {path: 0}})
        self.assertEqual((await self.call(user, path))["cod"], 200)
        state = await self.dev(f"/_dev/statistics/state?userNum={user}")
        self.assertEqual(state["requests"][path], 2)

    async def test_histories_and_a_season_set_for_a_user_replace_the_samples_until_dropped(self):
        user = 8504
        season_path = f"/battle/record/detailAll/12/{user}"
        team = {"recordDetailList": [{"bmd": 40, "pcnt": 3}], "battleRecord": {"bct": 3}}
        await self.dev("/_dev/statistics/state", {"userNum": user, "histories": [], "seasons": {"12": team}})
        self.assertEqual((await self.call(user, f"/users/{user}/histories"))["rst"]["battleHistories"], [])
        self.assertEqual((await self.call(user, season_path))["rst"]["recordDetailList"], [{"bmd": 40, "pcnt": 3}])
        self.assertEqual(len((await self.call(user + 1, f"/users/{user + 1}/histories"))["rst"]["battleHistories"]), 2,
                         "another player keeps the sample")
        await self.dev("/_dev/statistics/state", {"userNum": user, "histories": None, "seasons": {"12": None}})
        self.assertEqual(len((await self.call(user, f"/users/{user}/histories"))["rst"]["battleHistories"]), 2)
        self.assertEqual(len((await self.call(user, season_path))["rst"]["recordDetailList"]), 2)


if __name__ == "__main__":
    unittest.main()
