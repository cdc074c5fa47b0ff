"""The REST paths of a battle, answered from the battle scenario's entries (routes/battlepeer.py,
devserver/README.md): "running", "result", "latency", "status" and "probe".

- GET "/battle/running/request" (a log-in's session): the player's running battle. Without a
  "running" entry no battle runs, so it answers NO_RUNNING_BATTLE_EXISTS (10006); with one, its
  reply, whose result's missing fields point at the battle peer on this server. The variants
  under "/rejoin/" give the other replies a rejoin meets, whatever the scenario:
  "/rejoin/started/battle/running/request" (a battle that has started),
  "/rejoin/matched/battle/running/request" (matched, not started) and
  "/rejoin/code/{code}/battle/running/request" (the server code given).
- POST "/battle/result" (a log-in's session, the battle's latency report as body): the reward,
  {"battleResult": ...} from content/battle/battleReward.json unless "result" says otherwise.
- POST "/user/latency" (a log-in's session, the REST latency report as body): 200 without results
  unless "latency" says otherwise.
- GET "/status" (the game server's status page) and GET "/probe" (the stand-in for the public page
  of the reachability probes): "ok" as plain text, no session asked, with the HTTP status and
  delay of "status" and "probe".

Every request is noted in the app's "requests" list with its path (the two posts also with their
method and JSON body, and in the battle log's "rest" list)."""

import asyncio
import json
import os

from aiohttp import web

from .api import envelope, needs_session

NO_RUNNING_BATTLE_EXISTS = 10006
REWARD_SAMPLE = os.path.join("battle", "battleReward.json")


def running_result(started):
    return {"isChatRestricted": True, "battleHost": "battle.example:7000", "isStarted": started,
            "battleSeatKey": "seat-1", "roomKey": "room-9"}


def _peer(request):
    return request.app["battle_peer"]


async def _reply(entry, results):
    # A REST entry's reply: its delay, HTTP status and envelope; results stand in for a missing "rst".
    if entry.get("delayMs"):
        await asyncio.sleep(entry["delayMs"] / 1000)
    body = envelope(entry.get("cod", 200), entry.get("msg", ""), entry.get("eac", 0), entry.get("rst", results))
    return web.json_response(body, status=entry.get("status", 200))


async def running(request):
    request.app["requests"].append({"path": request.path})
    variant = request.match_info.get("variant")
    if variant in ("started", "matched"):
        return web.json_response(envelope(results=running_result(variant == "started")))
    if variant is not None:
        raise web.HTTPNotFound()
    entry = _peer(request).rest_entry("running")
    if entry is None:
        return web.json_response(envelope(NO_RUNNING_BATTLE_EXISTS, "NO_RUNNING_BATTLE_EXISTS", 0, None))
    port = request.transport.get_extra_info("sockname")[1]
    results = {"isChatRestricted": False, "battleHost": f"ws://127.0.0.1:{port}/battle/ws", "isStarted": True,
               "battleSeatKey": "seat-1", "roomKey": "room-1"}
    rst = entry.get("rst", {})
    if isinstance(rst, dict):
        entry = dict(entry, rst=dict(results, **rst))
    return await _reply(entry, results)


async def running_code(request):
    request.app["requests"].append({"path": request.path})
    code = int(request.match_info["code"])
    return web.json_response(envelope(code, "server says %d" % code, 0, None))


async def _posted(request):
    # The body as JSON, noted with the path; a body that is not JSON is a bad request.
    text = await request.text()
    try:
        body = json.loads(text)
    except ValueError:
        body = None
    note = {"path": request.path, "method": request.method, "body": body}
    request.app["requests"].append(note)
    _peer(request).log["rest"].append(note)
    if body is None:
        return None, web.json_response(envelope(9999, "the body is not JSON", 0, None), status=400)
    return body, None


def _reward_sample(app):
    with open(os.path.join(app["content_dir"], REWARD_SAMPLE), "r", encoding="utf-8") as f:
        return json.load(f)


async def result(request):
    _, refusal = await _posted(request)
    if refusal is not None:
        return refusal
    entry = _peer(request).rest_entry("result") or {}
    return await _reply(entry, None if "rst" in entry else _reward_sample(request.app))


async def latency(request):
    _, refusal = await _posted(request)
    if refusal is not None:
        return refusal
    return await _reply(_peer(request).rest_entry("latency") or {}, None)


def _page(key):
    async def page(request):
        request.app["requests"].append({"path": request.path})
        entry = _peer(request).rest_entry(key) or {}
        if entry.get("delayMs"):
            await asyncio.sleep(entry["delayMs"] / 1000)
        return web.Response(text="ok", content_type="text/plain", status=entry.get("status", 200))
    return page


def setup(app):
    signed_in = needs_session(True)
    app.router.add_get("/battle/running/request", signed_in(running))
    app.router.add_get("/rejoin/{variant}/battle/running/request", signed_in(running))
    app.router.add_get("/rejoin/code/{code:\\d+}/battle/running/request", signed_in(running_code))
    app.router.add_post("/battle/result", signed_in(result))
    app.router.add_post("/user/latency", signed_in(latency))
    app.router.add_get("/status", _page("status"))
    app.router.add_get("/probe", _page("probe"))
