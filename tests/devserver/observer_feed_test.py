#!/usr/bin/python3
"""The battle peer's observer feed: "observerInfo" replays the recorded match of content/battle/observer
on the peer's clock, each reply the passed actions that observer has not had (a page at most, then
moreData), "playerStatus" answers the final ranks, and the hostile feed's floods, repeated end and broken
envelope come as the scenario asks; checked with aiohttp's client against a real
server process."""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import ROOT, OwnServerCase  # noqa: E402

WAIT_S = 5
MATCH_FILE = "battle/observer/recordedMatch.json"


def recorded_match():
    with open(os.path.join(ROOT, "content", MATCH_FILE), encoding="utf-8") as f:
        return json.load(f)


class ObserverFeedTest(OwnServerCase):
    async def load(self, scenario):
        async with self.http.post(self.base + "/_dev/battle/scenario", json=scenario) as r:
            return r.status, await r.text()

    async def ask(self, ws, mtd, rid):
        await ws.send_str(json.dumps({"mtd": mtd, "rid": rid, "tme": 1000, "prm": {}}))
        while True:
            message = json.loads((await ws.receive(timeout=WAIT_S)).data)
            if message.get("rid") == rid:
                return message

    async def test_the_sample_holds_every_narrated_kind_a_night_and_the_end(self):
        actions = recorded_match()["actions"]
        kinds = {a["at"] for a in actions}
        narrated = {1, 2, 3, 4, 7, 8, 11, 12, 13, 22, 32, 36, 37, 45, 46, 50, 54, 61, 63, 73, 82, 101, 111, 121,
                    131, 151, 161, 162}
        self.assertEqual(narrated - kinds, set())
        self.assertTrue(any(a["at"] == 101 and int(a["po"]) > 0 for a in actions), "a night")
        self.assertEqual(actions[-1]["at"], 2, "the match ends with GAME_END")
        self.assertGreater(len(actions), 20, "more than one page")

    async def test_pages_of_twenty_then_more_data_and_each_observer_from_the_start(self):
        actions = recorded_match()["actions"]
        status, text = await self.load({"observerMatch": {"matchFile": MATCH_FILE, "startInMs": -100000,
                                                          "stepMs": 0}})
        self.assertEqual(status, 200, text)
        async with self.http.ws_connect(self.base.replace("http", "ws") + "/battle/ws") as ws:
            first = (await self.ask(ws, "observerInfo", 1))["rst"]
            self.assertEqual(first["battleActionList"], actions[:20])
            self.assertTrue(first["moreData"])
            self.assertEqual(first["curDtm"] - first["startDtm"], 100000)
            second = (await self.ask(ws, "observerInfo", 2))["rst"]
            self.assertEqual(second["battleActionList"], actions[20:])
            self.assertFalse(second["moreData"])
            third = (await self.ask(ws, "observerInfo", 3))["rst"]
            self.assertEqual(third["battleActionList"], [])
            self.assertFalse(third["moreData"])
            ranks = (await self.ask(ws, "playerStatus", 4))["rst"]
            self.assertEqual(ranks, recorded_match()["ranks"])
        async with self.http.ws_connect(self.base.replace("http", "ws") + "/battle/ws") as ws:
            again = (await self.ask(ws, "observerInfo", 1))["rst"]
            self.assertEqual(again["battleActionList"], actions[:20], "another observer gets the match from its start")

    async def test_the_stepped_clock_hands_out_what_has_passed(self):
        actions = recorded_match()["actions"]
        status, text = await self.load({"observerMatch": {"matchFile": MATCH_FILE, "startInMs": 500,
                                                          "stepMs": 1000, "pageSize": 3}})
        self.assertEqual(status, 200, text)
        async with self.http.ws_connect(self.base.replace("http", "ws") + "/battle/ws") as ws:
            rows = []
            for rid in range(1, 5):
                r = (await self.ask(ws, "observerInfo", rid))["rst"]
                rows.append((r["curDtm"] - r["startDtm"], [a["tm"] for a in r["battleActionList"]], r["moreData"]))
        # Play time -500 (before the start), 500 (the start action at 0), 1500 (1500 passed), 2500 (2500).
        self.assertEqual(rows, [(-500, [], False), (500, [0], False), (1500, [1500], False), (2500, [2500], False)])
        self.assertEqual([a["tm"] for a in actions[:4]], [0, 1500, 2500, 4000])

    async def test_a_hostile_feed_floods_repeats_the_end_and_breaks_one_envelope(self):
        actions = recorded_match()["actions"]
        status, text = await self.load({"observerMatch": {
            "matchFile": MATCH_FILE, "startInMs": -100000, "stepMs": 0, "pageSize": 3, "repeatEnd": True,
            "flood": {"count": 5, "aheadMs": 3600000, "replies": 2, "moreData": True},
            "envelopeFault": {"reply": 2, "key": "curDtm", "value": "soon"}}})
        self.assertEqual(status, 200, text)
        async with self.http.ws_connect(self.base.replace("http", "ws") + "/battle/ws") as ws:
            replies = [(await self.ask(ws, "observerInfo", rid))["rst"] for rid in range(1, 4)]
        play = 100000
        flood = [{"at": 131, "tm": play + 3600000}] * 5
        end = [{"at": 2, "tm": play}]
        self.assertEqual(replies[0]["battleActionList"], actions[:3] + flood + end)
        self.assertTrue(replies[0]["moreData"])
        self.assertEqual(replies[1]["battleActionList"], actions[3:6] + flood + end, "the page stands past the fault")
        self.assertEqual(replies[1]["curDtm"], "soon")
        self.assertEqual(replies[2]["battleActionList"], actions[6:9] + end, "two flooded replies only")
        self.assertEqual(replies[2]["curDtm"] - replies[2]["startDtm"], play)

    async def test_a_flood_at_a_fixed_time_before_the_start(self):
        status, text = await self.load({"observerMatch": {"matchFile": MATCH_FILE, "startInMs": 500, "stepMs": 0,
                                                          "flood": {"count": 2, "tm": -8000}}})
        self.assertEqual(status, 200, text)
        async with self.http.ws_connect(self.base.replace("http", "ws") + "/battle/ws") as ws:
            first = (await self.ask(ws, "observerInfo", 1))["rst"]
        self.assertEqual(first["battleActionList"], [{"at": 131, "tm": -8000}] * 2)
        self.assertFalse(first["moreData"])

    async def test_a_bad_observer_match_is_refused_whole(self):
        for observer, reason in [
            ({"matchFile": "../../etc/passwd"}, "outside the content folder"),
            ({"matchFile": MATCH_FILE, "pageSize": 21}, "pageSize must lie between 1 and 20"),
            ({"matchFile": MATCH_FILE, "pageSize": 0}, "pageSize must lie between 1 and 20"),
            ({"matchFile": MATCH_FILE, "clock": 1}, "unknown observerMatch keys: clock"),
            ({}, "a file path must be a non-empty string"),
            ({"matchFile": MATCH_FILE, "flood": {"count": 200001}}, "flood.count must lie between 1 and 200000"),
            ({"matchFile": MATCH_FILE, "flood": {"kind": 2}}, "flood.count is required"),
            ({"matchFile": MATCH_FILE, "flood": {"count": 1, "often": 1}}, "unknown observerMatch.flood keys: often"),
            ({"matchFile": MATCH_FILE, "repeatEnd": 1}, "repeatEnd must be true or false"),
            ({"matchFile": MATCH_FILE, "envelopeFault": {"reply": 1, "key": "battleActionList", "value": 1}},
             "envelopeFault.key must be one of"),
            ({"matchFile": MATCH_FILE, "envelopeFault": {"reply": 0, "key": "moreData", "value": 1}},
             "envelopeFault.reply must lie between"),
        ]:
            with self.subTest(observer=observer):
                status, text = await self.load({"observerMatch": observer})
                self.assertEqual(status, 400)
                self.assertIn(reason, text)

    async def test_methods_named_in_the_scenario_win(self):
        status, text = await self.load({"observerMatch": {"matchFile": MATCH_FILE},
                                        "methods": {"observerInfo": {"cod": 4114}}})
        self.assertEqual(status, 200, text)
        async with self.http.ws_connect(self.base.replace("http", "ws") + "/battle/ws") as ws:
            self.assertEqual((await self.ask(ws, "observerInfo", 1))["cod"], 4114)


if __name__ == "__main__":
    unittest.main()
