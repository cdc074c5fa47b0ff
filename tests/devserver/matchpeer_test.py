#!/usr/bin/python3
"""The development server's matchmaking peer and its REST entry paths, checked with aiohttp's client
against a real server process."""
import glob
import json
import os
import sys
import unittest

import aiohttp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import ROOT, WAIT_S, session_header, start_server, stop_server  # noqa: E402


class MatchPeerTest(unittest.IsolatedAsyncioTestCase):
    @classmethod
    def setUpClass(cls):
        cls.proc, cls.port = start_server()
        cls.base = f"http://127.0.0.1:{cls.port}"

    @classmethod
    def tearDownClass(cls):
        stop_server(cls.proc)

    async def asyncSetUp(self):
        self.http = aiohttp.ClientSession()
        await self.load({})

    async def asyncTearDown(self):
        await self.http.close()

    async def load(self, scenario, status=200):
        async with self.http.post(self.base + "/_dev/matching/scenario", json=scenario) as r:
            self.assertEqual(r.status, status, await r.text())
            return await r.json()

    async def log(self):
        async with self.http.get(self.base + "/_dev/matching/log") as r:
            return await r.json()

    async def post(self, path, body=None, signed=True):
        headers = session_header() if signed else {}
        async with self.http.post(self.base + path, json=body or {}, headers=headers) as r:
            return r.status, await r.json()

    async def test_the_entry_paths_lead_to_the_matching_socket_with_a_seat_key(self):
        for path in ("/ingame/matching/normal", "/ingame/matching/rank", "/ingame/matching/team",
                     "/ingame/matchingInfo/room-7", "/tournament/enter"):
            with self.subTest(path=path):
                status, body = await self.post(path, {"pl": [1]})
                self.assertEqual(status, 200)
                self.assertEqual(body["cod"], 200)
                info = body["rst"]["ingameServerInfo"]
                self.assertEqual(info, {"a": f"ws://127.0.0.1:{self.port}/matching/ws", "t": "seat-m1",
                                        "rk": "room-m1"})
                self.assertFalse(body["rst"]["isChatRestricted"])
        rest = (await self.log())["rest"]
        self.assertEqual([n["entry"] for n in rest], ["normal", "rank", "team", "matchingInfo", "tournament"])
        self.assertEqual(rest[3]["roomKey"], "room-7")
        self.assertEqual(rest[0]["body"], {"pl": [1]})

    async def test_an_entry_overrides_the_reply_key_by_key_or_refuses(self):
        await self.load({"normal": {"rst": {"isChatRestricted": True, "ingameServerInfo": {"t": "seat-9"}}},
                         "rank": {"cod": 9000, "msg": "no"}})
        _, body = await self.post("/ingame/matching/normal")
        self.assertTrue(body["rst"]["isChatRestricted"])
        self.assertEqual(body["rst"]["ingameServerInfo"]["t"], "seat-9")
        self.assertTrue(body["rst"]["ingameServerInfo"]["a"].endswith("/matching/ws"), "the rest is kept")
        _, body = await self.post("/ingame/matching/rank")
        self.assertEqual((body["cod"], body["msg"]), (9000, "no"))
        _, body = await self.post("/ingame/matching/normal", signed=False)
        self.assertNotEqual(body["cod"], 200, "a request without a session is refused")

    async def test_the_socket_answers_and_pushes_with_the_battle_peer_as_host(self):
        await self.load({"methods": {"EnterMatching": {"push": [{"mtd": "MatchingComplete",
                                                                 "prm": {"roomKey": "r", "host": "$battleWs"}}]},
                                     "Ping": {"silent": True}}})
        async with self.http.ws_connect(self.base + "/matching/ws") as ws:
            await ws.send_str(json.dumps({"mtd": "Ping", "rid": 1, "tme": 0, "prm": {}}))
            await ws.send_str(json.dumps({"mtd": "EnterMatching", "rid": 2, "tme": 0, "prm": {}}))
            reply = json.loads((await ws.receive(timeout=WAIT_S)).data)
            self.assertEqual((reply["rid"], reply["cod"]), (2, 200), "the silenced ping got nothing")
            push = json.loads((await ws.receive(timeout=WAIT_S)).data)
            self.assertEqual(push["mtd"], "MatchingComplete")
            self.assertEqual(push["prm"], {"roomKey": "r", "host": f"ws://127.0.0.1:{self.port}/battle/ws"})
        log = await self.log()
        self.assertEqual([m["message"]["mtd"] for m in log["received"]], ["Ping", "EnterMatching"])

    async def test_the_running_battle_check_answers_200(self):
        async with self.http.get(self.base + "/checkRunningBattle", headers=session_header()) as r:
            self.assertEqual((await r.json())["cod"], 200)
        self.assertEqual((await self.log())["rest"][-1]["path"], "/checkRunningBattle")

    async def test_every_sample_loads_and_an_unknown_key_is_refused(self):
        for path in sorted(glob.glob(os.path.join(ROOT, "content", "matching", "scenarios", "*.json"))):
            with self.subTest(sample=os.path.basename(path)):
                with open(path, encoding="utf-8") as f:
                    await self.load(json.load(f))
        refused = await self.load({"running": {}}, status=400)
        self.assertIn("running", refused["error"], "the battle's REST keys are not the matching peer's")

    # --- the team prepare room ---
    async def test_only_the_host_of_a_prepare_room_may_remove_a_member(self):
        for host, expected in ((True, 200), (False, 4100)):
            with self.subTest(host=host):
                await self.load({"methods": {"userBan": {"cod": 200}}})
                async with self.http.ws_connect(self.base + "/matching/ws") as ws:
                    prepare = {"matchingParam": {"battleMode": 40, "host": host}, "roomKey": "k", "nickname": "n"}
                    await ws.send_str(json.dumps({"mtd": "PrepareMatching", "rid": 1, "tme": 0, "prm": prepare}))
                    self.assertEqual(json.loads((await ws.receive(timeout=WAIT_S)).data)["cod"], 200)
                    await ws.send_str(json.dumps({"mtd": "userBan", "rid": 2, "tme": 0,
                                                  "prm": {"banUserNick": "Moss"}}))
                    reply = json.loads((await ws.receive(timeout=WAIT_S)).data)
                    self.assertEqual((reply["rid"], reply["cod"]), (2, expected))


if __name__ == "__main__":
    unittest.main()
