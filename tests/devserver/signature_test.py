#!/usr/bin/python3
"""The signature service over the owned goods: the sample's levels and DNA, each operation
spending what it costs and refusing, with nothing changed, what the player cannot pay or a batch
that names goods it may not decompose; checked with aiohttp's client against a real server
process."""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

NOT_ENOUGH_DNA = 9602
NOT_ENOUGH_SAMPLE = 9603
MAX_LEVEL = 9604
BAD_COUNT = 9605
NO_SIGNATURE = 9601
NOT_OWNER = 9606


class SignatureServerTest(OwnServerCase):
    async def get(self, user, path):
        async with self.http.get(self.base + path, headers=signed_in(user)) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def post(self, user, path, body):
        async with self.http.post(self.base + path, data=json.dumps(body),
                                  headers={**signed_in(user), "Content-Type": "application/json"}) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    @staticmethod
    def dna(reply):
        return {g["c"]: g["a"] for g in reply["rst"]["dnaInvenGoods"]}

    @staticmethod
    def level(reply, type_num):
        return next(s["level"] for s in reply["rst"]["characterSignatureList"] if s["type"] == type_num)

    async def test_info_lists_the_samples_levels_and_dna_also_in_the_inventory(self):
        reply = await self.get(81, "/signature/info/1")
        self.assertEqual([(s["type"], s["level"], s["state"]) for s in reply["rst"]["characterSignatureList"]],
                         [(101, 2, 101), (201, 0, 1), (301, 4, 101), (401, 1, 101)])
        self.assertEqual(self.dna(reply)["35-DNA_SAMPLE"], 30)
        inven = await self.get(81, "/inven")
        self.assertIn("35-Zividu-A_GROWTH", [g["c"] for g in inven["rst"]["invenGoodsList"]])
        self.assertEqual((await self.get(81, "/signature/info/99"))["cod"], NO_SIGNATURE)

    async def test_upgrade_spends_dna_until_it_runs_out(self):
        reply = await self.get(82, "/signature/upgrade/1/201")  # Zividu-B_GROWTH: 2, costs 2
        self.assertEqual(self.level(reply, 201), 1)
        self.assertNotIn("35-Zividu-B_GROWTH", self.dna(reply), "used up: gone")
        refused = await self.get(82, "/signature/upgrade/1/201")
        self.assertEqual(refused["cod"], NOT_ENOUGH_DNA)
        self.assertEqual(self.level(await self.get(82, "/signature/info/1"), 201), 1, "nothing changed")

    async def test_make_and_decompose_trade_samples_for_dna_at_the_samples_prices(self):
        reply = await self.get(83, "/signature/make/2/101/6")
        self.assertEqual((self.dna(reply)["35-DNA_SAMPLE"], self.dna(reply)["35-Rurad-A_GROWTH"]), (24, 2))
        self.assertEqual((await self.get(83, "/signature/make/2/101/0"))["cod"], 200, "0 makes nothing")
        for path, code in (("/signature/make/2/101/4", BAD_COUNT), ("/signature/make/2/101/-3", BAD_COUNT),
                           ("/signature/make/2/101/33", NOT_ENOUGH_SAMPLE),
                           ("/signature/decompose/2/401/5", NOT_ENOUGH_DNA),
                           ("/signature/make/2/102/3", NO_SIGNATURE)):
            self.assertEqual((await self.get(83, path))["cod"], code, path)
        reply = await self.get(83, "/signature/decompose/2/401/4")
        self.assertEqual(self.dna(reply)["35-DNA_SAMPLE"], 28)
        self.assertNotIn("35-Rurad-D_GROWTH", self.dna(reply))

    async def test_upgrade_at_the_maximum_is_refused(self):
        # C_GROWTH from 4 to 10 costs 12 DNA, made from 36 samples: the 30
        # owned and 6 from decomposing the other DNA.
        await self.get(84, "/signature/decompose/2/401/4")
        await self.get(84, "/signature/decompose/1/201/2")
        self.assertEqual((await self.get(84, "/signature/make/1/301/36"))["cod"], 200)
        for _ in range(5):
            self.assertEqual((await self.get(84, "/signature/upgrade/1/301"))["cod"], 200)
        reply = await self.get(84, "/signature/upgrade/1/301")
        self.assertEqual((self.level(reply, 301), reply["rst"]["characterSignatureList"][2]["state"]), (10, 102))
        self.assertEqual((await self.get(84, "/signature/upgrade/1/301"))["cod"], MAX_LEVEL)

    async def test_a_batch_decomposes_every_entry_or_nothing(self):
        batch = [{"c": "35-Zividu-A_GROWTH", "a": 2, "n": 301}, {"c": "35-Rurad-D_GROWTH", "a": 1}]
        reply = await self.post(85, "/signature/decompose/batch", batch)
        self.assertEqual(reply["rst"]["characterSignatureList"], [])
        self.assertEqual(self.dna(reply)["35-DNA_SAMPLE"], 33)
        tampered = [
            [{"c": "35-Zividu-A_GROWTH", "a": 4}],              # owns 3 now
            [{"c": "35-Zividu-A_GROWTH", "a": 2}, {"c": "35-Zividu-A_GROWTH", "a": 2}],
            [{"c": "35-DNA_SAMPLE", "a": 1}],                   # a sample is not character DNA
            [{"c": "1-GEM", "a": 1}],
            [{"c": "35-Zividu-A_GROWTH", "a": 0}],
            [{"c": "35-Zividu-A_GROWTH", "a": -1}],
            [{"c": "35-Zividu-A_GROWTH", "a": "1"}],
            [], {"c": "35-Zividu-A_GROWTH", "a": 1},
        ]
        for body in tampered:
            self.assertIn((await self.post(85, "/signature/decompose/batch", body))["cod"],
                          (NOT_ENOUGH_DNA, BAD_COUNT), body)
        self.assertEqual(self.dna(await self.get(85, "/signature/info/1"))["35-Zividu-A_GROWTH"], 3,
                         "refused batches change nothing")

    async def test_a_batch_takes_only_the_players_own_goods_and_refuses_another_owners(self):
        await self.get(86, "/signature/info/1")
        await self.get(87, "/signature/info/1")
        own = {"c": "35-Zividu-A_GROWTH", "a": 1, "n": 301, "un": 86}
        for body in ([{**own, "un": 87}], [own, {"c": "35-Rurad-D_GROWTH", "a": 1, "un": 87}]):
            self.assertEqual((await self.post(86, "/signature/decompose/batch", body))["cod"], NOT_OWNER, body)
        # The client's copy with its own user number: the player's goods, up to
        # what the player owns; the other player's are untouched.
        reply = await self.post(86, "/signature/decompose/batch", [{**own, "a": 5}])
        self.assertNotIn("35-Zividu-A_GROWTH", self.dna(reply))
        self.assertEqual((await self.post(86, "/signature/decompose/batch", [own]))["cod"], NOT_ENOUGH_DNA)
        self.assertEqual(self.dna(await self.get(87, "/signature/info/1"))["35-Zividu-A_GROWTH"], 5)


if __name__ == "__main__":
    unittest.main()
