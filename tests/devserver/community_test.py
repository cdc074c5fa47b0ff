#!/usr/bin/python3
"""The community paths the add-friend page reads: the suggested users beside the sent requests, and
the nickname search that answers a "player" number's user or FAILED_FIND_USER; checked with aiohttp's
client against a real server process."""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

FAILED_FIND_USER = 10151


class CommunityServerTest(OwnServerCase):
    async def get(self, user, path):
        async with self.http.get(self.base + path, headers=signed_in(user)) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def find(self, user, name):
        async with self.http.post(self.base + f"/community/friend/find/{user}", data=json.dumps(name),
                                  headers={**signed_in(user), "Content-Type": "application/json"}) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def test_the_sent_list_suggests_the_friends_the_seeded_sender_and_a_stranger(self):
        reply = await self.get(81, "/community/request/sendList/81")
        suggested = sorted(f["funm"] for f in reply["rst"]["userFriendList"])
        self.assertEqual(suggested, [7001, 7002, 7003, 7005])
        self.assertEqual(reply["rst"]["userRequestList"], [])
        # A request sent shows in the sent list; the suggestions stay as they are.
        await self.get(81, "/community/friend/add/81/7005")
        reply = await self.get(81, "/community/request/sendList/81")
        self.assertEqual([(r["run"], r["nnm"], r["snnm"]) for r in reply["rst"]["userRequestList"]],
                         [(7005, "player7005", "player81")], "a sent request names its receiver")
        self.assertIn(7005, [f["funm"] for f in reply["rst"]["userFriendList"]])
        async with self.http.get(self.base + "/_dev/community/state?userNum=81") as state:
            self.assertEqual(await state.json(), {"friends": [7001, 7002], "received": [7003], "sent": [7005]})
        async with self.http.get(self.base + "/_dev/community/state?userNum=x") as state:
            self.assertEqual(state.status, 400)

    async def test_the_search_finds_a_player_number_and_refuses_any_other_name(self):
        reply = await self.find(82, "player7004")
        self.assertEqual((reply["rst"]["userFriend"]["funm"], reply["rst"]["userFriend"]["nnm"]), (7004, "player7004"))
        for name in ("nobody", "player", "player7x", 7004):
            self.assertEqual((await self.find(82, name))["cod"], FAILED_FIND_USER, name)


if __name__ == "__main__":
    unittest.main()
