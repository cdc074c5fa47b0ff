#!/usr/bin/python3
"""The quest service on the development server: one record list per user from the sample,
claims once (refusals for a record not held, not cleared or already rewarded), claim-all by
kind with the daily and pass families, the five claim flags, the event lists, pass quests
granting pass points, and failures set per path; checked with aiohttp's client against a real
server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

NO_QUEST = 9111
NOT_CLEARED = 9112
QUEST_ALREADY_REWARDED = 9113


class QuestServerTest(OwnServerCase):
    async def call(self, user, path):
        async with self.http.get(self.base + path, headers=signed_in(user)) as reply:
            return await reply.json()

    async def dev(self, path, body=None):
        call = self.http.post(self.base + path, json=body) if body is not None else self.http.get(self.base + path)
        async with call as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def test_the_sample_list_and_the_expired_flag_answered_once(self):
        user = 8400
        await self.dev("/_dev/quest/state", {"userNum": user, "expiredReward": True})
        first = (await self.call(user, "/quest/all"))["rst"]
        self.assertTrue(first["isExistExpiredReward"])
        self.assertIn(7001, [q["qpid"] for q in first["progressList"]])
        self.assertEqual([p["es"] for p in first["zovuzaPassProgressList"]], [3])
        second = (await self.call(user, "/quest/all"))["rst"]
        self.assertFalse(second["isExistExpiredReward"])

    async def test_a_claim_is_granted_once_and_refusals_change_nothing(self):
        user = 8401
        cases = [(7002, NOT_CLEARED), (123, NO_QUEST), (9000000001, QUEST_ALREADY_REWARDED)]
        for progress_id, code in cases:
            with self.subTest(progress_id=progress_id):
                self.assertEqual((await self.call(user, f"/quest/clear/{progress_id}"))["cod"], code)
        body = await self.call(user, "/quest/clear/7001")
        self.assertEqual(body["cod"], 200, body)
        self.assertEqual(body["rst"]["reward"], {"c": "1-GOLD", "a": 100})
        self.assertTrue(body["rst"]["progress"]["r"])
        self.assertEqual((await self.call(user, "/quest/clear/7001"))["cod"], QUEST_ALREADY_REWARDED)

    async def test_a_pass_quest_grants_pass_points_to_the_running_episode(self):
        user = 8402
        body = await self.call(user, "/quest/clear/7006")
        self.assertEqual(body["rst"]["reward"], {"c": "24-ZOVUZA_PASS_POINT", "a": 50})
        self.assertEqual([p["pt"] for p in body["rst"]["zovuzaPassProgressList"]], [170])

    async def test_claim_all_takes_the_kinds_family_and_the_flags_follow(self):
        user = 8403
        flags = (await self.call(user, "/quest/clear/check"))["rst"]
        self.assertEqual(flags, {"dailyQuestClear": True, "weeklyQuestClear": True, "tutorialQuestClear": True,
                                 "dailyEventQuestClear": True, "ismPassQuestClear": True})
        daily = (await self.call(user, "/quest/allClear/1"))["rst"]
        self.assertEqual(sorted(q["qpid"] for q in daily["progressList"]), [7001, 7003], "daily and daily event")
        self.assertTrue(daily["isExistExpiredReward"])
        again = (await self.call(user, "/quest/allClear/1"))["rst"]
        self.assertEqual((again["progressList"], again["isExistExpiredReward"]), ([], False))
        flags = (await self.call(user, "/quest/clear/check"))["rst"]
        self.assertFalse(flags["dailyQuestClear"] or flags["dailyEventQuestClear"])
        self.assertTrue(flags["weeklyQuestClear"])

    async def test_the_event_lists_hold_their_kinds(self):
        user = 8404
        for path, kind in [("/quest/gemEvent", 11), ("/quest/voteEvent", 12), ("/quest/gemAccEvent", 13)]:
            with self.subTest(path=path):
                listed = (await self.call(user, path))["rst"]["progressList"]
                self.assertTrue(all(q["rt"] == kind for q in listed))
                self.assertEqual(len(listed), 0 if kind == 12 else 1)

    async def test_a_failure_set_for_a_path_answers_its_code_until_dropped(self):
        user = 8405
        await self.dev("/_dev/quest/state", {"userNum": user, "fail": {"/quest/clear/check": 9999}})
        self.assertEqual((await self.call(user, "/quest/clear/check"))["cod"], 9999)
        await self.dev("/_dev/quest/state", {"userNum": user, "fail": {"/quest/clear/check": 0}})
        self.assertEqual((await self.call(user, "/quest/clear/check"))["cod"], 200)
        state = await self.dev(f"/_dev/quest/state?userNum={user}")
        self.assertEqual(state["requests"]["/quest/clear/check"], 2)

    async def test_the_pages_sample_replaces_the_list_and_a_name_with_a_path_is_refused(self):
        user = 8406
        await self.dev("/_dev/quest/state", {"userNum": user, "sample": "pages.json"})
        listed = (await self.call(user, "/quest/all"))["rst"]["progressList"]
        ids = [q["qd"] for q in listed]
        self.assertTrue({1001, 1002, 1003, 311, 391, 20601}.issubset(ids))
        self.assertEqual(sum(1 for q in listed if q["rt"] == 2 and q["r"] and q["qd"] < 1001), 4)
        self.assertFalse(any(q["rt"] in (1, 4) for q in listed), "no daily quests")
        # Award 1001 (3 weekly quests) is claimable and grants its gems.
        claimed = await self.call(user, "/quest/clear/8111")
        self.assertEqual(claimed["rst"]["reward"], {"c": "1-GEM", "a": 10})
        for name in ["../quest/pages.json", "/etc/passwd", "missing.json", ".pages.json", 7]:
            with self.subTest(name=name):
                call = self.http.post(self.base + "/_dev/quest/state", json={"userNum": user, "sample": name})
                async with call as reply:
                    self.assertEqual(reply.status, 400)
        self.assertIn(8111, [q["qpid"] for q in (await self.call(user, "/quest/all"))["rst"]["progressList"]],
                      "a refused sample changes nothing")


if __name__ == "__main__":
    unittest.main()
