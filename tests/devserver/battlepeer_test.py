#!/usr/bin/python3
"""The development server's battle peer and the REST paths of a battle, checked with aiohttp's client
against a real server process."""
import asyncio
import base64
import gzip
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

import aiohttp

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SESSION_KEYS = ("snm", "atp", "bpf", "otp", "ovs", "avs", "gst", "snk", "dlc", "alc", "mkt", "atb", "dloc")
WAIT_S = 5


def session_header(key="key-3"):
    session = dict.fromkeys(SESSION_KEYS, "")
    session.update(snm=3, atp=20, bpf=3, otp=1, gst=False, snk=key, mkt=10)
    return {"X-Yv-Session": base64.b64encode(json.dumps(session).encode()).decode()}


def start_server(scenario_file=None):
    args = [sys.executable, os.path.join(ROOT, "devserver", "devserver.py"), "--port", "0", "--parent-pipe"]
    if scenario_file:
        args += ["--scenario", scenario_file]
    proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    return proc, int(proc.stdout.readline())


def stop_server(proc):
    proc.stdin.close()
    proc.wait(timeout=10)
    proc.stdout.close()


class OwnServerCase(unittest.IsolatedAsyncioTestCase):
    """A development server of the test's own, started afresh for each test, and an aiohttp
    session to it (`self.base`, `self.http`)."""

    def setUp(self):
        self.proc, port = start_server()
        self.base = f"http://127.0.0.1:{port}"

    def tearDown(self):
        stop_server(self.proc)

    async def asyncSetUp(self):
        self.http = aiohttp.ClientSession()

    async def asyncTearDown(self):
        await self.http.close()


