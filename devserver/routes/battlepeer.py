"""The battle server's stand-in: a WebSocket at "/battle/ws" that plays a scenario (no match is
simulated). Each request {"mtd", "rid", "tme", "prm"} is answered as the scenario's entry for its
method says (result, code, delay, silence, stamp, gzip), pushes go out after a request, after N ms
of a connection or on a test's command, and the peer drops connections and accepts the client's
return. Everything received and sent is recorded and read back from "/_dev/battle/log".

The scenario format and the control paths are in devserver/README.md; the REST paths of a battle
("/battle/running/request", "/battle/result", ...) are in routes/battle.py and read their entries
from the same scenario. The matchmaking peer (routes/matchpeer.py) is this machinery under another
name: a subclass of BattlePeer served by add_peer."""
import asyncio
import base64
import json
import os
import time
import zlib

from aiohttp import web, WSMsgType

# Upper bounds, so that a scenario cannot make the server sleep for ever or build huge frames.
MAX_DELAY_MS = 60_000
# The most of a sent text the log keeps; a longer one is cut and its "cut" says its length.
LOGGED_TEXT_MAX = 1 << 20
MAX_PADDED_BYTES = 512 << 20
CLOSE_WAIT_S = 2

PUSH_FORMS = ("mtd", "json", "text", "binaryBase64", "gzipPaddedBytes")

# Rooms: the connection that created a room owns it, one that joined is a member. Only the owner
# may start the room, ban a member or set the teams; the peer refuses a member's request whatever the scenario
# says, as the battle server does (the client's own owner check only shapes its buttons).
OWNER_REQUESTS = ("createRoom", "createTutorialRoom", "createOpenRoom")
MEMBER_REQUESTS = ("joinRoom", "joinOpenRoom")
OWNER_ONLY = ("startRoom", "userBan", "changeTeam")
NOT_OWNER = {"cod": 4100, "msg": "only the room's owner may do that"}
REST_KEYS = ("running", "result", "latency", "status", "probe")


class ScenarioError(ValueError):
    pass


