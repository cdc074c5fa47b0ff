#!/usr/bin/python3
"""The mailbox and mini league paths as the client's end-to-end rows use them: a mailed asset credited
to the shop balances and answered in the reply's headers once, the mailbox state read, a joined group's
running week, and the lobby record's fields given to one player; checked with aiohttp's client against a
real server process."""
import asyncio
import json
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from battlepeer_test import OwnServerCase  # noqa: E402
from tutorial_test import signed_in  # noqa: E402

WEEK_MS = 7 * 86400 * 1000


class MailServerTest(OwnServerCase):
    async def call(self, method, user, path):
        if method == "PUT":
            return await self.bare_put(user, path)
        async with self.http.request(method, self.base + path, headers=signed_in(user)) as reply:
            self.assertEqual(reply.status, 200, path)
            return await reply.json(), reply.headers

    async def bare_put(self, user, path):
        """A PUT with no body and no Content-Length header, as the client sends the read and received
        paths (aiohttp's client always adds the length)."""
        host, port = self.base[len("http://"):].split(":")
        reader, writer = await asyncio.open_connection(host, int(port))
        session = signed_in(user)["X-Yv-Session"]
        writer.write(f"PUT {path} HTTP/1.1\r\nHost: {host}\r\nX-Yv-Session: {session}\r\n"
                     "Connection: close\r\n\r\n".encode())
        await writer.drain()
        raw = await reader.read()
        writer.close()
        head, _, body = raw.partition(b"\r\n\r\n")
        lines = head.decode().split("\r\n")
        self.assertIn(" 200 ", lines[0] + " ", path)
        headers = dict(line.split(": ", 1) for line in lines[1:])
        return json.loads(body), headers

    async def dev(self, path, body=None):
        call = self.http.post(self.base + path, json=body) if body is not None else self.http.get(self.base + path)
        async with call as reply:
            return reply.status, await reply.json()

    async def test_a_mailed_asset_is_credited_once_and_the_state_tells_the_box(self):
        _, state = await self.dev("/_dev/mail/state?userNum=91")
        self.assertEqual([(m["mnm"], m["sts"], m["attached"]) for m in state["mails"]],
                         [(501, 1, True), (502, 1, False), (503, 2, False)])
        self.assertEqual(state["receivedRequests"], 0)
        body, headers = await self.call("PUT", 91, "/mails/501/received")
        self.assertEqual(body["rst"]["provideResult"]["prt"], [{"gs": {"c": "1-CREDIT", "a": 100}}])
        self.assertEqual(headers.get("X-Yv-CREDIT"), "100")
        # A second receive grants nothing and the balance stays.
        body, headers = await self.call("PUT", 91, "/mails/501/received")
        self.assertEqual(body["rst"]["provideResult"]["prt"], [])
        self.assertEqual(headers.get("X-Yv-CREDIT"), "100")
        # A mail without an attachment grants nothing either.
        body, headers = await self.call("PUT", 91, "/mails/502/received")
        self.assertEqual(body["rst"]["provideResult"]["prt"], [])
        self.assertEqual(headers.get("X-Yv-CREDIT"), "100")
        _, state = await self.dev("/_dev/mail/state?userNum=91")
        self.assertEqual([(m["mnm"], m["sts"], m["attached"]) for m in state["mails"]],
                         [(501, 2, False), (502, 2, False), (503, 2, False)])
        self.assertEqual(state["receivedRequests"], 3)
        # Another player's box is untouched.
        _, other = await self.dev("/_dev/mail/state?userNum=92")
        self.assertEqual(other["mails"][0]["attached"], True)
        status, _ = await self.dev("/_dev/mail/state?userNum=x")
        self.assertEqual(status, 400)

    async def test_a_box_is_put_as_given_or_filled_up_to_its_cap(self):
        status, _ = await self.dev("/_dev/mail/box", {"userNum": 93, "mails": [{"tit": "no number"}, {"mnm": 7}]})
        self.assertEqual(status, 200)
        body, _ = await self.call("GET", 93, "/mails")
        self.assertEqual(body["rst"]["mails"], [{"tit": "no number"}, {"mnm": 7}])
        _, state = await self.dev("/_dev/mail/state?userNum=93")
        self.assertEqual([m["mnm"] for m in state["mails"]], [None, 7])
        for count, status in ((0, 200), (5, 200), (200000, 200), (200001, 400), (-1, 400)):
            with self.subTest(count=count):
                got, _ = await self.dev("/_dev/mail/box", {"userNum": 94, "count": count})
                self.assertEqual(got, status)
        await self.dev("/_dev/mail/box", {"userNum": 94, "count": 5})
        body, _ = await self.call("GET", 94, "/mails")
        mails = body["rst"]["mails"]
        self.assertEqual([m["mnm"] for m in mails], [100000, 100001, 100002, 100003, 100004])
        self.assertEqual([m["sts"] for m in mails], [1, 2, 2, 1, 2])
        self.assertEqual(["attachement" in m for m in mails], [True, False, True, False, True])
        self.assertEqual(mails[0]["cdt"] - mails[1]["cdt"], 60000)

    async def test_a_joined_group_runs_a_week_from_the_join(self):
        _, state = await self.dev("/_dev/mail/state?userNum=93")
        self.assertNotIn("gi", state["miniLeague"]["u"])
        before = int(time.time() * 1000)
        body, _ = await self.call("GET", 93, "/miniLeague/join")
        group = body["rst"]["miniLeague"]["g"]
        self.assertGreaterEqual(group["e"], before + WEEK_MS)
        self.assertLessEqual(group["e"], int(time.time() * 1000) + WEEK_MS)
        _, state = await self.dev("/_dev/mail/state?userNum=93")
        self.assertEqual(state["miniLeague"]["u"]["gi"], 1093)
        self.assertEqual([e["n"] for e in state["miniLeague"]["e"]], ["player93"])
        # Joined again: the same group, its end kept.
        body, _ = await self.call("GET", 93, "/miniLeague/join")
        self.assertEqual(body["rst"]["miniLeague"]["g"]["e"], group["e"])

    async def test_a_group_made_to_end_at_once_has_its_reward_due(self):
        status, _ = await self.dev("/_dev/miniLeague/groupRuns", {"userNum": 96, "ms": -60000})
        self.assertEqual(status, 200)
        body, _ = await self.call("GET", 96, "/miniLeague/join")
        self.assertLess(body["rst"]["miniLeague"]["g"]["e"], int(time.time() * 1000))
        body, _ = await self.call("GET", 96, "/miniLeague/reward")
        self.assertEqual(body["rst"]["reward"], {"c": "1-CREDIT", "a": 50})
        # Another player's group still runs a week.
        body, _ = await self.call("GET", 97, "/miniLeague/join")
        self.assertGreater(body["rst"]["miniLeague"]["g"]["e"], int(time.time() * 1000) + WEEK_MS - 60000)
        for bad in ({"userNum": 96}, {"userNum": 96, "ms": "1"}, {"ms": 1}):
            async with self.http.post(self.base + "/_dev/miniLeague/groupRuns", json=bad) as reply:
                self.assertEqual(reply.status, 400, bad)

    async def test_the_lobby_record_takes_one_players_fields_until_forgotten(self):
        status, kept = await self.dev("/_dev/lobby/record", {"userNum": 94, "fields": {"carnivorousTenPlay": 10}})
        self.assertEqual((status, kept), (200, {"fields": {"carnivorousTenPlay": 10}}))
        body, _ = await self.call("GET", 94, "/lobby")
        self.assertEqual(body["rst"]["carnivorousTenPlay"], 10)
        body, _ = await self.call("GET", 95, "/lobby")
        self.assertEqual(body["rst"]["carnivorousTenPlay"], 0)
        await self.dev("/_dev/lobby/record", {"userNum": 94, "fields": None})
        body, _ = await self.call("GET", 94, "/lobby")
        self.assertEqual(body["rst"]["carnivorousTenPlay"], 0)
        for bad in ({"fields": {}}, {"userNum": "94", "fields": {}}, {"userNum": 94, "fields": [1]}):
            async with self.http.post(self.base + "/_dev/lobby/record", json=bad) as reply:
                self.assertEqual(reply.status, 400, bad)


if __name__ == "__main__":
    unittest.main()
