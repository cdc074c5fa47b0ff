#!/usr/bin/python3
"""The pick-up box on the development server: draws leave the box one prize at a time, each at
the price of its index, in an order the seed repeats; an empty box, an unknown event and one not
yet running are refused and change nothing; a faulty reply can be asked for; checked with aiohttp's client against
a real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

NOT_ENOUGH_GOODS = 9401
NO_EVENT = 9601
NOT_RUNNING = 9602
BOX_EMPTY = 9603


class PickUpServerTest(OwnServerCase):
    async def draw(self, user, event=7):
        async with self.http.get(self.base + f"/event/pickup/{event}", headers=signed_in(user)) as reply:
            return await reply.json(), reply.headers

    async def gold(self, user):
        async with self.http.get(self.base + f"/_dev/store/state?userNum={user}") as reply:
            return (await reply.json())["balances"]["GOLD"]

    async def drain(self, user):
        order = []
        for step in range(4):
            before = await self.gold(user)
            body, headers = await self.draw(user)
            self.assertEqual(body["cod"], 200, body)
            result = body["rst"]
            order.append(result["userPickUpLastIndex"])
            self.assertEqual(result["userPickUpEvent"]["rewardedIndexList"], order)
            self.assertEqual(before - await self.gold(user), 100 * (step + 1), "the price of the draw's index")
            self.assertEqual(headers["X-Yv-GOLD"], str(await self.gold(user)))
        return order

    async def test_the_box_empties_without_replacement_in_a_seeded_order_and_then_refuses(self):
        order = await self.drain(8600)
        self.assertEqual(sorted(order), [1, 2, 3, 4], "each prize once")
        gold = await self.gold(8600)
        body, _ = await self.draw(8600)
        self.assertEqual(body["cod"], BOX_EMPTY)
        self.assertEqual(await self.gold(8600), gold)
        # A fresh server gives the same user the same order.
        self.tearDown()
        self.setUp()
        await self.http.close()
        await self.asyncSetUp()
        self.assertEqual(await self.drain(8600), order)

    async def test_refusals_change_nothing(self):
        body, _ = await self.draw(8610, event=8)
        self.assertEqual(body["cod"], NOT_RUNNING, "its start lies a day ahead")
        body, _ = await self.draw(8610, event=99)
        self.assertEqual(body["cod"], NO_EVENT)
        async with self.http.get(self.base + "/_dev/pickup/state?userNum=8610") as reply:
            state = await reply.json()
        self.assertTrue(all(not e["rewardedIndexList"] for e in state["userPickUpEvents"]))
        self.assertEqual([e["eventId"] for e in state["events"]], [7, 8])


    async def test_a_stray_reply_names_another_prize_and_applies_nothing(self):
        async with self.http.post(self.base + "/_dev/pickup/scenario",
                                  json={"userNum": 8620, "strayIndex": 42}) as reply:
            self.assertEqual(reply.status, 200)
        gold = await self.gold(8620)
        body, _ = await self.draw(8620)
        self.assertEqual(body["rst"]["userPickUpLastIndex"], 42)
        self.assertEqual(await self.gold(8620), gold)
        body, _ = await self.draw(8620)
        self.assertEqual(body["rst"]["userPickUpEvent"]["rewardedIndexList"], [body["rst"]["userPickUpLastIndex"]])

    async def test_a_box_that_ends_without_a_record_answers_its_last_draw_with_none(self):
        user = 611
        async with self.http.post(self.base + "/_dev/pickup/scenario",
                                  json={"userNum": user, "endsWithoutRecord": True}) as reply:
            self.assertEqual(reply.status, 200)
        async with self.http.post(self.base + "/_dev/store/scenario", json={"userNum": user}) as reply:
            self.assertEqual(reply.status, 200)
        records = []
        for _ in range(4):
            body, _headers = await self.draw(user)
            self.assertEqual(body["cod"], 200, body)
            records.append(body["rst"]["userPickUpEvent"])
        self.assertTrue(all(r is not None for r in records[:3]))
        self.assertIsNone(records[3], "the draw that empties the box")

    async def lobby_box(self, user):
        async with self.http.get(self.base + "/lobby", headers=signed_in(user)) as reply:
            rst = (await reply.json())["rst"]
        return rst["pickUpEvents"], rst["userPickUpEvents"]

    async def test_a_repeating_reply_is_charged_and_applied_and_the_lobby_answers_the_box_as_held(self):
        user = 8630
        events, records = await self.lobby_box(user)
        self.assertEqual((events, records), ([], []), "no box made yet: the sample's empty lists")
        async with self.http.post(self.base + "/_dev/pickup/scenario",
                                  json={"userNum": user, "repeatIndex": True}) as reply:
            self.assertEqual(reply.status, 200)
        body, _ = await self.draw(user)
        first = body["rst"]["userPickUpLastIndex"]
        self.assertEqual(body["rst"]["userPickUpEvent"]["rewardedIndexList"], [first],
                         "with nothing drawn before, the switch waits")
        gold = await self.gold(user)
        body, _ = await self.draw(user)
        listed = body["rst"]["userPickUpEvent"]["rewardedIndexList"]
        self.assertEqual(body["rst"]["userPickUpLastIndex"], first, "names the prize drawn before")
        self.assertEqual(len(listed), 2)
        self.assertEqual(gold - await self.gold(user), 200, "the second draw is charged")
        events, records = await self.lobby_box(user)
        self.assertEqual([e["eventId"] for e in events], [7, 8], "the events not yet ended")
        self.assertEqual(records[0], {"eventId": 7, "rewardedIndexList": listed})
        body, _ = await self.draw(user)
        self.assertNotIn(body["rst"]["userPickUpLastIndex"], listed, "the next reply is sound again")


if __name__ == "__main__":
    unittest.main()
