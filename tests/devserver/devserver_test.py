#!/usr/bin/python3
"""The development server's own paths, checked with aiohttp's client against a real process."""
import asyncio
import os
import subprocess
import sys
import unittest

import aiohttp

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class DevServerTest(unittest.IsolatedAsyncioTestCase):
    def setUp(self):
        self.proc = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, "devserver", "devserver.py"), "--port", "0", "--parent-pipe"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.port = int(self.proc.stdout.readline())
        self.base = f"http://127.0.0.1:{self.port}"

    def tearDown(self):
        self.proc.stdin.close()  # the server stops when its pipe closes
        self.proc.wait(timeout=10)
        self.proc.stdout.close()

    async def test_health_and_static_content(self):
        async with aiohttp.ClientSession() as s:
            async with s.get(self.base + "/health") as r:
                self.assertEqual(r.status, 200)
                self.assertEqual((await r.json())["status"], "ok")
            async with s.get(self.base + "/static/hello.txt") as r:
                self.assertEqual(r.status, 200)
                self.assertIn("development server", await r.text())
            async with s.get(self.base + "/static/missing.txt") as r:
                self.assertEqual(r.status, 404)

    async def test_every_request_the_client_sent_is_received_with_its_query_and_body(self):
        async with aiohttp.ClientSession() as s:
            async with s.post(self.base + "/users/1/initNickname?x=1&x=2", data='"Wren"') as r:
                await r.read()
            async with s.post(self.base + "/nowhere", data="not json") as r:
                self.assertEqual(r.status, 404)
            # One that a start-up switch answers before any route: still received.
            async with s.post(self.base + "/_dev/lobby/fail", json={"path": "/lobby", "code": 9999}) as r:
                self.assertEqual(r.status, 200)
            async with s.get(self.base + "/lobby") as r:
                await r.read()
            async with s.get(self.base + "/cdn/game/anything") as r:
                await r.read()
            async with s.get(self.base + "/_dev/received") as r:
                received = await r.json()
        self.assertEqual(received, [
            {"method": "POST", "path": "/users/1/initNickname", "query": {"x": "2"}, "body": "Wren"},
            {"method": "POST", "path": "/nowhere", "query": {}, "body": "not json"},
            {"method": "GET", "path": "/lobby", "query": {}, "body": None},
        ])

    async def test_a_held_reply_waits_for_its_release(self):
        async with aiohttp.ClientSession() as s:
            held = asyncio.ensure_future(s.get(self.base + "/test/held"))
            while True:
                async with s.get(self.base + "/_dev/test/held") as r:
                    if (await r.json())["waiting"] == 1:
                        break
                await asyncio.sleep(0.01)
            self.assertFalse(held.done())
            async with s.post(self.base + "/_dev/test/release") as r:
                self.assertEqual(r.status, 200)
            async with await held as r:
                self.assertEqual(await r.text(), "released")

    async def test_static_refuses_paths_outside_its_folder(self):
        reader, writer = await asyncio.open_connection("127.0.0.1", self.port)
        writer.write(b"GET /static/../devserver.py HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
        await writer.drain()
        reply = await reader.read()
        writer.close()
        self.assertNotIn(b"aiohttp", reply.split(b"\r\n\r\n", 1)[-1][:200])
        self.assertFalse(reply.startswith(b"HTTP/1.1 200"))

    async def test_websocket_echoes_text_and_binary(self):
        async with aiohttp.ClientSession() as s:
            async with s.ws_connect(self.base + "/ws/echo") as ws:
                for payload in ["", "hello", "x" * 70000]:
                    await ws.send_str(payload)
                    self.assertEqual((await ws.receive()).data, payload)
                for payload in [b"", b"\x00\xff" * 40000]:
                    await ws.send_bytes(payload)
                    self.assertEqual((await ws.receive()).data, payload)

    async def test_promotion_images_count_their_requests_and_refuse_other_names(self):
        async with aiohttp.ClientSession() as s:
            path = "/resource/Promotion/Korean/banner_red.png"
            async with s.get(self.base + path) as r:
                self.assertEqual(r.status, 200)
                self.assertTrue((await r.read()).startswith(b"\x89PNG"))
            async with s.get(self.base + "/resource/status/500/Promotion/Korean/banner_red.png") as r:
                self.assertEqual(r.status, 500)
            async with s.get(self.base + "/resource/Promotion/Korean/.hidden") as r:
                self.assertEqual(r.status, 404)
            async with s.get(self.base + "/_dev/resource/hits", params={"path": path}) as r:
                self.assertEqual((await r.json())["hits"], 1)
            # The client's web resource root is the content host's /cdn/.
            async with s.get(self.base + "/cdn/Promotion/English/banner_red.png") as r:
                self.assertEqual(r.status, 200)
                self.assertTrue((await r.read()).startswith(b"\x89PNG"))
            for other in ("/cdn/Promotion/English/.hidden", "/cdn/Promotion/English/none.png"):
                async with s.get(self.base + other) as r:
                    self.assertEqual(r.status, 404, other)

    async def test_downloads_serve_text_and_archives(self):
        async with aiohttp.ClientSession() as s:
            async with s.get(self.base + "/download/notes.txt") as r:
                self.assertIn(b"file body for notes.txt", await r.read())
            async with s.get(self.base + "/download/pack.zip") as r:
                self.assertTrue((await r.read()).startswith(b"PK\x03\x04"))
            async with s.get(self.base + "/download/other.zip") as r:
                self.assertEqual(r.status, 404)

    def test_stops_when_its_pipe_closes(self):
        self.proc.stdin.close()
        self.assertEqual(self.proc.wait(timeout=10), 0)


if __name__ == "__main__":
    unittest.main()
