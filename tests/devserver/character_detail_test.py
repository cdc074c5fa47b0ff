#!/usr/bin/python3
"""The character detail screen's paths: a class's info as a test set it (and the lobby's entered
character for any other class), the entry with a skin, and the switch that fails listed paths;
checked with aiohttp's client against a real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

SERVER_FAULT = 9999


class CharacterDetailServerTest(OwnServerCase):
    async def call(self, method, user, path):
        async with self.http.request(method, self.base + path, headers=signed_in(user)) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def dev(self, path, body):
        async with self.http.post(self.base + path, json=body) as reply:
            return reply.status

    async def test_a_set_class_answers_what_was_set_and_another_the_entered_character(self):
        character = {"cnm": 21, "cls": 2, "ast": 20001, "cpt": 0, "ctt": 1}
        skins = [{"ckt": 20002, "own": False}, {"ckt": 20001, "own": True}]
        self.assertEqual(await self.dev("/_dev/characters/info", {"userNum": 81, "characterClass": 2,
                                                                  "character": character,
                                                                  "characterSkins": skins}), 200)
        reply = await self.call("GET", 81, "/characters/info/2")
        self.assertEqual(reply["rst"]["character"], character)
        self.assertEqual(reply["rst"]["characterSkins"], skins)
        other = await self.call("GET", 81, "/characters/info/1")
        self.assertEqual(other["rst"]["character"]["cls"], 1)
        self.assertEqual(other["rst"]["characterSkins"], [])
        another_player = await self.call("GET", 82, "/characters/info/2")
        self.assertEqual(another_player["rst"]["character"]["cls"], 1, "set for player 81 only")

    async def test_the_entry_answers_the_entered_number_and_a_listed_path_fails_until_cleared(self):
        character = {"cnm": 31, "cls": 2, "ast": 20002, "cpt": 3, "ctt": 1}
        skins = [{"ckt": 20001, "own": True}, {"ckt": 20002, "own": True}]
        self.assertEqual(await self.dev("/_dev/characters/info", {"userNum": 83, "characterClass": 2,
                                                                  "character": character,
                                                                  "characterSkins": skins}), 200)
        reply = await self.call("PUT", 83, "/characters/activeSkin/20001")
        self.assertEqual(reply["rst"], {"activeCharacterNum": 31}, "the set character, from the shop's state")
        self.assertEqual(await self.dev("/_dev/characters/fail", {"paths": ["/characters/activeSkin/20001"]}), 200)
        self.assertEqual((await self.call("PUT", 83, "/characters/activeSkin/20001"))["cod"], SERVER_FAULT)
        self.assertEqual((await self.call("PUT", 83, "/characters/activeSkin/20002"))["cod"], 200, "only that path")
        self.assertEqual(await self.dev("/_dev/characters/fail", {"paths": []}), 200)
        self.assertEqual((await self.call("PUT", 83, "/characters/activeSkin/20001"))["cod"], 200)

    async def test_experience_tickets_spend_the_owned_ones_first_and_buy_the_rest_for_gold(self):
        character = {"cnm": 41, "cls": 2, "ast": 20001, "cpt": 3, "ctt": 1, "ehx": 10}
        self.assertEqual(await self.dev("/_dev/characters/info", {"userNum": 84, "characterClass": 2,
                                                                  "character": character, "characterSkins": []}), 200)
        self.assertEqual(await self.dev("/_dev/inven/goods", {"userNum": 84, "goods": [
            {"c": "12-CHARACTER_EXP_25", "a": 2, "n": 401, "ia": False}]}), 200)
        self.assertEqual(await self.dev("/_dev/characters/expTicketPrice", {"price": 150}), 200)
        async with self.http.get(self.base + "/characters/purchaseExp/2/3", headers=signed_in(84)) as reply:
            body = await reply.json()
            self.assertEqual(reply.headers.get("X-Yv-GOLD"), "4850", "one ticket bought, two owned")
        self.assertEqual(body["rst"]["character"]["ehx"], 85)
        self.assertEqual(body["rst"]["invenGoods"]["c"], "12-CHARACTER_EXP_25")
        self.assertEqual(body["rst"]["invenGoods"]["a"], 0)
        refusals = [("/characters/purchaseExp/2/0", 9605), ("/characters/purchaseExp/2/-1", 9605),
                    ("/characters/purchaseExp/2/33", 9401), ("/characters/purchaseExp/9/1", 9401)]
        for path, code in refusals:
            self.assertEqual((await self.call("GET", 84, path))["cod"], code, path)
        async with self.http.get(self.base + "/characters/purchaseExp/2/32", headers=signed_in(84)) as reply:
            body = await reply.json()
            self.assertEqual(reply.headers.get("X-Yv-GOLD"), "50", "the refusals changed nothing")
        self.assertEqual(body["rst"]["character"]["ehx"], 85 + 32 * 25)
        self.assertEqual(await self.dev("/_dev/characters/expTicketPrice", {"price": -1}), 400)

    async def test_a_promotion_needs_the_grades_full_experience_and_stops_at_five_stars(self):
        character = {"cnm": 51, "cls": 2, "ast": 20001, "cpt": 3, "ctt": 1, "crd": 3, "ehx": 299}
        trial = {"cnm": 52, "cls": 3, "ast": 30001, "cpt": 1, "ctt": 1, "crd": 1, "ehx": 500}
        for c in (character, trial):
            self.assertEqual(await self.dev("/_dev/characters/info", {"userNum": 85, "characterClass": c["cls"],
                                                                      "character": c, "characterSkins": []}), 200)
        refusals = [("/characters/enhance/2", 9607), ("/characters/enhance/3", 9401), ("/characters/enhance/9", 9401)]
        for path, code in refusals:
            self.assertEqual((await self.call("GET", 85, path))["cod"], code, path)
        self.assertEqual(await self.dev("/_dev/characters/gradeExp", {"maxExp": {"3": 299, "4": 0}}), 200)
        promoted = (await self.call("GET", 85, "/characters/enhance/2"))["rst"]["character"]
        self.assertEqual((promoted["crd"], promoted["ehx"]), (4, 0))
        self.assertEqual((await self.call("GET", 85, "/characters/enhance/2"))["rst"]["character"]["crd"], 5)
        self.assertEqual((await self.call("GET", 85, "/characters/enhance/2"))["cod"], 9604, "five stars is the top")
        for body in ({}, {"maxExp": {"x": 1}}, {"maxExp": {"1": "1"}}):
            self.assertEqual(await self.dev("/_dev/characters/gradeExp", body), 400, body)
        self.assertEqual(await self.dev("/_dev/characters/gradeExp", {"maxExp": {}}), 200)

    async def test_malformed_controls_are_refused(self):
        for body in ({"userNum": 1, "characterClass": 2}, {"userNum": "1", "characterClass": 2, "character": {}},
                     {"userNum": 1, "characterClass": 2, "character": {}, "characterSkins": {}}):
            self.assertEqual(await self.dev("/_dev/characters/info", body), 400, body)
        for body in ({}, {"paths": "/users/1"}, {"paths": [1]}):
            self.assertEqual(await self.dev("/_dev/characters/fail", body), 400, body)


if __name__ == "__main__":
    unittest.main()
