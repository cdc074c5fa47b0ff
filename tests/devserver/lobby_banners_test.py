#!/usr/bin/python3
"""The banner sample's promoted pack in "/lobby" on the development server: none by default, the
switch's promotion running from an hour ago to the end it names, for a league-up pack the product
table and the presentation file both know, and the default back on {}; checked with aiohttp's
client against a real server process."""
import json
import os
import sys
import time
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

# The shop's replies that carry the user's promotions (routes/store.py).
SHOP_PATHS = ("/characters", "/characters/skins", "/products/all", "/products/promotions")
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


class LobbyBannersTest(OwnServerCase):
    async def promotions(self):
        async with self.http.get(self.base + "/lobby", headers=signed_in(8700)) as reply:
            body = await reply.json()
        self.assertEqual(body["cod"], 200, body)
        return body["rst"]["userPromotions"]

    async def shop_promotions(self, path):
        async with self.http.get(self.base + path, headers=signed_in(8700)) as reply:
            body = await reply.json()
        self.assertEqual(body["cod"], 200, body)
        return [p["pid"] for p in body["rst"]["userPromotions"]]

    async def ask(self, body):
        async with self.http.post(self.base + "/_dev/lobby/promotions", json=body) as reply:
            self.assertEqual(reply.status, 200)

    async def test_the_banner_promotion_runs_only_while_asked_for(self):
        self.assertEqual(await self.promotions(), [], "no dimmed popup at a plain lobby entry")
        await self.ask({"endsInMs": 60000})
        now = int(time.time() * 1000)
        listed = await self.promotions()
        self.assertEqual([p["pid"] for p in listed], ["pack_league_fox"])
        self.assertLess(listed[0]["bgd"], now)
        self.assertAlmostEqual(listed[0]["edt"] - now, 60000, delta=5000)
        # The shop's replies list it among the user's promotions too: the
        # client takes each of these lists in place of the lobby's.
        for path in SHOP_PATHS:
            with self.subTest(path):
                self.assertIn("pack_league_fox", await self.shop_promotions(path))
        await self.ask({"endsInMs": -1000})
        self.assertLess((await self.promotions())[0]["edt"], int(time.time() * 1000), "an ended one")
        await self.ask({})
        self.assertEqual(await self.promotions(), [])
        for path in SHOP_PATHS:
            with self.subTest(path):
                self.assertNotIn("pack_league_fox", await self.shop_promotions(path))

    def test_the_promoted_pack_is_a_league_up_pack_of_both_tables(self):
        with open(os.path.join(CONTENT, "lobby", "bannerPromotions.json"), encoding="utf-8") as f:
            ids = [p["pid"] for p in json.load(f)]
        with open(os.path.join(CONTENT, "metaData", "product.json"), encoding="utf-8") as f:
            table = json.load(f)
        names = {e.get("ProductId"): e.tag for e in
                 ET.parse(os.path.join(CONTENT, "bundles", "lobby_common", "tables", "ProductData.xml")).getroot()}
        sold = set()
        for catalogue in ("catalogue.json", "shop_catalogue.json"):
            with open(os.path.join(CONTENT, "store", catalogue), encoding="utf-8") as f:
                sold.update(p["pid"] for p in json.load(f)["products"])
        for pid in ids:
            self.assertIn(pid, sold, "the banner's buy button buys what the shop sells")
            product = next(p for p in table["products"] if p["pid"] == pid)
            kind, sub = product["gs"]["c"].split("-", 1)
            self.assertEqual(kind, "14", "a PACK")
            pack = next(p for p in table["packs"] if p["t"] == sub)
            self.assertEqual(pack["pt"], 1, "LEAGUE_UP")
            self.assertEqual(names.get(pid), sub)


if __name__ == "__main__":
    unittest.main()
