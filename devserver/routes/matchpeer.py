"""The matchmaking server's stand-in: a WebSocket at "/matching/ws" that plays a scenario, as the
battle peer does (routes/battlepeer.py: the same scenario format, recording and control paths,
under "/_dev/matching/"), and the REST paths that hand a client its matchmaking address and seat
key before it connects.

No queue is simulated: "EnterMatching", "PrepareMatching", "StartMatching", "ExitMatching", "chat",
"userBan" and "Ping" are answered as the scenario's entry for the method says (200 by default), and
the notices ("MatchingWaiting", "MatchingStart", "MatchingComplete", "MatchingBreak", "userBaned",
...) are the scenario's pushes. In a push's "prm", the string "$battleWs" stands for this server's
own battle peer, "ws://HOST:PORT/battle/ws", so a "MatchingComplete" leads the client there.

REST (a log-in's session; the REST envelope):
- POST "/ingame/matching/normal", "/ingame/matching/rank", "/ingame/matching/team" and
  "/ingame/matchingInfo/{roomKey}" (body: the battle options), POST "/tournament/enter" (body: the
  tournament entry): {"isChatRestricted": false, "ingameServerInfo": {"a": this server's
  "/matching/ws", "t": "seat-m1", "rk": "room-m1"}}, the entry's "rst" merged over it (its
  "ingameServerInfo" merged key by key). The entries are "normal", "rank", "team", "matchingInfo"
  and "tournament"; each request is recorded in the log's "rest" with its path (the room key as
  the server received it, decoded, in "roomKey").
- GET "/checkRunningBattle": 200 without results, or the "checkRunning" entry.

The sample scenarios are content/matching/scenarios/; devserver/README.md has the whole format."""
import asyncio
import json

from aiohttp import web

from . import battlepeer
from .api import envelope, needs_session

REST_KEYS = ("normal", "rank", "team", "matchingInfo", "tournament", "checkRunning")
SEAT_KEY = "seat-m1"
ROOM_KEY = "room-m1"
BATTLE_WS = "$battleWs"


def _fill(value, battle_ws):
    # The push's param with every "$battleWs" string replaced, at any depth.
    if value == BATTLE_WS:
        return battle_ws
    if isinstance(value, dict):
        return {k: _fill(v, battle_ws) for k, v in value.items()}
    if isinstance(value, list):
        return [_fill(v, battle_ws) for v in value]
    return value


class MatchPeer(battlepeer.BattlePeer):
    name = "matching"
    rest_keys = REST_KEYS

    def receive_text(self, conn, text):
        note_prepare_role(conn, text)
        super().receive_text(conn, text)

    async def push(self, conn, push, request_tme=None, delay_ms=0):
        if "prm" in push:
            push = dict(push, prm=_fill(push["prm"], f"ws://{conn.host}/battle/ws"))
        await super().push(conn, push, request_tme, delay_ms)


def _peer(request):
    return request.app["matching_peer"]


async def _noted(request, key):
    # The posted body (None when it is not JSON), recorded with the path and the entry's key.
    text = await request.text()
    try:
        body = json.loads(text) if text else None
    except ValueError:
        body = None
    note = {"path": request.path, "rawPath": request.raw_path, "method": request.method, "entry": key, "body": body}
    if "roomKey" in request.match_info:
        note["roomKey"] = request.match_info["roomKey"]
    request.app["requests"].append(note)
    _peer(request).log["rest"].append(note)
    return note


async def _reply(entry, results):
    if entry.get("delayMs"):
        await asyncio.sleep(entry["delayMs"] / 1000)
    body = envelope(entry.get("cod", 200), entry.get("msg", ""), entry.get("eac", 0), entry.get("rst", results))
    return web.json_response(body, status=entry.get("status", 200))


def _server_info(key):
    async def handler(request):
        await _noted(request, key)
        entry = _peer(request).rest_entry(key) or {}
        port = request.transport.get_extra_info("sockname")[1]
        info = {"a": f"ws://127.0.0.1:{port}/matching/ws", "t": SEAT_KEY, "rk": ROOM_KEY}
        results = {"isChatRestricted": False, "ingameServerInfo": info}
        rst = entry.get("rst")
        if isinstance(rst, dict):
            merged = dict(results, **{k: v for k, v in rst.items() if k != "ingameServerInfo"})
            if isinstance(rst.get("ingameServerInfo"), dict):
                merged["ingameServerInfo"] = dict(info, **rst["ingameServerInfo"])
            elif "ingameServerInfo" in rst:
                merged["ingameServerInfo"] = rst["ingameServerInfo"]
            entry = dict(entry, rst=merged)
        return await _reply(entry, results)
    return handler


async def check_running(request):
    await _noted(request, "checkRunning")
    return await _reply(_peer(request).rest_entry("checkRunning") or {}, None)


def setup(app):
    try:
        app["matching_peer"] = MatchPeer(app)
    except battlepeer.ScenarioError as e:
        raise SystemExit(f"devserver: matching scenario: {e}")
    battlepeer.add_peer(app, app["matching_peer"], "/matching/ws", "/_dev/matching")
    signed_in = needs_session(True)
    for path, key in (("/ingame/matching/normal", "normal"), ("/ingame/matching/rank", "rank"),
                      ("/ingame/matching/team", "team"), ("/ingame/matchingInfo/{roomKey}", "matchingInfo"),
                      ("/tournament/enter", "tournament")):
        app.router.add_post(path, signed_in(_server_info(key)))
    app.router.add_get("/checkRunningBattle", signed_in(check_running))


# --- the team prepare room ---
# "PrepareMatching" makes the connection the room's host when its "matchingParam" says "host": true
# (a created room) and a member otherwise (a joined one). As in the battle peer's rooms, a member's
# "userBan" is refused with 4100 whatever the scenario says: removing a member is the host's alone,
# and the client's own host check only chooses what its slots do.
def note_prepare_role(conn, text):
    try:
        message = json.loads(text)
    except ValueError:
        return
    if not isinstance(message, dict) or message.get("mtd") != "PrepareMatching":
        return
    prm = message.get("prm")
    param = prm.get("matchingParam") if isinstance(prm, dict) else None
    conn.role = "owner" if isinstance(param, dict) and param.get("host") is True else "member"
