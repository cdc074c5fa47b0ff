#!/usr/bin/python3
"""The ranked top 100 and the halls of honour on the development server: each region's list from
the sample, NONE answered with the default or the chosen region, lists and fields a test sets or
leaves out, honour lists by season and region (empty for one the sample lacks), and a region name
the client never sends refused; checked with aiohttp's client against a real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402


class RankingsServerTest(OwnServerCase):
    async def call(self, user, path):
        async with self.http.get(self.base + path, headers=signed_in(user)) as reply:
            return reply.status, await reply.json()

    async def dev(self, body):
        async with self.http.post(self.base + "/_dev/rankings/state", json=body) as reply:
            self.assertEqual(reply.status, 200)

    async def test_each_region_answers_its_list_and_none_the_default_or_chosen_region(self):
        user = 8600
        for region, answered, first in [("GO", "GO", "SeoulOne"), ("SG", "SG", "LionCity"),
                                        ("OH", "OH", "Buckeye"), ("NONE", "GO", "SeoulOne")]:
            with self.subTest(region=region):
                status, body = await self.call(user, f"/rankings/top/{region}")
                self.assertEqual(status, 200)
                self.assertEqual(body["rst"]["region"], answered)
                self.assertEqual(body["rst"]["rankings"][0]["nickname"], first)
                self.assertEqual(body["rst"]["myBattleRegion"]["reg"], "GO")
        await self.dev({"userNum": user, "region": "SG", "omit": ["rankings", "myRanking"],
                        "top": {"SG": [{"rank": 0, "rankPoint": 5, "nickname": "set", "league": 1}]}})
        _, body = await self.call(user, "/rankings/top/NONE")
        self.assertEqual(body["rst"]["region"], "SG")
        self.assertNotIn("rankings", body["rst"])
        self.assertNotIn("myRanking", body["rst"])
        await self.dev({"userNum": user, "omit": []})
        _, body = await self.call(user, "/rankings/top/SG")
        self.assertEqual([r["nickname"] for r in body["rst"]["rankings"]], ["set"])
        # Another player keeps the sample.
        _, other = await self.call(user + 1, "/rankings/top/SG")
        self.assertEqual(len(other["rst"]["rankings"]), 2)
        await self.dev({"userNum": user, "reset": True})
        _, body = await self.call(user, "/rankings/top/SG")
        self.assertEqual(len(body["rst"]["rankings"]), 2)

    async def test_honour_lists_come_by_season_and_region_and_are_empty_where_the_sample_has_none(self):
        user = 8610
        for season, region, names in [(3, "NONE", ["Third_Best", "Third_Next", "Third_Last"]),
                                      (25, "GO", ["Half_Season"]), (11, "SG", ["Eleven_Singapore"]),
                                      (11, "OH", []), (4, "NONE", [])]:
            with self.subTest(season=season, region=region):
                status, body = await self.call(user, f"/rankings/honor/{season}/{region}")
                self.assertEqual(status, 200)
                self.assertEqual([h["nic"] for h in body["rst"]["honor"]], names)
        async with self.http.get(self.base + f"/_dev/rankings/state?userNum={user}") as reply:
            self.assertEqual(len((await reply.json())["requests"]), 5)

    async def test_a_region_the_client_never_sends_is_refused(self):
        for path in ["/rankings/top/EU", "/rankings/honor/12/EU"]:
            with self.subTest(path=path):
                status, _ = await self.call(8620, path)
                self.assertEqual(status, 400)


if __name__ == "__main__":
    unittest.main()
