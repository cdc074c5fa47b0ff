"""The lobby's ban list: GET "/characters/banList" answers the play modes and
the characters under a temporary ban for the signed-in player (the session's
user number), under their short keys ("bml", "cls", "bmd", "gst", "bdtm",
"edtm"), and notes the request in the app's "requests" list.

Every player sees content/nickname/banList.json until a test sets another
list: POST "/_dev/characters/banList" {"userNum": n, "banList": {...}} stores
that player's list; "banList": null makes the path fail with the server error
9999 (no error action). An entry's "bdtmOffsetMs" and "edtmOffsetMs" are
milliseconds from the moment of the request and become its "bdtm" and "edtm"
(epoch milliseconds), so a ban can be running, ended or not begun yet on any
day. The sample bans class 3 from normal and ranked play and class 14 from
normal play, bans ranked play itself, keeps team play in maintenance and
holds a single-play ban that ended an hour ago.

The nickname duplicate check and creation are routes/users.py's. A lost
creation reply: POST "/_dev/nickname/loseReplies" {"count": n} makes the
next n creations ("/users/{n}/initNickname") take effect on the server and
then answer HTTP 502 with no envelope, as a gateway that lost the reply
would; GET tells how many are still to be lost. The creation that is sent
again finds the name already the player's own, which is free to that
player, and is answered as created."""

import json
import os
import time

from aiohttp import web

from .api import envelope, needs_session
from .users import note

SERVER_FAULT = 9999
SAMPLE = os.path.join(os.path.dirname(__file__), "..", "..", "content", "nickname", "banList.json")
OFFSETS = (("bdtmOffsetMs", "bdtm"), ("edtmOffsetMs", "edtm"))


def sample_ban_list():
    with open(SAMPLE, encoding="utf-8") as source:
        return json.load(source)


def dated(entries, now_ms):
    """The entries with their offsets turned into epoch milliseconds."""
    out = []
    for entry in entries or []:
        entry = dict(entry)
        for offset, key in OFFSETS:
            if offset in entry:
                entry[key] = now_ms + int(entry.pop(offset))
        out.append(entry)
    return out


async def ban_list(request):
    await note(request)
    stored = request.app.setdefault("ban_lists", {})
    user_num = request["session"]["snm"]
    listed = stored[user_num] if user_num in stored else sample_ban_list()
    if listed is None:
        return web.json_response(envelope(code=SERVER_FAULT, msg="ban list failed"))
    now_ms = int(time.time() * 1000)
    return web.json_response(envelope(results={
        "characterBanList": dated(listed.get("characterBanList"), now_ms),
        "gameStatusBanList": dated(listed.get("gameStatusBanList"), now_ms)}))


async def set_ban_list(request):
    body = await request.json()
    if not isinstance(body, dict) or not isinstance(body.get("userNum"), int) or "banList" not in body:
        raise web.HTTPBadRequest(text='wants {"userNum": n, "banList": {...} or null}')
    given = body["banList"]
    if given is not None and not isinstance(given, dict):
        raise web.HTTPBadRequest(text="banList must be an object or null")
    request.app.setdefault("ban_lists", {})[body["userNum"]] = given
    return web.json_response({"banList": given})


@web.middleware
async def lose_creation_replies(request, handler):
    response = await handler(request)
    if request.method == "POST" and request.path.endswith("/initNickname") and request.app["lost_creation_replies"] > 0:
        request.app["lost_creation_replies"] -= 1
        return web.Response(status=502, text="bad gateway")
    return response


async def set_lost_creation_replies(request):
    body = await request.json()
    count = body.get("count") if isinstance(body, dict) else None
    if not isinstance(count, int) or isinstance(count, bool) or count < 0:
        raise web.HTTPBadRequest(text='wants {"count": n}, n >= 0')
    request.app["lost_creation_replies"] = count
    return web.json_response({"count": count})


async def get_lost_creation_replies(request):
    return web.json_response({"count": request.app["lost_creation_replies"]})


def setup(app):
    app.router.add_get("/characters/banList", needs_session(True)(ban_list))
    app.router.add_post("/_dev/characters/banList", set_ban_list)
    app["lost_creation_replies"] = 0
    app.middlewares.append(lose_creation_replies)
    app.router.add_post("/_dev/nickname/loseReplies", set_lost_creation_replies)
    app.router.add_get("/_dev/nickname/loseReplies", get_lost_creation_replies)
