#!/usr/bin/python3
"""The shop's state on the development server: each purchase route debits once per request and
grants its goods, refuses what may not be bought, answers the balances in its headers, keeps a
lost reply's purchase, and serves the characters, skins, revivals and daily deals from the same
state; a coupon is used once, whatever its code holds; checked with aiohttp's client against a real
server process."""
import json
import os
import sys
import tempfile
import unittest
import urllib.parse

import yarl

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase, start_server, stop_server  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

ALREADY_OWN_CHARACTER = 9083
ALREADY_OWN_SKIN = 9084
ALREADY_PURCHASED = 9504
NO_PRODUCT_ID = 9150
INVALID_PROMOTION = 9151
NOT_ENOUGH_GOODS = 9401
NOT_OWN_DAILY = 9502
NO_MORE_REROLL = 9503
COUPON_CODE_MISSMATCHED = 9120
ALREADY_USED_COUPON = 9122
EXPIRE_COUPON = 9123


class StoreServerTest(OwnServerCase):
    async def call(self, method, user, path):
        async with self.http.request(method, self.base + path, headers=signed_in(user)) as reply:
            body = await reply.json()
            return body, reply.headers

    async def dev(self, path, body=None):
        call = self.http.post(self.base + path, json=body) if body is not None else self.http.get(self.base + path)
        async with call as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def state(self, user):
        return await self.dev(f"/_dev/store/state?userNum={user}")

    async def test_each_route_debits_its_price_once_and_answers_the_balances(self):
        cases = [
            # route, product, currency, debit
            ("GET", "/products/purchase/normal/char_3_gold", "GOLD", 800),
            ("POST", "/products/purchase/promotion/gold_sale/1/11", "GOLD", 1111),
            ("POST", "/products/purchase/promotion/own_sale/2/21", "GOLD", 400),
            ("GET", "/tournament/shop/purchase/tour_item", "TOURNAMENT_POINT", 10),
            ("GET", "/vote/shop/purchase/vote_item", "VOTE_STAMP", 2),
            ("GET", "/products/purchase/daily/daily_gold", "GOLD", 10),
        ]
        for number, (method, path, asset, debit) in enumerate(cases):
            with self.subTest(path=path):
                user = 8100 + number
                await self.dev("/_dev/store/scenario", {"userNum": user})
                before = (await self.state(user))["balances"][asset]
                body, headers = await self.call(method, user, path)
                self.assertEqual(body["cod"], 200, body)
                after = await self.state(user)
                self.assertEqual(after["balances"][asset], before - debit)
                self.assertEqual(headers["X-Yv-" + asset], str(before - debit))
                self.assertEqual(after["purchaseRequests"], 1)
                self.assertEqual(len(after["history"]), 1)
                if path.endswith("tour_item"):
                    self.assertEqual(body["rst"]["titleCode"], 5)

    async def test_a_character_is_added_as_purchased_and_a_second_buy_refused(self):
        user = 8120
        await self.dev("/_dev/store/scenario", {"userNum": user, "roster": "store"})
        body, _ = await self.call("GET", user, "/products/purchase/normal/char_3_gem")
        self.assertEqual(body["cod"], 200, body)
        self.assertEqual(body["rst"]["provideResult"]["cha"]["cpt"], 3)
        owned, _ = await self.call("GET", user, "/products/all")
        self.assertIn(3, [c["cls"] for c in owned["rst"]["ownCharacters"]])
        for path, code in (("/products/purchase/normal/char_3_gem", ALREADY_PURCHASED),
                           ("/products/purchase/normal/char_3_gold", ALREADY_OWN_CHARACTER),
                           ("/products/purchase/normal/no_such", NO_PRODUCT_ID),
                           ("/products/purchase/normal/skin_00102_gem", None)):
            with self.subTest(path=path):
                before = (await self.state(user))["balances"]
                body, _ = await self.call("GET", user, path)
                if code is None:
                    self.assertEqual(body["cod"], NOT_ENOUGH_GOODS, "30 gems on the 10 left")
                else:
                    self.assertEqual(body["cod"], code)
                self.assertEqual((await self.state(user))["balances"], before, "a refusal debits nothing")

    async def test_a_skin_is_granted_once_and_a_promotion_must_be_the_products(self):
        user = 8121
        await self.dev("/_dev/store/scenario", {"userNum": user, "roster": "store"})
        body, _ = await self.call("GET", user, "/products/purchase/normal/skin_00102_gem")
        self.assertEqual(body["rst"]["provideResult"]["cs"]["ckt"], 102)
        body, _ = await self.call("GET", user, "/products/purchase/normal/skin_00102_gem")
        self.assertIn(body["cod"], (ALREADY_PURCHASED, ALREADY_OWN_SKIN))
        body, _ = await self.call("POST", user, "/products/purchase/promotion/gold_sale/2/21")
        self.assertEqual(body["cod"], INVALID_PROMOTION)

    async def test_an_id_with_reserved_characters_is_one_segment(self):
        user = 8122
        encoded = urllib.parse.quote("a/b?c%d", safe="")
        body, _ = await self.call("GET", user, "/products/purchase/normal/" + encoded)
        self.assertEqual(body["cod"], 200, body)
        self.assertEqual((await self.state(user))["history"][0]["pid"], "a/b?c%d")

    async def test_a_dropped_reply_is_applied_once_and_counted(self):
        user = 8123
        await self.dev("/_dev/store/scenario", {"userNum": user, "roster": "store", "dropPurchaseReply": True})
        with self.assertRaises(Exception):
            await self.call("GET", user, "/products/purchase/normal/char_3_gem")
        state = await self.state(user)
        self.assertEqual(state["purchaseRequests"], 1)
        self.assertEqual(state["balances"]["GEM"], 10)
        self.assertIn(3, [c["cls"] for c in state["characters"] if c.get("cpt") == 3])

    async def test_characters_skins_and_revivals_come_from_the_same_state(self):
        user = 8124
        body, _ = await self.call("GET", user, "/characters")
        self.assertEqual([c["cls"] for c in body["rst"]["characters"]], [1, 2], "the lobby's roster by default")
        await self.dev("/_dev/store/scenario", {"userNum": user, "roster": "store"})
        body, _ = await self.call("GET", user, "/characters")
        kinds = {c["cls"]: (c["cpt"], c["ctt"]) for c in body["rst"]["characters"]}
        self.assertEqual(kinds, {1: (2, 1), 2: (1, 1), 3: (0, 0), 4: (3, 3)})
        dead = next(c for c in body["rst"]["characters"] if c["cls"] == 4)
        self.assertIn("ddm", dead)
        body, headers = await self.call("GET", user, "/characters/recover/4")
        self.assertEqual(body["rst"]["character"]["ctt"], 1)
        self.assertEqual(headers["X-Yv-GOLD"], "4000", "the revival's 1000 gold")
        async with self.http.post(self.base + f"/users/{user}", json={}, headers=signed_in(user)) as reply:
            self.assertEqual((await reply.json())["rst"]["user"]["acn"], 14, "the revived one is entered")
        body, _ = await self.call("GET", user, f"/users/{user}/freeRevival/3")
        self.assertNotEqual(body["cod"], 200, "an unowned character is not revived")
        body, _ = await self.call("PUT", user, "/characters/activeSkin/401")
        self.assertEqual(body["rst"]["activeCharacterNum"], 14)

    async def test_the_daily_deal_is_bought_once_and_rerolled_up_to_its_limit(self):
        user = 8125
        body, _ = await self.call("GET", user, f"/dailyProduct/all/{user}")
        deal = body["rst"]["allDailyProducts"][0]
        self.assertEqual(deal["pid"], "daily_gold")
        await self.call("GET", user, "/products/purchase/daily/daily_gold")
        body, _ = await self.call("GET", user, "/products/purchase/daily/daily_gold")
        self.assertEqual(body["cod"], ALREADY_PURCHASED)
        limit = deal["rmc"]
        for attempt in range(limit):
            # The deal is named by its product, which each reroll replaces.
            body, _ = await self.call("GET", user, f"/dailyProduct/reroll/{user}/{deal['pid']}")
            self.assertEqual(body["cod"], 200, attempt)
            deal = body["rst"]["allDailyProducts"][0]
        self.assertEqual(deal["pid"], "daily_em")
        body, _ = await self.call("GET", user, f"/dailyProduct/reroll/{user}/{deal['pid']}")
        self.assertEqual(body["cod"], NO_MORE_REROLL, "one past the limit")
        body, _ = await self.call("GET", user, f"/dailyProduct/reroll/{user}/no_such_deal")
        self.assertEqual(body["cod"], NOT_OWN_DAILY, "no deal of that product")

    async def test_a_coupon_is_used_once_and_its_goods_mailed(self):
        user = 8127
        body, _ = await self.call("GET", user, "/products/coupon/DUSKWELCOME")
        self.assertEqual(body["cod"], 200, body)
        async with self.http.get(self.base + "/mails", headers=signed_in(user)) as reply:
            mails = (await reply.json())["rst"]["mails"]
        gift = next(m for m in mails if m["mnm"] == body["rst"]["mailNum"])
        self.assertEqual(gift["attachement"]["gs"], {"c": "3-GEM", "a": 100})
        for code, refusal in (("DUSKWELCOME", ALREADY_USED_COUPON), ("OLDSPRING", EXPIRE_COUPON),
                              ("NOSUCHCODE", COUPON_CODE_MISSMATCHED)):
            with self.subTest(code=code):
                body, _ = await self.call("GET", user, "/products/coupon/" + code)
                self.assertEqual(body["cod"], refusal)
        self.assertEqual((await self.state(user))["couponsUsed"], ["DUSKWELCOME"])

    async def test_the_scenarios_coupons_are_accepted_beside_the_contents(self):
        stop_server(self.proc)
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            json.dump({"coupons": [{"code": "ABCD12", "goods": {"c": "1-GOLD", "a": 7}}]}, f)
        try:
            self.proc, port = start_server(f.name)
            self.base = f"http://127.0.0.1:{port}"
            user = 8129
            for code in ("ABCD12", "DUSKWELCOME"):
                with self.subTest(code=code):
                    body, _ = await self.call("GET", user, "/products/coupon/" + code)
                    self.assertEqual(body["cod"], 200, body)
            body, _ = await self.call("GET", user, "/products/coupon/ABCD12")
            self.assertEqual(body["cod"], ALREADY_USED_COUPON)
        finally:
            os.unlink(f.name)

    async def test_a_coupon_code_is_one_segment_decoded_once(self):
        user = 8128
        # Sent as written: the client library would resolve "%2E%2E" otherwise.
        cases = [("A/B?C#D%41..E", 200), ("..", COUPON_CODE_MISSMATCHED), ("x%41", COUPON_CODE_MISSMATCHED)]
        for code, cod in cases:
            with self.subTest(code=code):
                raw = "%2E%2E" if code == ".." else urllib.parse.quote(code, safe="")
                url = yarl.URL(self.base + "/products/coupon/" + raw, encoded=True)
                async with self.http.get(url, headers=signed_in(user)) as reply:
                    self.assertEqual(reply.status, 200)
                    self.assertEqual((await reply.json())["cod"], cod)
        self.assertEqual((await self.state(user))["couponRequests"], [code for code, _ in cases])

    async def test_the_shop_roster_and_the_pages_catalogue_join_the_state(self):
        user = 8131
        await self.dev("/_dev/store/scenario", {"userNum": user, "roster": "shop"})
        body, _ = await self.call("GET", user, "/products/all")
        results = body["rst"]
        self.assertIn("char_3_gold", results["productIds"], "the catalogue's own products stay")
        self.assertIn("shop_pack_elephant", results["productIds"])
        self.assertIn("shop_skin_00202", [p["pid"] for p in results["promotions"]])
        self.assertIn("gold_sale", [p["pid"] for p in results["promotions"]])
        self.assertEqual([c["cls"] for c in results["ownCharacters"]], [1, 2, 3])
        body, _ = await self.call("GET", user, "/products/purchase/normal/shop_skin_00102")
        self.assertEqual(body["cod"], 200)
        body, _ = await self.call("GET", user, "/characters/skins")
        bought = next(s for s in body["rst"]["skins"] if s["ckt"] == 102)
        self.assertTrue(bought["own"])
        self.assertEqual(bought["cls"], 1, "the roster's record is the one marked owned")
        await self.dev("/_dev/store/scenario", {"userNum": user, "roster": "nobody"})
        state = await self.state(user)
        self.assertEqual(len(state["characters"]), 2, "an unknown roster is the lobby's")

    async def test_the_daily_item_joins_the_catalogue_new_and_once_only_for_gold(self):
        user = 8132
        body, _ = await self.call("GET", user, "/products/all")
        self.assertNotIn("daily_character_exp", body["rst"]["productIds"], "not on sale by default")
        await self.dev("/_dev/store/scenario", {"userNum": user, "dailyItem": True})
        body, _ = await self.call("GET", user, "/products/all")
        results = body["rst"]
        self.assertIn("daily_character_exp", results["productIds"])
        self.assertIn("char_3_gold", results["productIds"], "the catalogue's own products stay")
        self.assertEqual([p["pid"] for p in results["newProduct"]],
                         ["char_3_gem", "shop_skin_04202", "daily_character_exp"])
        body, headers = await self.call("GET", user, "/products/purchase/normal/daily_character_exp")
        self.assertEqual(body["cod"], 200, body)
        self.assertEqual(headers["X-Yv-GOLD"], "4700")
        body, _ = await self.call("GET", user, "/products/purchase/normal/daily_character_exp")
        self.assertEqual(body["cod"], ALREADY_PURCHASED)
        state = await self.state(user)
        self.assertEqual(state["balances"]["GOLD"], 4700, "debited once")
        self.assertEqual([h["pid"] for h in state["history"]], ["daily_character_exp"])
        await self.dev("/_dev/store/scenario", {"userNum": user})
        body, _ = await self.call("GET", user, "/products/all")
        self.assertNotIn("daily_character_exp", body["rst"]["productIds"], "a later scenario drops it")


if __name__ == "__main__":
    unittest.main()
