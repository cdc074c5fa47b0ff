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

Registered rooms keep the body that was sent (title, language, concept, address), with the user and
nickname of the session, so "/broadcast/getAllRoom" lists what the streamer typed.

Switch for the tests: POST "/_dev/broadcast/liveRooms" {"sample": true} lists other streamers' live
rooms beside the registered ones: LIVE_SAMPLE below, in several languages and with several concepts,
each started the given minutes before the request; {"rooms": [...]} lists those instead (the same
fields, "startedMinutesAgo" included); {} lists none again.

Switch for the tests: POST "/_dev/broadcast/openRooms" {"rooms": [...]} lists those rooms instead;
{"rooms": null} answers a success without a list; {} puts the sample back."""

import copy
import json
import os
import time

from aiohttp import web

from .api import envelope, needs_session
from .users import note

NOT_OWN_ROOM = 9000  # the path names another user than the session's
NO_EXIST_BROADCAST_ROOM = 9350
OPEN_ROOMS = os.path.join("rooms", "openRooms.json")
SAMPLE = "sample"  # the switch's default: the sample's rooms

# Other streamers' live rooms: (user, language code, concept tags, minutes since the start).
LIVE_SAMPLE = [
    {"unm": 7101, "lanc": "ko", "conc": "Rank,Cam", "startedMinutesAgo": 125},
    {"unm": 7102, "lanc": "en", "conc": "Team", "startedMinutesAgo": 40},
    {"unm": 7103, "lanc": "ja", "conc": "Walkthrough,Event", "startedMinutesAgo": 90},
    {"unm": 7104, "lanc": "th", "conc": "", "startedMinutesAgo": 10},
    {"unm": 7105, "lanc": "ja", "conc": "Gacha", "startedMinutesAgo": 5},
    {"unm": 7106, "lanc": "en", "conc": "Normal,Tournament", "startedMinutesAgo": 200},
    {"unm": 7107, "lanc": "etc", "conc": "Rank", "startedMinutesAgo": 30},
]
HOUR_MS = 3600000


def _now_ms():
    return int(time.time() * 1000)


def _live_room(entry):
    started = _now_ms() - int(entry.get("startedMinutesAgo", 0)) * 60000
    user = int(entry["unm"])
    room = {"unm": user, "nnm": "streamer-%d" % user, "ttl": "live %d" % user, "lanc": "en", "pft": "Twitch",
            "wbad": "https://live.example/%d" % user, "conc": "", "lrp": 1200, "isBanner": False}
    room.update({k: v for k, v in entry.items() if k != "startedMinutesAgo"})
    room["stdtm"] = started
    room["eddtm"] = started + 2 * HOUR_MS
    return room


def registered_room(app, user_num):
    """The body the player registered last, or None."""
    return copy.deepcopy(app["broadcast_registered"].get(user_num))


def live_rooms(app):
    """The other streamers' rooms the switch lists, started relative to now."""
    return [_live_room(entry) for entry in app["broadcast_live"]]


def _own(request):
    return int(request.match_info["userNum"]) == request["session"]["snm"]


def _not_own():
    return web.json_response(envelope(NOT_OWN_ROOM, "not your room", 0, None))


async def add_room(request):
    await note(request)
    if not _own(request):
        return _not_own()
    try:
        body = await request.json()
    except ValueError:
        body = None
    if isinstance(body, dict):
        # The listed record speaks for the session's player whatever the body names.
        body = {k: v for k, v in body.items() if k not in ("unm", "nnm")}
        body["unm"] = request["session"]["snm"]
        body["nnm"] = "streamer-%d" % body["unm"]
        request.app["broadcast_registered"][body["unm"]] = body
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
    request.app["broadcast_registered"].pop(request["session"]["snm"], None)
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


async def set_live_rooms(request):
    body = await request.json()
    if not isinstance(body, dict) or ("rooms" in body and not isinstance(body["rooms"], list)):
        raise web.HTTPBadRequest(text='wants {"sample": true}, {"rooms": [...]} or {}')
    if body.get("sample"):
        request.app["broadcast_live"] = copy.deepcopy(LIVE_SAMPLE)
    else:
        request.app["broadcast_live"] = copy.deepcopy(body.get("rooms", []))
    return web.json_response({"ok": True})


def setup(app):
    app["broadcast_open_rooms"] = SAMPLE
    app["broadcast_registered"] = {}
    app["broadcast_live"] = []
    signed_in = needs_session(True)
    app.router.add_post("/broadcast/addRoomInfo/{userNum:\\d+}", signed_in(add_room))
    app.router.add_get("/broadcast/removeRoomInfo/{userNum:\\d+}", signed_in(remove_room))
    app.router.add_get("/broadcast/openRoomList", signed_in(open_rooms))
    app.router.add_post("/_dev/broadcast/openRooms", set_open_rooms)
    app.router.add_post("/_dev/broadcast/liveRooms", set_live_rooms)
