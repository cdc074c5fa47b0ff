#!/usr/bin/python3
"""Plays one of the client's roads against a development server of its own.

A road is content/roads/NAME.json: the server's REST scenario, the samples its
battle and matchmaking peers play, and one or more runs of the client, each
with the steps file it follows, its options, the pushes the peers send once
the client shows a cue, when the run is stopped and what it must have shown.
The end-to-end tests read the same files, so a road and its test cannot drift.

A run ends where it should only when it shows all of this, on both sides:
- "ends": texts of the client's output, in this order;
- "shows": printed views, each after some of those texts, in which an object's
  block holds these lines (an end panel's winner, a label's name, a reward);
- "received": what the server and its peers got during the run, each list in
  arrival order (other requests may come between them): "rest" the requests
  (path, and the method, query and body fields given), "labyrinth" the
  expedition service's requests (the same form), "battle" and "matching" the
  peers' messages ("mtd" and the "prm" fields given); a value "$NAME" stands
  for whatever it meets first (a name the client made up), which the later
  records, runs and "shows" lines must then hold as it was;
- "errors": the [Error] lines the run provokes on purpose, each of which must
  show (a final "*" stands for the rest of a line whose end varies, a time);
  any other [Error] line fails the run, but for those still to mend that
  content/roads/errors-waiting.txt lists, which are counted. Every run logs (-v).

    road.py CLIENT NAME [client options...]   play road NAME with the client binary CLIENT
    road.py CLIENT list                       list the roads and what each plays

It prints the client's output as it comes, then what the server received and
whether every run ended where it should, naming what each lacked; exit code 1
when one did not.
"""
import codecs
import json
import os
import selectors
import shutil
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
# The client echoes its log, and so its [Error] lines, only when asked.
LOG_ECHO = ("-v", "--log-stderr")
ERROR_MARK = "[Error] "
# What the client sent just before it ended may reach the server's notes a
# moment later: the check reads them again until all is there, this long at most.
RECEIVED_SETTLE_SECONDS = 5.0
PEERS = ("battle", "matching")
LABYRINTH = "/labyrinth/"
VIEW_HEAD = "--- view: "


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

    def received(self):
        """Everything the server and its peers noted so far: {"rest": [...], "battle": [...], "matching": [...]}."""
        notes = {"rest": json.loads(self.call("/_dev/received"))}
        for peer in PEERS:
            log = json.loads(self.call(f"/_dev/{peer}/log"))
            notes[peer] = [r["message"] for r in log["received"]
                           if isinstance(r.get("message"), dict) and r["message"].get("mtd") != "ping"]
            notes[peer + " mismatches"] = log.get("mismatches", [])
        return notes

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


def first_missing(text, marks):
    """The first of `marks` that does not show in `text` after the ones before it; None when all do."""
    at = 0
    for mark in marks:
        at = text.find(mark, at)
        if at < 0:
            return mark
        at += len(mark)
    return None


# --- what the run must show ---

def holds(got, want, bound):
    """Whether `got` holds `want`: the keys of an object with what they hold, a list item by item, a value as it
    is. A text "$NAME" stands for the value it met first (kept in `bound`), so a later run or view must show it."""
    if isinstance(want, str) and want.startswith("$") and len(want) > 1:
        if want in bound:
            return got == bound[want]
        if isinstance(got, (str, int, float)) and not isinstance(got, bool):
            bound[want] = got
            return True
        return False
    if isinstance(want, dict):
        return isinstance(got, dict) and all(k in got and holds(got[k], v, bound) for k, v in want.items())
    if isinstance(want, list):
        return (isinstance(got, list) and len(got) == len(want)
                and all(holds(g, w, bound) for g, w in zip(got, want)))
    return got == want


def unmatched(records, wanted, fits, bound):
    """The wanted records that the records, in their order, do not show; each one matched after the one before."""
    at = 0
    for i, want in enumerate(wanted):
        while at < len(records):
            trial = dict(bound)
            if fits(records[at], want, trial):
                bound.update(trial)
                break
            at += 1
        if at == len(records):
            return wanted[i:]
        at += 1
    return []


def fits_request(got, want, bound):
    return (got.get("path") == want["path"] and got.get("method") == want.get("method", got.get("method"))
            and holds(got.get("query", {}), want.get("query", {}), bound)
            and ("body" not in want or holds(got.get("body"), want["body"], bound)))


def fits_message(got, want, bound):
    return got.get("mtd") == want["mtd"] and holds(got.get("prm", {}), want.get("prm", {}), bound)


