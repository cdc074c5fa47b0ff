"""The start-up's last requests after the log-in: the promotion notices (GET
"/notices/{type}/locale/{language}/{buildPlatform}") and the cleared scenarios (GET
"/scenario/clearedScenario"), both with the session of a log-in.

Notices of type PROMOTION (3) are three titled banners of content/promotion/ with ids the client must not rely
on (it renumbers them); notices of type GACHA (4) are the research draws' promotion pictures of
content/promotion/gacha_notices.json, one per draw kind named by "styp"; every other type has none.
GET "/ombrel/registration/issue" gives the
user's registration key {"key": "reg <user>/ok"}. POST "/_dev/notices/scenario" {"failGacha": n, "code": c} makes the next n GACHA requests answer the
code c (9000, a server error, when not given) and forgets the count of GACHA requests; GET "/_dev/notices/state" gives {"gachaRequests"}.
The task list is two scenario tasks of the player.

Fault variant: under "/faulty/{n}/" the same paths, and the settings change POST "/users/{userNum}",
answer HTTP 503 for the first n requests of that exact path and as above after, so a test sees a step
retry. Every request is noted in the app's "requests" list like the user endpoints."""
import hashlib
import json
import os

from aiohttp import web

from .api import envelope, needs_session
from .users import modify, note

PROMOTION = "PROMOTION"
GACHA = "GACHA"
SERVER_ERROR = 9000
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
        for number, name, title in ((41, "banner_red.png", "Season opening"), (17, "banner_blue.png", "New friends"),
                                    (99, "banner_red.png", "Weekend bonus")):
            entry = {"id": number, "typ": PROMOTION, "loc": language, "tit": title}
            entry.update(_banner(request, name))
            found.append(entry)
    elif kind in (GACHA, "4"):
        state = _gacha_state(request.app)
        state["requests"] += 1
        if state["fail"] > 0:
            state["fail"] -= 1
            return web.json_response(envelope(code=state["code"], msg="gacha notices unavailable"))
        found = _gacha_notices(request, language)
    return web.json_response(envelope(results={"notices": found}))


def _gacha_state(app):
    return app["gacha_notices"]


def _gacha_notices(request, language):
    path = os.path.join(request.app["content_dir"], "promotion", "gacha_notices.json")
    with open(path, encoding="utf-8") as f:
        sample = json.load(f)
    found = []
    for notice in sample["notices"]:
        entry = {"id": notice["id"], "typ": GACHA, "loc": language, "styp": notice["subType"],
                 "tit": notice["title"]}
        entry.update(_banner(request, notice["image"]))
        found.append(entry)
    return found


async def registration_issue(request):
    """The registration key a promotion notice's link carries: one per user,
    with a space and a slash so the client's escaping shows."""
    await note(request)
    return web.json_response(envelope(results={"key": "reg %s/ok" % request["session"]["snm"]}))


async def set_notice_scenario(request):
    body = await request.json()
    state = _gacha_state(request.app)
    state["fail"] = int(body.get("failGacha", 0))
    state["code"] = int(body.get("code", SERVER_ERROR))
    state["requests"] = 0
    return web.json_response({"ok": True})


async def get_notice_state(request):
    return web.json_response({"gachaRequests": _gacha_state(request.app)["requests"]})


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
    app["gacha_notices"] = {"fail": 0, "code": SERVER_ERROR, "requests": 0}
    app.router.add_post("/_dev/notices/scenario", set_notice_scenario)
    app.router.add_get("/_dev/notices/state", get_notice_state)
    routes = [
        ("GET", "/notices/{type}/locale/{language}/{platform}", notices),
        ("GET", "/scenario/clearedScenario", cleared_scenario),
        ("GET", "/ombrel/registration/issue", registration_issue),
    ]
    for method, path, handler in routes:
        app.router.add_route(method, path, signed_in(handler))
    routes.append(("POST", "/users/{userNum:\\d+}", modify))
    for method, path, handler in routes:
        app.router.add_route(method, "/faulty/{fails:\\d+}" + path, faulty(signed_in(handler)))
