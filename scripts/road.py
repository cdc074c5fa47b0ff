#!/usr/bin/python3
"""Plays one of the client's roads against a development server of its own.

A road is content/roads/NAME.json: the server's REST scenario, the samples its
battle and matchmaking peers play, and one or more runs of the client, each
with the steps file it follows, its options, the pushes the peers send once
the client shows a cue, when the run is stopped and what it must have shown.
The end-to-end tests read the same files, so a road and its test cannot drift.

    road.py CLIENT NAME [client options...]   play road NAME with the client binary CLIENT
    road.py CLIENT list                       list the roads and what each plays

It prints the client's output as it comes, then what the server received and
whether every run ended where it should; exit code 1 when one did not.
"""
import json
import os
import selectors
import signal
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
ROADS = os.path.join(CONTENT, "roads")
# A headless run has nobody to answer: the sign-in picks QQ (its stand-in fails
# and offers the guest sign-in) and every box gets OK, unless the run says.
GUEST_SIGN_IN = ["--press", "BTN_QQ", "--answer", "ok"]
# A guard against a hang only; each run says how many frames it may take.
DEFAULT_RUN_SECONDS = 300


def say(text):
    print(f"scripts/run: {text}", flush=True)


def load_road(name):
    path = os.path.join(ROADS, name + ".json")
    if not os.path.isfile(path):
        raise SystemExit(f"scripts/run: no road {name!r} (scripts/run --road list names them)")
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def road_names():
    return sorted(f[:-5] for f in os.listdir(ROADS) if f.endswith(".json"))


