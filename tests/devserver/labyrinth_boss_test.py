#!/usr/bin/python3
"""The stored run one district from the laboratory's boss (content/expedition/labyrinth-boss.json) against a
real development server: the record the continue hands out is the user's own, its units, items and districts are
ones the client's game data knows, the laboratory is the boss district the map offers, and the control that
chooses a user's stored run refuses what it does not know and changes nothing then."""
import json
import os
import unittest

import aiohttp

from labyrinth_server import LabyrinthServerTest, ROOT, USER

CLOSED, OPEN, SELECT, CLEARED = 0, 1, 2, 3
NO_RUN = 9802
LABORATORY = 211
UNCOUNTED = (50001, 50002)
SAMPLE = os.path.join(ROOT, "content", "expedition", "labyrinth-boss.json")
META = os.path.join(ROOT, "content", "metaData")


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def meta(name):
    return load(os.path.join(META, name + ".json"))


class BossSampleTest(unittest.TestCase):
    """The sample against the game data the client reads."""

    @classmethod
    def setUpClass(cls):
        cls.sample = load(SAMPLE)
        cls.record = cls.sample["storedRun"]["data"]

    def test_the_laboratory_is_open_beside_other_districts_so_the_run_is_not_at_its_deadline(self):
        rows = {(r["cod"], r["dtr"]): r for r in meta("expeditionArea")["expeditionArea"]}
        live = [(a["ara"], d["dst"]) for a in self.sample["areas"] for d in a["districts"] if d["ars"] in (OPEN, SELECT)]
        for key in live:
            self.assertIn(key, rows, "every offered district has a table row")
        self.assertIn((LABORATORY, 1), live)
        self.assertEqual([k for k in live if k[0] == LABORATORY], [(LABORATORY, 1)], "one boss district")
        self.assertGreater(len(live), 1, "a laboratory alone would be its deadline, every other field closed")
        boss = rows[(LABORATORY, 1)]
        self.assertEqual(boss["dtp"], 3, "a search district: the laboratory's boss team is made there")

    def test_the_survival_days_are_the_explored_districts_and_reach_the_laboratory_at_easy(self):
        cleared = [(a["ara"], d["dst"]) for a in self.sample["areas"] for d in a["districts"]
                   if d["ars"] == CLEARED and d["dst"] not in UNCOUNTED]
        easy = next(g for g in meta("expeditionArea")["expeditionGlobalInfo"] if g["cod"] == 1)
        self.assertEqual(self.record["df"], 1, "EASY")
        self.assertEqual(self.record["sd"], len(cleared))
        self.assertGreaterEqual(len(cleared), easy["olc"], "the laboratory opens after this many days")
        self.assertLess(len(cleared) - easy["olc"], easy["alc"], "within the grace days after it opened")

    def test_units_and_items_are_in_the_tables_the_bag_holds_a_craft_and_the_storage_a_weapon_to_equip(self):
        units = {(u["uc"], u["ug"]) for u in meta("expeditionUnit")["expeditionUnit"]}
        items = {i["cod"]: i for i in meta("item")["items"]}
        team = self.record["lcr"]
        self.assertEqual(sorted(u["tix"] for u in team), list(range(len(team))), "slots from 0, each once")
        for unit in team:
            self.assertIn((unit["uc"], unit["ug"]), units)
            self.assertGreater(unit["chp"], 0, "a living unit")
        held = [i for unit in team for i in unit["eqs"]] + self.record["ib"] + self.record["iw"]
        keys = [i["fic"] for i in held]
        self.assertEqual(len(keys), len(set(keys)), "every item instance once")
        for i in held:
            self.assertIn(i["ic"], items)
            self.assertTrue(i["fic"].startswith(f'{i["ic"]}-') and len(i["fic"].split("-", 1)[1]) == 12, i["fic"])
        bag = {i["ic"] for i in self.record["ib"]}
        # A recipe holds on the maps its "mtp" lists: the expedition's is the laboratory field's.
        expedition_map = next(f for f in meta("field")["fields"] if f["cod"] == LABORATORY)["mtp"]
        craftable = [c for c in meta("item")["itemCombination"]
                     if c["agd"] in bag and c["add"] in bag and expedition_map in c["mtp"]]
        self.assertTrue(craftable, "two materials of one recipe in the bag")
        # Equipping and moving take from the storage.
        storage = {i["ic"] for i in self.record["iw"]}
        self.assertTrue(any(items[c]["itp"] == 8 for c in storage), "a weapon to equip")
        self.assertGreater(len(self.record["iw"]), 1, "something else in the storage to move")


