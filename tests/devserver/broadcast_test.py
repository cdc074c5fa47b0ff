#!/usr/bin/python3
"""The broadcast directory's paths on the development server: a room is registered and removed only
by its own streamer, a removal of a room that is not listed is refused with the server's code, the
open ready rooms are listed from the sample or from the switch, and the room replies can name no
battle server; checked with aiohttp's client against a real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

NOT_OWN_ROOM = 9000
NO_EXIST_BROADCAST_ROOM = 9350


class BroadcastServerTest(OwnServerCase):
    async def call(self, method, user, path, body=None, headers=None):
        headers = signed_in(user) if headers is None else headers
        async with self.http.request(method, self.base + path, headers=headers, json=body) as reply:
            return await reply.json()

    async def listed(self, user):
        body = await self.call("GET", user, "/broadcast/getAllRoom")
        return [room["unm"] for room in body["rst"]["broadcastRoomList"]]

    async def dev(self, path, body):
        async with self.http.post(self.base + path, json=body) as reply:
            return reply.status

    async def test_a_room_is_registered_and_removed_by_its_own_streamer_only(self):
        user = 8700
        room = {"ttl": "live", "wbad": "https://example.org/live"}
        for method, path in [("POST", f"/broadcast/addRoomInfo/{user + 1}"),
                             ("GET", f"/broadcast/removeRoomInfo/{user + 1}")]:
            with self.subTest(path=path):
                body = await self.call(method, user, path, room)
                self.assertEqual(body["cod"], NOT_OWN_ROOM)
                self.assertIsNone(body["rst"])
        self.assertEqual(await self.listed(user), [])

        self.assertEqual((await self.call("POST", user, f"/broadcast/addRoomInfo/{user}", room))["cod"], 200)
        self.assertEqual(await self.listed(user), [user])
        self.assertEqual((await self.call("GET", user, f"/broadcast/removeRoomInfo/{user}"))["cod"], 200)
        self.assertEqual(await self.listed(user), [])
        again = await self.call("GET", user, f"/broadcast/removeRoomInfo/{user}")
        self.assertEqual(again["cod"], NO_EXIST_BROADCAST_ROOM, "a second removal finds no room")

    async def test_the_own_room_comes_back_as_registered_with_the_switchs_times(self):
        user = 8704
        self.assertEqual(await self.dev("/_dev/lobby/broadcast", {"myRoomEndsInMs": 60000}), 200)
        before = (await self.call("GET", user, f"/broadcast/getInfo/{user}"))["rst"]["broadcastRoom"]
        self.assertEqual(before["ttl"], "live", "nothing registered yet")
        room = {"ttl": "mine", "lanc": "ko", "pft": "Twitch", "wbad": "https://example.org/me", "conc": "Rank,Team",
                "stdtm": 1, "eddtm": 2}
        self.assertEqual((await self.call("POST", user, f"/broadcast/addRoomInfo/{user}", room))["cod"], 200)
        after = (await self.call("GET", user, f"/broadcast/getInfo/{user}"))["rst"]["broadcastRoom"]
        for key in ("ttl", "lanc", "pft", "wbad", "conc"):
            self.assertEqual(after[key], room[key], key)
        self.assertGreater(after["eddtm"], after["stdtm"])
        self.assertGreater(after["stdtm"], 2, "the switch's times, not the sent ones")

    async def test_a_removal_leaves_the_other_streamers_listed(self):
        user = 8702
        self.assertEqual(await self.dev("/_dev/lobby/broadcast", {"roomsOf": [5, "own"]}), 200)
        self.assertEqual((await self.call("GET", user, f"/broadcast/removeRoomInfo/{user}"))["cod"], 200)
        self.assertEqual(await self.listed(user), [5])

    async def test_the_open_rooms_come_from_the_sample_or_the_switch(self):
        user = 8703
        sample = (await self.call("GET", user, "/broadcast/openRoomList"))["rst"]["openRoomList"]
        self.assertEqual([room["rky"] for room in sample], ["OPEN-1", "OPEN/2?x"])
        self.assertEqual([bool(room["pwd"]) for room in sample], [False, True], "a public and a private room")

        cases = [({"rooms": [{"rky": "K", "ttl": "one"}]}, {"openRoomList": [{"rky": "K", "ttl": "one"}]}),
                 ({"rooms": []}, {"openRoomList": []}),
                 ({"rooms": None}, {}),
                 ({}, {"openRoomList": sample})]
        for switch, results in cases:
            with self.subTest(switch=switch):
                self.assertEqual(await self.dev("/_dev/broadcast/openRooms", switch), 200)
                body = await self.call("GET", user, "/broadcast/openRoomList")
                self.assertEqual(body["cod"], 200)
                self.assertEqual(body["rst"], results)
        self.assertEqual(await self.dev("/_dev/broadcast/openRooms", {"rooms": "K"}), 400)

    async def rooms(self, user):
        return (await self.call("GET", user, "/broadcast/getAllRoom"))["rst"]["broadcastRoomList"]

    async def test_a_registered_room_is_listed_as_sent_under_the_sessions_player(self):
        user = 8705
        sent = {"unm": 1, "nnm": "someone else", "ttl": "mine", "lanc": "ko", "conc": "Team,Walkthrough",
                "wbad": "https://example.org/me", "pft": "Twitch"}
        self.assertEqual((await self.call("POST", user, f"/broadcast/addRoomInfo/{user}", sent))["cod"], 200)
        [room] = await self.rooms(user)
        self.assertEqual((room["unm"], room["nnm"]), (user, "streamer-%d" % user), "the session names the player")
        self.assertEqual((room["ttl"], room["lanc"], room["conc"]), ("mine", "ko", "Team,Walkthrough"))
        self.assertEqual(room["eddtm"] - room["stdtm"], 2 * 3600000)
        await self.call("GET", user, f"/broadcast/removeRoomInfo/{user}")
        self.assertEqual(await self.rooms(user), [])

    async def test_the_live_rooms_switch_lists_other_streamers_beside_the_registered(self):
        user = 8706
        self.assertEqual(await self.dev("/_dev/broadcast/liveRooms", {"sample": True}), 200)
        try:
            rooms = await self.rooms(user)
            self.assertGreaterEqual(len({r["lanc"] for r in rooms}), 4, "several languages")
            self.assertIn("Rank,Cam", [r["conc"] for r in rooms])
            self.assertIn("", [r["conc"] for r in rooms], "a room without concepts")
            for r in rooms:
                self.assertLess(r["stdtm"], r["eddtm"])
                self.assertTrue(r["wbad"].startswith("https://"))
            await self.call("POST", user, f"/broadcast/addRoomInfo/{user}", {"ttl": "mine"})
            self.assertEqual([r["unm"] for r in await self.rooms(user)][0], user, "the registered room first")
            await self.call("GET", user, f"/broadcast/removeRoomInfo/{user}")

            self.assertEqual(await self.dev("/_dev/broadcast/liveRooms", {"rooms": [{"unm": 5, "startedMinutesAgo": 65}]}),
                             200)
            [room] = await self.rooms(user)
            self.assertAlmostEqual(room["stdtm"], room["eddtm"] - 2 * 3600000)
            self.assertEqual(await self.dev("/_dev/broadcast/liveRooms", {"rooms": 5}), 400)
        finally:
            self.assertEqual(await self.dev("/_dev/broadcast/liveRooms", {}), 200)
        self.assertEqual(await self.rooms(user), [])

    async def test_every_path_needs_a_signed_in_session(self):
        for method, path in [("GET", "/broadcast/openRoomList"), ("GET", "/broadcast/removeRoomInfo/0"),
                             ("POST", "/broadcast/addRoomInfo/0")]:
            with self.subTest(path=path):
                body = await self.call(method, 0, path, {}, headers={})
                self.assertNotEqual(body["cod"], 200)

    async def test_the_room_replies_can_name_no_battle_server(self):
        user = 8704
        paths = ["/ingame/createOpen/10", "/ingame/joinOpen/10/OPEN-1/0"]
        for on, empty in [(True, True), (False, False)]:
            self.assertEqual(await self.dev("/_dev/rooms/bareAddress", {"on": on}), 200)
            for path in paths:
                with self.subTest(path=path, on=on):
                    body = await self.call("POST", user, path, {"tll": ["GO"]})
                    self.assertEqual(body["cod"], 200)
                    self.assertEqual(body["rst"]["ingameServerInfo"]["a"] == "", empty)
        self.assertEqual(await self.dev("/_dev/rooms/bareAddress", {"on": 1}), 400)


if __name__ == "__main__":
    unittest.main()
