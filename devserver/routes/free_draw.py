"""The point draw's free draw: how long until the player's next free draw,
and the free draw itself.

Each user starts with the next free draw due in 3600 s ("remainTime" of the
control path below changes it, per user). The time is kept as a due moment,
so it runs down with the real clock; a test on a manual clock sets it
instead of waiting.

- GET "/users/remainFreeVpRouletteTime": {"remainTime": whole seconds until
  the due moment, 0 once due}.
- GET "/users/freeVpRoulette": refused with 9351 (not due yet) before the due
  moment, changing nothing; once due it answers {"ProvideResult": {"prt":
  [the grant]}, "lastFreeVpRouletteDtm": now in ms} and the next free draw is
  due "cooldown" seconds later (86400). The grant is the user's "grant"
  (below), else one VornPoint draw's goods of 30 VornPoint with grade B and
  an owned ticket entry.
- POST "/_dev/freeDraw/scenario" {"userNum", "remainTime", "cooldown",
  "grant", "dropReply": bool}: sets what is given (the rest stays); with
  "dropReply" the next free draw is carried out (the due moment moves on)
  and its connection is then closed unanswered, as a lost reply.
- GET "/_dev/freeDraw/state?userNum=n": {"remainTime", "draws"} (draws: the
  free draws carried out).
"""
import math
import time

from aiohttp import web

from .api import envelope, needs_session

NOT_DUE = 9351
DEFAULT_REMAIN = 3600
DEFAULT_COOLDOWN = 86400


def now_ms():
    return int(time.time() * 1000)


def default_grant():
    return {"gs": {"c": "1-VORNPOINT", "a": 30},
            "rgs": {"c": "1-VORNPOINT", "a": 30, "rgg": {"grd": "B", "crd": 20}, "rfb": 0},
            "igs": {"c": "12-LABYRINTH_TICKET", "a": 2, "n": 31, "ia": False, "ed": now_ms()}}


def state_of(app, user_num):
    users = app["free_draw_users"]
    if user_num not in users:
        users[user_num] = {"dueMs": now_ms() + DEFAULT_REMAIN * 1000, "cooldown": DEFAULT_COOLDOWN,
                           "grant": None, "dropReply": False, "draws": 0}
    return users[user_num]


def remain_of(state):
    return max(0, math.ceil((state["dueMs"] - now_ms()) / 1000))


def own(request):
    return request["session"]["snm"]


async def note(request):
    await request.read()
    request.app["requests"].append({"path": request.path, "method": request.method})


async def remain_time(request):
    await note(request)
    state = state_of(request.app, own(request))
    return web.json_response(envelope(results={"remainTime": remain_of(state)}))


async def free_draw(request):
    await note(request)
    state = state_of(request.app, own(request))
    if remain_of(state) > 0:
        return web.json_response(envelope(NOT_DUE, "the free draw is not due yet", 0, None))
    state["draws"] += 1
    state["dueMs"] = now_ms() + int(state["cooldown"]) * 1000
    grant = state["grant"] if state["grant"] is not None else default_grant()
    if state["dropReply"]:
        state["dropReply"] = False
        request.transport.close()
        return web.Response(status=200)
    return web.json_response(envelope(results={"ProvideResult": {"prt": [grant]},
                                               "lastFreeVpRouletteDtm": now_ms()}))


async def set_scenario(request):
    body = await request.json()
    try:
        state = state_of(request.app, int(body.get("userNum", 0)))
        if "remainTime" in body:
            state["dueMs"] = now_ms() + int(body["remainTime"]) * 1000
        if "cooldown" in body:
            state["cooldown"] = int(body["cooldown"])
    except (TypeError, ValueError):
        return web.json_response({"error": "userNum, remainTime and cooldown are numbers"}, status=400)
    if "grant" in body:
        state["grant"] = body["grant"]
    if "dropReply" in body:
        state["dropReply"] = bool(body["dropReply"])
    return web.json_response({"ok": True})


async def get_state(request):
    try:
        user_num = int(request.query.get("userNum", "0"))
    except ValueError:
        return web.json_response({"error": "userNum"}, status=400)
    state = state_of(request.app, user_num)
    return web.json_response({"remainTime": remain_of(state), "draws": state["draws"]})


def setup(app):
    app["free_draw_users"] = {}
    signed_in = needs_session(True)
    app.router.add_get("/users/remainFreeVpRouletteTime", signed_in(remain_time))
    app.router.add_get("/users/freeVpRoulette", signed_in(free_draw))
    app.router.add_post("/_dev/freeDraw/scenario", set_scenario)
    app.router.add_get("/_dev/freeDraw/state", get_state)
