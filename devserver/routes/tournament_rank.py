"""The tournament's rankings: GET "/tournament/rank/summary" (the running
tournament, scored in prize money) and "/tournament/rank/summary/accrue" (the
season's tournament points, with wins) answer the player's own row
"rankEntry", the count of ranked players per league "rankEntryCount" (league
number as the key; a league without players has no key) and the first page
"rankEntryList" of the player's league; GET "/tournament/rank/{league}/
{offset}/{limit}" and "/tournament/rank/accrue/{league}/{offset}/{limit}"
answer {"rankEntryList"}: the league's rows from offset on, at most limit
(league 0 lists every league, by score). Bad numbers (not digits, a limit
below 1 or above 100) are 9012. Every request is noted in "requests".

The stand-in field: the dragon league (5) holds 45 players, the bear's (4)
40, the fox's (1) 3; the wolf's and the lion's none. Player i of a league
(from 1) has the user number league × 1000 + i, the nickname "<league>-<i>",
place i, prize money (46 − i) × 1,000, TP (46 − i) × 10 and 46 − i wins; its
real-time entries are one preliminary entry of that league with place i.
The own row is the signed-in player's: by default without a place, score or
entry in the dragon league. POST "/_dev/tournament/rank" {"own": {...}}
merges fields into it, {"code": n} fails every following ranking request
(summaries and pages) with that server code until "own" is set again; GET
tells both."""

import copy

from aiohttp import web

from .api import envelope, needs_session, read_session
from .users import note

LEAGUE_NAMES = {1: "FOX", 2: "WOLF", 3: "LION", 4: "BEAR", 5: "DRAGON"}
LEAGUE_SIZES = {5: 45, 4: 40, 1: 3}
PAGE_ROWS_MAX = 100
BAD_REQUEST = 9012

DEFAULT_OWN = {"nickname": "", "leagueBorder": 5, "ranking": 0, "score": 0, "winCount": 0,
               "tournamentEntryList": []}


def player(league, i, accrue):
    row = {"userNum": league * 1000 + i, "nickname": "%s-%d" % (LEAGUE_NAMES[league], i),
           "leagueBorder": league, "ranking": i, "winCount": 46 - i}
    if accrue:
        row["score"] = (46 - i) * 10
        row["tournamentEntryList"] = []
    else:
        row["score"] = (46 - i) * 1000
        row["tournamentEntryList"] = [{"stg": 1, "rk": i, "lb": league, "tm": 1}]
    return row


def rows_of(league, accrue):
    if league == 0:
        every = [player(lb, i, accrue) for lb, size in LEAGUE_SIZES.items() for i in range(1, size + 1)]
        every.sort(key=lambda row: (-row["score"], row["userNum"]))
        return every
    return [player(league, i, accrue) for i in range(1, LEAGUE_SIZES.get(league, 0) + 1)]


def own_row(request):
    session, _ = read_session(request)
    own = dict(request.app["tournament_rank_own"])
    own["userNum"] = session["snm"] if session else 0
    return own


def summary_of(accrue):
    async def handler(request):
        await note(request)
        code = request.app["tournament_rank_code"]
        if code is not None:
            return web.json_response(envelope(code, "tournament ranking refused", 0, None))
        own = own_row(request)
        league = own.get("leagueBorder") or 5
        if not accrue and own.get("tournamentEntryList"):
            league = own["tournamentEntryList"][0].get("lb", league)
        results = {"rankEntry": own,
                   "rankEntryCount": {str(lb): size for lb, size in LEAGUE_SIZES.items()},
                   "rankEntryList": rows_of(league, accrue)[:10]}
        return web.json_response(envelope(results=results))
    return handler


def page_of(accrue):
    async def handler(request):
        await note(request)
        code = request.app["tournament_rank_code"]
        if code is not None:
            return web.json_response(envelope(code, "tournament ranking refused", 0, None))
        parts = [request.match_info[k] for k in ("league", "offset", "limit")]
        if not all(p.isdigit() for p in parts):
            return web.json_response(envelope(BAD_REQUEST, "bad ranking page", 0, None))
        league, offset, limit = (int(p) for p in parts)
        if league > 5 or not 1 <= limit <= PAGE_ROWS_MAX:
            return web.json_response(envelope(BAD_REQUEST, "bad ranking page", 0, None))
        rows = rows_of(league, accrue)[offset:offset + limit]
        return web.json_response(envelope(results={"rankEntryList": rows}))
    return handler


async def set_rank(request):
    body = await request.json()
    if not isinstance(body, dict) or ("own" in body) == ("code" in body):
        raise web.HTTPBadRequest(text='wants {"own": {...}} or {"code": n}')
    if "code" in body:
        if not isinstance(body["code"], int):
            raise web.HTTPBadRequest(text="code must be an integer")
        request.app["tournament_rank_code"] = body["code"]
    else:
        if not isinstance(body["own"], dict):
            raise web.HTTPBadRequest(text="own must be an object")
        request.app["tournament_rank_own"].update(body["own"])
        request.app["tournament_rank_code"] = None
    return await get_rank(request)


async def get_rank(request):
    return web.json_response({"own": request.app["tournament_rank_own"], "code": request.app["tournament_rank_code"]})


async def reset_rank(request):
    request.app["tournament_rank_own"] = copy.deepcopy(DEFAULT_OWN)
    request.app["tournament_rank_code"] = None
    return await get_rank(request)


def setup(app):
    app["tournament_rank_own"] = copy.deepcopy(DEFAULT_OWN)
    app["tournament_rank_code"] = None
    app.router.add_get("/tournament/rank/summary", needs_session(True)(summary_of(False)))
    app.router.add_get("/tournament/rank/summary/accrue", needs_session(True)(summary_of(True)))
    app.router.add_get("/tournament/rank/accrue/{league}/{offset}/{limit}", needs_session(True)(page_of(True)))
    app.router.add_get("/tournament/rank/{league}/{offset}/{limit}", needs_session(True)(page_of(False)))
    app.router.add_post("/_dev/tournament/rank", set_rank)
    app.router.add_get("/_dev/tournament/rank", get_rank)
    app.router.add_delete("/_dev/tournament/rank", reset_rank)
