#!/usr/bin/python3
"""The developer tool's administration paths: only for the session's own account, the league set by
its upper rank-point limit, balances filled and emptied, the kill seen by the next read of the entered
character, a grade change, placement only in a carnivorous league, and the account forgotten on leave;
checked with aiohttp's client against a real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

ME, OTHER = 91, 92
REFUSED = 9012


class AdminPathsTest(OwnServerCase):
    async def call(self, method, path, user=ME):
        async with self.http.request(method, self.base + path, headers=signed_in(user)) as reply:
            self.assertEqual(reply.status, 200, path)
            return await reply.json()

    async def ok(self, method, path, user=ME):
        body = await self.call(method, path, user)
        self.assertEqual(body["cod"], 200, (path, body))
        return body["rst"]

    async def test_another_accounts_path_is_refused_and_changes_nothing(self):
        for method, path in (("GET", f"/users/{OTHER}/edit/0"), ("GET", f"/users/{OTHER}/edit/2548"),
                             ("GET", f"/users/{OTHER}/deadCharacter"), ("POST", f"/users/{OTHER}/leave"),
                             ("GET", f"/users/{OTHER}/edit/hideLeague")):
            body = await self.call(method, path)
            self.assertEqual(body["cod"], REFUSED, path)
        user = (await self.ok("GET", f"/users/{OTHER}/edit/0", OTHER))["user"]
        self.assertNotIn("leg", user, "the refused league change did not reach the other account")
        async with self.http.get(self.base + "/_dev/admin/calls") as reply:
            refused = [c for c in (await reply.json())["calls"] if c["refused"]]
        self.assertEqual(len(refused), 5)

    async def test_a_league_is_chosen_by_its_upper_limit_and_a_number_at_no_limit_is_refused(self):
        # 99 is the first row's upper limit (code 1); 100 is the second row's lower limit, no upper one.
        for limit, league in ((99, 1), (199, 2)):
            rst = await self.ok("GET", f"/users/{ME}/edit/{limit}")
            self.assertEqual((rst["user"]["leg"], rst["user"]["lrp"]), (league, limit))
            self.assertEqual(rst["battleRecord"]["cbt"], 0)
        self.assertEqual((await self.call("GET", f"/users/{ME}/edit/100"))["cod"], REFUSED)
        self.assertEqual((await self.ok("GET", f"/users/{ME}/edit/cancelUpgradeLeague"))["user"]["lrp"], 100)

    async def test_placement_only_in_a_carnivorous_league(self):
        self.assertEqual((await self.call("GET", f"/users/{ME}/edit/hideLeague"))["cod"], REFUSED)
        async with self.http.get(self.base + "/_dev/admin/calls") as reply:
            self.assertTrue((await reply.json())["calls"])
        # The first carnivorous row (code 26) ends at 2748 in the sample table.
        await self.ok("GET", f"/users/{ME}/edit/2748")
        rst = await self.ok("GET", f"/users/{ME}/edit/hideLeague")
        self.assertEqual(rst["battleRecord"]["cbt"], 10)

    async def test_balances_are_filled_then_emptied(self):
        filled = (await self.ok("GET", f"/users/{ME}/edit/0"))["user"]
        self.assertEqual((filled["gem"], filled["gld"]), (999999, 999999))
        emptied = await self.ok("DELETE", "/users/assets")
        self.assertEqual((emptied["user"]["gem"], emptied["user"]["gld"]), (0, 0))

    async def test_the_kill_is_seen_by_the_next_read_of_the_entered_character(self):
        before = await self.ok("GET", "/characters/activeCharacter")
        self.assertEqual(before["activeCharacter"]["ctt"], 1)
        text = await self.ok("GET", f"/users/{ME}/deadCharacter")
        self.assertTrue(text.startswith("killed "))
        after = await self.ok("GET", "/characters/activeCharacter")
        self.assertEqual(after["activeCharacter"]["ctt"], 3)
        revived = await self.ok("GET", f"/characters/recover/{after['activeCharacter']['cls']}")
        self.assertEqual(revived["character"]["ctt"], 1)

    async def test_a_grade_change_of_a_held_class_and_the_refusals(self):
        rst = await self.ok("GET", "/characters/1/characterEdit/4")
        self.assertEqual((rst["character"]["cls"], rst["character"]["crd"]), (1, 4))
        for path in ("/characters/1/characterEdit/0", "/characters/1/characterEdit/6",
                     "/characters/99/characterEdit/3"):
            self.assertEqual((await self.call("GET", path))["cod"], REFUSED, path)

    async def test_leave_forgets_the_account(self):
        await self.ok("GET", f"/users/{ME}/edit/199")
        await self.ok("GET", f"/users/{ME}/edit/0")
        user = (await self.ok("POST", f"/users/{ME}/leave"))["user"]
        self.assertNotIn("leg", user)
        self.assertEqual(user["gem"], 50, "the starting record again")

    async def test_the_tournament_reset_answers_a_summary(self):
        rst = await self.ok("GET", "/tournament/reset")
        self.assertEqual(rst["stage"], 1)
        self.assertIn("serverTime", rst)


if __name__ == "__main__":
    unittest.main()
