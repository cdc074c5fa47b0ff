"""The start-up's last requests after the log-in: the promotion notices (GET
"/notices/{type}/locale/{language}/{buildPlatform}") and the cleared scenarios (GET
"/scenario/clearedScenario"), both with the session of a log-in.

Notices of type PROMOTION (3) are three banners of content/promotion/ with ids the client must not rely
on (it renumbers them); every other type has none. The task list is two scenario tasks of the player.

Fault variant: under "/faulty/{n}/" the same paths, and the settings change POST "/users/{userNum}",
answer HTTP 503 for the first n requests of that exact path and as above after, so a test sees a step
retry. Every request is noted in the app's "requests" list like the user endpoints."""
import hashlib
import os

from aiohttp import web

from .api import envelope, needs_session
from .users import modify, note

PROMOTION = "PROMOTION"
_FAULT_HITS = {}


def _banner(request, name):
    path = os.path.join(request.app["content_dir"], "promotion", name)
    with open(path, "rb") as f:
        digest = hashlib.sha1(f.read()).hexdigest()
    return {"bsi": name, "ihs": digest}


async def notices(request):
    await note(request)
    kind = request.match_info["type"]
    language = request.match_info["language"]
    found = []
    if kind in (PROMOTION, "3"):
        for number, name in ((41, "banner_red.png"), (17, "banner_blue.png"), (99, "banner_red.png")):
            entry = {"id": number, "typ": PROMOTION, "loc": language}
            entry.update(_banner(request, name))
            found.append(entry)
    return web.json_response(envelope(results={"notices": found}))


async def cleared_scenario(request):
    await note(request)
    user_num = request["session"]["snm"]
    tasks = [
        {"unm": user_num, "tnm": 1, "anm": 1, "atp": "PRACTICE", "ptp": "NONE", "ptn": 0, "pab": True, "crd": True,
         "cct": 2},
        {"unm": user_num, "tnm": 2, "anm": 1, "atp": "PRACTICE", "ptp": "PRACTICE", "ptn": 1, "pab": True,
         "crd": False, "cct": 0},
    ]
    return web.json_response(envelope(results={"tasks": tasks}))


def faulty(handler):
    async def wrapped(request):
        limit = int(request.match_info["fails"])
        hits = _FAULT_HITS.get(request.path, 0) + 1
        _FAULT_HITS[request.path] = hits
        if hits <= limit:
            await note(request)
            raise web.HTTPServiceUnavailable(text="try again")
        return await handler(request)
    return wrapped


def setup(app):
    signed_in = needs_session(True)
    routes = [
        ("GET", "/notices/{type}/locale/{language}/{platform}", notices),
        ("GET", "/scenario/clearedScenario", cleared_scenario),
    ]
    for method, path, handler in routes:
        app.router.add_route(method, path, signed_in(handler))
    routes.append(("POST", "/users/{userNum:\\d+}", modify))
    for method, path, handler in routes:
        app.router.add_route(method, "/faulty/{fails:\\d+}" + path, faulty(signed_in(handler)))