class BossRunTest(LabyrinthServerTest):
    SCENARIO = {"sample": "expedition/labyrinth-boss.json"}

    async def control(self, s, body):
        async with s.post(self.base + "/_dev/labyrinth/storedRun", json=body) as r:
            return r.status, await r.json()

    async def test_the_continue_hands_out_the_users_own_record_and_leads_to_the_boss_district(self):
        stored = load(SAMPLE)["storedRun"]
        async with aiohttp.ClientSession() as s:
            info = await self.call(s, "GET", f"/labyrinth/info/{USER}")
            self.assertEqual((info["rst"]["roomKey"], info["rst"]["startDtm"]), (stored["roomKey"], stored["startDtm"]))
            record = json.loads(info["rst"]["data"]["dat"])
            self.assertEqual(record["un"], USER, "the record names the user who holds it")
            self.assertEqual((record["rky"], record["sdt"]), (stored["roomKey"], stored["startDtm"]))
            self.assertEqual({k: v for k, v in record.items() if k not in ("un", "rky", "sdt")},
                             {k: v for k, v in stored["data"].items() if k not in ("un", "rky", "sdt")})
            continued = await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/2/1")
            self.assertEqual(continued["cod"], 200, continued)
            self.assertEqual(continued["rst"]["data"]["dat"], info["rst"]["data"]["dat"])
            areas = await self.call(s, "GET", f"/labyrinth/openAllArea/{USER}/1")
            lab = {d["dst"]: d["ars"] for d in areas["rst"]["areaList"] if d["ara"] == LABORATORY}
            self.assertEqual(lab, {1: OPEN, 2: CLOSED, 3: CLOSED})
            chosen = await self.call(s, "GET", f"/labyrinth/selectArea/{USER}/{LABORATORY}/1")
            self.assertEqual({d["dst"]: d["ars"] for d in chosen["rst"]["areaData"]}, {1: SELECT, 2: CLOSED, 3: CLOSED})
            rewarded = await self.call(s, "POST", f"/labyrinth/reward/{USER}", json.dumps({"wn": True, "df": 1}))
            self.assertEqual(rewarded["rst"]["score"], load(SAMPLE)["reward"]["score"])
            again = await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/2/1")
            self.assertEqual(again["cod"], NO_RUN, "the reward ended the run")

    async def test_the_control_chooses_a_users_stored_run_and_refuses_what_it_does_not_know(self):
        async with aiohttp.ClientSession() as s:
            before = (await self.call(s, "GET", f"/labyrinth/info/{USER}"))["rst"]
            for body in ({"userNum": USER, "sample": "boss"}, {"userNum": str(USER), "sample": "none"},
                         {"userNum": True, "sample": "none"}, {"sample": "none"}, ["none"]):
                with self.subTest(body=body):
                    status, _ = await self.control(s, body)
                    self.assertEqual(status, 400)
            self.assertEqual((await self.call(s, "GET", f"/labyrinth/info/{USER}"))["rst"], before, "nothing changed")

            status, _ = await self.control(s, {"userNum": USER, "sample": "none"})
            self.assertEqual(status, 200)
            self.assertEqual((await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/2/1"))["cod"], NO_RUN)

            # Back to the boss sample after the run was played on: its districts come back too.
            await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/1/1")
            status, _ = await self.control(s, {"userNum": USER, "sample": "before-boss"})
            self.assertEqual(status, 200)
            continued = await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/2/1")
            self.assertEqual(continued["rst"]["roomKey"], before["roomKey"])
            self.assertEqual(json.loads(continued["rst"]["data"]["dat"])["un"], USER)
            areas = await self.call(s, "GET", f"/labyrinth/openAllArea/{USER}/1")
            self.assertIn({"unm": USER, "ara": LABORATORY, "dst": 1, "spc": 0, "ars": OPEN}, areas["rst"]["areaList"])


if __name__ == "__main__":
    unittest.main()
