"""The lobby's entered character: GET "/characters/activeCharacter" answers the
signed-in player's entered character (the session's user number) under its
short keys, with the tournament's start, and notes the request in the app's
"requests" list.

Every player enters with the living character the lobby record enters
(number 11, class 1, skin 101) until a test sets another: POST
"/_dev/characters/activeCharacter" {"userNum": n, "character": {...}} merges
the given keys into that player's character ("ctt": 3 with "ddmAgoMs": 30000
makes it dead since 30 s, so the revival falls 59 min 30 s from now);
"character": null answers a reply without an entered character. GET on the same path tells the stored characters.

GET "/characters/info/{code}" (which the lobby asks for its voice) answers
the entered character with no skins and no signatures: the player holds no
signature levels here; a class a test set for the player answers what was set
(routes/character_detail.py). POST "/_dev/characters/signatures" {"userNum": n}
makes that player's info replies (both kinds) carry the growth signatures
routes/signature.py keeps for the class, as the game server's replies do, so
the detail screen's signature page opens on the levels its changes start
from (the first such reply gives the player the service's sample goods, as
any signature request does)."""

import time

from aiohttp import web

from .api import envelope, needs_session
from .character_detail import stored_info
from .community import TOURNAMENT_START_MS
from .signature import signatures
from .users import note

NORMAL, DEAD = 1, 3


def default_character(user_num):
    return {"cnm": 11, "unm": user_num, "cls": 1, "crd": 1, "ast": 101, "cpt": 2, "ctt": NORMAL, "leg": 5,
            "ddm": 0, "psi": 6001}


def character_of(app, user_num):
    stored = app["active_characters"]
    if user_num not in stored:
        stored[user_num] = default_character(user_num)
    return stored[user_num]


async def active_character(request):
    await note(request)
    character = character_of(request.app, request["session"]["snm"])
    results = {"newRequestArrived": False, "tournamentStartDtm": TOURNAMENT_START_MS}
    if character is not None:
        results["activeCharacter"] = character
    return web.json_response(envelope(results=results))


async def character_info(request):
    await note(request)
    user_num, code = request["session"]["snm"], int(request.match_info["code"])
    results = stored_info(request.app, user_num, code)
    if results is None:
        character = character_of(request.app, user_num) or {}
        results = {"character": character, "characterSkins": [], "characterSignatureList": [],
                   "characterDocument": {}}
    if user_num in request.app["info_signatures"]:
        # A copy: the stored reply stays as the test set it.
        results = dict(results, characterSignatureList=signatures(request, code))
    return web.json_response(envelope(results=results))


async def set_info_signatures(request):
    body = await request.json()
    if not isinstance(body, dict) or not isinstance(body.get("userNum"), int):
        raise web.HTTPBadRequest(text='wants {"userNum": n}')
    request.app["info_signatures"].add(body["userNum"])
    return web.json_response({"ok": True})


async def set_active_character(request):
    body = await request.json()
    if not isinstance(body, dict) or not isinstance(body.get("userNum"), int) or "character" not in body:
        raise web.HTTPBadRequest(text='wants {"userNum": n, "character": {...} or null}')
    user_num, given = body["userNum"], body["character"]
    if given is None:
        request.app["active_characters"][user_num] = None
    elif isinstance(given, dict):
        character = dict(character_of(request.app, user_num) or default_character(user_num))
        given = dict(given)
        ago = given.pop("ddmAgoMs", None)
        character.update(given)
        if isinstance(ago, int):
            character["ddm"] = int(time.time() * 1000) - ago
        request.app["active_characters"][user_num] = character
    else:
        raise web.HTTPBadRequest(text="character must be an object or null")
    return web.json_response({"character": request.app["active_characters"][user_num]})


async def get_active_characters(request):
    return web.json_response({str(k): v for k, v in request.app["active_characters"].items()})


def setup(app):
    app["active_characters"] = {}  # userNum -> the entered character, or None for none
    app["info_signatures"] = set()  # players whose info replies carry signature.py's levels
    app.router.add_get("/characters/activeCharacter", needs_session(True)(active_character))
    app.router.add_get("/characters/info/{code:\\d+}", needs_session(True)(character_info))
    app.router.add_post("/_dev/characters/activeCharacter", set_active_character)
    app.router.add_get("/_dev/characters/activeCharacter", get_active_characters)
    app.router.add_post("/_dev/characters/signatures", set_info_signatures)
