"""The tournament's summary for the lobby: GET "/tournament/summary" answers
the stored summary (the record's own field names as keys, dates in epoch
milliseconds) and notes the request in the app's "requests" list.

The summary starts as a tournament that opened at the tournament start the
other replies carry, in its first stage of two (30 min of entry, 90 min of
play), without an entry of the player. POST "/_dev/tournament/summary"
{"summary": {...}} merges the given keys into it ("stage": 0 makes it a
summary without a stage; "tournament" with a "startDtm" moves the start);
{"code": n} makes every following summary request fail with that server
code until a summary is set again. GET on the same path tells the stored
summary and code."""

import copy
import time

from aiohttp import web

from .api import envelope, needs_session
from .community import TOURNAMENT_START_MS
from .users import note

DEFAULT_SUMMARY = {
    "tournament": {"mode": 1, "startDtm": TOURNAMENT_START_MS},
    "leagueBorder": 1,
    "stage": 1,
    "modeSetting": {"matchingDuration": 30, "stageDuration": 90, "maxStage": 2},
    "stateList": [],
    "userEntryList": [],
    "rank": 0,
    "totalParticipant": 0,
    "isFinished": False,
    "typeTicketMap": {"1": 1},
}


async def summary(request):
    await note(request)
    code = request.app["tournament_summary_code"]
    if code is not None:
        return web.json_response(envelope(code, "tournament summary refused", 0, None))
    results = dict(request.app["tournament_summary"])
    results["serverTime"] = int(time.time() * 1000)
    return web.json_response(envelope(results=results))


async def set_summary(request):
    body = await request.json()
    if not isinstance(body, dict) or ("summary" in body) == ("code" in body):
        raise web.HTTPBadRequest(text='wants {"summary": {...}} or {"code": n}')
    if "code" in body:
        if not isinstance(body["code"], int):
            raise web.HTTPBadRequest(text="code must be an integer")
        request.app["tournament_summary_code"] = body["code"]
    else:
        if not isinstance(body["summary"], dict):
            raise web.HTTPBadRequest(text="summary must be an object")
        request.app["tournament_summary"].update(body["summary"])
        request.app["tournament_summary_code"] = None
    return await get_summary(request)


async def get_summary(request):
    return web.json_response({"summary": request.app["tournament_summary"],
                              "code": request.app["tournament_summary_code"]})


def setup(app):
    app["tournament_summary"] = copy.deepcopy(DEFAULT_SUMMARY)
    app["tournament_summary_code"] = None  # a server code every summary request fails with, or None
    app.router.add_get("/tournament/summary", needs_session(True)(summary))
    app.router.add_post("/_dev/tournament/summary", set_summary)
    app.router.add_get("/_dev/tournament/summary", get_summary)