def _dumps(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def _content_json(content_dir, relative, where):
    # Only files inside the content folder: a scenario comes from a test, but its paths must not
    # reach the rest of the machine.
    if not isinstance(relative, str) or not relative:
        raise ScenarioError(f"{where}: a file path must be a non-empty string")
    root = os.path.realpath(content_dir)
    path = os.path.realpath(os.path.join(root, relative))
    if os.path.commonpath([root, path]) != root:
        raise ScenarioError(f"{where}: {relative!r} lies outside the content folder")
    try:
        with open(path, "r", encoding="utf-8") as f:
            return json.load(f)
    except OSError as e:
        raise ScenarioError(f"{where}: cannot read {relative!r}: {e.strerror}")
    except ValueError as e:
        raise ScenarioError(f"{where}: {relative!r} is not JSON: {e}")


def _int(entry, key, where, low=None, high=None):
    value = entry.get(key)
    if value is None:
        return
    if isinstance(value, bool) or not isinstance(value, int):
        raise ScenarioError(f"{where}.{key} must be an integer")
    if (low is not None and value < low) or (high is not None and value > high):
        raise ScenarioError(f"{where}.{key} must lie between {low} and {high}")


def _stamp_keys(entry, where):
    tme = entry.get("tme")
    if tme is not None and tme != "request" and (isinstance(tme, bool) or not isinstance(tme, int)):
        raise ScenarioError(f"{where}.tme must be an integer or \"request\"")
    _int(entry, "tmeAddMs", where)


def _check_push(push, content_dir, where):
    if not isinstance(push, dict):
        raise ScenarioError(f"{where} must be an object")
    forms = [k for k in PUSH_FORMS if k in push]
    if len(forms) != 1:
        raise ScenarioError(f"{where} needs exactly one of {', '.join(PUSH_FORMS)}")
    push = dict(push)
    _int(push, "afterMs", where, 0, MAX_DELAY_MS)
    _stamp_keys(push, where)
    if "mtd" in push and not isinstance(push["mtd"], str):
        raise ScenarioError(f"{where}.mtd must be a string")
    if "prmFile" in push:
        if "mtd" not in push or "prm" in push:
            raise ScenarioError(f"{where}.prmFile goes with mtd and without prm")
        push["prm"] = _content_json(content_dir, push.pop("prmFile"), where + ".prmFile")
    if "text" in push and not isinstance(push["text"], str):
        raise ScenarioError(f"{where}.text must be a string")
    if "binaryBase64" in push:
        try:
            push["binary"] = base64.b64decode(push.pop("binaryBase64"), validate=True)
        except (TypeError, ValueError):
            raise ScenarioError(f"{where}.binaryBase64 is not base64")
    _int(push, "gzipPaddedBytes", where, 0, MAX_PADDED_BYTES)
    return push


def _check_pushes(pushes, content_dir, where):
    if not isinstance(pushes, list):
        raise ScenarioError(f"{where} must be a list")
    return [_check_push(p, content_dir, f"{where}[{i}]") for i, p in enumerate(pushes)]


def _check_entry(entry, content_dir, where):
    if not isinstance(entry, dict):
        raise ScenarioError(f"{where} must be an object")
    entry = dict(entry)
    for key in ("cod", "eac", "rid"):
        _int(entry, key, where)
    _int(entry, "delayMs", where, 0, MAX_DELAY_MS)
    if "hold" in entry and not isinstance(entry["hold"], bool):
        raise ScenarioError(f"{where}.hold must be true or false")
    _int(entry, "status", where, 200, 599)
    _stamp_keys(entry, where)
    if "msg" in entry and not isinstance(entry["msg"], str):
        raise ScenarioError(f"{where}.msg must be a string")
    if "rstFile" in entry:
        if "rst" in entry:
            raise ScenarioError(f"{where} has both rst and rstFile")
        entry["rst"] = _content_json(content_dir, entry.pop("rstFile"), where + ".rstFile")
    if "omit" in entry and not (isinstance(entry["omit"], list) and all(isinstance(k, str) for k in entry["omit"])):
        raise ScenarioError(f"{where}.omit must be a list of keys")
    if "push" in entry:
        entry["push"] = _check_pushes(entry["push"], content_dir, where + ".push")
    if "close" in entry:
        close = entry["close"]
        if not isinstance(close, dict):
            raise ScenarioError(f"{where}.close must be an object")
        _int(close, "afterMs", where + ".close", 0, MAX_DELAY_MS)
        _int(close, "code", where + ".close", 1000, 4999)
    if "expectPrm" in entry and not isinstance(entry["expectPrm"], dict):
        raise ScenarioError(f"{where}.expectPrm must be an object")
    return entry


def _check_entries(value, content_dir, where):
    # One entry for every request, or a list: the n-th request takes the n-th, the last repeats.
    if isinstance(value, list):
        if not value:
            raise ScenarioError(f"{where} must not be an empty list")
        return [_check_entry(e, content_dir, f"{where}[{i}]") for i, e in enumerate(value)]
    return [_check_entry(value, content_dir, where)]


SCENARIO_DIR = "battle/scenarios"
_EXTENDS_DEPTH = 4


def _merge_patch(target, patch):
    # RFC 7386: objects merge key by key, null removes a key, anything else replaces.
    if not isinstance(patch, dict):
        return patch
    merged = dict(target) if isinstance(target, dict) else {}
    for key, value in patch.items():
        if value is None:
            merged.pop(key, None)
        else:
            merged[key] = _merge_patch(merged.get(key), value)
    return merged


def _resolve_extends(raw, content_dir, depth=0):
    # A scenario that names a sample beside it under "extends" is that sample with this scenario
    # merged over it; only bare sample names, so it reads nothing outside the samples' folder.
    if not isinstance(raw, dict) or "extends" not in raw:
        return raw
    name = raw["extends"]
    if not isinstance(name, str) or not name or "/" in name or "\\" in name or name.startswith("."):
        raise ScenarioError("extends must name a sample of " + SCENARIO_DIR)
    if depth >= _EXTENDS_DEPTH:
        raise ScenarioError(f"extends: samples extend each other more than {_EXTENDS_DEPTH} deep")
    base = _resolve_extends(_content_json(content_dir, f"{SCENARIO_DIR}/{name}.json", "extends"), content_dir,
                            depth + 1)
    if not isinstance(base, dict):
        raise ScenarioError(f"extends: the sample {name!r} is not a JSON object")
    patch = {k: v for k, v in raw.items() if k != "extends"}
    return _merge_patch(base, patch)


def compile_scenario(raw, content_dir, rest_keys=REST_KEYS):
    """The scenario checked whole, with its files read, so that nothing fails half-way through a test.
    `rest_keys` are the REST entries of the peer the scenario is for."""
    if raw is None:
        raw = {}
    if not isinstance(raw, dict):
        raise ScenarioError("the scenario must be a JSON object")
    raw = _resolve_extends(raw, content_dir)
    known = {"gzip", "clockOffsetMs", "methods", "default", "onConnect", "refuseConnections", "upgradeDelayMs",
             "chatRules", "survivors", "tutorialMatch", "observerMatch"} | set(rest_keys)
    unknown = sorted(set(raw) - known)
    if unknown:
        raise ScenarioError("unknown scenario keys: " + ", ".join(unknown))
    if not isinstance(raw.get("gzip", False), bool):
        raise ScenarioError("gzip must be true or false")
    _int(raw, "clockOffsetMs", "scenario")
    _int(raw, "refuseConnections", "scenario", 0, 1000)
    _int(raw, "upgradeDelayMs", "scenario", 0, 30000)
    methods = raw.get("methods", {})
    if not isinstance(methods, dict):
        raise ScenarioError("methods must be an object of method names")
    return {
        "gzip": raw.get("gzip", False),
        "clockOffsetMs": raw.get("clockOffsetMs", 0),
        "methods": {name: _check_entries(e, content_dir, f"methods.{name}") for name, e in methods.items()},
        "default": _check_entries(raw.get("default", {"cod": 200}), content_dir, "default"),
        "onConnect": _check_pushes(raw.get("onConnect", []), content_dir, "onConnect"),
        "refuseConnections": raw.get("refuseConnections", 0),
        "upgradeDelayMs": raw.get("upgradeDelayMs", 0),
        "rest": {k: _check_entries(raw[k], content_dir, k) for k in rest_keys if k in raw},
        "chatRules": check_chat_rules(raw.get("chatRules"), content_dir),
        "survivors": check_survivors(raw.get("survivors"), content_dir),
        "tutorialMatch": check_tutorial_match(raw.get("tutorialMatch"), content_dir),
        "observerMatch": check_observer_match(raw.get("observerMatch"), content_dir),
    }


_PADDED = {}


def _padded_gzip(size):
    # A notification whose text is `size` bytes, gzip-compressed a mebibyte at a time so that the
    # plain text never sits in memory whole.
    if size not in _PADDED:
        head, tail = b'{"mtd":"padding","tme":0,"prm":{"pad":"', b'"}}'
        pad = max(0, size - len(head) - len(tail))
        z = zlib.compressobj(9, zlib.DEFLATED, 31)
        out = [z.compress(head)]
        chunk = b" " * (1 << 20)
        while pad:
            n = min(pad, len(chunk))
            out.append(z.compress(chunk[:n]))
            pad -= n
        out.append(z.compress(tail))
        out.append(z.flush())
        _PADDED.clear()  # keep one: they can be large
        _PADDED[size] = b"".join(out)
    return _PADDED[size]


def _gzip(text):
    z = zlib.compressobj(6, zlib.DEFLATED, 31)
    return z.compress(text.encode("utf-8")) + z.flush()


class Connection:
    def __init__(self, peer, index, ws, transport, record, host=""):
        self.peer = peer
        self.host = host  # the address the client reached, "127.0.0.1:PORT"
        self.generation = peer.generation
        self.index = index
        self.ws = ws
        self.transport = transport
        self.record = record
        self.open = True
        self.closing = None  # the peer's own close, which the handler must let finish
        self.role = None  # "owner" or "member" of the room it created or joined
        self.user = None  # the user number the client joined a matched room with

    def live(self):
        return self.open and self.generation == self.peer.generation

    def mark_closed(self, by):
        if self.record["closedAt"] is None:
            self.record["closedAt"] = self.peer.now_ms()
            self.record["closedBy"] = by
        self.open = False


class BattlePeer:
    """A scenario-driven socket peer. `name` is its entry in the --scenario file and the prefix of
    its task set; a peer of another server gives its own REST keys (the matchmaking peer does)."""
    name = "battle"
    rest_keys = REST_KEYS

    def __init__(self, app):
        self.app = app
        self.generation = 0
        self.reset(self.compile((app.get("scenario") or {}).get(self.name)))

    def compile(self, raw):
        return compile_scenario(raw, self.app["content_dir"], self.rest_keys)

    def reset(self, scenario):
        for conn in getattr(self, "connections", []):
            if conn.open:
                conn.mark_closed("scenario")
                conn.closing = self._spawn(self._close(conn, 1001, "scenario replaced"))
        self.generation += 1
        self.scenario = scenario
        self.t0 = time.monotonic()
        self.connections = []
        self.counts = {}
        self.refuse = scenario["refuseConnections"]  # connection attempts still to be refused
        self.log = {"connections": [], "received": [], "sent": [], "mismatches": [], "rest": [], "refused": [],
                    "picks": []}
        if scenario.get("tutorialMatch"):
            self.log["tutorial"] = []
        # Set by a test's POST of a scenario: a tutorial battle start then leaves the scenario alone.
        self.loaded_by_test = False
        self.last_words_used = 0
        # Replies of "hold" entries wait for the control's release; a new scenario lets the old ones go.
        old = getattr(self, "held", None)
        if old is not None:
            old.set()
        self.held = asyncio.Event()
        reset_survivors(self)
        reset_observer_match(self)

    # ---- time ----
    def now_ms(self):
        return int(round((time.monotonic() - self.t0) * 1000))

    def clock_ms(self):
        return int(time.time() * 1000) + self.scenario["clockOffsetMs"]

    def stamp(self, entry, request_tme=None):
        tme = entry.get("tme")
        if tme == "request":
            base = request_tme if isinstance(request_tme, int) and not isinstance(request_tme, bool) else self.clock_ms()
        elif tme is not None:
            base = tme
        else:
            base = self.clock_ms()
        return base + entry.get("tmeAddMs", 0)

    # ---- entries ----
    def take(self, table_key, name, entries):
        # The n-th use of a name takes the n-th entry; the last one repeats.
        key = (table_key, name)
        n = self.counts.get(key, 0)
        self.counts[key] = n + 1
        return entries[min(n, len(entries) - 1)]

    def method_entry(self, name):
        entries = self.scenario["methods"].get(name) or self.scenario["default"]
        return self.take("method", name, entries)

    def rest_entry(self, key):
        entries = self.scenario["rest"].get(key)
        return None if entries is None else self.take("rest", key, entries)

    def newest_open(self):
        for conn in reversed(self.connections):
            if conn.live():
                return conn
        return None

    # ---- sending ----
    def _spawn(self, coro):
        task = asyncio.ensure_future(coro)
        tasks = self.app.setdefault(self.name + "_tasks", set())
        tasks.add(task)
        task.add_done_callback(tasks.discard)
        return task

    async def send(self, conn, kind, text=None, data=None, compress=False):
        if not conn.live():
            return False
        entry = {"connection": conn.index, "at": self.now_ms(), "kind": kind, "gzip": compress}
        if text is not None and len(text) > LOGGED_TEXT_MAX:
            # A flood's replies would swell the log the tests fetch: the log keeps their head.
            entry["cut"] = len(text)
        try:
            if data is not None:
                entry["data"] = base64.b64encode(data).decode("ascii")
                await conn.ws.send_bytes(data)
            elif compress:
                entry["text"] = text[:LOGGED_TEXT_MAX]
                await conn.ws.send_bytes(_gzip(text))
            else:
                entry["text"] = text[:LOGGED_TEXT_MAX]
                await conn.ws.send_str(text)
        except (ConnectionError, RuntimeError):
            return False
        self.log["sent"].append(entry)
        return True

    async def push(self, conn, push, request_tme=None, delay_ms=0):
        delay_ms += push.get("afterMs", 0)
        if delay_ms:
            await asyncio.sleep(delay_ms / 1000)
        compress = push.get("gzip", self.scenario["gzip"])
        if "mtd" in push:
            message = {"mtd": push["mtd"], "tme": self.stamp(push, request_tme)}
            if "prm" in push:
                message["prm"] = push["prm"]
            await self.send(conn, "push", _dumps(message), compress=compress)
        elif "json" in push:
            message = push["json"]
            if isinstance(message, dict) and ("tme" in push or "tmeAddMs" in push):
                message = dict(message, tme=self.stamp(push, request_tme))
            await self.send(conn, "push", _dumps(message), compress=compress)
        elif "text" in push:
            await self.send(conn, "push", push["text"], compress=compress)
        elif "binary" in push:
            await self.send(conn, "push", data=push["binary"])
        else:
            data = await asyncio.get_running_loop().run_in_executor(None, _padded_gzip, push["gzipPaddedBytes"])
            await self.send(conn, "push", data=data)

    def schedule_pushes(self, conn, pushes, request_tme=None, delay_ms=0):
        for p in pushes:
            self._spawn(self.push(conn, p, request_tme, delay_ms))

    async def _close(self, conn, code, reason):
        try:
            await conn.ws.close(code=code, message=reason.encode("utf-8"))
        except Exception:
            pass

    def drop(self, conn, how):
        if how.get("code") is not None or how.get("reason") is not None:
            conn.mark_closed("peer")
            conn.closing = self._spawn(self._close(conn, how.get("code") or 1000, how.get("reason") or ""))
        else:
            conn.mark_closed("abort")
            conn.transport.close()

    async def _close_later(self, conn, how):
        await asyncio.sleep(how.get("afterMs", 0) / 1000)
        if conn.live():
            self.drop(conn, {"code": how.get("code"), "reason": how.get("reason")} if not how.get("abort") else {})

    # ---- receiving ----
    def receive_text(self, conn, text):
        try:
            message = json.loads(text)
        except ValueError:
            message = None
        is_request = isinstance(message, dict) and isinstance(message.get("mtd"), str) and message["mtd"]
        self.log["received"].append({"connection": conn.index, "at": self.now_ms(), "type": "text", "text": text,
                                     "message": message if is_request else None})
        if not is_request:
            return
        method = message["mtd"]
        if method in OWNER_REQUESTS:
            conn.role = "owner"
        elif method in MEMBER_REQUESTS:
            conn.role = "member"
        note_team_user(conn, message)
        if method in OWNER_ONLY and conn.role == "member":
            entry = NOT_OWNER
        elif method == "chat" and chat_refusal(self, message):
            entry = chat_refusal_entry(self)
        elif is_team_pick(self, method):
            self._spawn(answer_team_pick(self, conn, message))
            return
        elif is_tutorial_request(self, method):
            entry = tutorial_entry(self, conn, message)
        elif is_survivor_request(self, method):
            entry = survivor_entry(self, message)
        elif is_observer_request(self, method):
            entry = observer_entry(self, conn, method)
        else:
            entry = self.method_entry(method)
        self.check_expected(conn, message, entry)
        self._spawn(self.answer(conn, message, entry))

    def check_expected(self, conn, message, entry):
        expected = entry.get("expectPrm")
        if not expected:
            return
        prm = message.get("prm")
        prm = prm if isinstance(prm, dict) else {}
        for key, value in expected.items():
            if key not in prm or prm[key] != value or type(prm[key]) is not type(value):
                self.log["mismatches"].append({"connection": conn.index, "rid": message.get("rid"),
                                               "mtd": message["mtd"], "key": key, "expected": value,
                                               "got": prm.get(key)})

    async def answer(self, conn, request, entry):
        request_tme = request.get("tme")
        delay = entry.get("delayMs", 0)
        if not entry.get("silent"):
            if entry.get("hold"):
                await self.held.wait()
            if delay:
                await asyncio.sleep(delay / 1000)
            reply = {"rid": entry.get("rid", request.get("rid")), "tme": self.stamp(entry, request_tme),
                     "cod": entry.get("cod", 200), "msg": entry.get("msg", "")}
            if "rst" in entry:
                reply["rst"] = entry["rst"]
            for key in entry.get("omit", []):
                reply.pop(key, None)
            await self.send(conn, "reply", _dumps(reply), compress=entry.get("gzip", self.scenario["gzip"]))
        self.schedule_pushes(conn, entry.get("push", []), request_tme)
        if "close" in entry:
            self._spawn(self._close_later(conn, entry["close"]))


# ---- the chat rules ----
# The server, not the client, decides who may chat: with "chatRules" in the scenario the peer refuses
# "chat" as the game server does. "chatless": a mode without chat; "restricted": the player's chat
# is restricted; "ended": the player's game is over, so every line but a hacking warning counts as
# last words, of which "lastWords" (2) are allowed whatever type the client gave. A refusal answers
# with "refusal" ({"cod": 4999, "msg": "chat refused"}).
CHAT_HACKING = 7
CHAT_RESTRICTED_TYPES = (0, 4, 10)  # ordinary, team, emoji
CHAT_RULE_FLAGS = ("chatless", "restricted", "ended")


def check_chat_rules(rules, content_dir):
    if rules is None:
        return None
    if not isinstance(rules, dict):
        raise ScenarioError("chatRules must be an object")
    unknown = sorted(set(rules) - set(CHAT_RULE_FLAGS) - {"lastWords", "refusal"})
    if unknown:
        raise ScenarioError("unknown chatRules keys: " + ", ".join(unknown))
    for flag in CHAT_RULE_FLAGS:
        if not isinstance(rules.get(flag, False), bool):
            raise ScenarioError(f"chatRules.{flag} must be true or false")
    _int(rules, "lastWords", "chatRules", 0, 100)
    refusal = _check_entry(rules.get("refusal", {"cod": 4999, "msg": "chat refused"}), content_dir, "chatRules.refusal")
    return {**{flag: rules.get(flag, False) for flag in CHAT_RULE_FLAGS},
            "lastWords": rules.get("lastWords", 2), "refusal": refusal}


def chat_refusal(peer, message):
    """Whether the rules refuse this "chat"; an allowed line of last words is counted."""
    rules = peer.scenario.get("chatRules")
    if not rules:
        return False
    prm = message.get("prm")
    chat_type = prm.get("chatType") if isinstance(prm, dict) else None
    if rules["chatless"] and chat_type in CHAT_RESTRICTED_TYPES:
        return True
    if rules["ended"] and chat_type != CHAT_HACKING:
        if peer.last_words_used >= rules["lastWords"]:
            return True
        peer.last_words_used += 1
        return False
    return rules["restricted"] and chat_type in CHAT_RESTRICTED_TYPES


def chat_refusal_entry(peer):
    return peer.scenario["chatRules"]["refusal"]


# ---- the survivor list ----
# With "survivors" in the scenario the peer answers "reconnoiter" and "silenceChat" itself (unless
# "methods" names them): the server, not the client, counts the reconnaissance uses and keeps the
# mute list. {"reconCount": uses at the start (2), "players": the EnemyInfomation records a
# reconnaissance returns (short keys), "refusal": the answer to a reconnaissance without uses left
# and to a malformed or unknown mute ({"cod": 4999, "msg": "refused"})}. "reconnoiter" spends one use
# and answers the players, the uses left and the mute list; "silenceChat" {enemyNick, silenceType}
# mutes (1) or unmutes (2) a player of the list.
SURVIVOR_METHODS = ("reconnoiter", "silenceChat")
MUTE, UNMUTE = 1, 2


def check_survivors(rules, content_dir):
    if rules is None:
        return None
    if not isinstance(rules, dict):
        raise ScenarioError("survivors must be an object")
    unknown = sorted(set(rules) - {"reconCount", "players", "refusal"})
    if unknown:
        raise ScenarioError("unknown survivors keys: " + ", ".join(unknown))
    _int(rules, "reconCount", "survivors", 0, 100)
    players = rules.get("players", [])
    if not isinstance(players, list) or not all(isinstance(p, dict) and isinstance(p.get("unn"), str)
                                                for p in players):
        raise ScenarioError("survivors.players must be a list of records with a nickname (unn)")
    refusal = _check_entry(rules.get("refusal", {"cod": 4999, "msg": "refused"}), content_dir, "survivors.refusal")
    return {"reconCount": rules.get("reconCount", 2), "players": players, "refusal": refusal}


def reset_survivors(peer):
    rules = peer.scenario.get("survivors")
    peer.recon_left = rules["reconCount"] if rules else 0
    peer.muted = []  # nicknames, in the order they were muted


def is_survivor_request(peer, method):
    return bool(peer.scenario.get("survivors")) and method in SURVIVOR_METHODS and \
        method not in peer.scenario["methods"]


def survivor_entry(peer, message):
    """The reply entry of a "reconnoiter" or "silenceChat", with the peer's state changed."""
    rules = peer.scenario["survivors"]
    if message["mtd"] == "reconnoiter":
        if peer.recon_left <= 0:
            return rules["refusal"]
        peer.recon_left -= 1
        return {"rst": {"enemyInformations": rules["players"], "reconCount": peer.recon_left,
                        "silenceSet": [{"nnm": name, "ban": True} for name in peer.muted]}}
    prm = message.get("prm")
    prm = prm if isinstance(prm, dict) else {}
    nick, kind = prm.get("enemyNick"), prm.get("silenceType")
    if not any(p["unn"] == nick for p in rules["players"]) or kind not in (MUTE, UNMUTE) or isinstance(kind, bool):
        return rules["refusal"]
    if kind == MUTE and nick not in peer.muted:
        peer.muted.append(nick)
    elif kind == UNMUTE and nick in peer.muted:
        peer.muted.remove(nick)
    return {"rst": {}}


# ---- the observer feed ----
# With "observerMatch" in the scenario the peer replays a recorded match to its observers (unless "methods"
# names the method). {"matchFile": a recorded match in the content folder ({"players", "actions": the
# BattleActionSet records in play order (short keys), each with its play time "tm" in ms from the match
# start, "ranks": the "playerStatus" result}), "startInMs": how far the match start lies after the
# scenario's load (5500; negative: the match is running already), "stepMs": without it the match runs on
# the server's clock; with it the peer's clock stands still and each "observerInfo" moves it on by that
# many ms (the first answers at the load), so a test knows every reply's play time, "pageSize": actions in
# one reply at most (20, 1 to 20)}. "observerInfo" answers {"battleActionList": the passed actions this
# connection has not had yet, in play order, "moreData": passed ones still wait, "startDtm", "curDtm": ms
# since 1970}; each connection is an observer of its own, so one that comes back gets the match from its
# start. "playerStatus" answers the match's ranks.
# A hostile feed for the client's bounds, each optional: "flood": {"count": actions added to every reply
# (1 to 200,000), "kind": their "at" (131, FIELD_SOUND), "aheadMs": their "tm" past the reply's play time
# (0: due now), "tm": a fixed "tm" instead (negative: before the start), "replies": how many replies get
# them (all), "moreData": the flooded replies say more waits (false)}; "repeatEnd": every reply ends with a
# GAME_END at its play time; "envelopeFault": {"reply": which reply (1 is the first), "key": "moreData",
# "startDtm" or "curDtm", "value": what that key holds there instead}.
OBSERVER_METHODS = ("observerInfo", "playerStatus")
OBSERVER_PAGE = 20
OBSERVER_FLOOD_MAX = 200_000
OBSERVER_ENVELOPE_KEYS = ("moreData", "startDtm", "curDtm")


def check_observer_match(rules, content_dir):
    if rules is None:
        return None
    if not isinstance(rules, dict):
        raise ScenarioError("observerMatch must be an object")
    unknown = sorted(set(rules) - {"matchFile", "startInMs", "stepMs", "pageSize", "flood", "repeatEnd",
                                   "envelopeFault"})
    if unknown:
        raise ScenarioError("unknown observerMatch keys: " + ", ".join(unknown))
    _int(rules, "startInMs", "observerMatch", -86_400_000, 86_400_000)
    _int(rules, "stepMs", "observerMatch", 0, MAX_DELAY_MS)
    _int(rules, "pageSize", "observerMatch", 1, OBSERVER_PAGE)
    match = _content_json(content_dir, rules.get("matchFile"), "observerMatch.matchFile")
    if not isinstance(match, dict):
        raise ScenarioError("observerMatch.matchFile must hold an object")
    actions = match.get("actions", [])
    if not isinstance(actions, list) or not all(isinstance(a, dict) and _is_int(a.get("tm")) for a in actions):
        raise ScenarioError("observerMatch: the match's actions must be records with a play time (tm)")
    if any(b["tm"] < a["tm"] for a, b in zip(actions, actions[1:])):
        raise ScenarioError("observerMatch: the match's actions must be in play order")
    ranks = match.get("ranks", {"fieldCharacterStatus": []})
    if not isinstance(ranks, dict):
        raise ScenarioError("observerMatch: the match's ranks must be an object")
    repeat_end = rules.get("repeatEnd", False)
    if not isinstance(repeat_end, bool):
        raise ScenarioError("observerMatch.repeatEnd must be true or false")
    return {"actions": actions, "ranks": ranks, "startInMs": rules.get("startInMs", 5500),
            "stepMs": rules.get("stepMs"), "pageSize": rules.get("pageSize", OBSERVER_PAGE),
            "flood": check_observer_flood(rules.get("flood")), "repeatEnd": repeat_end,
            "envelopeFault": check_observer_envelope_fault(rules.get("envelopeFault"))}


def check_observer_flood(flood):
    if flood is None:
        return None
    if not isinstance(flood, dict):
        raise ScenarioError("observerMatch.flood must be an object")
    unknown = sorted(set(flood) - {"count", "kind", "aheadMs", "tm", "replies", "moreData"})
    if unknown:
        raise ScenarioError("unknown observerMatch.flood keys: " + ", ".join(unknown))
    if "count" not in flood:
        raise ScenarioError("observerMatch.flood.count is required")
    _int(flood, "count", "observerMatch.flood", 1, OBSERVER_FLOOD_MAX)
    _int(flood, "kind", "observerMatch.flood", 0, 1000)
    _int(flood, "aheadMs", "observerMatch.flood", -86_400_000, 86_400_000)
    _int(flood, "tm", "observerMatch.flood", -86_400_000, 86_400_000)
    _int(flood, "replies", "observerMatch.flood", 1, 1_000_000)
    if not isinstance(flood.get("moreData", False), bool):
        raise ScenarioError("observerMatch.flood.moreData must be true or false")
    return {"count": flood["count"], "kind": flood.get("kind", 131), "aheadMs": flood.get("aheadMs", 0),
            "tm": flood.get("tm"), "replies": flood.get("replies"), "moreData": flood.get("moreData", False)}


def check_observer_envelope_fault(fault):
    if fault is None:
        return None
    if not isinstance(fault, dict) or set(fault) != {"reply", "key", "value"}:
        raise ScenarioError("observerMatch.envelopeFault must be {reply, key, value}")
    _int(fault, "reply", "observerMatch.envelopeFault", 1, 1_000_000)
    if fault["key"] not in OBSERVER_ENVELOPE_KEYS:
        raise ScenarioError("observerMatch.envelopeFault.key must be one of " + ", ".join(OBSERVER_ENVELOPE_KEYS))
    return dict(fault)


def reset_observer_match(peer):
    peer.observer_base_ms = peer.clock_ms()  # the server's time at the load
    peer.observer_polls = 0


def is_observer_request(peer, method):
    return bool(peer.scenario.get("observerMatch")) and method in OBSERVER_METHODS and \
        method not in peer.scenario["methods"]


def observer_entry(peer, conn, method):
    """The reply entry of an "observerInfo" (the next page of this connection) or a "playerStatus"."""
    match = peer.scenario["observerMatch"]
    if method == "playerStatus":
        return {"rst": match["ranks"]}
    if match["stepMs"] is None:
        now = peer.clock_ms()
    else:
        now = peer.observer_base_ms + peer.observer_polls * match["stepMs"]
    peer.observer_polls += 1
    start = peer.observer_base_ms + match["startInMs"]
    play = now - start
    actions = match["actions"]
    passed = sum(1 for a in actions if a["tm"] <= play)
    sent = getattr(conn, "observer_sent", 0)
    page = actions[sent:min(passed, sent + match["pageSize"])]
    conn.observer_sent = sent + len(page)
    replies = getattr(conn, "observer_replies", 0) + 1
    conn.observer_replies = replies
    rst = {"battleActionList": page, "moreData": conn.observer_sent < passed, "startDtm": start, "curDtm": now}
    flood = match["flood"]
    if flood and (flood["replies"] is None or replies <= flood["replies"]):
        tm = flood["tm"] if flood["tm"] is not None else play + flood["aheadMs"]
        rst["battleActionList"] = page + [{"at": flood["kind"], "tm": tm}] * flood["count"]
        rst["moreData"] = rst["moreData"] or flood["moreData"]
    if match["repeatEnd"]:
        rst["battleActionList"] = rst["battleActionList"] + [{"at": 2, "tm": play}]
    fault = match["envelopeFault"]
    if fault and fault["reply"] == replies:
        rst[fault["key"]] = fault["value"]
    return {"rst": rst}


# ---- the tutorial match ----
# With "tutorialMatch" in the scenario the peer plays the server's side of a class battle tutorial
# (unless "methods" names the method): it knows its own AI players and refuses a target that is not
# one of them, whatever the client picked it by. {"tutorialNum": the match's code (201 or 202),
# "aiPlayers": the EnemyInfomation records of its AI players (short keys, each with a nickname "unn"
# and a user number "unb"), "refusal": the answer to a refused request ({"cod": 4999, "msg":
# "not an AI player of this match"})}. "ready2Find" and "useSiren" {userNum} are accepted for an AI
# player's number; "saveTutorialStep" {tutorialNum, tutorialStep} for the match's own code and a step
# from 0; "everythingLocation" answers the AI players. Each such request is recorded under the log's
# "tutorial" (present only with a tutorial match): {"connection", "mtd", "prm", "accepted"}.
TUTORIAL_METHODS = ("ready2Find", "useSiren", "saveTutorialStep", "everythingLocation")
TUTORIAL_CODES = (201, 202)


def check_tutorial_match(rules, content_dir):
    if rules is None:
        return None
    if not isinstance(rules, dict):
        raise ScenarioError("tutorialMatch must be an object")
    unknown = sorted(set(rules) - {"tutorialNum", "aiPlayers", "refusal"})
    if unknown:
        raise ScenarioError("unknown tutorialMatch keys: " + ", ".join(unknown))
    if rules.get("tutorialNum") not in TUTORIAL_CODES or isinstance(rules.get("tutorialNum"), bool):
        raise ScenarioError("tutorialMatch.tutorialNum must be 201 or 202")
    players = rules.get("aiPlayers", [])
    if not isinstance(players, list) or not all(
            isinstance(p, dict) and isinstance(p.get("unn"), str) and _is_int(p.get("unb")) for p in players):
        raise ScenarioError("tutorialMatch.aiPlayers must be records with a nickname (unn) and a user number (unb)")
    refusal = _check_entry(rules.get("refusal", {"cod": 4999, "msg": "not an AI player of this match"}),
                           content_dir, "tutorialMatch.refusal")
    return {"tutorialNum": rules["tutorialNum"], "aiPlayers": players, "refusal": refusal}


def _is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def is_tutorial_request(peer, method):
    return bool(peer.scenario.get("tutorialMatch")) and method in TUTORIAL_METHODS and \
        method not in peer.scenario["methods"]


def tutorial_entry(peer, conn, message):
    """The reply entry of a tutorial match request; the request is recorded with the verdict."""
    rules = peer.scenario["tutorialMatch"]
    method = message["mtd"]
    prm = message.get("prm")
    prm = prm if isinstance(prm, dict) else {}
    if method in ("ready2Find", "useSiren"):
        target = prm.get("userNum")
        accepted = _is_int(target) and any(p["unb"] == target for p in rules["aiPlayers"])
    elif method == "saveTutorialStep":
        step = prm.get("tutorialStep")
        accepted = prm.get("tutorialNum") == rules["tutorialNum"] and _is_int(prm.get("tutorialNum")) and \
            _is_int(step) and step >= 0
    else:
        accepted = True
    peer.log["tutorial"].append({"connection": conn.index, "mtd": method, "prm": prm, "accepted": accepted})
    if not accepted:
        return rules["refusal"]
    if method == "everythingLocation":
        return {"rst": {"enemyInformations": rules["aiPlayers"]}}
    return {"rst": {}}


# ---- the team pick ----
# "changeCharacter" is answered by the peer itself unless the scenario names it (a scenario entry,
# a refusal for instance, wins): the pick's eight values are checked and recorded under the log's
# "picks", the reply says the change was made, and every open connection (the team) gets
# "changedTeamCharacter" with the picker's user number, the one it joined its matched room with.
PICK_INTS = ("characterClass", "skinType", "grade", "potentialSkillId", "perkMain", "perkFirst", "perkSecond")
PICK_REFUSED = 4000


def note_team_user(conn, message):
    prm = message.get("prm")
    if message["mtd"] == "joinMatchedRoom" and isinstance(prm, dict):
        user = prm.get("userNum")
        if isinstance(user, int) and not isinstance(user, bool):
            conn.user = user


def is_team_pick(peer, method):
    return method == "changeCharacter" and method not in peer.scenario["methods"]


def _pick_values(prm):
    if not isinstance(prm, dict):
        return None
    for key in PICK_INTS:
        if isinstance(prm.get(key), bool) or not isinstance(prm.get(key), int):
            return None
    if not isinstance(prm.get("isActiveLive2d"), bool):
        return None
    return {key: prm[key] for key in PICK_INTS + ("isActiveLive2d",)}


async def answer_team_pick(peer, conn, request):
    pick = _pick_values(request.get("prm"))
    reply = {"rid": request.get("rid"), "tme": peer.clock_ms()}
    if pick is None:
        reply.update(cod=PICK_REFUSED, msg="changeCharacter needs seven integers and isActiveLive2d")
        await peer.send(conn, "reply", _dumps(reply), compress=peer.scenario["gzip"])
        return
    peer.log["picks"].append(dict(pick, connection=conn.index, userNumber=conn.user))
    reply.update(cod=200, msg="", rst={"isChanged": True})
    await peer.send(conn, "reply", _dumps(reply), compress=peer.scenario["gzip"])
    notice = {"userNumber": conn.user or 0, "characterClass": pick["characterClass"], "skinType": pick["skinType"],
              "grade": pick["grade"], "potentialSkillId": pick["potentialSkillId"],
              "isActiveLive2d": pick["isActiveLive2d"],
              "perkList": [pick["perkMain"], pick["perkFirst"], pick["perkSecond"]]}
    for mate in peer.connections:
        if mate.live():
            await peer.push(mate, {"mtd": "changedTeamCharacter", "prm": notice})


async def socket(peer, request):
    if peer.refuse > 0:
        # A server that is down for a while: the upgrade fails, so the client's connect fails.
        peer.refuse -= 1
        peer.log["refused"].append({"at": peer.now_ms(), "path": request.path_qs})
        return web.Response(status=503, text="battle server unavailable")
    if peer.scenario["upgradeDelayMs"]:
        # A loaded server: the upgrade answers late.
        await asyncio.sleep(peer.scenario["upgradeDelayMs"] / 1000)
    ws = web.WebSocketResponse(max_msg_size=16 * 1024 * 1024, autoping=True, timeout=CLOSE_WAIT_S)
    await ws.prepare(request)
    record = {"index": len(peer.connections), "path": request.path_qs, "openedAt": peer.now_ms(),
              "closedAt": None, "closedBy": None}
    conn = Connection(peer, record["index"], ws, request.transport, record, request.host)
    peer.connections.append(conn)
    peer.log["connections"].append(record)
    peer.schedule_pushes(conn, peer.scenario["onConnect"])
    try:
        async for msg in ws:
            if not conn.live():
                continue  # a connection of a replaced scenario, or one the peer has dropped
            if msg.type == WSMsgType.TEXT:
                peer.receive_text(conn, msg.data)
            elif msg.type == WSMsgType.BINARY:
                peer.log["received"].append({"connection": conn.index, "at": peer.now_ms(), "type": "binary",
                                             "data": base64.b64encode(msg.data).decode("ascii"), "message": None})
            elif msg.type == WSMsgType.ERROR:
                break
    except (ConnectionError, asyncio.CancelledError):
        pass
    finally:
        conn.mark_closed("client")
    if conn.closing is not None:
        # Returning first would let aiohttp close with its own 1000 before the peer's code goes out.
        try:
            await asyncio.shield(conn.closing)
        except Exception:
            pass
    return ws


async def _json_body(request):
    try:
        return await request.json()
    except ValueError:
        raise web.HTTPBadRequest(text=_dumps({"error": "the body is not JSON"}), content_type="application/json")


async def load(peer, request):
    raw = await _json_body(request)
    try:
        scenario = peer.compile(raw)
    except ScenarioError as e:
        return web.json_response({"error": str(e)}, status=400)
    peer.reset(scenario)
    peer.loaded_by_test = True
    return web.json_response({"ok": True})


async def log(peer, request):
    return web.json_response(peer.log, dumps=_dumps)


def _target(request, peer):
    wanted = request.query.get("connection")
    if wanted is None:
        return peer.newest_open()
    try:
        index = int(wanted)
    except ValueError:
        raise web.HTTPBadRequest(text="connection must be an integer")
    if 0 <= index < len(peer.connections) and peer.connections[index].live():
        return peer.connections[index]
    return None


async def push(peer, request):
    raw = await _json_body(request)
    try:
        pushes = _check_pushes(raw if isinstance(raw, list) else [raw], request.app["content_dir"], "push")
    except ScenarioError as e:
        return web.json_response({"error": str(e)}, status=400)
    conn = _target(request, peer)
    if conn is None:
        return web.json_response({"error": "no open connection"}, status=409)
    # Untimed pushes go out before the answer, so a test that reads the answer knows they are on the wire.
    for p in pushes:
        if p.get("afterMs", 0):
            peer.schedule_pushes(conn, [p])
        else:
            await peer.push(conn, p)
    return web.json_response({"sent": len(pushes)})


async def drop(peer, request):
    how = await _json_body(request) if (await request.read()).strip() else {}
    if not isinstance(how, dict):
        return web.json_response({"error": "the body must be an object"}, status=400)
    try:
        _int(how, "code", "drop", 1000, 4999)
        _int(how, "refuse", "drop", 0, 1000)
        if how.get("reason") is not None and not isinstance(how["reason"], str):
            raise ScenarioError("drop.reason must be a string")
    except ScenarioError as e:
        return web.json_response({"error": str(e)}, status=400)
    conn = _target(request, peer)
    if conn is None:
        return web.json_response({"error": "no open connection"}, status=409)
    peer.drop(conn, {} if how.get("abort") else {k: v for k, v in how.items() if k != "refuse"})
    if "refuse" in how:
        peer.refuse = how["refuse"]
    return web.json_response({"dropped": conn.index})


async def release(peer, request):
    """Lets every reply a "hold" entry keeps go; later ones of such entries wait for the next release."""
    held, peer.held = peer.held, asyncio.Event()
    held.set()
    return web.json_response({"released": True})


def _bound(handler, peer):
    async def bound(request):
        return await handler(peer, request)
    return bound


def add_peer(app, peer, socket_path, control_prefix):
    """Serves `peer`: its socket at `socket_path`, its control paths under `control_prefix`
    ("scenario", "log", "push", "drop"), and its connections ended at the server's shutdown."""
    app.router.add_get(socket_path, _bound(socket, peer))
    app.router.add_post(control_prefix + "/scenario", _bound(load, peer))
    app.router.add_get(control_prefix + "/log", _bound(log, peer))
    app.router.add_post(control_prefix + "/push", _bound(push, peer))
    app.router.add_post(control_prefix + "/drop", _bound(drop, peer))
    app.router.add_post(control_prefix + "/release", _bound(release, peer))

    async def stop(app):
        # Open sockets would hold the server's shutdown for its whole grace time.
        for task in list(app.get(peer.name + "_tasks", ())):
            task.cancel()
        for conn in peer.connections:
            if conn.open:
                conn.mark_closed("abort")
                conn.transport.close()
    app.on_shutdown.append(stop)


def setup(app):
    try:
        app["battle_peer"] = BattlePeer(app)
    except ScenarioError as e:
        raise SystemExit(f"devserver: battle scenario: {e}")
    add_peer(app, app["battle_peer"], "/battle/ws", "/_dev/battle")
