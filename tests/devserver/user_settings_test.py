#!/usr/bin/python3
"""The settings a signed-in player changes come back in that account's later log-in (a restarted client
shows them), for the session's own account only; the account deletion takes the account's own nickname and
forgets the account, so its stored number signs in no more; checked with aiohttp's client against a real
server."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import before_login, signed_in  # noqa: E402

NOT_YOURS = 9012
UNKNOWN_USER = 9063


class UserSettingsServerTest(OwnServerCase):
    async def post(self, path, body, session_user):
        async with self.http.post(self.base + path, json=body, headers=signed_in(session_user)) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def log_in(self, user):
        body = {"encryptedUserNum": f"ENC-{user}", "machineNum": "m-1"}
        async with self.http.post(self.base + "/login", json=body, headers=before_login()) as reply:
            return await reply.json()

    async def test_settings_kept_per_account_come_back_at_the_next_log_in(self):
        change = {"receivePushMsg": False, "watchword": "Hello there", "lastword": "Farewell",
                  "appLanguageCode": "ja", "voiceLanguageCode": ""}
        reply = await self.post("/users/8201", change, 8201)
        self.assertEqual(reply["cod"], 200)
        self.assertEqual(reply["rst"]["user"]["wwd"], "Hello there")
        # A later change that names only the greeting keeps the last words.
        await self.post("/users/8201", {"watchword": "Again"}, 8201)
        user = (await self.log_in(8201))["rst"]["user"]
        self.assertEqual((user["wwd"], user["lwd"], user["rpm"], user["alc"], user["vlc"]),
                         ("Again", "Farewell", False, "ja", "ko"), "an empty language code changes nothing")
        other = (await self.log_in(8202))["rst"]["user"]
        self.assertEqual((other["wwd"], other["lwd"]), ("", ""), "another account keeps its own")

    async def test_another_accounts_number_is_refused(self):
        for path in ("/users/8211", "/withdrawal/8211"):
            reply = await self.post(path, {"watchword": "x"} if path.startswith("/users") else "dev", 8212)
            self.assertEqual(reply["cod"], NOT_YOURS, path)
        self.assertEqual((await self.log_in(8211))["rst"]["user"]["wwd"], "")
        async with self.http.post(self.base + "/withdrawal/8211", json="dev") as reply:
            self.assertNotEqual((await reply.json())["cod"], 200, "no session, no deletion")

    async def test_the_deletion_wants_the_exact_nickname_then_forgets_the_account(self):
        await self.post("/users/8221", {"watchword": "Kept"}, 8221)
        for wrong in ("dev ", "DEV", "", {"nickname": "dev"}):
            reply = await self.post("/withdrawal/8221", wrong, 8221)
            self.assertNotEqual(reply["cod"], 200, repr(wrong))
        self.assertEqual((await self.log_in(8221))["rst"]["user"]["wwd"], "Kept")
        reply = await self.post("/withdrawal/8221", "dev", 8221)
        self.assertEqual(reply["cod"], 200)
        self.assertEqual((await self.log_in(8221))["cod"], UNKNOWN_USER)
        async with self.http.get(self.base + "/_dev/withdrawals") as listed:
            self.assertEqual((await listed.json())["rst"]["userNums"], [8221])
        # A provider sign-in makes a new account under the number, without the old settings.
        body = {"machineNum": "m-1", "authProvider": 20, "userNum": 8221}
        async with self.http.post(self.base + "/authenticate", json=body, headers=before_login()) as reply:
            self.assertEqual((await reply.json())["rst"]["user"]["wwd"], "")
        self.assertEqual((await self.log_in(8221))["cod"], 200)


if __name__ == "__main__":
    unittest.main()
