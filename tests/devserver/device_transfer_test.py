#!/usr/bin/python3
"""The transfer of a signed-in account to another device: the code issued for the session's own
account only, taken once by another account, refused when expired or when it is the account's own,
and the code path segment percent-decoded; checked with aiohttp's client against a real server."""
import os
import sys
import unittest
from urllib.parse import quote

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

NOT_YOURS = 9012


class DeviceTransferServerTest(OwnServerCase):
    async def get(self, user, path, session_user=None):
        headers = signed_in(session_user if session_user is not None else user)
        async with self.http.get(self.base + f"/users/{user}/{path}", headers=headers) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def dev(self, path, body=None):
        call = self.http.post(self.base + path, json=body) if body is not None else self.http.get(self.base + path)
        async with call as reply:
            return reply.status, await reply.json() if reply.status == 200 else await reply.text()

    async def issue(self, user):
        reply = await self.get(user, "sendValidationCode")
        self.assertEqual(reply["cod"], 200)
        return reply["rst"]

    async def test_a_code_moves_the_account_once_and_only_to_another_one(self):
        issued = await self.issue(8101)
        self.assertEqual(len(issued["validationCode"]), 8)
        self.assertEqual(issued["validTimeLeft"], 300.0)
        own = await self.get(8101, "receiveValidationCode/" + issued["validationCode"])
        self.assertFalse(own["rst"]["success"], "the issuing account takes nothing over")
        taken = await self.get(8102, "receiveValidationCode/" + issued["validationCode"])
        self.assertTrue(taken["rst"]["success"])
        again = await self.get(8103, "receiveValidationCode/" + issued["validationCode"])
        self.assertFalse(again["rst"]["success"], "a code is used once")
        _, moves = await self.dev("/_dev/transfer/moves")
        self.assertEqual(moves["rst"]["moves"], [{"from": 8101, "to": 8102}])

    async def test_codes_that_are_not_issued_or_expired_fail_and_arrive_decoded(self):
        status, _ = await self.dev("/_dev/transfer/deviceCodeSeconds", {"seconds": 0})
        self.assertEqual(status, 200)
        issued = await self.issue(8111)
        self.assertEqual(issued["validTimeLeft"], 0.0)
        expired = await self.get(8112, "receiveValidationCode/" + issued["validationCode"])
        self.assertFalse(expired["rst"]["success"])
        for code in ("AB/CD", "a b?#", "%"):
            reply = await self.get(8112, "receiveValidationCode/" + quote(code, safe=""))
            self.assertEqual(reply["cod"], 200, code)
            self.assertFalse(reply["rst"]["success"], code)
        _, requests = await self.dev("/_dev/requests")
        self.assertIn("/users/8112/receiveValidationCode/AB/CD", [r.get("path") for r in requests])
        for bad in ({"seconds": -1}, {"seconds": True}, {}):
            status, _ = await self.dev("/_dev/transfer/deviceCodeSeconds", bad)
            self.assertEqual(status, 400, bad)

    async def test_another_accounts_path_is_refused(self):
        for path in ("sendValidationCode", "receiveValidationCode/ABCDEFGH"):
            reply = await self.get(8121, path, session_user=8122)
            self.assertEqual(reply["cod"], NOT_YOURS, path)
        async with self.http.get(self.base + "/users/8121/sendValidationCode") as reply:
            self.assertNotEqual((await reply.json())["cod"], 200, "no session, no code")


if __name__ == "__main__":
    unittest.main()