class BattlePeerTest(unittest.IsolatedAsyncioTestCase):
    @classmethod
    def setUpClass(cls):
        cls.proc, port = start_server()
        cls.base = f"http://127.0.0.1:{port}"

    @classmethod
    def tearDownClass(cls):
        stop_server(cls.proc)

    async def asyncSetUp(self):
        self.http = aiohttp.ClientSession()

    async def asyncTearDown(self):
        await self.http.close()

    # ---- helpers ----
    async def load(self, scenario):
        async with self.http.post(self.base + "/_dev/battle/scenario", json=scenario) as r:
            self.assertEqual(r.status, 200, await r.text())

    async def log(self):
        async with self.http.get(self.base + "/_dev/battle/log") as r:
            return await r.json()

    async def connect(self, query=""):
        return await self.http.ws_connect(self.base + "/battle/ws" + query)

    async def request(self, ws, mtd, rid, prm=None, tme=1000):
        await ws.send_str(json.dumps({"mtd": mtd, "rid": rid, "tme": tme, "prm": prm or {}}))

    async def frame(self, ws, timeout=WAIT_S):
        """The next data frame as text (binary frames gunzipped), or None when the socket closed."""
        msg = await ws.receive(timeout=timeout)
        if msg.type == aiohttp.WSMsgType.TEXT:
            return msg.data
        if msg.type == aiohttp.WSMsgType.BINARY:
            return gzip.decompress(msg.data).decode("utf-8")
        return None

    async def message(self, ws, timeout=WAIT_S):
        return json.loads(await self.frame(ws, timeout))

    async def nothing_within(self, ws, seconds):
        with self.assertRaises(asyncio.TimeoutError):
            await ws.receive(timeout=seconds)

    # ---- rooms ----
    async def test_only_the_rooms_creator_may_start_it_ban_or_set_the_teams(self):
        await self.load({"methods": {"startRoom": {"cod": 200}, "userBan": {"cod": 200}, "changeTeam": {"cod": 200}}})
        owner, member, stranger = await self.connect(), await self.connect(), await self.connect()
        await self.request(owner, "createRoom", 1)
        await self.message(owner)
        await self.request(member, "joinRoom", 1, {"roomKey": "R"})
        await self.message(member)
        cases = [
            (owner, "startRoom", 200), (owner, "userBan", 200),
            (member, "startRoom", 4100), (member, "userBan", 4100),
            (owner, "changeTeam", 200), (member, "changeTeam", 4100),
            # A connection in no room of the peer is left to the scenario.
            (stranger, "startRoom", 200),
        ]
        for rid, (ws, mtd, code) in enumerate(cases, start=2):
            with self.subTest(mtd=mtd, code=code):
                await self.request(ws, mtd, rid, {"roomKey": "R"})
                self.assertEqual((await self.message(ws))["cod"], code)
        for ws in (owner, member, stranger):
            await ws.close()

    # ---- the team pick ----
    async def test_a_pick_is_recorded_answered_and_told_to_the_whole_team(self):
        await self.load({"methods": {"joinMatchedRoom": {"rst": {}}}})
        picker, mate = await self.connect(), await self.connect()
        for ws, user in ((picker, 11), (mate, 12)):
            await self.request(ws, "joinMatchedRoom", 1, {"userNum": user, "roomKey": "R", "battleSeatKey": "s"})
            await self.message(ws)
        pick = {"characterClass": 3, "skinType": 10302, "grade": 2, "potentialSkillId": 6001,
                "isActiveLive2d": True, "perkMain": 10001, "perkFirst": 10101, "perkSecond": 10201}
        await self.request(picker, "changeCharacter", 2, pick)
        reply = await self.message(picker)
        self.assertEqual((reply["rid"], reply["cod"], reply["rst"]), (2, 200, {"isChanged": True}))
        notice = {"userNumber": 11, "characterClass": 3, "skinType": 10302, "grade": 2, "potentialSkillId": 6001,
                  "isActiveLive2d": True, "perkList": [10001, 10101, 10201]}
        for ws in (picker, mate):
            pushed = await self.message(ws)
            self.assertEqual((pushed["mtd"], pushed["prm"]), ("changedTeamCharacter", notice))
        self.assertEqual((await self.log())["picks"], [dict(pick, connection=0, userNumber=11)])

        # A pick missing a value, or with a flag that is no bool, is refused and told to no one.
        for rid, broken in enumerate(({k: v for k, v in pick.items() if k != "perkSecond"},
                                      dict(pick, isActiveLive2d=1), dict(pick, grade=True)), start=3):
            with self.subTest(rid=rid):
                await self.request(picker, "changeCharacter", rid, broken)
                self.assertEqual((await self.message(picker))["cod"], 4000)
        await self.nothing_within(mate, 0.2)
        self.assertEqual(len((await self.log())["picks"]), 1)

        # A scenario that names the method answers it instead.
        await self.load({"methods": {"changeCharacter": {"cod": 4999, "msg": "refused"}}})
        ws = await self.connect()
        await self.request(ws, "changeCharacter", 1, pick)
        self.assertEqual((await self.message(ws))["cod"], 4999)
        await self.nothing_within(ws, 0.2)
        self.assertEqual((await self.log())["picks"], [])
        for each in (picker, mate, ws):
            await each.close()

    # ---- replies ----
    async def test_replies_carry_the_scenario_result_code_and_keys_in_order(self):
        await self.load({"methods": {
            "search": {"rst": {"searchResultType": 7}},
            "useFieldSkill": {"cod": 4008, "msg": "inventory full"},
            "killEnemy": {"omit": ["cod", "rst"], "rst": {"x": 1}},
            "runaway": {"rid": 999},
        }})
        ws = await self.connect()
        cases = [
            ("search", {"rid": 1, "cod": 200, "msg": "", "rst": {"searchResultType": 7}}),
            ("useFieldSkill", {"rid": 2, "cod": 4008, "msg": "inventory full"}),
            ("killEnemy", {"rid": 3, "msg": ""}),
            ("runaway", {"rid": 999, "cod": 200, "msg": ""}),
            ("notInTheScenario", {"rid": 5, "cod": 200, "msg": ""}),
        ]
        for rid, (mtd, expected) in enumerate(cases, start=1):
            with self.subTest(mtd):
                await self.request(ws, mtd, rid)
                text = await self.frame(ws)
                reply = json.loads(text)
                stamp = reply.pop("tme")
                self.assertEqual(reply, expected)
                self.assertAlmostEqual(stamp, time.time() * 1000, delta=5000)
                keys = [k for k in ("rid", "tme", "cod", "msg", "rst") if k in json.loads(text)]
                self.assertEqual(list(json.loads(text)), keys)
        await ws.close()

    async def test_each_request_of_a_method_takes_its_entry_and_the_last_repeats(self):
        await self.load({"methods": {"ping": [
            {"delayMs": 40, "tme": "request", "tmeAddMs": 20},
            {"delayMs": 25, "tme": "request", "tmeAddMs": 12},
            {"delayMs": 60, "tme": 5000},
        ]}})
        ws = await self.connect()
        expected = [(40, 1020), (25, 2012), (60, 5000), (60, 5000)]
        for rid, (delay, stamp) in enumerate(expected, start=1):
            with self.subTest(rid=rid):
                started = time.monotonic()
                await self.request(ws, "ping", rid, tme=rid * 1000)
                reply = await self.message(ws)
                self.assertGreaterEqual((time.monotonic() - started) * 1000, delay - 1)
                self.assertEqual((reply["rid"], reply["tme"]), (rid, stamp))
        await ws.close()

    async def test_a_delayed_reply_is_overtaken_by_a_later_one(self):
        await self.load({"methods": {"slow": {"delayMs": 300}, "fast": {}}})
        ws = await self.connect()
        await self.request(ws, "slow", 1)
        await self.request(ws, "fast", 2)
        self.assertEqual([(await self.message(ws))["rid"] for _ in range(2)], [2, 1])
        await ws.close()

    async def test_a_held_reply_waits_for_the_release_while_others_are_answered(self):
        await self.load({"methods": {"held": {"hold": True}, "fast": {}}})
        ws = await self.connect()
        await self.request(ws, "held", 1)
        await self.request(ws, "fast", 2)
        self.assertEqual((await self.message(ws))["rid"], 2)
        await self.nothing_within(ws, 0.3)
        async with self.http.post(self.base + "/_dev/battle/release", json={}) as r:
            self.assertEqual(r.status, 200)
        self.assertEqual((await self.message(ws))["rid"], 1)
        await ws.close()

    async def test_a_silent_method_gets_no_reply_but_its_pushes_go(self):
        await self.load({"methods": {"search": {"silent": True, "push": [{"mtd": "gameInfo", "afterMs": 50}]}}})
        ws = await self.connect()
        await self.request(ws, "search", 1)
        push = await self.message(ws)
        self.assertEqual(push["mtd"], "gameInfo")
        self.assertNotIn("prm", push)
        await self.nothing_within(ws, 0.3)
        await ws.close()

    async def test_gzip_is_chosen_for_the_scenario_and_per_frame(self):
        await self.load({"gzip": True, "methods": {
            "packed": {"rst": {"a": "é"}, "push": [{"mtd": "plain", "gzip": False}]},
            "plain": {"gzip": False, "push": [{"mtd": "packed"}]},
        }})
        ws = await self.connect()
        for rid, mtd in ((1, "packed"), (2, "plain")):
            await self.request(ws, mtd, rid)
        kinds = []
        for _ in range(4):
            msg = await ws.receive(timeout=WAIT_S)
            text = gzip.decompress(msg.data).decode() if msg.type == aiohttp.WSMsgType.BINARY else msg.data
            kinds.append((json.loads(text).get("rid") or json.loads(text).get("mtd"), msg.type.name))
        self.assertCountEqual(kinds, [(1, "BINARY"), ("plain", "TEXT"), (2, "TEXT"), ("packed", "BINARY")])
        log = await self.log()
        self.assertEqual(json.loads(log["sent"][0]["text"])["rst"], {"a": "é"})
        await ws.close()

    async def test_a_request_that_misses_an_expected_parameter_is_recorded(self):
        await self.load({"methods": {"leftRoom": {"expectPrm": {"waiting": 1}}}})
        ws = await self.connect()
        for rid, prm in enumerate([{"waiting": 1}, {"waiting": True}, {}], start=1):
            await self.request(ws, "leftRoom", rid, prm)
            self.assertEqual((await self.message(ws))["rid"], rid)
        log = await self.log()
        self.assertEqual([(m["rid"], m["got"]) for m in log["mismatches"]], [(2, True), (3, None)])
        await ws.close()

    # ---- pushes ----
    async def test_pushes_after_a_request_after_connecting_and_on_command(self):
        await self.load({
            "clockOffsetMs": 500000,
            "onConnect": [{"mtd": "readyGame", "prm": {"startInstant": True}, "afterMs": 30}],
            "methods": {"joinMatchedRoom": {
                "rst": {"battleMode": 20},
                "push": [{"mtd": "startGame", "prmFile": "battle/myInfoData.json", "afterMs": 100,
                          "tme": "request", "tmeAddMs": 7}]}},
        })
        ws = await self.connect()
        first = await self.message(ws)
        self.assertEqual(first["mtd"], "readyGame")
        self.assertAlmostEqual(first["tme"], time.time() * 1000 + 500000, delta=5000)
        await self.request(ws, "joinMatchedRoom", 1, tme=42)
        self.assertEqual((await self.message(ws))["rid"], 1)
        start = await self.message(ws)
        self.assertEqual((start["mtd"], start["tme"]), ("startGame", 49))
        with open(os.path.join(ROOT, "content", "battle", "myInfoData.json"), encoding="utf-8") as f:
            self.assertEqual(start["prm"], json.load(f))

        async with self.http.post(self.base + "/_dev/battle/push",
                                  json=[{"mtd": "win", "prm": {"userNick": "Wren"}}, {"text": "not json"}]) as r:
            self.assertEqual((r.status, await r.json()), (200, {"sent": 2}))
        self.assertEqual((await self.message(ws))["prm"], {"userNick": "Wren"})
        self.assertEqual(await self.frame(ws), "not json")
        await ws.close()

    async def test_bad_input_frames_go_out_as_written(self):
        await self.load({})
        ws = await self.connect()
        pushes = [
            {"json": {"rid": 77, "tme": 1, "cod": 200}},
            {"json": {"mtd": "restrictField"}, "gzip": True},
            {"json": {"rid": 78, "cod": 200}, "tme": 9000, "tmeAddMs": 500},
            {"binaryBase64": base64.b64encode(b"not gzip at all").decode()},
            {"gzipPaddedBytes": 3 << 20},
        ]
        async with self.http.post(self.base + "/_dev/battle/push", json=pushes) as r:
            self.assertEqual(r.status, 200)
        self.assertEqual(json.loads(await self.frame(ws)), {"rid": 77, "tme": 1, "cod": 200})
        self.assertEqual(json.loads(await self.frame(ws)), {"mtd": "restrictField"})
        self.assertEqual(json.loads(await self.frame(ws)), {"rid": 78, "cod": 200, "tme": 9500})
        raw = await ws.receive(timeout=WAIT_S)
        self.assertEqual((raw.type, raw.data), (aiohttp.WSMsgType.BINARY, b"not gzip at all"))
        bomb = await ws.receive(timeout=WAIT_S)
        self.assertLess(len(bomb.data), 64 * 1024)
        plain = gzip.decompress(bomb.data)
        self.assertEqual(len(plain), 3 << 20)
        self.assertEqual(json.loads(plain)["mtd"], "padding")
        await ws.close()

    async def test_a_push_goes_to_the_newest_open_connection_or_the_one_named(self):
        await self.load({})
        first, second = await self.connect(), await self.connect()
        await self.wait_log(lambda l: len(l["connections"]) == 2)
        for query, target in (("", second), ("?connection=0", first), ("?connection=1", second)):
            with self.subTest(query=query):
                async with self.http.post(self.base + "/_dev/battle/push" + query, json={"text": query}) as r:
                    self.assertEqual(r.status, 200)
                self.assertEqual(await self.frame(target), query)
        await second.close()
        await self.wait_log(lambda l: l["connections"][1]["closedAt"] is not None)
        async with self.http.post(self.base + "/_dev/battle/push", json={"text": "to the first"}) as r:
            self.assertEqual(r.status, 200)
        self.assertEqual(await self.frame(first), "to the first")
        for query, status in (("?connection=1", 409), ("?connection=7", 409), ("?connection=x", 400)):
            with self.subTest(query=query):
                async with self.http.post(self.base + "/_dev/battle/push" + query, json={"text": "-"}) as r:
                    self.assertEqual(r.status, status)
        await first.close()

    async def test_commands_without_an_open_connection_are_refused(self):
        await self.load({})
        for path in ("/_dev/battle/push", "/_dev/battle/drop"):
            with self.subTest(path):
                async with self.http.post(self.base + path, json={"mtd": "x"} if "push" in path else {}) as r:
                    self.assertEqual(r.status, 409)
        async with self.http.post(self.base + "/_dev/battle/push", json={"mtd": "x", "text": "y"}) as r:
            self.assertEqual(r.status, 400)

    # ---- recording, drops and returns ----
    async def test_everything_received_is_recorded_with_its_connection(self):
        await self.load({})
        ws = await self.connect("?room=1")
        await self.request(ws, "search", 1, {"itemCode": 3})
        await self.message(ws)
        await ws.send_str("{not json")
        await ws.send_str(json.dumps({"rid": 2}))
        await ws.send_bytes(b"\x01\x02")
        await ws.close()
        log = await self.wait_log(lambda l: len(l["received"]) == 4 and l["connections"][0]["closedAt"] is not None)
        received = log["received"]
        self.assertEqual(received[0]["message"], {"mtd": "search", "rid": 1, "tme": 1000, "prm": {"itemCode": 3}})
        self.assertEqual([(r["type"], r["message"]) for r in received[1:]],
                         [("text", None), ("text", None), ("binary", None)])
        self.assertEqual(received[1]["text"], "{not json")
        self.assertEqual(base64.b64decode(received[3]["data"]), b"\x01\x02")
        self.assertEqual({r["connection"] for r in received}, {0})
        self.assertEqual((log["connections"][0]["path"], log["connections"][0]["closedBy"]),
                         ("/battle/ws?room=1", "client"))
        self.assertEqual([s["kind"] for s in log["sent"]], ["reply"])

    async def wait_log(self, done):
        until = time.monotonic() + WAIT_S
        while True:
            log = await self.log()
            if done(log) or time.monotonic() > until:
                return log
            await asyncio.sleep(0.02)

    async def test_drops_cleanly_or_abruptly_and_accepts_the_return(self):
        await self.load({"methods": {"ping": [{"tme": 1}, {"tme": 2}, {"tme": 3}]}})
        ws = await self.connect()
        await self.request(ws, "ping", 1)
        self.assertEqual((await self.message(ws))["tme"], 1)
        async with self.http.post(self.base + "/_dev/battle/drop", json={"code": 4001, "reason": "go"}) as r:
            self.assertEqual(await r.json(), {"dropped": 0})
        msg = await ws.receive(timeout=WAIT_S)
        self.assertEqual((msg.type, msg.data, msg.extra), (aiohttp.WSMsgType.CLOSE, 4001, "go"))

        again = await self.connect()  # the client's return: the sequence of replies goes on
        await self.request(again, "ping", 2)
        self.assertEqual((await self.message(again))["tme"], 2)
        async with self.http.post(self.base + "/_dev/battle/drop", json={"abort": True}) as r:
            self.assertEqual(await r.json(), {"dropped": 1})
        msg = await again.receive(timeout=WAIT_S)
        self.assertIn(msg.type, (aiohttp.WSMsgType.CLOSED, aiohttp.WSMsgType.ERROR))
        self.assertNotEqual(again.close_code, 1000)
        await ws.close()
        await again.close()

        log = await self.log()
        self.assertEqual([(c["index"], c["closedBy"]) for c in log["connections"]], [(0, "peer"), (1, "abort")])

    async def test_a_peer_that_is_down_refuses_connections_until_it_comes_back(self):
        await self.load({"refuseConnections": 1})
        with self.assertRaises(aiohttp.WSServerHandshakeError) as refused:
            await self.connect()
        self.assertEqual(refused.exception.status, 503)
        first = await self.connect()
        async with self.http.post(self.base + "/_dev/battle/drop", json={"abort": True, "refuse": 2}) as r:
            self.assertEqual(r.status, 200)
        await first.receive(timeout=WAIT_S)
        await first.close()
        for _ in range(2):
            with self.assertRaises(aiohttp.WSServerHandshakeError):
                await self.connect()
        ws = await self.connect()
        log = await self.log()
        self.assertEqual(len(log["refused"]), 3)
        self.assertEqual([c["closedBy"] for c in log["connections"]], ["abort", None])
        await ws.close()

    async def test_a_loaded_peer_answers_its_upgrade_late(self):
        loop = asyncio.get_running_loop()
        for delay_ms, at_least in ((0, 0.0), (300, 0.3)):
            await self.load({"upgradeDelayMs": delay_ms})
            started = loop.time()
            ws = await self.connect()
            self.assertGreaterEqual(loop.time() - started, at_least)
            await ws.close()
        for bad in (-1, 30001, "300"):
            async with self.http.post(self.base + "/_dev/battle/scenario", json={"upgradeDelayMs": bad}) as r:
                self.assertEqual(r.status, 400, bad)

    async def test_an_entry_can_close_the_connection_after_its_reply(self):
        await self.load({"methods": {"leftRoom": {"close": {"afterMs": 20, "code": 1000, "reason": "bye"}},
                                     "gameExit": {"close": {"abort": True}}}})
        ws = await self.connect()
        await self.request(ws, "leftRoom", 1)
        self.assertEqual((await self.message(ws))["rid"], 1)
        msg = await ws.receive(timeout=WAIT_S)
        self.assertEqual((msg.type, msg.data, msg.extra), (aiohttp.WSMsgType.CLOSE, 1000, "bye"))
        await ws.close()
        ws = await self.connect()
        await self.request(ws, "gameExit", 2)
        self.assertEqual((await self.message(ws))["rid"], 2)
        msg = await ws.receive(timeout=WAIT_S)
        self.assertIn(msg.type, (aiohttp.WSMsgType.CLOSED, aiohttp.WSMsgType.ERROR))
        await ws.close()

    # ---- scenarios ----
    async def test_a_new_scenario_closes_old_connections_and_forgets_the_records(self):
        await self.load({"methods": {"ping": [{"tme": 1}, {"tme": 2}]}})
        ws = await self.connect()
        await self.request(ws, "ping", 1)
        await self.message(ws)
        await self.load({"methods": {"ping": [{"tme": 1}, {"tme": 2}]}})
        msg = await ws.receive(timeout=WAIT_S)
        self.assertEqual((msg.type, msg.data), (aiohttp.WSMsgType.CLOSE, 1001))
        await ws.close()
        self.assertEqual(await self.log(), {"connections": [], "received": [], "sent": [], "mismatches": [],
                                            "rest": [], "refused": [], "picks": []})
        ws = await self.connect()
        await self.request(ws, "ping", 1)
        self.assertEqual((await self.message(ws))["tme"], 1)  # the counts started again
        await ws.close()

    async def test_a_faulty_scenario_is_refused_whole_and_the_old_one_stays(self):
        await self.load({"methods": {"search": {"cod": 4001}}})
        faulty = [
            ({"method": {}}, "unknown scenario keys: method"),
            ({"methods": {"a": {"rstFile": "../devserver/devserver.py"}}}, "outside the content folder"),
            ({"methods": {"a": {"rstFile": "/etc/hostname"}}}, "outside the content folder"),
            ({"methods": {"a": {"rstFile": "static/hello.txt"}}}, "is not JSON"),
            ({"methods": {"a": {"rstFile": "battle/none.json"}}}, "cannot read"),
            ({"methods": {"a": {"delayMs": 60001}}}, "delayMs"),
            ({"methods": {"a": {"hold": 1}}}, "hold"),
            ({"methods": {"a": {"push": [{"mtd": "x", "json": {}}]}}}, "exactly one"),
            ({"methods": {"a": []}}, "empty list"),
            ({"onConnect": [{"mtd": "x", "tme": "soon"}]}, "tme"),
            ([], "JSON object"),
        ]
        for scenario, reason in faulty:
            with self.subTest(reason=reason):
                async with self.http.post(self.base + "/_dev/battle/scenario", json=scenario) as r:
                    self.assertEqual(r.status, 400)
                    self.assertIn(reason, (await r.json())["error"])
        ws = await self.connect()
        await self.request(ws, "search", 1)
        self.assertEqual((await self.message(ws))["cod"], 4001)
        await ws.close()

    async def test_a_scenario_extending_a_sample_is_that_sample_with_its_own_keys_merged_over(self):
        # solo-dead extends match-normal: the attack keeps the sample's reply and takes the dead push.
        with open(os.path.join(ROOT, "content", "battle", "scenarios", "solo-dead.json"), encoding="utf-8") as f:
            await self.load(json.load(f))
        ws = await self.connect()
        await self.request(ws, "attackFieldCharacter", 1, {"attackType": 1, "skillId": 0, "enemyUserNick": "Moss"})
        frames = [await self.message(ws), await self.message(ws)]
        await ws.close()
        reply = next(m for m in frames if m.get("rid") == 1)
        self.assertEqual(reply["cod"], 200)
        self.assertIn("rst", reply)
        self.assertEqual([m["mtd"] for m in frames if "mtd" in m], ["dead"])
        self.assertEqual((await self.log())["mismatches"], [])
        # A null removes the sample's key; unnamed methods answer the default.
        await self.load({"extends": "match-normal", "methods": {"attackFieldCharacter": None}})
        ws = await self.connect()
        await self.request(ws, "attackFieldCharacter", 1)
        bare = await self.message(ws)
        self.assertEqual((bare["rid"], bare["cod"]), (1, 200))
        self.assertNotIn("rst", bare)
        await ws.close()
        for name, reason in [("../match-normal", "extends must name"), ("scenarios/match-normal", "extends must name"),
                             (".hidden", "extends must name"), (3, "extends must name"), ("none", "cannot read")]:
            with self.subTest(name=name):
                async with self.http.post(self.base + "/_dev/battle/scenario", json={"extends": name}) as r:
                    self.assertEqual(r.status, 400)
                    self.assertIn(reason, (await r.json())["error"])

    def test_the_scenario_file_battle_entry_is_played_from_the_start(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            json.dump({"battle": {"methods": {"ping": {"cod": 5001}}}}, f)
        try:
            proc, port = start_server(f.name)

            async def ping():
                async with aiohttp.ClientSession() as s:
                    async with s.ws_connect(f"http://127.0.0.1:{port}/battle/ws") as ws:
                        await ws.send_str(json.dumps({"mtd": "ping", "rid": 1, "tme": 0, "prm": {}}))
                        return json.loads((await ws.receive(timeout=WAIT_S)).data)["cod"]
            self.assertEqual(asyncio.run(ping()), 5001)
            stop_server(proc)
        finally:
            os.unlink(f.name)

    def test_the_server_stops_at_once_with_a_battle_socket_open_and_replies_pending(self):
        proc, port = start_server()

        async def run():
            async with aiohttp.ClientSession() as s:
                await s.post(f"http://127.0.0.1:{port}/_dev/battle/scenario",
                             json={"methods": {"a": {"delayMs": 30000}}, "onConnect": [{"mtd": "x", "afterMs": 30000}]})
                async with s.ws_connect(f"http://127.0.0.1:{port}/battle/ws") as ws:
                    await ws.send_str(json.dumps({"mtd": "a", "rid": 1, "tme": 0, "prm": {}}))
                    await asyncio.sleep(0.1)
                    started = time.monotonic()
                    proc.stdin.close()
                    await ws.receive(timeout=WAIT_S)
                    await asyncio.get_running_loop().run_in_executor(None, proc.wait, 10)
                    return time.monotonic() - started
        self.assertLess(asyncio.run(run()), 3)
        self.assertEqual(proc.returncode, 0)
        proc.stdout.close()

    def test_a_faulty_scenario_file_stops_the_server_with_its_reason(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            json.dump({"battle": {"methods": {"a": {"rstFile": "../x.json"}}}}, f)
        try:
            proc = subprocess.run([sys.executable, os.path.join(ROOT, "devserver", "devserver.py"), "--port", "0",
                                   "--scenario", f.name], capture_output=True, text=True, timeout=30)
            self.assertNotEqual(proc.returncode, 0)
            self.assertIn("outside the content folder", proc.stderr)
        finally:
            os.unlink(f.name)

    # ---- REST ----
    async def test_running_battle_answers_no_battle_or_the_scenario_battle_on_this_peer(self):
        await self.load({})
        async with self.http.get(self.base + "/battle/running/request", headers=session_header()) as r:
            body = await r.json()
            self.assertEqual((body["cod"], body["rst"]), (10006, None))
        await self.load({"running": [{"rst": {"roomKey": "room-7"}}, {"cod": 9999, "msg": "down"}]})
        async with self.http.get(self.base + "/battle/running/request", headers=session_header()) as r:
            rst = (await r.json())["rst"]
        self.assertEqual(rst, {"isChatRestricted": False, "battleHost": self.base.replace("http", "ws") + "/battle/ws",
                               "isStarted": True, "battleSeatKey": "seat-1", "roomKey": "room-7"})
        async with self.http.get(self.base + "/battle/running/request", headers=session_header()) as r:
            self.assertEqual((await r.json())["cod"], 9999)
        async with self.http.get(self.base + "/battle/running/request") as r:
            self.assertEqual((await r.json())["cod"], 9013)

    async def test_battle_result_and_latency_record_their_bodies_and_answer(self):
        await self.load({"latency": {"cod": 9999, "msg": "nope"}})
        report = {"unn": 3, "isgm": True, "lamx": 80, "lamn": 20}
        async with self.http.post(self.base + "/battle/result", json=report, headers=session_header()) as r:
            body = await r.json()
        with open(os.path.join(ROOT, "content", "battle", "battleReward.json"), encoding="utf-8") as f:
            self.assertEqual((body["cod"], body["rst"]), (200, json.load(f)))
        async with self.http.post(self.base + "/user/latency", json={"unn": 3, "hlamx": 9},
                                  headers=session_header()) as r:
            self.assertEqual(((await r.json())["cod"]), 9999)
        async with self.http.post(self.base + "/battle/result", data=b"{oops", headers=session_header()) as r:
            self.assertEqual(r.status, 400)
        async with self.http.post(self.base + "/battle/result", json=report) as r:
            self.assertEqual((await r.json())["cod"], 9013)  # no session: refused before anything is noted
        log = await self.log()
        self.assertEqual(log["rest"], [
            {"path": "/battle/result", "method": "POST", "body": report},
            {"path": "/user/latency", "method": "POST", "body": {"unn": 3, "hlamx": 9}},
            {"path": "/battle/result", "method": "POST", "body": None},
        ])

    async def test_status_and_probe_pages_answer_with_the_scenario_status(self):
        await self.load({"status": [{"status": 503}, {}], "probe": {"delayMs": 100}})
        for path, status in (("/status", 503), ("/status", 200), ("/probe", 200)):
            with self.subTest(path=path, status=status):
                started = time.monotonic()
                async with self.http.get(self.base + path) as r:
                    self.assertEqual((r.status, await r.text()), (status, "ok"))
                if path == "/probe":
                    self.assertGreaterEqual(time.monotonic() - started, 0.099)


if __name__ == "__main__":
    unittest.main()
