#!/usr/bin/python3
"""The season pass on the development server: one state answers every pass path, a posted
progress body changes nothing the path and the price do not allow, another user's path is
refused, each reward is granted once per (episode, step, track), and the pass and points are
charged in EXPERIMENT_MEMORY from the store's balances; checked with aiohttp's client against a
real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

ABNORMAL_ACCESS = 9060
RACK_OF_EXPERIMENT_MEMORY = 9135
NO_EPISODE = 9701
NO_PROGRESS = 9702
BAD_REQUEST = 9703
ALREADY_PAID = 9704
OVER_POINT = 9705
NOT_REACHED = 9706
ALREADY_REWARDED = 9707
NO_STEP = 9708


class ZovuzaPassServerTest(OwnServerCase):
    async def call(self, method, user, path, body=None):
        async with self.http.request(method, self.base + path, headers=signed_in(user), json=body) as reply:
            return await reply.json(), reply.headers

    async def dev(self, path, body=None):
        call = self.http.post(self.base + path, json=body) if body is not None else self.http.get(self.base + path)
        async with call as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def state(self, user):
        return await self.dev(f"/_dev/zovuza_pass/state?userNum={user}")

    async def progress(self, user, episode):
        return next((p for p in (await self.state(user))["progress"] if p["es"] == episode), None)

    async def set_pass(self, user, points=0, paid=False, memory=0, episode=1):
        record = {"es": episode, "pt": points, "ss": 1, "pa": paid, "ed": 1893456000000}
        await self.dev("/_dev/zovuza_pass/state", {"userNum": user, "progress": [record], "rewards": [],
                                                   "experimentMemory": memory})
        return dict(record, un=user)

    async def test_the_lobby_sample_answers_the_progress_list_and_the_episode(self):
        user = 8300
        body, _ = await self.call("GET", user, f"/zovuza/pass/progress/all/{user}")
        self.assertEqual(body["cod"], 200, body)
        self.assertEqual([(p["es"], p["pt"], p["ss"], p["pa"]) for p in body["rst"]["progressList"]],
                         [(3, 120, 1, False)])
        one, _ = await self.call("GET", user, f"/zovuza/pass/progress/{user}/3")
        self.assertEqual(one["rst"]["zovuzaPassProgress"]["pt"], 120)
        self.assertNotIn("zovuzaPassRewardList", one["rst"], "no claims: the list is left out")

    async def test_paths_naming_another_user_are_refused(self):
        user = 8301
        record = await self.set_pass(user, points=300, memory=5000)
        stranger = dict(record, un=user + 1)
        for method, path, body in (("GET", f"/zovuza/pass/progress/all/{user + 1}", None),
                                   ("GET", f"/zovuza/pass/progress/{user + 1}/1", None),
                                   ("GET", f"/zovuza/pass/progress/add/{user + 1}/1", None),
                                   ("POST", "/zovuza/pass/progress/paid/progress/False", stranger),
                                   ("POST", "/zovuza/pass/progress/paid/100/False", stranger),
                                   ("POST", "/zovuza/pass/progress/status/0", stranger),
                                   ("POST", "/zovuza/pass/reward/add/Available/1", stranger)):
            with self.subTest(path=path):
                answer, _ = await self.call(method, user, path, body)
                self.assertEqual(answer["cod"], ABNORMAL_ACCESS, answer)
        self.assertEqual(await self.progress(user, 1), dict(record), "nothing changed")
        self.assertEqual((await self.state(user))["balance"], 5000)

    async def test_a_tampered_body_changes_no_points_tier_or_status(self):
        user = 8302
        record = await self.set_pass(user, points=100, memory=1000)
        tampered = dict(record, pt=6000, pa=True, ss=0, ed=4102444800000)
        body, headers = await self.call("POST", user, "/zovuza/pass/progress/paid/200/False", tampered)
        self.assertEqual(body["cod"], 200, body)
        answered = body["rst"]["zovuzaPassProgress"]
        self.assertEqual((answered["pt"], answered["pa"], answered["ss"], answered["ed"]),
                         (300, False, 1, 1893456000000))
        self.assertEqual(headers["X-Yv-EXPERIMENT_MEMORY"], "800")
        # A paid claim with a body that says the pass is bought is still refused.
        refused, _ = await self.call("POST", user, "/zovuza/pass/reward/add/Available/1", tampered)
        self.assertEqual(refused["cod"], 200)
        self.assertTrue(all(not r["pa"] for r in refused["rst"]["zovuzaPassRewardList"]))

    async def test_point_purchases_are_checked_against_the_path_and_the_price(self):
        cases = [
            # path, points before, balance, code, points after, balance after
            ("/zovuza/pass/progress/paid/300/False", 250, 300, 200, 550, 0),
            ("/zovuza/pass/progress/paid/300/False", 250, 299, RACK_OF_EXPERIMENT_MEMORY, 250, 299),
            ("/zovuza/pass/progress/paid/1500/True", 5000, 1200, 200, 6000, 0),
            ("/zovuza/pass/progress/paid/1400/True", 0, 5000, BAD_REQUEST, 0, 5000),
            ("/zovuza/pass/progress/paid/150/False", 0, 5000, BAD_REQUEST, 0, 5000),
            ("/zovuza/pass/progress/paid/0/False", 0, 5000, BAD_REQUEST, 0, 5000),
            ("/zovuza/pass/progress/paid/-100/False", 0, 5000, BAD_REQUEST, 0, 5000),
            ("/zovuza/pass/progress/paid/100/false", 0, 5000, BAD_REQUEST, 0, 5000),
            ("/zovuza/pass/progress/paid/200/False", 5800, 5000, 200, 6000, 4800),
            ("/zovuza/pass/progress/paid/300/False", 5800, 5000, OVER_POINT, 5800, 5000),
        ]
        for number, (path, before, memory, code, after, left) in enumerate(cases):
            with self.subTest(path=path, before=before, memory=memory):
                user = 8310 + number
                record = await self.set_pass(user, points=before, memory=memory)
                body, _ = await self.call("POST", user, path, record)
                self.assertEqual(body["cod"], code, body)
                self.assertEqual((await self.progress(user, 1))["pt"], after)
                self.assertEqual((await self.state(user))["balance"], left)

    async def test_the_pass_is_charged_at_the_ticket_price_once(self):
        cases = [("False", 950), ("True", 2400)]  # the sample's ticket products of episode 3
        for number, (premium, price) in enumerate(cases):
            with self.subTest(premium=premium):
                user = 8330 + number
                record = await self.set_pass(user, episode=3, memory=price)
                body, headers = await self.call("POST", user, f"/zovuza/pass/progress/paid/progress/{premium}", record)
                self.assertEqual(body["cod"], 200, body)
                self.assertTrue(body["rst"]["zovuzaPassProgress"]["pa"])
                self.assertEqual(headers["X-Yv-EXPERIMENT_MEMORY"], "0")
                again, _ = await self.call("POST", user, f"/zovuza/pass/progress/paid/progress/{premium}", record)
                self.assertEqual(again["cod"], ALREADY_PAID)
        short = 8335
        record = await self.set_pass(short, episode=3, memory=949)
        body, _ = await self.call("POST", short, "/zovuza/pass/progress/paid/progress/False", record)
        self.assertEqual(body["cod"], RACK_OF_EXPERIMENT_MEMORY)
        self.assertFalse((await self.progress(short, 3))["pa"])
        self.assertEqual((await self.state(short))["balance"], 949)

    async def test_a_reward_is_granted_once_per_step_and_track(self):
        user = 8340
        await self.set_pass(user, points=100, paid=False)
        cases = [
            # path, code
            ("/zovuza/pass/reward/add/1/2/False", 200),
            ("/zovuza/pass/reward/add/1/2/False", ALREADY_REWARDED),
            ("/zovuza/pass/reward/add/1/2/True", NOT_REACHED),   # the pass is not bought
            ("/zovuza/pass/reward/add/1/3/False", NOT_REACHED),  # 250 points needed
            ("/zovuza/pass/reward/add/1/9/False", NO_STEP),
            ("/zovuza/pass/reward/add/2/1/False", NO_EPISODE),
            ("/zovuza/pass/reward/add/1/2/true", BAD_REQUEST),
        ]
        for path, code in cases:
            with self.subTest(path=path):
                body, _ = await self.call("GET", user, path)
                self.assertEqual(body["cod"], code, body)
        claims = (await self.state(user))["rewards"]
        self.assertEqual([(r["ep"], r["st"], r["pa"]) for r in claims], [(1, 2, False)])
        gold = (await self.dev(f"/_dev/store/state?userNum={user}"))["balances"]["GOLD"]
        self.assertEqual(gold, 5000 + 200, "the free reward of step 2 is 200 gold")

    async def test_claim_all_grants_each_reached_reward_once_and_lists_only_the_new_ones(self):
        user = 8341
        record = await self.set_pass(user, points=100, paid=True)
        first, _ = await self.call("GET", user, "/zovuza/pass/reward/add/1/1/False")
        self.assertEqual(first["cod"], 200)
        body, _ = await self.call("POST", user, "/zovuza/pass/reward/add/Available/1", record)
        self.assertEqual(body["cod"], 200, body)
        granted = [(r["st"], r["pa"]) for r in body["rst"]["zovuzaPassRewardList"]]
        self.assertEqual(sorted(granted), [(1, True), (2, False), (2, True)])
        skin = next(r for r in body["rst"]["zovuzaPassRewardList"] if r["st"] == 2 and r["pa"])
        self.assertEqual(skin["rs"]["ckt"], 102)
        again, _ = await self.call("POST", user, "/zovuza/pass/reward/add/Available/1", record)
        self.assertEqual(again["rst"]["zovuzaPassRewardList"], [])
        listed, _ = await self.call("GET", user, f"/zovuza/pass/progress/{user}/1")
        self.assertEqual(len(listed["rst"]["zovuzaPassRewardList"]), 4)

    async def test_opening_and_pausing_keep_at_most_one_active_episode(self):
        user = 8350
        body, _ = await self.call("GET", user, f"/zovuza/pass/progress/add/{user}/1")
        self.assertEqual(body["cod"], 200, body)
        opened = body["rst"]["zovuzaPassProgress"]
        self.assertEqual((opened["es"], opened["pt"], opened["ss"], opened["pa"]), (1, 0, 1, False))
        self.assertEqual((await self.progress(user, 3))["ss"], 0, "the sample's episode 3 is paused")
        missing, _ = await self.call("GET", user, f"/zovuza/pass/progress/add/{user}/2")
        self.assertEqual(missing["cod"], NO_EPISODE)
        for status, code in (("0", 200), ("7", BAD_REQUEST)):
            with self.subTest(status=status):
                answer, _ = await self.call("POST", user, f"/zovuza/pass/progress/status/{status}", opened)
                self.assertEqual(answer["cod"], code, answer)
        self.assertEqual((await self.progress(user, 1))["ss"], 0)
        never = dict(opened, es=3)
        await self.dev("/_dev/zovuza_pass/state", {"userNum": user, "progress": [opened]})
        answer, _ = await self.call("POST", user, "/zovuza/pass/progress/status/1", never)
        self.assertEqual(answer["cod"], NO_PROGRESS)

    async def test_the_lobby_fail_switch_still_covers_the_progress_list(self):
        user = 8360
        await self.dev("/_dev/lobby/fail", {"path": f"/zovuza/pass/progress/all/{user}", "code": 9999})
        body, _ = await self.call("GET", user, f"/zovuza/pass/progress/all/{user}")
        self.assertEqual(body["cod"], 9999)
        await self.dev("/_dev/lobby/fail", {"path": ""})
        body, _ = await self.call("GET", user, f"/zovuza/pass/progress/all/{user}")
        self.assertEqual(body["cod"], 200)


if __name__ == "__main__":
    unittest.main()