class Server:
    """The development server on a free loopback port; it stops when this process's pipe closes."""

    def __init__(self, rest_scenario):
        self.scenario_file = None
        args = [sys.executable, os.path.join(ROOT, "devserver", "devserver.py"), "--port", "0", "--parent-pipe",
                "--content", CONTENT]
        if rest_scenario:
            self.scenario_file = tempfile.NamedTemporaryFile("w", suffix=".json", delete=False, encoding="utf-8")
            json.dump(rest_scenario, self.scenario_file)
            self.scenario_file.close()
            args += ["--scenario", self.scenario_file.name]
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        line = self.process.stdout.readline().decode().strip()
        if not line.isdigit():
            raise SystemExit("scripts/run: the development server did not start")
        self.root = f"http://127.0.0.1:{line}"

    def call(self, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.root + path, data, {"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=10) as r:
                return r.read().decode(errors="replace")
        except urllib.error.HTTPError as e:
            raise SystemExit(f"scripts/run: {path}: {e.code} {e.read().decode(errors='replace')[:200]}")

    def stop(self):
        self.process.stdin.close()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        if self.scenario_file:
            os.unlink(self.scenario_file.name)


def load_peers(server, peers):
    for peer, sample in peers.items():
        with open(os.path.join(CONTENT, peer, "scenarios", sample + ".json"), encoding="utf-8") as f:
            server.call(f"/_dev/{peer}/scenario", json.load(f))


def in_order(text, marks, start=0):
    """Where the last of `marks` shows in `text` after the ones before it, from `start`; -1 when one is missing."""
    at = start
    for mark in marks:
        at = text.find(mark, at)
        if at < 0:
            return -1
        at += len(mark)
    return at


def play_run(client, server, run, data, extra):
    for control in run.get("controls", []):
        server.call(control["path"], control.get("body"))
    # Files the player's install holds before the run (a setting of the player's own).
    for f in run.get("files", []):
        path = os.path.join(data, f["path"])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(json.dumps(f["json"]) if "json" in f else f["text"])
    args = [client, "--server", server.root, "--data", data, "--steps"]
    if run.get("signIn", True):
        args += GUEST_SIGN_IN
    args += run.get("args", [])
    if "steps" in run:
        args += ["--script", os.path.join(CONTENT, run["steps"])]
    args += extra
    process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = ""
    cues = list(run.get("cues", []))
    stop = run.get("stop")
    stop_at = None
    deadline = time.monotonic() + run.get("seconds", DEFAULT_RUN_SECONDS)
    selector = selectors.DefaultSelector()
    selector.register(process.stdout, selectors.EVENT_READ)
    while True:
        if time.monotonic() > deadline:
            say(f"the run took longer than {run.get('seconds', DEFAULT_RUN_SECONDS)} s; stopped")
            process.kill()
            break
        if selector.select(0.1):
            chunk = os.read(process.stdout.fileno(), 65536)
            if not chunk:
                break
            text = chunk.decode(errors="replace")
            sys.stdout.write(text)
            sys.stdout.flush()
            out += text
        for cue in list(cues):
            if in_order(out, cue.get("after", []) + [cue["when"]]) >= 0:
                cues.remove(cue)
                server.call(f"/_dev/{cue.get('peer', 'battle')}/push", cue["push"])
        if stop and stop_at is None and in_order(out, stop) >= 0:
            # What the client sends in the moment after is still the road's.
            stop_at = time.monotonic() + 1.0
        if stop_at is not None and time.monotonic() > stop_at:
            process.send_signal(signal.SIGTERM)
            stop_at = float("inf")
    status = process.wait()
    selector.close()
    ended = in_order(out, run.get("ends", [])) >= 0
    stopped = stop_at is not None and status in (0, -signal.SIGTERM, 128 + signal.SIGTERM)
    return ended and (status == 0 or stopped), out


def report(server, road):
    what = road.get("report", ["rest"])
    if "battle" in what or "matching" in what:
        for peer in ("battle", "matching"):
            if peer not in what:
                continue
            log = json.loads(server.call(f"/_dev/{peer}/log"))
            say(f"the {peer} peer received:")
            for record in log["received"]:
                message = record.get("message")
                if isinstance(message, dict) and message.get("mtd") != "ping":
                    print(f"  {message.get('mtd')} {json.dumps(message.get('prm', {}), ensure_ascii=False)}")
            if log.get("mismatches"):
                say(f"requests unlike the {peer} scenario's: " + json.dumps(log["mismatches"], ensure_ascii=False))
    if "labyrinth" in what:
        say("the expedition service received:")
        for r in json.loads(server.call("/_dev/labyrinth/requests")):
            print(f"  {r.get('method', '')} /{'/'.join(r.get('segments', []))}")
    if "rest" in what:
        say("the server received:")
        for r in json.loads(server.call("/_dev/requests")):
            print(f"  REST {r.get('method', '')} {r.get('path', '')}")


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    client, name, extra = sys.argv[1], sys.argv[2], sys.argv[3:]
    if name == "list":
        for road in road_names():
            print(f"{road:20} {load_road(road).get('about', '')}")
        return 0
    road = load_road(name)
    data = None
    if "--data" in extra:
        at = extra.index("--data")
        data = extra[at + 1]
        del extra[at:at + 2]
    ended = []
    with tempfile.TemporaryDirectory(prefix=f"dw-road-{name}-") as folders:
        server = None
        try:
            for i, run in enumerate(road["runs"]):
                # A run that says so meets a server and an install of its own (a new guest, its own
                # seeded state); the others go on with the server and the data folder of the run before.
                if server is None or run.get("fresh"):
                    if server is not None:
                        report(server, road)
                        server.stop()
                    server = Server(run.get("rest", road.get("rest")))
                    load_peers(server, run.get("peers", road.get("peers", {})))
                    folder = data or os.path.join(folders, str(i))
                ok, _ = play_run(client, server, run, folder, extra)
                ended.append(ok)
            report(server, road)
        finally:
            if server is not None:
                server.stop()
    for i, run in enumerate(road["runs"]):
        where = run.get("about", f"run {i + 1}")
        say(f"{where}: {'ended where it should' if ended[i] else 'did not end where it should'}")
    if all(ended):
        say(f"the road {name} ended where it should")
        return 0
    say(f"the road {name} did not end where it should")
    return 1


if __name__ == "__main__":
    sys.exit(main())
