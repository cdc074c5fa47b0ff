#!/usr/bin/python3
"""The paths the publishers' bridges reach on the development server: the customer-service
peer's token only for the signed-in user it names, its login only with the password of that
user's unused token; the device-model list; the advert's free revival for the session's own
user only; checked with aiohttp's client against a real server process."""
import hashlib
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import before_login, signed_in  # noqa: E402

ABNORMAL_ACCESS = 9060


def password_of(token, key="a9K3"):
    return hashlib.md5((token + "-" + key).encode("utf-8")).hexdigest().upper()


class BridgesServerTest(OwnServerCase):
    async def token(self, user_id, headers, game_id="11"):
        async with self.http.get(self.base + "/mobile1/identity/get_token",
                                 params={"userId": str(user_id), "gameId": game_id}, headers=headers) as reply:
            return reply.status, await reply.text()

    async def login(self, user_id, password, nick="Pat & Co=1"):
        params = {"userId": str(user_id), "gameId": "11", "areaId": "1", "nickName": nick, "level": "1",
                  "password": password}
        async with self.http.get(self.base + "/mobile1/identity/login", params=params) as reply:
            return reply.status, await reply.text()

    async def test_a_token_is_given_only_to_the_signed_in_user_it_names(self):
        cases = [
            ("own session", signed_in(7001), "11", 200),
            ("another user's session", signed_in(7002), "11", 403),
            ("no session", {}, "11", 403),
            ("a session before log-in", before_login(), "11", 403),
            ("another game", signed_in(7001), "12", 403),
        ]
        for name, headers, game_id, status in cases:
            with self.subTest(name):
                got, text = await self.token(7001, headers, game_id)
                self.assertEqual(got, status)
                self.assertEqual(text.strip() != "", status == 200)

    async def test_the_login_takes_the_password_of_an_unused_token_once(self):
        _, text = await self.token(7003, signed_in(7003))
        token = text.strip()
        self.assertEqual((await self.login(7003, password_of(token, "other")))[0], 403, "another key")
        self.assertEqual((await self.login(7004, password_of(token)))[0], 403, "another user's token")
        status, page = await self.login(7003, password_of(token))
        self.assertEqual(status, 200)
        self.assertIn("Pat & Co=1", page, "the nickname arrives as typed")
        self.assertEqual((await self.login(7003, password_of(token)))[0], 403, "the token is used up")

    async def test_the_scenario_sets_the_key_and_the_token_text(self):
        async with self.http.post(self.base + "/_dev/customer_service/scenario",
                                  json={"key": "zz99", "tokenText": "  known-token \r\n"}) as reply:
            self.assertEqual(reply.status, 200)
        status, text = await self.token(7005, signed_in(7005))
        self.assertEqual((status, text), (200, "  known-token \r\n"))
        self.assertEqual((await self.login(7005, password_of("known-token", "zz99")))[0], 200)
        async with self.http.get(self.base + "/_dev/customer_service/log") as reply:
            log = (await reply.json())["requests"]
        self.assertEqual([entry["status"] for entry in log], [200, 200])
        self.assertEqual(dict(log[1]["query"])["nickName"], "Pat & Co=1")

    async def test_the_device_model_list_keeps_an_entry_without_a_model(self):
        async with self.http.get(self.base + "/trustSpace", headers=signed_in(7006)) as reply:
            entries = (await reply.json())["rst"]["trustSpaceList"]
        self.assertEqual(len(entries), 4)
        self.assertEqual(entries[0]["deviceModel"], "MAR-AL00")
        self.assertNotIn("deviceModel", entries[2])
        async with self.http.get(self.base + "/trustSpace") as reply:
            self.assertNotEqual((await reply.json())["cod"], 200, "signed in only")

    async def test_the_free_revival_revives_only_the_sessions_own_character(self):
        user = 7007
        async with self.http.post(self.base + "/_dev/store/scenario", json={"userNum": user, "roster": "store"}):
            pass
        async with self.http.get(self.base + f"/users/{user + 1}/freeRevival/4", headers=signed_in(user)) as reply:
            self.assertEqual((await reply.json())["cod"], ABNORMAL_ACCESS)
        async with self.http.get(self.base + f"/_dev/store/state?userNum={user}") as reply:
            dead = next(c for c in (await reply.json())["characters"] if c["cls"] == 4)
        self.assertEqual(dead["ctt"], 3, "still dead")
        async with self.http.get(self.base + f"/users/{user}/freeRevival/4", headers=signed_in(user)) as reply:
            body = await reply.json()
        self.assertEqual(body["cod"], 200, body)
        self.assertEqual(body["rst"]["character"]["ctt"], 1)


if __name__ == "__main__":
    unittest.main()
