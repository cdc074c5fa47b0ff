#!/usr/bin/python3
"""The skin collections of each player and their rewards, and the owned goods' use and sale by
a sub type that is one path segment, and a scripted failure of the next inventory read; checked with aiohttp's client against a real server
process."""
import json
import os
import sys
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

NOT_YOUR_COLLECTION = 9701
NO_COLLECTION = 9702
COLLECTION_NOT_COMPLETE = 9703
ALREADY_REWARDED = 9704
NOT_OWN_INVEN_GOODS = 9220
NOT_SELLABLE = 9222


class CollectionsServerTest(OwnServerCase):
    async def get(self, user, path):
        async with self.http.get(self.base + path, headers=signed_in(user)) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def dev(self, path, body):
        async with self.http.post(self.base + path, data=json.dumps(body)) as reply:
            self.assertEqual(reply.status, 200)

    async def records(self, user):
        reply = await self.get(user, "/colletions/list")
        return {r["scd"]: (r["vl"], r["rwd"]) for r in reply["rst"]["userCollectionList"]}

    async def test_the_list_is_the_players_own_and_the_switch_replaces_it(self):
        self.assertEqual(await self.records(71), {1: (2, False), 2: (3, True)})
        await self.dev("/_dev/collections", {"userNum": 71, "collections": [{"scd": 2, "vl": 1}]})
        self.assertEqual(await self.records(71), {2: (1, False)})
        self.assertEqual(await self.records(72), {1: (2, False), 2: (3, True)}, "another player keeps his")

    async def test_a_complete_collection_is_rewarded_once(self):
        reply = await self.get(73, "/colletions/reward/73/1")
        self.assertEqual(reply["cod"], 200)
        self.assertEqual(reply["rst"], {"userCollectionCode": 1, "goods": {"c": "1-GOLD", "a": 500}})
        self.assertEqual((await self.records(73))[1], (2, True))
        self.assertEqual((await self.get(73, "/colletions/reward/73/1"))["cod"], ALREADY_REWARDED)
        async with self.http.get(self.base + "/_dev/collections?userNum=73") as state:
            counts = await state.json()
            self.assertEqual((counts["claims"], counts["claimRequests"]), (1, 2), "two asked, one granted")
        async with self.http.get(self.base + "/_dev/store/state?userNum=73") as store:
            self.assertEqual((await store.json())["balances"]["GOLD"], 5500, "granted into the balance once")

    async def test_refusals_change_nothing(self):
        await self.dev("/_dev/collections", {"userNum": 74, "collections": [{"scd": 1, "vl": 1}, {"scd": 7, "vl": 9}]})
        cases = [("/colletions/reward/75/1", NOT_YOUR_COLLECTION),  # another user's number in the path
                 ("/colletions/reward/74/1", COLLECTION_NOT_COMPLETE),  # 1 of 2 skins
                 ("/colletions/reward/74/7", NO_COLLECTION),  # no table row
                 ("/colletions/reward/74/3", NO_COLLECTION)]  # no record
        for path, code in cases:
            with self.subTest(path=path):
                self.assertEqual((await self.get(74, path))["cod"], code)
        self.assertEqual(await self.records(74), {1: (1, False), 7: (9, False)})

    async def test_use_and_sale_take_a_sub_type_with_slash_and_question_mark_as_one_segment(self):
        sub = "a/b?c"
        await self.dev("/_dev/inven/goods", {"userNum": 76, "goods": [
            {"c": "27-" + sub, "a": 2, "n": 901, "ia": False}, {"c": "27-a", "a": 1, "n": 902, "ia": False},
            {"c": "26-" + sub, "a": 1, "n": 903, "ia": False}]})
        segment = urllib.parse.quote(sub, safe="")

        def owned(reply):
            return {g["c"]: g["a"] for g in reply["rst"]["invenGoodsList"]}

        used = await self.get(76, "/inven/use/EXPERIENCE_TICKET/" + segment)
        self.assertEqual(owned(used)["27-" + sub], 1)
        self.assertEqual(owned(used)["27-a"], 1, "the goods named by the path's first part stay")
        sold = await self.get(76, "/inven/sell/EXPERIENCE_TICKET/" + segment)
        self.assertNotIn("27-" + sub, owned(sold))
        self.assertEqual((await self.get(76, "/inven/sell/EXPERIENCE_TICKET/" + segment))["cod"], NOT_OWN_INVEN_GOODS)
        self.assertEqual((await self.get(76, "/inven/sell/BGM/" + segment))["cod"], NOT_SELLABLE)

    async def test_a_scripted_failure_answers_the_next_inventory_read_only(self):
        await self.dev("/_dev/inven/fail", {"userNum": 77, "code": 9999})
        self.assertEqual((await self.get(77, "/inven"))["cod"], 9999)
        again = await self.get(77, "/inven")
        self.assertEqual(again["cod"], 200)
        self.assertTrue(again["rst"]["invenGoodsList"], "the goods are as they were")


if __name__ == "__main__":
    unittest.main()
