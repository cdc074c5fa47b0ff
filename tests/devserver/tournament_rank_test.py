#!/usr/bin/python3
"""The tournament's rankings on the development server: the two summaries with the own row, the
count per league and the first page; the pages by league, offset and limit, the last one short,
bad numbers refused; the point shop's products paid in tournament points, its featured ids and a
purchase debiting the points once; checked with aiohttp's client against a real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

BAD_REQUEST = 9012


class TournamentRankTest(OwnServerCase):
    async def get(self, path, headers=None):
        headers = signed_in(8700) if headers is None else headers
        async with self.http.get(self.base + path, headers=headers) as reply:
            return await reply.json()

    async def test_summaries_carry_the_own_row_the_counts_and_the_first_page(self):
        for path, score in (("/tournament/rank/summary", 45_000), ("/tournament/rank/summary/accrue", 450)):
            with self.subTest(path=path):
                body = await self.get(path)
                self.assertEqual(body["cod"], 200, body)
                rst = body["rst"]
                self.assertEqual(rst["rankEntry"]["userNum"], 8700)
                self.assertEqual(rst["rankEntryCount"], {"5": 45, "4": 40, "1": 3})
                self.assertEqual([r["ranking"] for r in rst["rankEntryList"]], list(range(1, 11)))
                self.assertEqual(rst["rankEntryList"][0]["score"], score)

    async def test_pages_follow_offset_and_limit(self):
        cases = [
            # (path, places answered)
            ("/tournament/rank/5/40/10", [41, 42, 43, 44, 45]),  # the last of five pages
            ("/tournament/rank/4/30/10", list(range(31, 41))),  # the last of four, full
            ("/tournament/rank/4/40/10", []),  # past the end
            ("/tournament/rank/2/0/10", []),  # a league without players
            ("/tournament/rank/accrue/1/0/10", [1, 2, 3]),
        ]
        for path, places in cases:
            with self.subTest(path=path):
                body = await self.get(path)
                self.assertEqual(body["cod"], 200, body)
                self.assertEqual([r["ranking"] for r in body["rst"]["rankEntryList"]], places)
        requests = await (await self.http.get(self.base + "/_dev/requests")).json()
        self.assertIn({"path": "/tournament/rank/5/40/10", "method": "GET"}, requests)

    async def test_bad_pages_are_refused(self):
        for path in ("/tournament/rank/5/0/0", "/tournament/rank/5/0/101", "/tournament/rank/6/0/10",
                     "/tournament/rank/5/-1/10", "/tournament/rank/x/0/10"):
            with self.subTest(path=path):
                body = await self.get(path)
                self.assertEqual(body["cod"], BAD_REQUEST, body)
                self.assertIsNone(body["rst"])

    async def test_the_own_row_and_a_refusal_are_set_from_outside(self):
        async with self.http.post(self.base + "/_dev/tournament/rank", json={"own": {"score": 7, "ranking": 3}}):
            pass
        own = (await self.get("/tournament/rank/summary/accrue"))["rst"]["rankEntry"]
        self.assertEqual((own["score"], own["ranking"]), (7, 3))
        async with self.http.post(self.base + "/_dev/tournament/rank", json={"code": 10350}):
            pass
        for path in ("/tournament/rank/summary", "/tournament/rank/summary/accrue", "/tournament/rank/5/10/10",
                     "/tournament/rank/accrue/5/10/10"):
            with self.subTest(path=path):
                self.assertEqual((await self.get(path))["cod"], 10350)
        async with self.http.delete(self.base + "/_dev/tournament/rank"):
            pass
        self.assertEqual((await self.get("/tournament/rank/summary"))["cod"], 200)

    async def test_rankings_need_a_signed_in_session(self):
        self.assertNotEqual((await self.get("/tournament/rank/summary", headers={}))["cod"], 200)


class TournamentShopTest(OwnServerCase):
    async def get(self, path, headers=None):
        headers = signed_in(8710) if headers is None else headers
        async with self.http.get(self.base + path, headers=headers) as reply:
            return await reply.json(), reply.headers

    async def test_the_shop_lists_the_point_products_and_the_featured_ids(self):
        async with self.http.post(self.base + "/_dev/tournament/shop", json={"showList": ["skin_x", "tour_item"]}):
            pass
        body, _ = await self.get("/tournament/shop")
        self.assertEqual(body["cod"], 200, body)
        self.assertEqual([p["pid"] for p in body["rst"]["productList"]], ["tour_item", "tour_promo"])
        self.assertTrue(all(p["pm"] == 9 for p in body["rst"]["productList"]))
        self.assertEqual(body["rst"]["showList"], ["skin_x", "tour_item"])
        async with self.http.post(self.base + "/_dev/tournament/shop", json={"code": 10350}):
            pass
        self.assertEqual((await self.get("/tournament/shop"))[0]["cod"], 10350)
        async with self.http.post(self.base + "/_dev/tournament/shop", json={"showList": []}):
            pass
        self.assertEqual((await self.get("/tournament/shop"))[0]["cod"], 200)

    async def test_a_purchase_debits_the_points_once(self):
        await self.get("/tournament/shop")
        body, headers = await self.get("/tournament/shop/purchase/tour_item")
        self.assertEqual(body["cod"], 200, body)
        self.assertEqual(headers["X-Yv-TOURNAMENT_POINT"], "90")
        body, headers = await self.get("/tournament/shop/purchase/tour_item")
        self.assertEqual(headers["X-Yv-TOURNAMENT_POINT"], "80")

    async def test_the_shop_needs_a_signed_in_session(self):
        self.assertNotEqual((await self.get("/tournament/shop", headers={}))[0]["cod"], 200)


if __name__ == "__main__":
    unittest.main()
