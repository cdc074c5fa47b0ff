"""A development server started on a labyrinth scenario for one test, and the signed-in calls the expedition
service's tests make of it."""
import base64
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
USER = 3
SESSION = {"snm": USER, "atp": 20, "bpf": 3, "otp": 1, "ovs": "1.0.0", "avs": "", "gst": False, "snk": "key-3",
           "dlc": "en", "alc": "en", "mkt": 10, "atb": "XSOLLA", "dloc": ""}
HEADERS = {"X-Yv-Session": base64.b64encode(json.dumps(SESSION).encode()).decode()}


class LabyrinthServerTest(unittest.IsolatedAsyncioTestCase):
    """Each test gets a fresh server on SCENARIO, the labyrinth sample under content/."""
    SCENARIO = None

    def setUp(self):
        self.scenario = tempfile.NamedTemporaryFile("w", suffix=".json", delete=False)
        json.dump({"labyrinth": self.SCENARIO}, self.scenario)
        self.scenario.close()
        self.proc = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, "devserver", "devserver.py"), "--port", "0", "--parent-pipe",
             "--scenario", self.scenario.name],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.base = f"http://127.0.0.1:{int(self.proc.stdout.readline())}"

    def tearDown(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=10)
        self.proc.stdout.close()
        os.unlink(self.scenario.name)

    async def call(self, s, method, path, body=None):
        async with s.request(method, self.base + path, headers=HEADERS, data=body) as r:
            self.assertEqual(r.status, 200, path)
            return await r.json()
