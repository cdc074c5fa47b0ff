#!/usr/bin/python3
"""The switch that makes a player's character info replies carry the signature service's levels,
for both kinds of reply (a class a test set, the entered character's) and for that player alone;
checked with aiohttp's client against a real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

# content/signature/signature.json: Zividu (class 1) at A 2, B 0, C 4, D 1.
ZIVIDU_LEVELS = {101: 2, 201: 0, 301: 4, 401: 1}


class InfoSignaturesTest(OwnServerCase):
    async def info(self, user, code):
        async with self.http.get(self.base + "/characters/info/%d" % code, headers=signed_in(user)) as reply:
            self.assertEqual(reply.status, 200)
            body = await reply.json()
            self.assertEqual(body["cod"], 200)
            return body["rst"]

    async def dev(self, path, body):
        async with self.http.post(self.base + path, json=body) as reply:
            return reply.status

    async def test_the_switched_player_reads_the_levels_in_both_replies_and_others_none(self):
        character = {"cnm": 13, "cls": 1, "ast": 10101, "cpt": 2, "ctt": 1}
        self.assertEqual(await self.dev("/_dev/characters/info", {"userNum": 91, "characterClass": 1,
                                                                  "character": character}), 200)
        self.assertEqual((await self.info(91, 1))["characterSignatureList"], [], "off until switched")
        self.assertEqual(await self.dev("/_dev/characters/signatures", {"userNum": 91}), 200)
        for code in (1, 2):  # set by the test, the entered character's fallback
            listed = (await self.info(91, code))["characterSignatureList"]
            self.assertEqual([s["type"] for s in listed], [101, 201, 301, 401], code)
            self.assertTrue(all(s["characterClass"] == code for s in listed), code)
        levels = {s["type"]: s["level"] for s in (await self.info(91, 1))["characterSignatureList"]}
        self.assertEqual(levels, ZIVIDU_LEVELS)
        set_reply = await self.info(91, 1)
        self.assertEqual(set_reply["character"], character, "the set reply is kept around the levels")
        self.assertEqual((await self.info(92, 1))["characterSignatureList"], [], "another player")

    async def test_an_upgrade_shows_in_the_next_info_reply(self):
        self.assertEqual(await self.dev("/_dev/characters/signatures", {"userNum": 93}), 200)
        self.assertEqual(await self.dev("/_dev/inven/goods", {"userNum": 93, "goods": [
            {"c": "35-Zividu-A_GROWTH", "a": 9, "n": 301, "ia": False}]}), 200)
        async with self.http.get(self.base + "/signature/upgrade/1/101", headers=signed_in(93)) as reply:
            self.assertEqual((await reply.json())["cod"], 200)
        levels = {s["type"]: s["level"] for s in (await self.info(93, 1))["characterSignatureList"]}
        self.assertEqual(levels[101], ZIVIDU_LEVELS[101] + 1)

    async def test_a_malformed_switch_is_refused(self):
        for body in ({}, {"userNum": "91"}, [91]):
            self.assertEqual(await self.dev("/_dev/characters/signatures", body), 400, body)


if __name__ == "__main__":
    unittest.main()
