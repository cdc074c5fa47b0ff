#!/usr/bin/python3
"""A player's user record fields a test gives: merged into that player's user records only (as the
settings change answers them), forgotten on null, refused when malformed; checked with aiohttp's
client against a real server process."""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402


class UserFieldsTest(OwnServerCase):
    async def modify(self, user):
        async with self.http.post(self.base + f"/users/{user}", data=json.dumps({}),
                                  headers={**signed_in(user), "Content-Type": "application/json"}) as reply:
            self.assertEqual(reply.status, 200)
            return (await reply.json())["rst"]["user"]

    async def fields(self, user, fields):
        async with self.http.post(self.base + "/_dev/users/fields", json={"userNum": user, "fields": fields}) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def test_the_fields_reach_only_their_players_records_until_forgotten(self):
        await self.fields(81, {"leg": 26, "rvn": 3})
        await self.fields(81, {"mrn": 5})
        mine = await self.modify(81)
        self.assertEqual((mine["leg"], mine["rvn"], mine["mrn"], mine["unm"]), (26, 3, 5, 81))
        self.assertNotIn("leg", await self.modify(82), "another player's record")
        await self.fields(81, None)
        self.assertNotIn("leg", await self.modify(81))

    async def test_a_malformed_body_is_refused(self):
        for body in ({"fields": {}}, {"userNum": "81", "fields": {}}, {"userNum": True, "fields": {}},
                     {"userNum": 81}, {"userNum": 81, "fields": [1]}):
            async with self.http.post(self.base + "/_dev/users/fields", json=body) as reply:
                self.assertEqual(reply.status, 400, body)


if __name__ == "__main__":
    unittest.main()
