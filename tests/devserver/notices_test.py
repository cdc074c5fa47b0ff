#!/usr/bin/python3
"""The research draws' notices on the development server: type GACHA answers one notice a draw kind
from the sample, each naming its kind and the hash of its picture, in the language asked for; the
promotion notices stay as they were; the fault switch answers a server error for the next requests
only; checked with aiohttp's client against a real server process."""
import hashlib
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "promotion")


class GachaNoticesTest(OwnServerCase):
    async def notices(self, kind, language="Korean"):
        async with self.http.get(self.base + f"/notices/{kind}/locale/{language}/3", headers=signed_in(8700)) as reply:
            return await reply.json()

    async def control(self, body):
        async with self.http.post(self.base + "/_dev/notices/scenario", json=body) as reply:
            self.assertEqual(reply.status, 200)

    async def requests(self):
        async with self.http.get(self.base + "/_dev/notices/state") as reply:
            return (await reply.json())["gachaRequests"]

    async def test_gacha_notices_name_their_draw_kind_and_picture(self):
        with open(os.path.join(CONTENT, "gacha_notices.json"), encoding="utf-8") as f:
            sample = json.load(f)["notices"]
        body = await self.notices("GACHA", "English")
        self.assertEqual(body["cod"], 200, body)
        found = body["rst"]["notices"]
        self.assertEqual([n["styp"] for n in found], [n["subType"] for n in sample])
        for notice, row in zip(found, sample):
            self.assertEqual(notice["typ"], "GACHA")
            self.assertEqual(notice["loc"], "English")
            self.assertEqual(notice["bsi"], row["image"])
            with open(os.path.join(CONTENT, row["image"]), "rb") as f:
                self.assertEqual(notice["ihs"], hashlib.sha1(f.read()).hexdigest())
        promotions = (await self.notices("PROMOTION"))["rst"]["notices"]
        self.assertEqual([n["typ"] for n in promotions], ["PROMOTION"] * 3, "the promotions are untouched")
        self.assertEqual((await self.notices("NORMAL"))["rst"]["notices"], [])

    async def test_the_fault_switch_fails_only_the_next_requests(self):
        await self.control({"failGacha": 1})
        self.assertEqual((await self.notices("GACHA"))["cod"], 9000)
        self.assertEqual((await self.notices("GACHA"))["cod"], 200)
        self.assertEqual((await self.notices("PROMOTION"))["cod"], 200, "other types never fail")
        self.assertEqual(await self.requests(), 2)
        await self.control({"failGacha": 1, "code": 9012})
        self.assertEqual((await self.notices("GACHA"))["cod"], 9012, "the code asked for")
        self.assertEqual(await self.requests(), 1, "counted again from the switch")


if __name__ == "__main__":
    unittest.main()
