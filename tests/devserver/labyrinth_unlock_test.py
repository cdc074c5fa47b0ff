#!/usr/bin/python3
"""The expedition service's unlock scenario (content/expedition/labyrinth-unlock.json) against a real
development server: a path district to take, an area to open, the run record's upload, and every
"/labyrinth/" body recorded in order."""
import json
import unittest

import aiohttp

from labyrinth_server import HEADERS, LabyrinthServerTest, USER

OPEN = 1


class LabyrinthUnlockTest(LabyrinthServerTest):
    SCENARIO = "expedition/labyrinth-unlock.json"

    @staticmethod
    def statuses(area_data):
        return {d["dst"]: d["ars"] for d in area_data}

    async def test_path_district_opens_the_chosen_area_and_every_body_is_recorded(self):
        async with aiohttp.ClientSession() as s:
            started = await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/1/2")
            self.assertEqual(started["cod"], 200, started)
            chosen = await self.call(s, "GET", f"/labyrinth/selectArea/{USER}/201/261")
            self.assertEqual(chosen["cod"], 200, chosen)
            opened = await self.call(s, "GET", f"/labyrinth/openArea/{USER}/201/203")
            self.assertEqual(opened["cod"], 200, opened)
            self.assertEqual(opened["rst"]["selectedFieldType"], 203)
            self.assertEqual(set(self.statuses(opened["rst"]["areaData"]).values()), {OPEN})
            record = json.dumps('{"df":2}')
            uploaded = await self.call(s, "POST", f"/labyrinth/update/{USER}", record)
            self.assertEqual(uploaded["cod"], 200, uploaded)

            async with s.get(self.base + "/_dev/labyrinth/requests") as r:
                requests = await r.json()
            paths = [(q["method"], q["path"]) for q in requests]
            self.assertEqual(paths, [("GET", f"/labyrinth/autoStart/{USER}/1/2"),
                                     ("GET", f"/labyrinth/selectArea/{USER}/201/261"),
                                     ("GET", f"/labyrinth/openArea/{USER}/201/203"),
                                     ("POST", f"/labyrinth/update/{USER}")])
            self.assertEqual(requests[2]["segments"], ["labyrinth", "openArea", str(USER), "201", "203"])
            self.assertEqual(requests[3]["body"], record)

    async def test_the_area_to_unlock_starts_closed_and_a_scripted_reply_names_another_area(self):
        async with aiohttp.ClientSession() as s:
            await self.call(s, "GET", f"/labyrinth/autoStart/{USER}/1/2")
            async with s.get(self.base + "/_dev/labyrinth/state", headers=HEADERS) as r:
                state = await r.json()
            by_area = {}
            for d in state["districts"]:
                by_area.setdefault(d["ara"], {})[d["dst"]] = d["ars"]
            self.assertEqual(set(by_area[203].values()), {0}, "the area to unlock is closed")
            self.assertEqual(by_area[201][261], OPEN, "the path district can be taken")
            self.assertEqual(set(by_area[211].values()), {0}, "the laboratory is closed")
            script = {"answer": {"openArea": {"selectedFieldType": 204, "areaData": []}}}
            async with s.post(self.base + f"/_dev/labyrinth/script/{USER}", json=script) as r:
                self.assertEqual(r.status, 200)
            wrong = await self.call(s, "GET", f"/labyrinth/openArea/{USER}/201/203")
            self.assertEqual(wrong["rst"]["selectedFieldType"], 204)
            again = await self.call(s, "GET", f"/labyrinth/openArea/{USER}/201/203")
            self.assertEqual(again["rst"]["selectedFieldType"], 203, "the scripted reply is given once")


if __name__ == "__main__":
    unittest.main()
