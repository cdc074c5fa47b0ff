"""What the loadout before a match asks: the change of the active perk preset
(POST "/users/{userNum}/changePerk/", body {"perkNum", "perkIdList"}), the characters a
mode may take ("/characters/mode/{mode}") and the skins of one class
("/characters/{characterClass}/skins").

The answers come from content/loadout/loadout.json: a preset number listed under
"refusedPerkNums" is refused with PERK_NOT_FOUND; "charactersByMode" and "skinsByClass"
hold the records by mode and class number (an unlisted one gets an empty list). The
preset the server answers keeps the ids the body sent and is the only activated one. Every
request needs a signed-in session and is noted (the change with its body); a path user
other than the session's is refused."""

import os

from aiohttp import web

from .api import MALFORMED_SESSION, content_json, envelope, needs_session, noted_json_body, path_number

RECORDS = os.path.join("loadout", "loadout.json")
PERK_NOT_FOUND = 9201


def _records(app):
    return content_json(app, RECORDS)


_number = path_number


def _own(request):
    return request["session"]["snm"]


async def change_perk(request):
    user = _number(request, "userNum")
    body = await noted_json_body(request)
    if user != _own(request):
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


def _listing(table, parameter, result_key):
    """A route answering the records of `table` under the path parameter, owned by the caller."""
    async def listed(request):
        request.app["requests"].append({"path": request.path})
        key = str(_number(request, parameter))
        records = _records(request.app)[table].get(key, [])
        for record in records:
            record["unm"] = _own(request)
        return web.json_response(envelope(results={result_key: records}))
    return listed


def setup(app):
    signed_in = needs_session(True)
    app.router.add_post("/users/{userNum}/changePerk/", signed_in(change_perk))
    app.router.add_get("/characters/mode/{mode}", signed_in(_listing("charactersByMode", "mode", "characters")))
    app.router.add_get("/characters/{characterClass}/skins",
                       signed_in(_listing("skinsByClass", "characterClass", "skins")))
