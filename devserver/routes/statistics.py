"""The signed-in player's statistics for the profile screen, from the sample
content/statistics/statistics.json: the battle record of a season and the
recent battles (records in the client's short keys), and the play counts
that "/users/playCount" (routes/users.py) answers once a test has asked for
them here. A path that names another player than the session's is refused
with NOT_OWN_STATISTICS 9000; nothing else is refused unless a test sets a
failure.

- GET "/battle/record/detailAll/{season}/{userNum}": {"recordDetailList",
  "userRadarInfoList", "myRadarInfoList", "battleRecord"} of the sample's
  season; a season the sample lacks has empty lists and zero totals.
- GET "/users/{userNum}/histories": {"newRequestArrived": false,
  "battleHistories"}.
- POST "/_dev/statistics/state" {"userNum", "playCount": true (the sample's
  counts) or a record, "omitTotals": bool (season replies without
  "battleRecord"), "histories": a list of battles answered instead of the
  sample's (null: the sample's again), "seasons": {season: a season reply
  answered instead of the sample's, null: the sample's again}, "fail": {path:
  code}}: sets what is given (code 0 drops a failure again).
- GET "/_dev/statistics/state?userNum=n": {"requests" (count per path)}.
"""
import copy

from aiohttp import web

from .api import apply_fail_switches, content_json, envelope, needs_session

NOT_OWN_STATISTICS = 9000
SAMPLE = ("statistics", "statistics.json")
EMPTY_SEASON = {"recordDetailList": [], "userRadarInfoList": [], "myRadarInfoList": [], "battleRecord": {}}


def state_of(app, user_num):
    users = app["statistics_users"]
    if user_num not in users:
        users[user_num] = {"playCount": None, "omitTotals": False, "histories": None, "seasons": {},
                           "fail": {}, "requests": {}}
    return users[user_num]


def play_count_for(app, user_num):
    """The play-count record set for the user, or None when none was set
    (routes/users.py then answers its own)."""
    state = app["statistics_users"].get(user_num)
    return copy.deepcopy(state["playCount"]) if state else None


def counted(handler):
    """Counts the request, refuses another player's path and answers a
    failure set for the path before the handler runs."""
    async def run(request):
        user_num = request["session"]["snm"]
        state = state_of(request.app, user_num)
        state["requests"][request.path] = state["requests"].get(request.path, 0) + 1
        request.app["requests"].append({"path": request.path, "method": request.method})
        if int(request.match_info["userNum"]) != user_num:
            return web.json_response(envelope(NOT_OWN_STATISTICS, "not your statistics", 0, None))
        code = state["fail"].get(request.path)
        if code:
            return web.json_response(envelope(code, "refused", 0, None))
        return await handler(request, state)
    return run


async def season_record(request, state):
    season = request.match_info["season"]
    record = state["seasons"].get(season)
    if record is None:
        record = content_json(request.app, *SAMPLE).get("seasons", {}).get(season, EMPTY_SEASON)
    record = copy.deepcopy(record)
    if state["omitTotals"]:
        record.pop("battleRecord", None)
    return web.json_response(envelope(results=record))


async def histories(request, state):
    listed = state["histories"]
    if listed is None:
        listed = content_json(request.app, *SAMPLE).get("histories", [])
    listed = copy.deepcopy(listed)
    return web.json_response(envelope(results={"newRequestArrived": False, "battleHistories": listed}))


async def set_state(request):
    body = await request.json()
    state = state_of(request.app, int(body.get("userNum", 0)))
    if "playCount" in body:
        counts = body["playCount"]
        state["playCount"] = content_json(request.app, *SAMPLE)["playCount"] if counts is True else counts
    if "omitTotals" in body:
        state["omitTotals"] = bool(body["omitTotals"])
    if "histories" in body:
        state["histories"] = body["histories"]
    for season, record in (body.get("seasons") or {}).items():
        if record is None:
            state["seasons"].pop(str(season), None)
        else:
            state["seasons"][str(season)] = record
    apply_fail_switches(state["fail"], body)
    return web.json_response({"ok": True})


async def get_state(request):
    try:
        user_num = int(request.query.get("userNum"))
    except (TypeError, ValueError):
        return web.json_response({"error": "userNum"}, status=400)
    return web.json_response({"requests": state_of(request.app, user_num)["requests"]})


def setup(app):
    app["statistics_users"] = {}
    signed_in = needs_session(True)
    app.router.add_get("/battle/record/detailAll/{season:\\d+}/{userNum:\\d+}", signed_in(counted(season_record)))
    app.router.add_get("/users/{userNum:\\d+}/histories", signed_in(counted(histories)))
    app.router.add_post("/_dev/statistics/state", set_state)
    app.router.add_get("/_dev/statistics/state", get_state)
