#!/usr/bin/python3
"""The research draws on the development server: a seed decides every result, drawn from the
draw row the client's table holds; duplicates of owned skins pay back their credits at the
kind's bonus rate, the season draw adds its fixed credits, and a refused purchase draws
nothing; checked with aiohttp's client against a real server process."""
import json
import math
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NOT_ENOUGH_GOODS = 9401


def table_entries(kind):
    with open(os.path.join(ROOT, "content", "metaData", "product.json"), encoding="utf-8") as f:
        rows = json.load(f)["roulettes"]
    row = next(r for r in rows if r["t"] == kind)
    return {e["key"]["c"]: e["key"] for e in row["pmf"] if e["value"] > 0}


class RouletteServerTest(OwnServerCase):
    async def dev(self, path, body=None):
        call = self.http.post(self.base + path, json=body) if body is not None else self.http.get(self.base + path)
        async with call as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def buy(self, user, product):
        async with self.http.get(self.base + "/products/purchase/normal/" + product,
                                 headers=signed_in(user)) as reply:
            return await reply.json(), reply.headers

    async def fresh(self, user, seed, balances):
        await self.dev("/_dev/store/scenario", {"userNum": user})
        await self.dev("/_dev/roulette/scenario", {"userNum": user, "seed": seed, "balances": balances})

    async def test_a_seed_decides_eleven_results_from_the_table_and_duplicates_pay_back(self):
        entries = table_entries("SEASON_ROULETTE")
        drawn = []
        for user in (8300, 8301):
            await self.fresh(user, 7, {"GEM": 5000, "CREDIT": 0})
            body, headers = await self.buy(user, "roulette_season_11")
            self.assertEqual(body["cod"], 200, body)
            results = body["rst"]["provideResult"]["prt"]
            self.assertEqual(len(results), 11)
            drawn.append([r["gs"]["c"] for r in results])
            owned_skins = set()
            paid = 0
            for r in results:
                self.assertIn(r["gs"]["c"], entries)
                self.assertEqual(r["rgs"]["rgg"], entries[r["gs"]["c"]]["rgg"])
                self.assertEqual(r["cbr"], 1.5)
                if r["gs"]["c"].startswith("4-"):
                    self.assertEqual(r["rdp"], r["gs"]["c"] in owned_skins, "only a skin already owned repeats")
                    self.assertEqual("cs" in r, not r["rdp"])
                    owned_skins.add(r["gs"]["c"])
                else:
                    self.assertFalse(r["rdp"], "currencies are never duplicates")
                if r["rdp"]:
                    paid += math.ceil(r["rgs"]["rgg"]["crd"] * 1.5)
            state = await self.dev(f"/_dev/roulette/state?userNum={user}")
            self.assertEqual([d["c"] for d in state["draws"][-1]], drawn[-1], "the record is what was answered")
            self.assertEqual(sum(d["credit"] for d in state["draws"][-1]), paid)
            gems = sum(r["gs"]["a"] for r in results if r["gs"]["c"] == "1-GEM")
            self.assertEqual(state["balances"]["GEM"], 5000 - 1500 + gems)
            self.assertEqual(state["balances"]["CREDIT"], 11 * 10 + paid, "the fixed part and the duplicates")
            self.assertEqual(headers["X-Yv-CREDIT"], str(11 * 10 + paid))
        self.assertEqual(drawn[0], drawn[1], "the same seed draws the same results")
        self.assertGreater(len(set(drawn[0])), 1, "a draw of eleven is no repetition of one entry")

        await self.fresh(8302, 8, {"GEM": 5000})
        body, _ = await self.buy(8302, "roulette_season_11")
        self.assertNotEqual([r["gs"]["c"] for r in body["rst"]["provideResult"]["prt"]], drawn[0],
                            "another seed, other results")

    async def test_a_draw_at_a_rate_of_one_pays_the_plain_credit_and_no_fixed_part(self):
        user = 8310
        await self.fresh(user, 3, {"VORNPOINT": 5000, "CREDIT": 0})
        paid = 0
        for _ in range(4):
            body, _ = await self.buy(user, "roulette_vp_6")
            self.assertEqual(body["cod"], 200, body)
            for r in body["rst"]["provideResult"]["prt"]:
                self.assertEqual(r["cbr"], 1.0)
                if r["rdp"]:
                    paid += r["rgs"]["rgg"]["crd"]
        state = await self.dev(f"/_dev/roulette/state?userNum={user}")
        self.assertEqual(len(state["draws"]), 4)
        self.assertGreater(paid, 0, "twenty-four draws repeat the skin")
        self.assertEqual(state["balances"]["CREDIT"], paid)

    async def test_a_refused_purchase_draws_nothing(self):
        user = 8320
        await self.fresh(user, 11, {"GEM": 10})
        body, _ = await self.buy(user, "roulette_season_1")
        self.assertEqual(body["cod"], NOT_ENOUGH_GOODS)
        state = await self.dev(f"/_dev/roulette/state?userNum={user}")
        self.assertEqual(state["draws"], [])
        self.assertEqual(state["balances"]["GEM"], 10)
        await self.dev("/_dev/roulette/scenario", {"userNum": 8321, "seed": 11, "balances": {"GEM": 1000}})
        await self.dev("/_dev/roulette/scenario", {"userNum": user, "balances": {"GEM": 1000}})
        first, _ = await self.buy(user, "roulette_season_1")
        other, _ = await self.buy(8321, "roulette_season_1")
        self.assertEqual([r["rgs"] for r in first["rst"]["provideResult"]["prt"]],
                         [r["rgs"] for r in other["rst"]["provideResult"]["prt"]],
                         "the refusal took nothing from the generator")

    async def test_a_draw_whose_reply_the_store_drops_is_drawn_and_debited_once(self):
        user = 8330
        await self.dev("/_dev/store/scenario", {"userNum": user, "dropPurchaseReply": True})
        await self.dev("/_dev/roulette/scenario", {"userNum": user, "seed": 2, "balances": {"VORNPOINT": 1000}})
        with self.assertRaises(Exception):
            await self.buy(user, "roulette_vp_1")
        state = await self.dev(f"/_dev/roulette/state?userNum={user}")
        self.assertEqual([[d["c"] for d in draw] for draw in state["draws"]], [["1-GOLD"]])
        self.assertEqual(state["balances"]["VORNPOINT"], 900)
        self.assertEqual(state["balances"]["GOLD"], 5000 + 500, "what the draw gave is kept")
        store = await self.dev(f"/_dev/store/state?userNum={user}")
        self.assertEqual(store["purchaseRequests"], 1)

    async def test_an_opened_kind_is_served_open_now_and_named_in_the_users_products(self):
        user, other = 8340, 8341

        async def draw_rows():
            async with self.http.get(self.base + "/metaData/product/") as reply:
                rows = (await reply.json())["rst"]["roulettes"]
            return next(r for r in rows if r["t"] == "SEASON_ROULETTE"), next(r for r in rows if r["t"] == "EVENT_ROULETTE")

        async def product_ids(who):
            async with self.http.get(self.base + "/products/all", headers=signed_in(who)) as reply:
                return (await reply.json())["rst"]["productIds"]

        for who in (user, other):
            await self.dev("/_dev/store/scenario", {"userNum": who})
        sample_season, sample_event = table_entries_rows()
        season, event = await draw_rows()
        self.assertEqual((season["sd"], season["ed"]), (sample_season["sd"], sample_season["ed"]), "untouched unasked")
        self.assertNotIn("roulette_season_11", await product_ids(user))

        await self.dev("/_dev/roulette/scenario", {"userNum": user, "open": ["SEASON_ROULETTE"]})
        now = time.time() * 1000
        season, event = await draw_rows()
        self.assertLess(season["sd"], now)
        self.assertGreater(season["ed"], now + 29 * 86400000)
        self.assertEqual((event["sd"], event["ed"]), (sample_event["sd"], sample_event["ed"]), "only the kind asked")
        ids = await product_ids(user)
        self.assertIn("roulette_season_1", ids)
        self.assertIn("roulette_season_11", ids)
        self.assertNotIn("roulette_vp_1", ids)
        self.assertNotIn("roulette_season_11", await product_ids(other), "the products are the user's")


def table_entries_rows():
    with open(os.path.join(ROOT, "content", "metaData", "product.json"), encoding="utf-8") as f:
        rows = json.load(f)["roulettes"]
    return next(r for r in rows if r["t"] == "SEASON_ROULETTE"), next(r for r in rows if r["t"] == "EVENT_ROULETTE")


if __name__ == "__main__":
    unittest.main()
