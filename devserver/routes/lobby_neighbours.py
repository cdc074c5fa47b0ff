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
summary and code.

POST "/tournament/lastUpdate" checks a tournament entry {"t": mode, "lb":
league border, "s": stage} against the stored summary and the server's
clock before the player is shown the loadout: a summary without a stage or
a tournament, or a moment before the start, is 10350 (not in progress); a
stage other than the summary's, or the stage's entry window already closed,
10351 (past stage); a league below the summary's own league border 10353
(ineligible league); a mode outside 1 to 4 or a body that is not such an
entry 9012. A passed check answers the entry {"stg", "rk": 0, "lb", "tm"}
and is kept in the app's "tournament_checks". Every request is noted in
"requests" with its body (null when it is not JSON)."""

import copy
import json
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


NOT_IN_PROGRESS = 10350
PAST_STAGE = 10351
INELIGIBLE_LEAGUE = 10353
BAD_REQUEST = 9012


def _int_field(body, key):
    value = body.get(key)
    # JSON true and false are Python ints too; an entry never carries them.
    return value if isinstance(value, int) and not isinstance(value, bool) else None


def check_entry(summary, body, now_ms):
    """The server code refusing the entry, or None when it may go on."""
    if not isinstance(body, dict):
        return BAD_REQUEST
    mode, league, stage = (_int_field(body, k) for k in ("t", "lb", "s"))
    if mode is None or league is None or stage is None or not 1 <= mode <= 4:
        return BAD_REQUEST
    tournament = summary.get("tournament") or {}
    start = tournament.get("startDtm")
    current = summary.get("stage") or 0
    if not isinstance(start, int) or current == 0 or now_ms < start:
        return NOT_IN_PROGRESS
    setting = summary.get("modeSetting") or {}
    entry_min = setting.get("matchingDuration", 0)
    stage_min = entry_min + setting.get("stageDuration", 0)
    deadline = start + (stage_min * (current - 1) + entry_min) * 60_000
    if stage != current or now_ms >= deadline:
        return PAST_STAGE
    if league < (summary.get("leagueBorder") or 0):
        return INELIGIBLE_LEAGUE
    return None


async def last_update(request):
    text = await request.text()
    try:
        body = json.loads(text) if text else None
    except ValueError:
        body = None
    request.app["requests"].append({"path": request.path, "method": request.method, "body": body})
    code = check_entry(request.app["tournament_summary"], body, int(time.time() * 1000))
    if code is not None:
        return web.json_response(envelope(code, "tournament entry refused", 0, None))
    entry = {"stg": body["s"], "rk": 0, "lb": body["lb"], "tm": body["t"]}
    request.app["tournament_checks"].append(entry)
    return web.json_response(envelope(results=entry))


def setup(app):
    app["tournament_summary"] = copy.deepcopy(DEFAULT_SUMMARY)
    app["tournament_summary_code"] = None  # a server code every summary request fails with, or None
    app["tournament_checks"] = []  # the entries "/tournament/lastUpdate" let through
    app.router.add_get("/tournament/summary", needs_session(True)(summary))
    app.router.add_post("/tournament/lastUpdate", needs_session(True)(last_update))
    app.router.add_post("/_dev/tournament/summary", set_summary)
    app.router.add_get("/_dev/tournament/summary", get_summary)
