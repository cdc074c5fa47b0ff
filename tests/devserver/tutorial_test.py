#!/usr/bin/python3
"""The tutorial service's start and clear, the battle start counting as a start, the list showing what a
player did, the scenario's variants of the clear and of a new player's log-in; checked with aiohttp's client
against a real server process."""
import base64
import json
import os
import sys
import tempfile
import unittest

import aiohttp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import SESSION_KEYS, start_server, stop_server  # noqa: E402

NOT_STARTED, NOT_EXIST = 11000, 11001
SCENARIOS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content",
                         "tutorial", "scenarios")


def scenario(name):
    with open(os.path.join(SCENARIOS, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def signed_in(user):
    session = dict.fromkeys(SESSION_KEYS, "")
    session.update(snm=user, atp=20, bpf=3, otp=1, gst=False, snk=f"key-{user}", mkt=10)
    return {"X-Yv-Session": base64.b64encode(json.dumps(session).encode()).decode()}


def before_login():
    session = dict.fromkeys(SESSION_KEYS, "")
    session.update(snm=0, atp=20, bpf=3, otp=1, gst=False, mkt=10)
    return {"X-Yv-Session": base64.b64encode(json.dumps(session).encode()).decode()}


class TutorialServerTest(unittest.IsolatedAsyncioTestCase):
    SCENARIO = None  # None: no scenario file

    def setUp(self):
        self.scenario_file = None
        if self.SCENARIO is not None:
            f = tempfile.NamedTemporaryFile("w", suffix=".json", delete=False)
            json.dump(self.SCENARIO, f)
            f.close()
            self.scenario_file = f.name
        self.proc, port = start_server(self.scenario_file)
        self.base = f"http://127.0.0.1:{port}"

    def tearDown(self):
        stop_server(self.proc)
        if self.scenario_file:
            os.unlink(self.scenario_file)

    async def asyncSetUp(self):
        self.http = aiohttp.ClientSession()

    async def asyncTearDown(self):
        await self.http.close()

    async def get(self, path, user=3, headers=None):
        async with self.http.get(self.base + path, headers=headers or signed_in(user)) as r:
            return r.status, await r.json(content_type=None) if r.status == 200 else await r.text()

    async def code(self, path, user=3):
        status, body = await self.get(path, user)
        self.assertEqual(status, 200, body)
        return body["cod"], body["rst"]

    async def start_battle(self, tutorial, user=3, body=b'{"tll": null}'):
        async with self.http.post(self.base + f"/tutorial/startBattle/{tutorial}", data=body,
                                  headers=signed_in(user)) as r:
            return r.status, await r.json()

    async def listed(self, user=3):
        code, results = await self.code("/tutorial/list", user)
        self.assertEqual(code, 200)
        return {e["ttn"]: e["clr"] for e in results["userTutorialList"]}

    async def login(self):
        body = {"encryptedUserNum": "ENC-8001", "machineNum": "m-1"}
        async with self.http.post(self.base + "/login", json=body, headers=before_login()) as r:
            reply = await r.json()
            self.assertEqual(reply["cod"], 200, reply)
            return reply["rst"]["user"]

    async def requests(self):
        async with self.http.get(self.base + "/_dev/requests") as r:
            return await r.json()


class StartAndClear(TutorialServerTest):
    async def test_a_clear_needs_the_players_own_start_and_rewards_only_the_first_time(self):
        self.assertEqual(await self.code("/tutorial/clear/201"), (NOT_STARTED, None), "never started")
        code, results = await self.code("/tutorial/start/201")
        self.assertEqual(code, 200)
        self.assertEqual(results, {"userTutorial": {"unm": 3, "ttn": 201, "clr": False}, "ingameServerInfo": None})
        self.assertEqual((await self.code("/tutorial/clear/201", user=4))[0], NOT_STARTED,
                         "another player's start does not count")
        self.assertEqual(await self.code("/tutorial/clear/201"), (200, {"reward": True}))
        self.assertEqual(await self.code("/tutorial/clear/201"), (200, {"reward": False}), "rewarded once")
        code, results = await self.code("/tutorial/start/201")
        self.assertEqual(results["userTutorial"]["clr"], True, "a replay keeps the clear")
        self.assertEqual((await self.listed())[201], True)
        self.assertEqual((await self.listed(user=4))[201], False, "the sample's entry for the other player")

    async def test_a_battle_start_counts_as_a_start_and_answers_the_player(self):
        status, body = await self.start_battle(101, user=5)
        self.assertEqual(status, 200)
        self.assertEqual(body["rst"]["userTutorial"], {"unm": 5, "ttn": 101, "clr": False})
        self.assertTrue(body["rst"]["ingameServerInfo"]["a"].endswith("/battle/ws"))
        self.assertEqual((await self.listed(user=5))[101], False, "started, not yet cleared")
        self.assertEqual(await self.code("/tutorial/clear/101", user=5), (200, {"reward": True}))
        self.assertEqual((await self.listed(user=5))[101], True)
        self.assertEqual((await self.listed(user=5)).keys(), {101, 201}, "no entry appears twice")
        status, body = await self.start_battle(301, user=5)
        self.assertEqual((await self.listed(user=5))[301], False, "a tutorial beyond the sample is appended")

    async def test_unknown_codes_bad_numbers_and_missing_sign_in_are_refused(self):
        for path in ("/tutorial/start/0", "/tutorial/start/102", "/tutorial/clear/-1", "/tutorial/clear/999999"):
            with self.subTest(path=path):
                self.assertEqual(await self.code(path), (NOT_EXIST, None))
        status, body = await self.start_battle(7)
        self.assertEqual(body["cod"], NOT_EXIST)
        self.assertEqual((await self.code("/tutorial/clear/7"))[0], NOT_EXIST, "a refused start starts nothing")
        for path in ("/tutorial/start/abc", "/tutorial/clear/1e3"):
            with self.subTest(path=path):
                self.assertEqual((await self.get(path))[0], 400)
        for path in ("/tutorial/start/101", "/tutorial/clear/101"):
            with self.subTest(path=path):
                status, body = await self.get(path, headers=before_login())
                self.assertEqual(status, 200)
                self.assertNotEqual(body["cod"], 200, "a session without a log-in's key")
        status, body = await self.start_battle(101, body=b"not json")
        self.assertEqual(status, 400)
        self.assertEqual((await self.code("/tutorial/clear/101"))[0], NOT_STARTED,
                         "a battle start without options starts nothing")

    async def test_requests_are_noted_with_the_battle_options(self):
        await self.code("/tutorial/start/202")
        await self.start_battle(202, body=b'{"tll": ["kr"]}')
        await self.code("/tutorial/clear/202")
        noted = [r for r in await self.requests() if r["path"].startswith("/tutorial/")]
        self.assertEqual([r["path"] for r in noted],
                         ["/tutorial/start/202", "/tutorial/startBattle/202", "/tutorial/clear/202"])
        self.assertEqual(noted[1]["body"], {"tll": ["kr"]})

    async def test_the_variant_switch_refuses_every_clear_until_set_back(self):
        await self.code("/tutorial/start/101")
        async with self.http.post(self.base + "/_dev/tutorial/variant", json={"variant": "clear_not_started"}) as r:
            self.assertEqual(r.status, 200)
        self.assertEqual((await self.code("/tutorial/clear/101"))[0], NOT_STARTED)
        self.assertEqual((await self.code("/tutorial/clear/5"))[0], NOT_EXIST, "an unknown code stays unknown")
        async with self.http.post(self.base + "/_dev/tutorial/variant", json={"variant": "bogus"}) as r:
            self.assertEqual(r.status, 400)
        async with self.http.post(self.base + "/_dev/tutorial/variant", json={"variant": "normal"}) as r:
            self.assertEqual(r.status, 200)
        self.assertEqual(await self.code("/tutorial/clear/101"), (200, {"reward": True}), "the start was kept")


class ClearRefusedByScenario(TutorialServerTest):
    SCENARIO = scenario("new-player-clear-refused")

    async def test_a_new_players_started_tutorial_has_its_clear_refused(self):
        self.assertEqual((await self.login())["nnm"], "")
        status, body = await self.start_battle(101)
        self.assertEqual(body["cod"], 200)
        self.assertEqual(await self.code("/tutorial/clear/101"), (NOT_STARTED, None))
        async with self.http.get(self.base + "/_dev/tutorial/variant") as r:
            self.assertEqual((await r.json())["variant"], "clear_not_started")


class NewPlayer(TutorialServerTest):
    SCENARIO = scenario("new-player")

    async def test_the_log_in_carries_no_nickname_until_one_is_created(self):
        self.assertEqual((await self.login())["nnm"], "")
        async with self.http.post(self.base + "/users/8001/initNickname", data=json.dumps("rookie"),
                                  headers=signed_in(8001)) as r:
            self.assertEqual((await r.json())["cod"], 200)
        self.assertEqual((await self.login())["nnm"], "rookie", "the created name is kept")


class KnownPlayer(TutorialServerTest):
    SCENARIO = {"login": "normal"}

    async def test_the_log_in_carries_the_players_name(self):
        self.assertEqual((await self.login())["nnm"], "dev")


if __name__ == "__main__":
    unittest.main()
