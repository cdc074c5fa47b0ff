"""The character detail screen's own paths.

GET "/characters/info/{code}" answers, for a player and class a test has set
with POST "/_dev/characters/info" {"userNum": n, "characterClass": c,
"character": {...}, "characterSkins": [...]}, that character and those skins
(short keys, as the client reads them) with no signatures; classes not set
fall back to the lobby's entered character (routes/lobby_character.py). The
character and its skins also join the player's shop state (routes/store.py), which
answers the entry with a skin (PUT "/characters/activeSkin/{skin}").

POST "/_dev/characters/fail" {"paths": [...]} makes each listed path (as
requested, with its numbers) answer the server code 9999 with no error
action until the list is set again; {"paths": []} ends it. It covers every
path, so a test can fail the settings POST "/users/{n}" as well."""

from aiohttp import web

from .api import envelope
from .store import adopt_character
from .users import note

SERVER_FAULT = 9999
NO_ACTION = 0


def stored_info(app, user_num, code):
    """The test's reply for that player's class, or None."""
    return app["detail_infos"].get((user_num, code))


@web.middleware
async def failing_paths(request, handler):
    if request.path in request.app["detail_fail"]:
        await note(request)
        return web.json_response(envelope(SERVER_FAULT, "failed on request", NO_ACTION, None))
    return await handler(request)


async def set_info(request):
    body = await request.json()
    if not isinstance(body, dict) or not isinstance(body.get("userNum"), int) or \
            not isinstance(body.get("characterClass"), int) or not isinstance(body.get("character"), dict):
        raise web.HTTPBadRequest(text='wants {"userNum": n, "characterClass": c, "character": {...}, '
                                      '"characterSkins": [...]}')
    skins = body.get("characterSkins", [])
    if not isinstance(skins, list):
        raise web.HTTPBadRequest(text="characterSkins must be a list")
    request.app["detail_infos"][(body["userNum"], body["characterClass"])] = {
        "character": body["character"], "characterSkins": skins,
        "characterSignatureList": [], "characterDocument": {}}
    adopt_character(request.app, body["userNum"], body["character"], skins)
    return web.json_response({"ok": True})


async def set_fail(request):
    body = await request.json()
    paths = body.get("paths") if isinstance(body, dict) else None
    if not isinstance(paths, list) or not all(isinstance(p, str) for p in paths):
        raise web.HTTPBadRequest(text='wants {"paths": ["/path", ...]}')
    request.app["detail_fail"] = set(paths)
    return web.json_response({"ok": True})


def setup(app):
    app["detail_infos"] = {}  # (userNum, class) -> the info reply's results
    app["detail_fail"] = set()
    app.middlewares.append(failing_paths)
    app.router.add_post("/_dev/characters/info", set_info)
    app.router.add_post("/_dev/characters/fail", set_fail)
