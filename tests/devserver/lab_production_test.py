#!/usr/bin/python3
"""The production labs on the development server: a start runs a waiting production for its sample
time less the placed avatars' time bonuses, a collect hands the DNA once and makes the lab wait
again, and the refusals change nothing; checked with aiohttp's client against a real server
process (the bonus share also in-process, over a bonus table of the test's own)."""
import json
import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

from devserver.routes import inven  # noqa: E402

INVALID_LABTYPE = 9033
LAB_PRODUCTION_NOT_COMPLETE = 9302
INVALID_LAB_NUM = 9304
PRODUCTION_LAB, AVATAR_LAB = 3, 2
SAMPLE_SECONDS = 3600


class LabProductionServerTest(OwnServerCase):
    async def call(self, user, path):
        async with self.http.get(self.base + path, headers=signed_in(user)) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def production(self, user, lab=PRODUCTION_LAB):
        reply = await self.call(user, f"/lab/get/{lab}")
        self.assertEqual(reply["cod"], 200, reply)
        return reply["rst"]["labProductionInfo"]

    async def set_production(self, user, **fields):
        async with self.http.post(self.base + "/_dev/inven/production",
                                  json=dict(fields, userNum=user, labNum=PRODUCTION_LAB)) as reply:
            self.assertTrue((await reply.json())["ok"])

    async def owned(self, user):
        return {g["c"]: g["a"] for g in (await self.call(user, "/inven"))["rst"]["invenGoodsList"]}

    async def test_a_production_runs_its_sample_time_and_is_collected_once(self):
        user = 8501
        self.assertEqual((await self.production(user))["nts"], SAMPLE_SECONDS, "the sample's lab waits")
        before = int(time.time() * 1000)
        self.assertEqual((await self.call(user, f"/lab/production/start/{PRODUCTION_LAB}"))["cod"], 200)
        running = await self.production(user)
        self.assertEqual(running["nts"], 0)
        self.assertGreaterEqual(running["sdtm"], before)
        self.assertEqual(running["edtm"] - running["sdtm"], SAMPLE_SECONDS * 1000, "no avatar: no bonus")

        early = await self.call(user, f"/lab/production/acquire/{PRODUCTION_LAB}")
        self.assertEqual(early["cod"], LAB_PRODUCTION_NOT_COMPLETE)
        self.assertEqual(await self.production(user), running, "a refused collect changes nothing")

        await self.set_production(user, endInMs=-1)
        collected = await self.call(user, f"/lab/production/acquire/{PRODUCTION_LAB}")
        self.assertEqual(collected["cod"], 200, collected)
        self.assertEqual(collected["rst"]["goodsList"], [{"c": "35-Zividu-A_GROWTH", "a": 1}])
        self.assertEqual((await self.owned(user)).get("35-Zividu-A_GROWTH"), 1, "credited to the owned goods")
        waiting = await self.production(user)
        self.assertEqual((waiting["nts"], waiting["acq"]), (SAMPLE_SECONDS, False), "waits for the next one")

        again = await self.call(user, f"/lab/production/acquire/{PRODUCTION_LAB}")
        self.assertEqual((again["cod"], again["rst"]["goodsList"]), (200, []), "taken once")
        self.assertEqual((await self.owned(user)).get("35-Zividu-A_GROWTH"), 1)

    async def test_each_product_counts_one_dna_and_a_second_collect_adds_to_the_entry(self):
        user = 8502
        for round_ in range(2):
            await self.set_production(user, nts=0, acq=False, pcnt=3, sdtm=0, edtm=0)
            collected = await self.call(user, f"/lab/production/acquire/{PRODUCTION_LAB}")
            self.assertEqual([g["c"] for g in collected["rst"]["goodsList"]],
                             ["35-Zividu-A_GROWTH", "35-Zividu-B_GROWTH", "35-Zividu-C_GROWTH"])
        self.assertEqual((await self.owned(user)).get("35-Zividu-B_GROWTH"), 2)

    async def test_refused_starts_and_collects_change_nothing(self):
        user = 8503
        self.assertEqual((await self.call(user, f"/lab/production/start/{PRODUCTION_LAB}"))["cod"], 200)
        running = await self.production(user)
        cases = (("a running production", f"/lab/production/start/{PRODUCTION_LAB}", LAB_PRODUCTION_NOT_COMPLETE),
                 ("an avatar lab", f"/lab/production/start/{AVATAR_LAB}", INVALID_LABTYPE),
                 ("no such lab to start", "/lab/production/start/77", INVALID_LAB_NUM),
                 ("no such lab to collect", "/lab/production/acquire/77", INVALID_LAB_NUM))
        for what, path, code in cases:
            with self.subTest(what):
                self.assertEqual((await self.call(user, path))["cod"], code)
        self.assertEqual(await self.production(user), running)
        self.assertEqual((await self.production(user + 1))["nts"], SAMPLE_SECONDS,
                         "another user's production still waits")


class ProductionShareTest(unittest.TestCase):
    """The time share of a lab's avatars over a bonus table of the test's own."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        os.makedirs(os.path.join(self.dir.name, "metaData"))
        rows = [{"avt": "Cat", "bgl": {"DNA_PRODUCTION": [{"c": "8-DECREASE_TIME_010", "a": 1},
                                                          {"c": "8-DECREASE_TIME_005", "a": 1}]}},
                {"avt": "Fox", "bgl": {"DNA_PRODUCTION": [{"c": "8-INCREASE_COUNT_01", "a": 1},
                                                          {"c": "1-GOLD", "a": 30}]}},
                {"avt": "Owl", "bgl": {"BATTLE_ASSET_BONUS": [{"c": "8-DECREASE_TIME_010", "a": 1}]}}]
        with open(os.path.join(self.dir.name, "metaData", "avatarBonus.json"), "w") as f:
            json.dump({"avatarBonus": rows}, f)
        self.app = {"content_dir": self.dir.name}
        self.own = {"goods": [{"c": "22-Cat", "n": 1}, {"c": "22-Fox", "n": 2}, {"c": "22-Owl", "n": 3},
                              {"c": "16-Cat", "n": 4}]}

    def tearDown(self):
        self.dir.cleanup()

    def test_only_the_time_bonuses_of_placed_avatars_count(self):
        cases = (([1], 0.15), ([1, 2], 0.15), ([2, 3], 0.0), ([4], 0.0), ([], 0.0), ([1, 1], 0.30))
        for placed, share in cases:
            with self.subTest(placed=placed):
                self.assertAlmostEqual(inven.production_share(self.app, self.own, {"igl": placed}), share)


if __name__ == "__main__":
    unittest.main()
