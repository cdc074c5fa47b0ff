#!/usr/bin/python3
"""The point draw's free draw on the development server: the time left is per user and settable,
a draw before it is due is refused and changes nothing, a due draw grants and starts the cooldown,
and a lost reply is carried out but never answered; checked with aiohttp's client against a real
server process."""
import os
import sys
import unittest

import aiohttp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

NOT_DUE = 9351


class FreeDrawServerTest(OwnServerCase):
    async def get(self, user, path):
        async with self.http.get(self.base + path, headers=signed_in(user)) as reply:
            return await reply.json()

    async def remain(self, user):
        return (await self.get(user, "/users/remainFreeVpRouletteTime"))["rst"]["remainTime"]

    async def scenario(self, body):
        async with self.http.post(self.base + "/_dev/freeDraw/scenario", json=body) as reply:
            self.assertEqual(reply.status, 200, await reply.text())

    async def state(self, user):
        async with self.http.get(self.base + f"/_dev/freeDraw/state?userNum={user}") as reply:
            return await reply.json()

    async def test_the_time_left_is_per_user_and_a_draw_before_it_is_refused(self):
        self.assertEqual(await self.remain(501), 3600)
        await self.scenario({"userNum": 502, "remainTime": 3})
        self.assertEqual(await self.remain(502), 3)
        self.assertEqual(await self.remain(501), 3600, "another user's time stays")
        body = await self.get(502, "/users/freeVpRoulette")
        self.assertEqual(body["cod"], NOT_DUE, body)
        self.assertEqual((await self.state(502))["draws"], 0)

    async def test_a_due_draw_grants_once_and_starts_the_cooldown(self):
        await self.scenario({"userNum": 503, "remainTime": 0, "cooldown": 60})
        self.assertEqual(await self.remain(503), 0)
        body = await self.get(503, "/users/freeVpRoulette")
        self.assertEqual(body["cod"], 200, body)
        grants = body["rst"]["ProvideResult"]["prt"]
        self.assertEqual(len(grants), 1)
        self.assertEqual(grants[0]["rgs"]["rgg"]["grd"], "B")
        self.assertIsInstance(body["rst"]["lastFreeVpRouletteDtm"], int)
        self.assertEqual(await self.remain(503), 60)
        self.assertEqual((await self.get(503, "/users/freeVpRoulette"))["cod"], NOT_DUE)

    async def test_a_given_grant_is_answered_and_a_dropped_reply_is_carried_out_unanswered(self):
        grant = {"gs": {"c": "10-ICE_BOX", "a": 1}, "rgs": {"c": "10-ICE_BOX", "a": 1, "rgg": {"grd": "S"}}}
        await self.scenario({"userNum": 504, "remainTime": 0, "grant": grant, "dropReply": True})
        with self.assertRaises(aiohttp.ClientError):
            await self.get(504, "/users/freeVpRoulette")
        self.assertEqual((await self.state(504))["draws"], 1, "carried out before the reply was lost")
        await self.scenario({"userNum": 504, "remainTime": 0})
        body = await self.get(504, "/users/freeVpRoulette")
        self.assertEqual(body["rst"]["ProvideResult"]["prt"], [grant])

    async def test_a_scenario_with_a_bad_number_is_refused(self):
        async with self.http.post(self.base + "/_dev/freeDraw/scenario",
                                  json={"userNum": 505, "remainTime": "soon"}) as reply:
            self.assertEqual(reply.status, 400)


if __name__ == "__main__":
    unittest.main()
