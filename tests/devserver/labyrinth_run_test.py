#!/usr/bin/python3
"""The expedition service's run scenario (content/expedition/labyrinth-run.json) against a real development
server: a new run whose field 201 offers the two short sample tracks (a crow's and a bear's), one taken, cleared
and its reward claimed once, with every "/labyrinth/" body recorded in order. The scenario's districts are checked against the
game-data table the client reads, so the client finds a row for every district the server offers."""
import json
import os
import unittest

import aiohttp

from labyrinth_server import HEADERS, LabyrinthServerTest, ROOT, USER

CLOSED, OPEN, SELECT, CLEARED = 0, 1, 2, 3
SAMPLE = os.path.join(ROOT, "content", "expedition", "labyrinth-run.json")
AREA_TABLE = os.path.join(ROOT, "content", "metaData", "expeditionArea.json")


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class LabyrinthRunSampleTest(unittest.TestCase):
    def test_every_offered_district_has_a_table_row_and_the_sample_districts_are_short_with_animals_and_finds(self):
        rows = {(r["cod"], r["dtr"]): r for r in load(AREA_TABLE)["expeditionArea"]}
        sample = load(SAMPLE)
        self.assertIsNone(sample["storedRun"], "a player who never played: the run starts new")
        offered = [(a["ara"], d["dst"]) for a in sample["areas"] for d in a["districts"] if d["ars"] in (OPEN, SELECT)]
        self.assertEqual([key for key in offered if key[0] == 201], [(201, 4), (201, 5)],
                         "area 201 offers the two sample districts, on the first and second spot card")
        for key in offered:
            self.assertIn(key, rows, key)
        for key, animal in (((201, 4), "CROW_ALL_01"), ((201, 5), "BEAR_ALL_01")):
            district = rows[key]
            self.assertEqual(district["dtp"], 3, "a search district")
            self.assertLessEqual(district["mds"], 10, "a short track")
            [team] = district["evl"]
            self.assertEqual((team["eet"], team["esp1"], team["erpc"]), (101, animal, 1), "one wild-animal team")
            self.assertLess(team["emxd"], district["mds"], "the team stands on the track before its last metre")
            self.assertEqual(len(district["fit"]), 2, "two finds")


class LabyrinthRunTest(LabyrinthServerTest):
    SCENARIO = "expedition/labyrinth-run.json"

    async def statuses(self, s, area):
        async with s.get(self.base + "/_dev/labyrinth/state", headers=HEADERS) as r:
            state = await r.json()
        return {d["dst"]: d["ars"] for d in state["districts"] if d["ara"] == area}

    async def test_the_sample_district_is_taken_cleared_and_rewarded_once_with_every_body_recorded(self):
        async with aiohttp.ClientSession() as s:
            info = await self.call(s, "GET", f"/labyrinth/info/{USER}")
            self.assertEqual(info["cod"], 200, info)
            self.assertNotIn("data", info["rst"], "no stored run")
            started = await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/1/1")
            self.assertEqual(started["cod"], 200, started)
            self.assertEqual(await self.statuses(s, 201), {1: CLEARED, 4: OPEN, 5: OPEN})
            chosen = await self.call(s, "GET", f"/labyrinth/selectArea/{USER}/201/4")
            self.assertEqual({d["dst"]: d["ars"] for d in chosen["rst"]["areaData"]}, {1: CLEARED, 4: SELECT, 5: OPEN})
            record = json.dumps('{"df":1,"lcr":[]}')
            uploaded = await self.call(s, "POST", f"/labyrinth/update/{USER}", record)
            self.assertEqual(uploaded["cod"], 200, uploaded)
            cleared = await self.call(s, "GET", f"/labyrinth/clearArea/{USER}/201/1")
            self.assertEqual(cleared["cod"], 200, cleared)
            self.assertEqual(await self.statuses(s, 201), {1: CLEARED, 4: CLEARED, 5: OPEN},
                             "only the selected district is cleared")
            result = json.dumps({"wn": False, "df": 1})
            rewarded = await self.call(s, "POST", f"/labyrinth/reward/{USER}", result)
            self.assertEqual(rewarded["cod"], 200, rewarded)
            again = await self.call(s, "POST", f"/labyrinth/reward/{USER}", result)
            self.assertNotEqual(again["cod"], 200, "the run ended with its first claim")

            async with s.get(self.base + "/_dev/labyrinth/requests") as r:
                requests = await r.json()
            self.assertEqual([(q["method"], q["segments"][1]) for q in requests],
                             [("GET", "info"), ("GET", "autoStart"), ("GET", "selectArea"), ("POST", "update"),
                              ("GET", "clearArea"), ("POST", "reward"), ("POST", "reward")])
            self.assertEqual(requests[3]["body"], record)
            self.assertEqual(requests[5]["body"], result)
            self.assertIsNone(requests[2]["body"], "a GET carries no body")


if __name__ == "__main__":
    unittest.main()
