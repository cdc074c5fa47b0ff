#!/usr/bin/python3
"""The vote service on the development server: the paths that name a user answer only the
signed-in user's own number, a vote is checked and paid with tickets before it counts, and the
counted votes reach the board's live standings and the rankings; checked with aiohttp's client
against a real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

PARAMETER_VALIDATION_FAILED = 9012
RACK_OF_VOTE_TICKET = 9141
SESSION_EXPIRED = 9061


class VoteServerTest(OwnServerCase):
    async def call(self, method, user, path, body=None, headers=None):
        headers = signed_in(user) if headers is None else headers
        async with self.http.request(method, self.base + path, headers=headers, json=body) as reply:
            return await reply.json(), reply.headers

    async def vote(self, user, phase, body):
        return await self.call("POST", user, f"/vote/selectCharacter/{phase}/{user}", body)

    async def test_paths_naming_another_user_are_refused_and_show_nothing(self):
        await self.vote(8600, 101, {"voteCount": 2, "characterClassList": [1]})
        for method, path in [("POST", "/vote/selectCharacter/101/8600"), ("GET", "/vote/rank/101/0/8600"),
                             ("GET", "/vote/myrank/8600")]:
            with self.subTest(path=path):
                body, _ = await self.call(method, 8601, path, {"voteCount": 1, "characterClassList": [1]})
                self.assertEqual(body["cod"], PARAMETER_VALIDATION_FAILED)
                self.assertIsNone(body["rst"])
        votes = await (await self.http.get(self.base + "/_dev/vote/votes")).json()
        self.assertEqual([v["userNum"] for v in votes["votes"]], [8600], "the refused vote was not counted")

    async def test_every_path_needs_a_signed_in_session(self):
        for method, path in [("GET", "/vote/allowedCharacter/101"), ("GET", "/vote/shop"),
                             ("GET", "/vote/finalResult"), ("POST", "/vote/selectCharacter/101/0")]:
            with self.subTest(path=path):
                body, _ = await self.call(method, 0, path, headers={})
                self.assertNotEqual(body["cod"], 200)

    async def test_a_vote_is_checked_and_paid_before_it_counts(self):
        user = 8602
        cases = [
            ({"voteCount": 0, "characterClassList": [1]}, PARAMETER_VALIDATION_FAILED),
            ({"voteCount": 1, "characterClassList": []}, PARAMETER_VALIDATION_FAILED),
            ({"voteCount": "3", "characterClassList": [1]}, PARAMETER_VALIDATION_FAILED),
            ([1, 2], PARAMETER_VALIDATION_FAILED),
            ({"voteCount": 1, "characterClassList": [5]}, PARAMETER_VALIDATION_FAILED),  # not in phase 1
            ({"voteCount": 11, "characterClassList": [1]}, RACK_OF_VOTE_TICKET),  # ten tickets held
        ]
        for body, code in cases:
            with self.subTest(body=body):
                self.assertEqual((await self.vote(user, 101, body))[0]["cod"], code)
        body, headers = await self.vote(user, 101, {"voteCount": 4, "characterClassList": [2, 4]})
        self.assertEqual(body["cod"], 200, body)
        self.assertEqual(body["rst"], {"voteCount": 8})
        self.assertEqual(headers["X-Yv-VOTE_TICKET"], "2")
        self.assertEqual((await self.vote(user, 101, {"voteCount": 3, "characterClassList": [1]}))[0]["cod"],
                         RACK_OF_VOTE_TICKET, "the last two tickets do not pay three votes")

    async def test_the_allowed_characters_carry_the_users_own_tickets(self):
        user, other = 8604, 8605
        cases = [(user, None, "10"), (user, 4, "6"), (other, None, "10"), (user, 6, "0")]
        for voter, spend, tickets in cases:
            with self.subTest(voter=voter, spend=spend):
                if spend:
                    await self.vote(voter, 101, {"voteCount": spend, "characterClassList": [1]})
                body, headers = await self.call("GET", voter, "/vote/allowedCharacter/101")
                self.assertEqual(body["cod"], 200)
                self.assertEqual(headers.get("X-Yv-VOTE_TICKET"), tickets)

    async def test_counted_votes_reach_the_live_board_and_the_rankings(self):
        user = 8603
        await self.vote(user, 101, {"voteCount": 9, "characterClassList": [4]})
        board, _ = await self.call("GET", user, "/vote/broadCast/101/12")
        standings = board["rst"]["votePhaseCast"]
        self.assertEqual([(r["characterClass"], r["voteCount"], r["rank"]) for r in standings],
                         [(1, 320, 1), (3, 210, 2), (2, 95, 3), (4, 49, 4)])
        closed, _ = await self.call("GET", user, "/vote/broadCast/101/11")
        self.assertEqual([r["voteCount"] for r in closed["rst"]["votePhaseCast"]], [300, 200], "a closed window")

        ranking, _ = await self.call("GET", user, f"/vote/rank/101/0/{user}")
        everyone = ranking["rst"]["voteAllRank"]
        self.assertEqual([(e["userNum"], e["voteCount"], e["rank"]) for e in everyone],
                         [(9001, 50, 1), (9002, 30, 2), (9003, 12, 3), (user, 9, 4)])
        self.assertEqual([(e["userNum"], e["rank"]) for e in ranking["rst"]["voteMyRank"]], [(user, 4)])
        by_character, _ = await self.call("GET", user, f"/vote/rank/101/4/{user}")
        self.assertEqual([e["userNum"] for e in by_character["rst"]["voteAllRank"]], [user])
        mine, _ = await self.call("GET", user, f"/vote/myrank/{user}")
        self.assertEqual([(e["phase"], e["voteCount"]) for e in mine["rst"]["voteMyRank"]], [(101, 9)])

    async def test_the_whole_vote_counts_every_phase(self):
        user = 8607
        await self.vote(user, 101, {"voteCount": 2, "characterClassList": [1]})
        await self.vote(user, 102, {"voteCount": 3, "characterClassList": [2]})
        whole, _ = await self.call("GET", user, f"/vote/rank/200/0/{user}")
        counts = {e["userNum"]: e["voteCount"] for e in whole["rst"]["voteAllRank"]}
        self.assertEqual(counts[9001], 57, "the sample voter's phases 1 and 2")
        self.assertEqual(counts[user], 5)
        self.assertEqual([e["rank"] for e in whole["rst"]["voteAllRank"]], list(range(1, len(counts) + 1)))
        self.assertEqual([(e["userNum"], e["voteCount"]) for e in whole["rst"]["voteMyRank"]], [(user, 5)])

    async def test_a_failing_path_answers_its_code_until_the_switch_ends(self):
        user = 8605
        async with self.http.post(self.base + "/_dev/vote/fail", json={"path": "/vote/phaseResult/101", "code": 9012}):
            pass
        self.assertEqual((await self.call("GET", user, "/vote/phaseResult/101"))[0]["cod"], 9012)
        self.assertEqual((await self.call("GET", user, "/vote/phaseResult/102"))[0]["cod"], 200, "another path")
        async with self.http.post(self.base + "/_dev/vote/fail", json={"path": ""}):
            pass
        self.assertEqual((await self.call("GET", user, "/vote/phaseResult/101"))[0]["cod"], 200)

    async def test_the_read_only_paths_answer_the_sample(self):
        user = 8604
        allowed, _ = await self.call("GET", user, "/vote/allowedCharacter/102")
        self.assertEqual(allowed["rst"], {"characterList": [1, 2, 5]})
        unknown, _ = await self.call("GET", user, "/vote/allowedCharacter/106")
        self.assertEqual(unknown["rst"], {"characterList": []})
        result, _ = await self.call("GET", user, "/vote/phaseResult/101")
        self.assertEqual([r["rank"] for r in result["rst"]["votePhaseResult"]], [1, 2, 3])
        shop, _ = await self.call("GET", user, "/vote/shop")
        self.assertEqual([p["pid"] for p in shop["rst"]["productList"]], ["vote_item"])
        final, _ = await self.call("GET", user, "/vote/finalResult")
        self.assertEqual([e["characterClass"] for e in final["rst"]["voteResultEffectList"]], [1, 3, 2])

    async def test_the_final_result_switch_sets_resets_and_refuses_bad_bodies(self):
        user = 8606
        days = [{"voteResultType": 1, "order": d, "characterClass": 4, "voteCount": 10, "rank": 0} for d in range(1, 11)]
        cases = [
            ("a list of its own", {"voteResultEffectList": days}, 200, [4] * 10),
            ("an empty list", {"voteResultEffectList": []}, 200, []),
            ("no key", {}, 400, []),
            ("not a list", {"voteResultEffectList": 5}, 400, []),
            ("records that are not objects", {"voteResultEffectList": [1, 2]}, 400, []),
            ("back to the sample", {"voteResultEffectList": None}, 200, [1, 3, 2]),
        ]
        for name, body, status, classes in cases:
            with self.subTest(name):
                async with self.http.post(self.base + "/_dev/vote/finalResult", json=body) as reply:
                    self.assertEqual(reply.status, status)
                final, _ = await self.call("GET", user, "/vote/finalResult")
                self.assertEqual([e["characterClass"] for e in final["rst"]["voteResultEffectList"]], classes)

    async def test_the_schedule_switch_chooses_a_named_scenario_only(self):
        user = 8607
        cases = [
            ("after the vote's end", {"scenario": "afterEnd"}, 200, [101, 106, 200]),
            ("a name it does not know", {"scenario": "../lobby"}, 400, [101, 106, 200]),
            ("back to the running vote", {}, 200, [101]),
        ]
        for name, body, status, phases in cases:
            with self.subTest(name):
                async with self.http.post(self.base + "/_dev/vote/schedule", json=body) as reply:
                    self.assertEqual(reply.status, status)
                schedule, _ = await self.call("GET", user, "/vote/phase")
                self.assertEqual([p["pha"] for p in schedule["rst"]["votePhaseInfo"]], phases)


if __name__ == "__main__":
    unittest.main()
