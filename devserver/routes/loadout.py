"""What the loadout before a match asks: the change of the active perk preset
(POST "/users/{userNum}/changePerk/", body {"perkNum", "perkIdList"}), the characters a
mode may take ("/characters/mode/{mode}") and the skins of one class
("/characters/{characterClass}/skins").

The answers come from content/loadout/loadout.json: a preset number listed under
"refusedPerkNums" is refused with PERK_NOT_FOUND; "charactersByMode" and "skinsByClass"
hold the records by mode and class number (an unlisted one gets an empty list). The
preset the server answers keeps the ids the body sent and is the only activated one. Every
request is noted with its body; a path user other than the session's is refused."""

import json
import os

from aiohttp import web

from .api import MALFORMED_SESSION, envelope

RECORDS = os.path.join("loadout", "loadout.json")
PERK_NOT_FOUND = 9201


def _records(app):
    with open(os.path.join(app["content_dir"], RECORDS), "r", encoding="utf-8") as f:
        return json.load(f)


def _number(request, name):
    try:
        return int(request.match_info[name])
    except ValueError:
        raise web.HTTPBadRequest(text=name + " must be a number")


def _own(request):
    session = request.get("session")
    return session["snm"] if session else None


async def change_perk(request):
    user = _number(request, "userNum")
    try:
        body = json.loads(await request.text())
    except ValueError:
        body = None
    request.app["requests"].append({"path": request.path, "body": body})
    if _own(request) is not None and user != _own(request):
        return web.json_response(envelope(MALFORMED_SESSION, "not your user", 0, None))
    ids = body.get("perkIdList") if isinstance(body, dict) else None
    num = body.get("perkNum") if isinstance(body, dict) else None
    if not isinstance(num, int) or not isinstance(ids, list) or len(ids) != 3:
        return web.json_response(envelope(9999, "perkNum and three perk ids are needed", 0, None), status=400)
    if num in _records(request.app)["refusedPerkNums"]:
        return web.json_response(envelope(PERK_NOT_FOUND, "no such perk preset", 0, None))
    preset = {"num": num, "userNum": user, "name": "DEFAULT" if num == 1 else f"Preset {num}",
              "category": ids[0], "baseFirst": ids[1], "baseSecond": ids[2], "activated": True}
    return web.json_response(envelope(results={"perkList": preset}))


async def characters_of_mode(request):
    request.app["requests"].append({"path": request.path})
    mode = _number(request, "mode")
    listed = _records(request.app)["charactersByMode"].get(str(mode), [])
    for c in listed:
        c["unm"] = _own(request) or 0
    return web.json_response(envelope(results={"characters": listed}))


async def skins_of_class(request):
    request.app["requests"].append({"path": request.path})
    character_class = _number(request, "characterClass")
    listed = _records(request.app)["skinsByClass"].get(str(character_class), [])
    for s in listed:
        s["unm"] = _own(request) or 0
    return web.json_response(envelope(results={"skins": listed}))


def setup(app):
    app.router.add_post("/users/{userNum}/changePerk/", change_perk)
    app.router.add_get("/characters/mode/{mode}", characters_of_mode)
    app.router.add_get("/characters/{characterClass}/skins", skins_of_class)
