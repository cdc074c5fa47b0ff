"""The running-battle request of a rejoin: GET "/battle/running/request" with a
log-in's session. No battle runs on the development server, so the plain path
answers NO_RUNNING_BATTLE_EXISTS (10006); the variants under "/rejoin/" give
the other replies a rejoin meets:

- "/rejoin/started/battle/running/request": a battle that has started;
- "/rejoin/matched/battle/running/request": a battle matched, not started;
- "/rejoin/code/{code}/battle/running/request": the server code given.

Every request is noted in the app's "requests" list with its path."""

from aiohttp import web

from .api import envelope, needs_session

NO_RUNNING_BATTLE_EXISTS = 10006


def running_result(started):
    return {"isChatRestricted": True, "battleHost": "battle.example:7000", "isStarted": started,
            "battleSeatKey": "seat-1", "roomKey": "room-9"}


async def running(request):
    request.app["requests"].append({"path": request.path})
    variant = request.match_info.get("variant")
    if variant is None:
        return web.json_response(envelope(NO_RUNNING_BATTLE_EXISTS, "NO_RUNNING_BATTLE_EXISTS", 0, None))
    if variant in ("started", "matched"):
        return web.json_response(envelope(results=running_result(variant == "started")))
    raise web.HTTPNotFound()


async def running_code(request):
    request.app["requests"].append({"path": request.path})
    code = int(request.match_info["code"])
    return web.json_response(envelope(code, "server says %d" % code, 0, None))


def setup(app):
    signed_in = needs_session(True)
    app.router.add_get("/battle/running/request", signed_in(running))
    app.router.add_get("/rejoin/{variant}/battle/running/request", signed_in(running))
    app.router.add_get("/rejoin/code/{code:\\d+}/battle/running/request", signed_in(running_code))
