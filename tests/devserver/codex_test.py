#!/usr/bin/python3
"""The codex frame's values on the development server: the sample's for every player, a player's
own once a test sets them (and the sample's again when dropped), a failure code until dropped,
and a request without a session refused; checked with aiohttp's client against a real server
process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402


class CodexServerTest(OwnServerCase):
    async def info(self, user, headers=None):
        async with self.http.get(self.base + "/codex/info/", headers=headers or signed_in(user)) as reply:
            return await reply.json()

    async def dev(self, body):
        async with self.http.post(self.base + "/_dev/codex/info", json=body) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def test_the_sample_then_a_players_own_values_then_the_sample_again(self):
        user = 8700
        body = await self.info(user)
        self.assertEqual(body["cod"], 200, body)
        self.assertEqual(body["rst"]["codexInfo"],
                         {"accountCreateYear": 2025, "accountPeriodDays": 412, "weatherKey": "RAIN"})
        await self.dev({"userNum": user, "weatherKey": "SUN|3", "accountPeriodDays": 0})
        own = (await self.info(user))["rst"]["codexInfo"]
        self.assertEqual((own["weatherKey"], own["accountPeriodDays"], own["accountCreateYear"]), ("SUN|3", 0, 2025))
        self.assertEqual((await self.info(user + 1))["rst"]["codexInfo"]["weatherKey"], "RAIN",
                         "another player keeps the sample")
        await self.dev({"userNum": user, "weatherKey": None, "accountPeriodDays": None})
        self.assertEqual((await self.info(user))["rst"]["codexInfo"]["weatherKey"], "RAIN")
        async with self.http.get(self.base + f"/_dev/codex/info?userNum={user}") as reply:
            self.assertEqual((await reply.json())["requests"], 3)

    async def test_a_failure_answers_its_code_until_dropped(self):
        user = 8701
        await self.dev({"userNum": user, "fail": 9999})
        self.assertEqual((await self.info(user))["cod"], 9999)
        await self.dev({"userNum": user, "fail": 0})
        self.assertEqual((await self.info(user))["cod"], 200)

    async def test_without_a_session_nothing_is_answered(self):
        body = await self.info(0, headers={"Accept": "application/json"})
        self.assertNotEqual(body["cod"], 200, body)

    async def test_a_bad_player_number_is_refused(self):
        async with self.http.post(self.base + "/_dev/codex/info", json={"userNum": "x"}) as reply:
            self.assertEqual(reply.status, 400)


if __name__ == "__main__":
    unittest.main()
