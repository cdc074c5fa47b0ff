"""The ranked top 100 and the past seasons' halls of honour, from the sample
content/rankings/rankings.json (records in the client's keys: Ranking by its
own names, RankingBattleRegion as "sea"/"reg"/"rmap", Honor as
"num"/"sou"/"nic"/"sop"/"rank").

- GET "/rankings/top/{region}" (NONE, GO, SG or OH): {"rankings", "myRanking",
  "myBattleRegion", "region"}: the region's list as the sample holds it (its
  ranks are the sample's, not competition ranks); NONE answers the sample's
  "defaultRegion". Another region name is refused with 400.
- GET "/rankings/honor/{season}/{region}": {"honor"} of that season and
  region; a season or region the sample lacks has an empty list.
- POST "/_dev/rankings/state" {"userNum", "top": {region: list} (replaces
  those regions' lists), "myRanking", "myBattleRegion", "region" (the region
  a NONE request is answered with), "omit": [field names left out of top
  replies]}: sets what is given for that user; {"userNum", "reset": true}
  forgets it.
- GET "/_dev/rankings/state?userNum=n": {"requests": [paths asked, in order]}.
"""
import copy

from aiohttp import web

from .api import content_json, envelope, needs_session

SAMPLE = ("rankings", "rankings.json")
REGIONS = ("NONE", "GO", "SG", "OH")


def state_of(app, user_num):
    users = app["ranking_users"]
    if user_num not in users:
        users[user_num] = {"top": {}, "omit": [], "requests": []}
    return users[user_num]


def noted(request, state):
    """Notes the path for the user and in the server's request log."""
    state["requests"].append(request.path)
    request.app["requests"].append({"path": request.path, "method": request.method})


async def top(request):
    region = request.match_info["region"]
    if region not in REGIONS:
        return web.json_response({"error": "region"}, status=400)
    state = state_of(request.app, request["session"]["snm"])
    noted(request, state)
    sample = content_json(request.app, *SAMPLE)
    answered = region
    if region == "NONE":
        answered = state.get("region", sample.get("defaultRegion", "GO"))
    rankings = state["top"].get(answered, sample.get("top", {}).get(answered, []))
    results = {
        "rankings": copy.deepcopy(rankings),
        "myRanking": copy.deepcopy(state.get("myRanking", sample.get("myRanking"))),
        "myBattleRegion": copy.deepcopy(state.get("myBattleRegion", sample.get("myBattleRegion"))),
        "region": answered,
    }
    for field in state["omit"]:
        results.pop(field, None)
    return web.json_response(envelope(results=results))


async def honor(request):
    region = request.match_info["region"]
    if region not in REGIONS:
        return web.json_response({"error": "region"}, status=400)
    noted(request, state_of(request.app, request["session"]["snm"]))
    seasons = content_json(request.app, *SAMPLE).get("honor", {})
    listed = seasons.get(request.match_info["season"], {}).get(region, [])
    return web.json_response(envelope(results={"honor": copy.deepcopy(listed)}))


async def set_state(request):
    body = await request.json()
    user_num = int(body.get("userNum", 0))
    if body.get("reset"):
        request.app["ranking_users"].pop(user_num, None)
        return web.json_response({"ok": True})
    state = state_of(request.app, user_num)
    for region, listed in (body.get("top") or {}).items():
        state["top"][region] = listed
    for field in ("myRanking", "myBattleRegion", "region"):
        if field in body:
            state[field] = body[field]
    if "omit" in body:
        state["omit"] = list(body["omit"])
    return web.json_response({"ok": True})


async def get_state(request):
    try:
        user_num = int(request.query.get("userNum"))
    except (TypeError, ValueError):
        return web.json_response({"error": "userNum"}, status=400)
    return web.json_response({"requests": list(state_of(request.app, user_num)["requests"])})


def setup(app):
    app["ranking_users"] = {}
    signed_in = needs_session(True)
    app.router.add_get("/rankings/top/{region}", signed_in(top))
    app.router.add_get("/rankings/honor/{season:\\d+}/{region}", signed_in(honor))
    app.router.add_post("/_dev/rankings/state", set_state)
    app.router.add_get("/_dev/rankings/state", get_state)