def received_faults(notes, wanted, bound):
    faults = []
    rest = [r for r in notes["rest"] if not r["path"].startswith(LABYRINTH)]
    labyrinth = [r for r in notes["rest"] if r["path"].startswith(LABYRINTH)]
    for side, records, fits, who in (("rest", rest, fits_request, "the server"),
                                     ("labyrinth", labyrinth, fits_request, "the expedition service"),
                                     ("battle", notes["battle"], fits_message, "the battle peer"),
                                     ("matching", notes["matching"], fits_message, "the matching peer")):
        missing = unmatched(records, wanted.get(side, []), fits, bound)
        if missing:
            faults.append(f"{who} did not receive, after what came before it: {json.dumps(missing[0], ensure_ascii=False)}")
    for peer in PEERS:
        if notes[peer + " mismatches"]:
            faults.append(f"the {peer} peer's requests unlike its scenario: "
                          + json.dumps(notes[peer + " mismatches"], ensure_ascii=False))
    return faults


def since(notes, before):
    """What was noted after `before` (an earlier reading of the same notes)."""
    return {k: v[len(before.get(k, [])):] for k, v in notes.items()}


def view_block(view, name):
    """The object `name` of a printed view and the lines below it indented deeper; empty when there is none."""
    lines = view.split("\n")
    for i, line in enumerate(lines):
        body = line.lstrip(" ")
        if body != name and not body.startswith(name + ":"):
            continue
        indent = len(line) - len(body)
        end = i + 1
        while end < len(lines) and len(lines[end]) - len(lines[end].lstrip(" ")) > indent:
            end += 1
        return "\n".join(lines[i:end])
    return ""


def views_of(out, start=0):
    """The views printed after `start`, each up to the next."""
    views = []
    at = out.find(VIEW_HEAD, start)
    while at >= 0:
        following = out.find(VIEW_HEAD, at + 1)
        views.append(out[at:following if following >= 0 else len(out)])
        at = following
    return views


def bind(text, bound):
    """`text` with each "$NAME" a received record met put in its place."""
    for name, value in sorted(bound.items(), key=lambda kv: -len(kv[0])):
        text = text.replace(name, str(value))
    return text


def view_faults(out, shows, bound):
    faults = []
    for show in shows:
        start = in_order(out, show.get("after", []))
        lines = [bind(line, bound) for line in show["holds"]]
        found = start >= 0 and any(
            all(line in block for line in lines)
            for block in (view_block(v, show["block"]) if "block" in show else v for v in views_of(out, start))
            if block)
        if not found:
            where = f"{show['block']} in a view" if "block" in show else "a view"
            after = f" after {json.dumps(show['after'][-1], ensure_ascii=False)}" if show.get("after") else ""
            faults.append(f"no {where}{after} holds: " + ", ".join(json.dumps(l, ensure_ascii=False) for l in lines))
    return faults


def error_lines(out):
    return [line[len(ERROR_MARK):] for line in out.split("\n") if line.startswith(ERROR_MARK)]


def names(name, line):
    """Whether the road's `name` of an [Error] line is `line`: the line itself, or its start before a final "*"."""
    return line.startswith(name[:-1]) if name.endswith("*") else line == name


def waiting_errors():
    """The [Error] lines of content/roads/errors-waiting.txt: faults still to mend, reported but not failed on."""
    with open(os.path.join(ROADS, "errors-waiting.txt"), encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]


def error_faults(out, named):
    faults = []
    logged = error_lines(out)
    others = {}
    waiting = {}
    waiting_names = waiting_errors()
    for line in logged:
        if any(names(n, line) for n in named):
            continue
        if any(names(n, line) for n in waiting_names):
            waiting[line] = waiting.get(line, 0) + 1
        else:
            others[line] = others.get(line, 0) + 1
    if waiting:
        say(f"{sum(waiting.values())} [Error] lines still to mend (content/roads/errors-waiting.txt, "
            f"{len(waiting)} distinct)")
    if others:
        faults.append(f"the client logged {sum(others.values())} [Error] lines the road does not name "
                      f"({len(others)} distinct):")
        faults += [f"  {n:5} {line}" for line, n in sorted(others.items(), key=lambda kv: (-kv[1], kv[0]))]
    for name in named:
        if not any(names(name, line) for line in logged):
            faults.append(f"the client did not log the [Error] line the road provokes: {name}")
    return faults


# --- a run ---

