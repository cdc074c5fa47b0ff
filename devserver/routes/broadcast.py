"""The broadcast directory's own paths, each with a log-in's session:

- POST "/broadcast/addRoomInfo/{u}" with the room as the body: a streamer's room registration. The
  body is recorded (GET "/_dev/requests") and the player's room is listed from then on by
  "/broadcast/getAllRoom" (the directory of lobby_init.py).
- GET "/broadcast/removeRoomInfo/{u}": the player's room leaves that list; a player whose room is
  not listed gets 9350 (NO_EXIST_BROADCAST_ROOM).
- GET "/broadcast/openRoomList": {"openRoomList": [...]}, the open ready rooms
  (BroadcastReadyRoom records) of content/rooms/openRooms.json, or what the switch below set.

The paths that name a user answer only the session's own number (9000 otherwise, nothing changed):
the number in the path is never trusted over the session.

Switch for the tests: POST "/_dev/broadcast/openRooms" {"rooms": [...]} lists those rooms instead;
{"rooms": null} answers a success without a list; {} puts the sample back."""

import copy
import json
import os

from aiohttp import web

from .api import envelope, needs_session
from .users import note

NOT_OWN_ROOM = 9000  # the path names another user than the session's
NO_EXIST_BROADCAST_ROOM = 9350
OPEN_ROOMS = os.path.join("rooms", "openRooms.json")
SAMPLE = "sample"  # the switch's default: the sample's rooms


def _own(request):
    return int(request.match_info["userNum"]) == request["session"]["snm"]


def _not_own():
    return web.json_response(envelope(NOT_OWN_ROOM, "not your room", 0, None))


async def add_room(request):
    await note(request)
    if not _own(request):
        return _not_own()
    directory = request.app["lobby_broadcast"]
    listed = directory.setdefault("roomsOf", [])
    if "own" not in listed:
        listed.append("own")
    return web.json_response(envelope(results={}))


async def remove_room(request):
    await note(request)
    if not _own(request):
        return _not_own()
    listed = request.app["lobby_broadcast"].get("roomsOf", [])
    if "own" not in listed:
        return web.json_response(envelope(NO_EXIST_BROADCAST_ROOM, "NO_EXIST_BROADCAST_ROOM", 0, None))
    listed.remove("own")
    return web.json_response(envelope(results={}))


async def open_rooms(request):
    await note(request)
    rooms = request.app["broadcast_open_rooms"]
    if rooms == SAMPLE:
        with open(os.path.join(request.app["content_dir"], OPEN_ROOMS), "r", encoding="utf-8") as f:
            rooms = json.load(f)["openRoomList"]
    if rooms is None:
        return web.json_response(envelope(results={}))
    return web.json_response(envelope(results={"openRoomList": copy.deepcopy(rooms)}))


async def set_open_rooms(request):
    body = await request.json()
    if not isinstance(body, dict) or ("rooms" in body and not (body["rooms"] is None or isinstance(body["rooms"], list))):
        raise web.HTTPBadRequest(text='wants {"rooms": [...] or null}, or {}')
    request.app["broadcast_open_rooms"] = body["rooms"] if "rooms" in body else SAMPLE
    return web.json_response({"ok": True})


def setup(app):
    app["broadcast_open_rooms"] = SAMPLE
    signed_in = needs_session(True)
    app.router.add_post("/broadcast/addRoomInfo/{userNum:\\d+}", signed_in(add_room))
    app.router.add_get("/broadcast/removeRoomInfo/{userNum:\\d+}", signed_in(remove_room))
    app.router.add_get("/broadcast/openRoomList", signed_in(open_rooms))
    app.router.add_post("/_dev/broadcast/openRooms", set_open_rooms)
