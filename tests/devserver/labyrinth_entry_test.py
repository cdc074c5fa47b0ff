#!/usr/bin/python3
"""The expedition entry's goods and runs against a real development server, on the entry scenarios of
content/expedition/scenarios/: tickets and memberships as owned goods, a new run spending one, the
refill clock, the ticket purchase, and paths that name another user."""
import json
import os
import time
import unittest

import aiohttp

from labyrinth_server import ROOT, LabyrinthServerTest, USER

NOT_YOUR_RUN, NO_RUN, NO_TICKET = 9801, 9802, 9804
OTHER = USER + 1


def scenario(name):
    with open(os.path.join(ROOT, "content", "expedition", "scenarios", name + ".json")) as f:
        return json.load(f)["labyrinth"]


class EntryTest(LabyrinthServerTest):
    async def goods(self, s):
        reply = await self.call(s, "GET", "/inven")
        return {g["c"]: g for g in reply["rst"]["invenGoodsList"]}

    async def amount(self, s, code):
        return (await self.goods(s)).get(code, {"a": 0})["a"]

    async def user(self, s):
        return (await self.call(s, "GET", f"/labyrinth/refresh/{USER}"))["rst"]["user"]


class DefaultGoods(EntryTest):
    SCENARIO = {"storedRun": None}

    async def test_a_new_run_spends_a_ticket_and_starts_the_refill_clock_a_continue_does_not(self):
        async with aiohttp.ClientSession() as s:
            self.assertEqual(await self.amount(s, "12-LABYRINTH_TICKET"), 3)
            self.assertNotIn("lpvd", await self.user(s), "no refill clock at 3 tickets")
            before = int(time.time() * 1000)
            started = await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/1/2")
            self.assertEqual(started["cod"], 200, started)
            self.assertEqual(await self.amount(s, "12-LABYRINTH_TICKET"), 2)
            refill = (await self.user(s))["lpvd"]
            self.assertGreaterEqual(refill, before)
            self.assertLessEqual(refill, int(time.time() * 1000))
            again = await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/2/2")
            self.assertEqual(again["cod"], 200, again)
            self.assertEqual(await self.amount(s, "12-LABYRINTH_TICKET"), 2, "a continue is free")
            bought = await self.call(s, "GET", f"/labyrinth/purchase/{USER}")
            self.assertEqual(bought["cod"], 200, bought)
            self.assertEqual(await self.amount(s, "12-LABYRINTH_TICKET"), 3)
            self.assertNotIn("lpvd", await self.user(s), "back at 3 the clock stops")

    async def test_paths_naming_another_user_change_nothing(self):
        async with aiohttp.ClientSession() as s:
            gem = (await self.user(s))["gem"]
            for path in (f"/labyrinth/autoStart/{OTHER}/1/1", f"/labyrinth/purchase/{OTHER}",
                         f"/labyrinth/deletePlayData/{OTHER}", f"/labyrinth/refresh/{OTHER}",
                         f"/labyrinth/useTicket/{OTHER}"):
                with self.subTest(path=path):
                    self.assertEqual((await self.call(s, "GET", path))["cod"], NOT_YOUR_RUN)
            self.assertEqual(await self.amount(s, "12-LABYRINTH_TICKET"), 3)
            self.assertEqual((await self.user(s))["gem"], gem)
            info = await self.call(s, "GET", f"/labyrinth/info/{USER}")
            self.assertNotIn("data", info["rst"], "no run was started")


class NoTickets(EntryTest):
    SCENARIO = scenario("entry-no-tickets")

    async def test_a_new_run_is_refused_until_a_ticket_is_bought(self):
        async with aiohttp.ClientSession() as s:
            refused = await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/1/1")
            self.assertEqual(refused["cod"], NO_TICKET)
            info = await self.call(s, "GET", f"/labyrinth/info/{USER}")
            self.assertNotIn("data", info["rst"])
            gem = (await self.user(s))["gem"]
            await self.call(s, "GET", f"/labyrinth/purchase/{USER}")
            self.assertEqual(await self.amount(s, "12-LABYRINTH_TICKET"), 1)
            self.assertEqual((await self.user(s))["gem"], gem - 10)
            started = await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/1/1")
            self.assertEqual(started["cod"], 200, started)
            self.assertEqual(await self.amount(s, "12-LABYRINTH_TICKET"), 0)


class ValidMembership(EntryTest):
    SCENARIO = scenario("entry-valid-membership")

    async def test_a_holding_membership_pays_with_its_own_tickets_then_plain_ones_are_needed(self):
        async with aiohttp.ClientSession() as s:
            goods = await self.goods(s)
            self.assertGreater(goods["11-LABYRINTH_MEMBERSHIP"]["ed"], int(time.time() * 1000))
            self.assertIn("11-LABYRINTH_BOOSTER", goods)
            for left in (1, 0):
                started = await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/1/3")
                self.assertEqual(started["cod"], 200, started)
                self.assertEqual(await self.amount(s, "12-LABYRINTH_MEMBERSHIP_TICKET"), left)
            self.assertEqual((await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/1/3"))["cod"], NO_TICKET)


class ExpiredMembership(EntryTest):
    SCENARIO = scenario("entry-expired-membership")

    async def test_an_expired_membership_pays_nothing(self):
        async with aiohttp.ClientSession() as s:
            goods = await self.goods(s)
            self.assertLess(goods["11-LABYRINTH_MEMBERSHIP"]["ed"], int(time.time() * 1000))
            self.assertEqual((await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/1/1"))["cod"], NO_TICKET)
            self.assertEqual(await self.amount(s, "12-LABYRINTH_MEMBERSHIP_TICKET"), 2)


class ExpiredRunInfo(EntryTest):
    SCENARIO = scenario("entry-expired-run")

    async def test_the_expired_run_is_still_sent_with_its_past_expiry(self):
        async with aiohttp.ClientSession() as s:
            info = await self.call(s, "GET", f"/labyrinth/info/{USER}")
            self.assertLess(info["rst"]["data"]["edtm"], int(time.time() * 1000))


if __name__ == "__main__":
    unittest.main()
