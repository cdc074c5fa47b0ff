#!/usr/bin/python3
"""The labs of each player on the development server: the lab sample gives a theme, an avatar
and a production lab whose components are the player's own owned goods, a saved lab comes back
as it was sent, and a lab path or record naming another user is refused without a change;
checked with aiohttp's client against a real server process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

ABNORMAL_ACCESS = 9060
INVALID_LAB_NUM = 9304
NORMAL, AVATAR, PRODUCT = 1, 2, 4


class LabsServerTest(OwnServerCase):
    async def call(self, method, user, path, body=None):
        async with self.http.request(method, self.base + path, headers=signed_in(user), json=body) as reply:
            self.assertEqual(reply.status, 200)
            return await reply.json()

    async def labs(self, user):
        reply = await self.call("GET", user, f"/lab/all/{user}")
        self.assertEqual(reply["cod"], 200, reply)
        return reply["rst"]

    async def goods(self, user):
        reply = await self.call("GET", user, "/inven")
        return {g["n"]: g["c"] for g in reply["rst"]["invenGoodsList"]}

    async def test_each_player_gets_a_lab_of_each_kind_filled_with_its_own_goods(self):
        for user in (8401, 8402):
            with self.subTest(user=user):
                rst = await self.labs(user)
                owned = await self.goods(user)
                labs = {lab["lnm"]: lab for lab in rst["labList"]}
                self.assertEqual({n: lab["ltp"] for n, lab in labs.items()}, {1: NORMAL, 2: AVATAR, 3: PRODUCT})
                self.assertTrue(all(lab["unm"] == user for lab in labs.values()))
                placed = [owned[n] for n in labs[2]["igl"]]
                self.assertEqual(placed, ["22-Zividu", "22-Zuzozad", "22-Cat", "16-Bed_01"])
                self.assertEqual(labs[2]["cps"], ",".join(str(n) for n in labs[2]["igl"]))
                self.assertEqual(labs[1]["igl"], [])
                self.assertEqual(labs[1]["sbt"], "Room_Default")
                self.assertIn("17-Room_Default", owned.values(), "the theme lab's theme is owned")
                self.assertTrue({"16-Stool_01", "22-Fox"} <= set(owned.values()), "what is not placed is owned too")
                production = {p["lnm"]: p for p in rst["labProductList"]}
                self.assertEqual(production[3]["nts"], 3600)

    async def test_a_saved_lab_comes_back_whole(self):
        user = 8403
        lab = next(l for l in (await self.labs(user))["labList"] if l["lnm"] == 2)
        kept = lab["igl"][:1]
        sent = dict(lab, igl=kept, cps=",".join(str(n) for n in kept))
        self.assertEqual((await self.call("POST", user, "/lab/set/2", sent))["cod"], 200)
        again = next(l for l in (await self.labs(user))["labList"] if l["lnm"] == 2)
        self.assertEqual((again["igl"], again["cps"]), (kept, sent["cps"]))
        missing = await self.call("POST", user, "/lab/set/77", sent)
        self.assertEqual(missing["cod"], INVALID_LAB_NUM)

    async def test_paths_and_records_naming_another_user_are_refused(self):
        user = 8404
        before = await self.labs(user)
        lab = next(l for l in before["labList"] if l["lnm"] == 2)
        for method, path, body in (("GET", f"/lab/all/{user + 1}", None),
                                   ("GET", f"/lab/new/{user + 1}/{AVATAR}", None),
                                   ("POST", "/lab/set/2", dict(lab, unm=user + 1, igl=[], cps=""))):
            with self.subTest(path=path):
                answer = await self.call(method, user, path, body)
                self.assertEqual(answer["cod"], ABNORMAL_ACCESS, answer)
        self.assertEqual(await self.labs(user), before, "nothing changed")
        other = await self.labs(user + 1)
        self.assertEqual(len(other["labList"]), 3, "no lab bought for the other user")

    async def test_a_scripted_failure_answers_the_next_request_of_its_path_once(self):
        user = 8405
        lab = next(l for l in (await self.labs(user))["labList"] if l["lnm"] == 2)
        async with self.http.post(self.base + "/_dev/inven/labfail",
                                  json={"userNum": user, "path": "/lab/set/2", "code": 9999}) as reply:
            self.assertEqual(reply.status, 200)
        sent = dict(lab, igl=[], cps="")
        self.assertEqual((await self.call("POST", user, "/lab/set/2", sent))["cod"], 9999)
        self.assertEqual(next(l for l in (await self.labs(user))["labList"] if l["lnm"] == 2), lab, "nothing stored")
        self.assertEqual((await self.call("POST", user, "/lab/set/2", sent))["cod"], 200)


if __name__ == "__main__":
    unittest.main()
