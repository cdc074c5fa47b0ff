#!/usr/bin/python3
"""Buying a lab on the development server: "/lab/new/{user}/{type}" takes the price of the
lab's product (content/metaData/product.json) from the shop's balance and answers the new
balance in a header; a balance short of the price, or a type no product sells, is refused
and changes nothing; checked with aiohttp's client against a real server process."""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

from devserver.routes import inven  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RACK_OF_GEM = 9131
INVALID_LABTYPE = 9033
NORMAL, AVATAR, THEME, PRODUCT = 1, 2, 3, 4
STARTING_GEMS = 50  # content/store/catalogue.json


def price(product_id):
    with open(os.path.join(ROOT, "content", "metaData", "product.json"), encoding="utf-8") as f:
        product = next(p for p in json.load(f)["products"] if p["pid"] == product_id)
    return product["pm"], int(product["pri"])


class LabPurchaseServerTest(OwnServerCase):
    async def buy(self, user, lab_type):
        async with self.http.get(f"{self.base}/lab/new/{user}/{lab_type}", headers=signed_in(user)) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json(), reply.headers.get("X-Yv-GEM")

    async def labs(self, user):
        async with self.http.get(f"{self.base}/lab/all/{user}", headers=signed_in(user)) as reply:
            return (await reply.json())["rst"]["labList"]

    def test_both_labs_are_sold_for_gems(self):
        for product_id in ("ALE001", "ALE002"):
            with self.subTest(product_id):
                method, amount = price(product_id)
                self.assertEqual(method, 3, "GEM")
                self.assertGreater(amount, 0)

    async def test_each_purchase_charges_its_price_until_the_gems_run_short(self):
        avatar_price, production_price = price("ALE001")[1], price("ALE002")[1]
        self.assertLess(avatar_price, STARTING_GEMS)
        self.assertGreater(avatar_price + production_price, STARTING_GEMS, "the second purchase must run short")
        user = 8501
        first, gems = await self.buy(user, AVATAR)
        self.assertEqual(first["cod"], 200, first)
        self.assertEqual(first["rst"]["labInfo"]["ltp"], AVATAR)
        self.assertEqual(int(gems), STARTING_GEMS - avatar_price)
        bought = await self.labs(user)
        self.assertIn(first["rst"]["labInfo"]["lnm"], [lab["lnm"] for lab in bought])

        short, gems = await self.buy(user, PRODUCT)
        self.assertEqual(short["cod"], RACK_OF_GEM, short)
        self.assertIsNone(gems)
        self.assertEqual(await self.labs(user), bought, "a refused purchase adds no lab")

        again, gems = await self.buy(user, AVATAR)
        self.assertEqual(again["cod"], 200 if STARTING_GEMS >= 2 * avatar_price else RACK_OF_GEM, again)

    async def test_a_bought_production_lab_waits_for_its_start(self):
        user = 8503
        self.assertLessEqual(price("ALE002")[1], STARTING_GEMS)
        bought, _ = await self.buy(user, PRODUCT)
        self.assertEqual(bought["cod"], 200, bought)
        lab = bought["rst"]["labInfo"]["lnm"]
        waiting = bought["rst"]["labProductionInfo"]
        self.assertEqual((waiting["nts"], waiting["edtm"]), (inven.DEFAULT_PRODUCTION_SEC, 0),
                         "not read as finished at once")
        async with self.http.get(f"{self.base}/lab/production/acquire/{lab}", headers=signed_in(user)) as reply:
            self.assertEqual((await reply.json())["rst"]["goodsList"], [], "nothing to collect before a start")
        async with self.http.get(f"{self.base}/lab/production/start/{lab}", headers=signed_in(user)) as reply:
            self.assertEqual((await reply.json())["cod"], 200)
        async with self.http.get(f"{self.base}/lab/get/{lab}", headers=signed_in(user)) as reply:
            running = (await reply.json())["rst"]["labProductionInfo"]
        self.assertEqual(running["edtm"] - running["sdtm"], inven.DEFAULT_PRODUCTION_SEC * 1000)

    async def test_a_type_no_product_sells_is_refused_without_a_charge(self):
        user = 8502
        for lab_type in (NORMAL, THEME, 9):
            with self.subTest(lab_type=lab_type):
                answer, gems = await self.buy(user, lab_type)
                self.assertEqual(answer["cod"], INVALID_LABTYPE, answer)
        first, gems = await self.buy(user, AVATAR)
        self.assertEqual(int(gems), STARTING_GEMS - price("ALE001")[1], "nothing was charged before")


if __name__ == "__main__":
    unittest.main()
