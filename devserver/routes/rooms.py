"""The REST paths that open the way into a room on a battle server, each with a log-in's session and,
but for the scenario start, the battle options (BattleOptionParam) as JSON body:

- POST "/ingame/create/{mode}" and "/ingame/createOpen/{mode}": a new private or open room;
- POST "/ingame/join/{mode}/{roomKey}" and "/ingame/joinOpen/{mode}/{roomKey}/{password}": a room
  named by its key (and, for an open room, its password);
- GET "/scenario/{task}/start": the room of a scenario task; the run is recorded for the clear
  (routes/scenario_runs.py).

They answer the IngameRequestResult of content/rooms/serverInfo.json; its server address, when
empty, becomes the battle peer on this server (ws://127.0.0.1:PORT/battle/ws), where the room
requests themselves go (routes/battlepeer.py). The keys listed in content/rooms/rooms.json answer
with the server code given there instead (a full room, a room that does not exist), or, with code
200, with no result at all (a faulty server).

The key and the password are single path segments: a percent-encoded "/", "?" or "%" stays inside
its segment. Every request is noted in the app's "requests" list with its path as decoded, the
path as it arrived ("rawPath"), the decoded segments after the operation ("args"), the method and
the body.

Switch for the tests: POST "/_dev/rooms/bareAddress" {"on": true} keeps the server address of every
room reply empty (a server that names no battle server) until it is set {"on": false}."""

import json
import os

from aiohttp import web

from .api import envelope, needs_session
from .scenario_runs import note_run

SERVER_INFO = os.path.join("rooms", "serverInfo.json")
ROOMS = os.path.join("rooms", "rooms.json")


def _content(app, name):
    with open(os.path.join(app["content_dir"], name), "r", encoding="utf-8") as f:
        return json.load(f)


async def _note(request, args, with_body):
    body = None
    if with_body:
        text = await request.text()
        try:
            body = json.loads(text)
        except ValueError:
            body = None
    note = {"path": request.path, "rawPath": request.raw_path, "method": request.method, "args": args,
            "body": body}
    request.app["requests"].append(note)
    return note


def _server_info(request):
    result = _content(request.app, SERVER_INFO)
    info = result.setdefault("ingameServerInfo", {})
    if request.app["rooms_bare_address"]:
        info["a"] = ""
    elif not info.get("a"):
        port = request.transport.get_extra_info("sockname")[1]
        info["a"] = f"ws://127.0.0.1:{port}/battle/ws"
    return result


def _room_refusal(request, room_key):
    # The server's code for a key the sample lists, or None.
    entry = _content(request.app, ROOMS).get("rooms", {}).get(room_key)
    if entry is None:
        return None
    return web.json_response(envelope(entry["cod"], entry["msg"], entry.get("eac", 0), None))


def _room(kind, with_key, with_body=True):
    async def handler(request):
        info = request.match_info
        args = [info[name] for name in ("mode", "task", "roomKey", "password") if name in info]
        note = await _note(request, args, with_body)
        if with_body and note["body"] is None:
            return web.json_response(envelope(9999, "the body is not JSON", 0, None), status=400)
        if with_key:
            refusal = _room_refusal(request, info["roomKey"])
            if refusal is not None:
                return refusal
        if kind == "scenarioStart":
            note_run(request, int(info["task"]))
        return web.json_response(envelope(results=_server_info(request)))
    handler.__name__ = kind
    return handler


async def set_bare_address(request):
    body = await request.json()
    if not isinstance(body, dict) or not isinstance(body.get("on"), bool):
        raise web.HTTPBadRequest(text='wants {"on": true or false}')
    request.app["rooms_bare_address"] = body["on"]
    return web.json_response({"ok": True})


def setup(app):
    app["rooms_bare_address"] = False
    app.router.add_post("/_dev/rooms/bareAddress", set_bare_address)
    signed_in = needs_session(True)
    app.router.add_post("/ingame/create/{mode:-?\\d+}", signed_in(_room("create", False)))
    app.router.add_post("/ingame/createOpen/{mode:-?\\d+}", signed_in(_room("createOpen", False)))
    app.router.add_post("/ingame/join/{mode:-?\\d+}/{roomKey}", signed_in(_room("join", True)))
    app.router.add_post("/ingame/joinOpen/{mode:-?\\d+}/{roomKey}/{password}", signed_in(_room("joinOpen", True)))
    app.router.add_get("/scenario/{task:-?\\d+}/start", signed_in(_room("scenarioStart", False, with_body=False)))
