#!/usr/bin/python3
"""The nickname check and creation as the intro sends them: a reserved name refused, a free one
checked and created, and a creation whose reply is lost kept on the server and answered as created
when it is sent again; checked with aiohttp's client against a real server process."""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

UNAVAILABLE_NICKNAME = 9101


class NicknameServerTest(OwnServerCase):
    async def post(self, user, path, name):
        async with self.http.post(self.base + f"/users/{user}/{path}", data=json.dumps(name),
                                  headers={**signed_in(user), "Content-Type": "application/json"}) as reply:
            text = await reply.text()
            return reply.status, (json.loads(text) if reply.status == 200 else text)

    async def dev(self, path, body=None):
        call = self.http.post(self.base + path, json=body) if body is not None else self.http.get(self.base + path)
        async with call as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def test_a_reserved_name_is_refused_and_a_free_one_created(self):
        status, reply = await self.post(71, "nickname/duplicationCheck", "taken")
        self.assertEqual((status, reply["cod"]), (200, UNAVAILABLE_NICKNAME))
        status, reply = await self.post(71, "nickname/duplicationCheck", "Rook71")
        self.assertEqual(reply["rst"]["purchaseResult"], True)
        status, reply = await self.post(71, "initNickname", "Rook71")
        self.assertEqual(reply["rst"]["nickname"], "Rook71")
        self.assertEqual((await self.dev("/_dev/nicknames"))["71"], "Rook71")
        status, reply = await self.post(72, "initNickname", "Rook71")
        self.assertEqual(reply["cod"], UNAVAILABLE_NICKNAME, "another player's name")

    async def test_a_lost_creation_reply_is_kept_and_the_creation_sent_again_is_answered_as_created(self):
        self.assertEqual(await self.dev("/_dev/nickname/loseReplies", {"count": 1}), {"count": 1})
        status, _ = await self.post(73, "initNickname", "Wren73")
        self.assertEqual(status, 502)
        self.assertEqual((await self.dev("/_dev/nicknames"))["73"], "Wren73", "the creation took effect")
        self.assertEqual(await self.dev("/_dev/nickname/loseReplies"), {"count": 0})
        status, reply = await self.post(73, "initNickname", "Wren73")
        self.assertEqual((status, reply["rst"]["nickname"]), (200, "Wren73"))
        status, reply = await self.post(73, "nickname/duplicationCheck", "Wren73")
        self.assertEqual(reply["rst"]["purchaseResult"], True, "the player's own name is free to the player")

    async def test_a_bad_count_is_refused(self):
        for body in ({"count": -1}, {"count": "2"}, {"count": True}, {}):
            async with self.http.post(self.base + "/_dev/nickname/loseReplies", json=body) as reply:
                self.assertEqual(reply.status, 400, body)


if __name__ == "__main__":
    unittest.main()
