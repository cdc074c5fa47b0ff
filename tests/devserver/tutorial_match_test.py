#!/usr/bin/python3
"""The battle peer's class battle tutorial matches (201, 202): the battle start loads the match, the
match's AI players carry the class names the tutorials look for, and the server's side of "ready2Find",
"useSiren", "saveTutorialStep" and "everythingLocation" accepts only its own AI players and its own
code, recording each request; checked with aiohttp's client against a real server process."""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import ROOT, OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

WAIT_S = 5
REFUSED = 4999
# The classes each tutorial asks the server for, upper case as the AI nicknames carry them.
CLASSES = {201: ("JP", "RUZI", "VUVEVA"), 202: ("ALEX", "NADINE", "CATHY", "ZIVIDU")}


def sample(code):
    with open(os.path.join(ROOT, "content", "battle", "scenarios", f"tutorial-{code}.json"), encoding="utf-8") as f:
        return json.load(f)


class TutorialMatchTest(OwnServerCase):
    async def start_battle(self, code):
        async with self.http.post(self.base + f"/tutorial/startBattle/{code}", data=b'{"tll": null}',
                                  headers=signed_in(3)) as r:
            self.assertEqual(r.status, 200)
            return (await r.json())["rst"]

    async def log(self):
        async with self.http.get(self.base + "/_dev/battle/log") as r:
            return await r.json()

    async def ask(self, ws, mtd, prm, rid):
        """The reply to one request (pushes before it are skipped)."""
        await ws.send_str(json.dumps({"mtd": mtd, "rid": rid, "tme": 1000, "prm": prm}))
        while True:
            message = json.loads((await ws.receive(timeout=WAIT_S)).data)
            if message.get("rid") == rid:
                return message

    async def test_the_battle_start_plays_the_match_with_the_ai_players_of_its_classes(self):
        for code, classes in CLASSES.items():
            with self.subTest(code=code):
                started = await self.start_battle(code)
                async with self.http.ws_connect(started["ingameServerInfo"]["a"]) as ws:
                    room = await self.ask(ws, "createTutorialRoom", {"battleSeatKey": "seat-t1", "battleMode": 60}, 1)
                    self.assertEqual(room["rst"]["roomKey"], f"ROOM-T{code}")
                    await ws.send_str(json.dumps({"mtd": "startRoom", "rid": 2, "tme": 1000,
                                                  "prm": {"roomKey": room["rst"]["roomKey"]}}))
                    start = None
                    while start is None:
                        message = json.loads((await ws.receive(timeout=WAIT_S)).data)
                        if message.get("mtd") == "startGame":
                            start = message["prm"]
                    self.assertEqual(start["tutorialNum"], code)
                    names = [p["unn"] for p in start["allInformations"]]
                    for tag in classes:
                        self.assertEqual(sum(tag in name for name in names), 1, f"one AI of {tag} in {names}")
                    self.assertEqual(start["allInformations"], sample(code)["tutorialMatch"]["aiPlayers"],
                                     "the players the match starts with are the ones the server answers for")
                self.assertEqual((await self.log())["mismatches"], [])

    async def test_only_its_own_ai_players_and_its_own_code_are_accepted(self):
        await self.start_battle(201)
        ai = sample(201)["tutorialMatch"]["aiPlayers"][0]["unb"]
        cases = [
            ("ready2Find", {"userNum": ai}, True),
            ("ready2Find", {"userNum": 3}, False),         # the player itself
            ("ready2Find", {"userNum": 77}, False),        # a player the match does not have
            ("ready2Find", {"userNum": str(ai)}, False),   # a number sent as text
            ("useSiren", {"userNum": ai}, True),
            ("useSiren", {"userNum": 4}, False),
            ("useSiren", {}, False),
            ("saveTutorialStep", {"tutorialNum": 201, "tutorialStep": 3}, True),
            ("saveTutorialStep", {"tutorialNum": 201, "tutorialStep": 0}, True),
            ("saveTutorialStep", {"tutorialNum": 202, "tutorialStep": 3}, False),
            ("saveTutorialStep", {"tutorialNum": 201, "tutorialStep": -1}, False),
            ("saveTutorialStep", {"tutorialNum": 201, "tutorialStep": True}, False),
        ]
        async with self.http.ws_connect(self.base + "/battle/ws") as ws:
            for rid, (mtd, prm, accepted) in enumerate(cases, start=1):
                with self.subTest(mtd=mtd, prm=prm):
                    reply = await self.ask(ws, mtd, prm, rid)
                    self.assertEqual(reply["cod"], 200 if accepted else REFUSED)
            everything = await self.ask(ws, "everythingLocation", {"varietyLocation": 10}, 99)
            self.assertEqual([p["unn"] for p in everything["rst"]["enemyInformations"]],
                             ["AI_JP_01", "AI_RUZI_01", "AI_VUVEVA_01"])
        record = (await self.log())["tutorial"]
        self.assertEqual([(r["mtd"], r["prm"], r["accepted"]) for r in record[:-1]], cases)
        self.assertEqual((record[-1]["mtd"], record[-1]["accepted"]), ("everythingLocation", True))

    async def test_a_scenario_a_test_loaded_is_kept_and_a_method_it_names_wins(self):
        async with self.http.post(self.base + "/_dev/battle/scenario",
                                  json={"extends": "tutorial-202", "methods": {"useSiren": {"cod": 4114}}}) as r:
            self.assertEqual(r.status, 200)
        await self.start_battle(201)
        async with self.http.ws_connect(self.base + "/battle/ws") as ws:
            ai_202 = sample(202)["tutorialMatch"]["aiPlayers"][0]["unb"]
            self.assertEqual((await self.ask(ws, "ready2Find", {"userNum": ai_202}, 1))["cod"], 200)
            self.assertEqual((await self.ask(ws, "useSiren", {"userNum": ai_202}, 2))["cod"], 4114)
        self.assertEqual([r["mtd"] for r in (await self.log())["tutorial"]], ["ready2Find"])

    async def test_a_malformed_tutorial_match_is_refused_whole(self):
        bad = [
            {"tutorialNum": 301, "aiPlayers": []},
            {"tutorialNum": 201, "aiPlayers": [{"unn": "AI_JP"}]},
            {"tutorialNum": 201, "aiPlayers": [], "extra": 1},
            [],
        ]
        for match in bad:
            with self.subTest(match=match):
                async with self.http.post(self.base + "/_dev/battle/scenario", json={"tutorialMatch": match}) as r:
                    self.assertEqual(r.status, 400)
                    self.assertIn("tutorialMatch", (await r.json())["error"])


if __name__ == "__main__":
    unittest.main()