def play_run(client, server, run, data, extra, bound):
    for control in run.get("controls", []):
        server.call(control["path"], control.get("body"))
    # Files the player's install holds before the run (a setting of the player's own, or a file of
    # content/ that "from" names, such as a writer's script).
    for f in run.get("files", []):
        path = os.path.join(data, f["path"])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if "from" in f:
            shutil.copyfile(os.path.join(CONTENT, f["from"]), path)
            continue
        with open(path, "w", encoding="utf-8") as out:
            out.write(json.dumps(f["json"]) if "json" in f else f["text"])
    args = [client, "--server", server.root, "--data", data, "--steps"]
    if run.get("signIn", True):
        args += GUEST_SIGN_IN
    args += run.get("args", [])
    if not any(a in LOG_ECHO for a in args + extra):
        args.append("-v")
    if "steps" in run:
        args += ["--script", os.path.join(CONTENT, run["steps"])]
    args += extra
    before = server.received()
    process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = ""
    cues = list(run.get("cues", []))
    stop = run.get("stop")
    stop_at = None
    deadline = time.monotonic() + run.get("seconds", DEFAULT_RUN_SECONDS)
    selector = selectors.DefaultSelector()
    selector.register(process.stdout, selectors.EVENT_READ)
    # A character the pipe splits between two reads is decoded whole.
    decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
    while True:
        if time.monotonic() > deadline:
            say(f"the run took longer than {run.get('seconds', DEFAULT_RUN_SECONDS)} s; stopped")
            process.kill()
            break
        if selector.select(0.1):
            chunk = os.read(process.stdout.fileno(), 65536)
            if not chunk:
                break
            text = decoder.decode(chunk)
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

    faults = []
    stopped = stop_at is not None and status in (0, -signal.SIGTERM, 128 + signal.SIGTERM)
    if status != 0 and not stopped:
        faults.append(f"the client ended with exit code {status}")
    missing = first_missing(out, run.get("ends", []))
    if missing is not None:
        faults.append(f"its output lacks, after the marks before it: {json.dumps(missing, ensure_ascii=False)}")
    faults += error_faults(out, run.get("errors", []))
    wanted = run.get("received", {})
    settle = time.monotonic() + RECEIVED_SETTLE_SECONDS
    while True:
        notes = since(server.received(), before)
        trial = dict(bound)
        sides = received_faults(notes, wanted, trial)
        if not sides or time.monotonic() > settle:
            break
        time.sleep(0.1)
    bound.update(trial)
    return faults + sides + view_faults(out, run.get("shows", []), bound), notes


def report(notes, what):
    if "rest" in what:
        say("the server received:")
        for r in notes["rest"]:
            if r["path"].startswith(LABYRINTH):
                continue
            body = "" if r.get("body") is None else " " + json.dumps(r["body"], ensure_ascii=False)[:200]
            print(f"  REST {r['method']} {r['path']}{body}")
    if "labyrinth" in what:
        say("the expedition service received:")
        for r in notes["rest"]:
            if r["path"].startswith(LABYRINTH):
                body = "" if r.get("body") is None else " " + json.dumps(r["body"], ensure_ascii=False)[:200]
                print(f"  {r['method']} {r['path']}{body}")
    for peer in PEERS:
        if peer in what:
            say(f"the {peer} peer received:")
            for message in notes[peer]:
                print(f"  {message.get('mtd')} {json.dumps(message.get('prm', {}), ensure_ascii=False)}")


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
    faults = []
    # What "$NAME" in a run's records met, for the runs and views after it.
    bound = {}
    with tempfile.TemporaryDirectory(prefix=f"dw-road-{name}-") as folders:
        server = None
        try:
            for i, run in enumerate(road["runs"]):
                # A run that says so meets a server and an install of its own (a new guest, its own
                # seeded state); the others go on with the server and the data folder of the run before.
                if server is None or run.get("fresh"):
                    if server is not None:
                        server.stop()
                    server = Server(run.get("rest", road.get("rest")))
                    load_peers(server, run.get("peers", road.get("peers", {})))
                    folder = data or os.path.join(folders, str(i))
                found, notes = play_run(client, server, run, folder, extra, bound)
                report(notes, road.get("report", ["rest"]))
                faults.append(found)
        finally:
            if server is not None:
                server.stop()
    for i, run in enumerate(road["runs"]):
        where = run.get("about", f"run {i + 1}")
        if not faults[i]:
            say(f"{where}: ended where it should")
            continue
        say(f"{where}: did not end where it should:")
        for fault in faults[i]:
            print(f"  {fault}")
    if not any(faults):
        say(f"the road {name} ended where it should")
        return 0
    say(f"the road {name} did not end where it should")
    return 1


if __name__ == "__main__":
    sys.exit(main())
