"""The developer tool's administration paths. They exist on this server only
and act on the signed-in account only: a "/users/{u}/..." path whose number
is not the session's is refused with NOT_YOURS and changes nothing. The
account's balances are the shop's state (routes/store.py), its league the
user fields (routes/user_fields.py) and its entered character the lobby's
(routes/lobby_character.py), so the other paths answer what these changed.

- GET "/users/{u}/edit/0": every balance of the shop's state set to FILLED;
  {"user"} with the balances.
- GET "/users/{u}/edit/{limit}": the league whose RankPointUpperLimit in
  content/bundles/lobby_common/tables/LeagueTypeData.xml is that number (the
  league's code) with that many rank points; {"user", "battleRecord"}, the
  record's "cbt" (carnivorous placement games) 0. A number that is no
  league's upper limit is NO_SUCH_LEAGUE.
- GET "/users/{u}/edit/cancelUpgradeLeague": the rank points back to the
  league's lower limit; {"user"}.
- GET "/users/{u}/edit/hideLeague": a carnivorous league (code above 25)
  goes back to its placement games, "cbt" PLACEMENT_GAMES; {"battleRecord"}.
  In a herbivorous league: NOT_CARNIVOROUS.
- DELETE "/users/assets": every balance 0; {"user", "battleRecord"}.
- GET "/characters/{class}/characterEdit/{grade}" (grade 1 to 5): the
  character of that class takes the grade, {"character"}; a class the
  account does not hold or another grade is refused (9012).
- GET "/users/{u}/deadCharacter": the entered character dies now (its death
  time "ddm" this moment); the text "killed {class}". The next
  "/characters/activeCharacter" answers it dead.
- GET "/tournament/reset": the tournament summary back to its start;
  the summary.
- POST "/users/{u}/leave": the account forgotten (shop state, user fields,
  entered character, kept nickname); {"user"}, a fresh record.

Every request is noted in the app's "requests" list; GET
"/_dev/admin/calls" lists the administration requests in order, each
{"path", "method", "userNum", "refused"}."""

import copy
import os
import time
import xml.etree.ElementTree as ElementTree

from aiohttp import web

from .api import envelope, needs_session
from .users import NOT_YOURS, note, user_record

NO_SUCH_LEAGUE = 9012
NOT_CARNIVOROUS = 9012
BAD_PARAMETER = 9012
FILLED = 999999
PLACEMENT_GAMES = 10
LAST_HERBIVOROUS = 25
DEAD = 3
LEAGUE_TABLE = ("bundles", "lobby_common", "tables", "LeagueTypeData.xml")


def leagues(app):
    """(code, lower limit, upper limit) of every league row, read once."""
    if "admin_leagues" not in app:
        tree = ElementTree.parse(os.path.join(app["content_dir"], *LEAGUE_TABLE))
        app["admin_leagues"] = [(int(row.get("Code")), int(row.get("LeagueDownLimit")),
                                 int(row.get("RankPointUpperLimit"))) for row in tree.getroot()]
    return app["admin_leagues"]


def calls(app):
    return app.setdefault("admin_calls", [])


def refuse(code, why):
    return web.json_response(envelope(code, why, 0, None))


def own_path(handler):
    """The path's user number must be the session's."""
    async def checked(request):
        await note(request)
        user_num = request["session"]["snm"]
        path_user = request.match_info.get("userNum")
        refused = path_user is not None and int(path_user) != user_num
        calls(request.app).append({"path": request.path, "method": request.method, "userNum": user_num,
                                   "refused": refused})
        if refused:
            return refuse(NOT_YOURS, "not the session's account")
        return await handler(request, user_num)
    return needs_session(True)(checked)


def store(app, user_num):
    from .store import state_of
    return state_of(app, user_num)


def kept_fields(app, user_num):
    from .user_fields import fields_of
    return fields_of(app).setdefault(user_num, {})


def user_of(app, user_num):
    from .store import user_asset
    state = store(app, user_num)
    user = user_record(user_num)
    user.update(user_asset(state))
    user["acn"] = state["entered"]
    user.update(kept_fields(app, user_num))
    return user


def battle_record(cbt):
    return {"hbt": 0, "cbt": cbt}


def league_of(app, user_num):
    return int(kept_fields(app, user_num).get("leg", 0))


async def fill(request, user_num):
    state = store(request.app, user_num)
    from .store import USER_ASSET_KEYS
    for name in set(state["balances"]) | set(USER_ASSET_KEYS):
        state["balances"][name] = FILLED
    return web.json_response(envelope(results={"user": user_of(request.app, user_num)}))


async def edit(request, user_num):
    limit = int(request.match_info["value"])
    if limit == 0:
        return await fill(request, user_num)
    row = next((r for r in leagues(request.app) if r[2] == limit), None)
    if row is None:
        return refuse(NO_SUCH_LEAGUE, "no league has that upper limit")
    kept_fields(request.app, user_num).update({"leg": row[0], "lrp": limit})
    return web.json_response(envelope(results={"user": user_of(request.app, user_num),
                                               "battleRecord": battle_record(0)}))


async def cancel_upgrade(request, user_num):
    code = league_of(request.app, user_num)
    row = next((r for r in leagues(request.app) if r[0] == code), None)
    if row is not None:
        kept_fields(request.app, user_num)["lrp"] = row[1]
    return web.json_response(envelope(results={"user": user_of(request.app, user_num)}))


async def hide_league(request, user_num):
    if league_of(request.app, user_num) <= LAST_HERBIVOROUS:
        return refuse(NOT_CARNIVOROUS, "placement is for a carnivorous league")
    return web.json_response(envelope(results={"battleRecord": battle_record(PLACEMENT_GAMES)}))


async def empty_assets(request, user_num):
    state = store(request.app, user_num)
    for name in state["balances"]:
        state["balances"][name] = 0
    return web.json_response(envelope(results={"user": user_of(request.app, user_num),
                                               "battleRecord": battle_record(0)}))


async def character_edit(request, user_num):
    cls, grade = int(request.match_info["characterClass"]), int(request.match_info["grade"])
    state = store(request.app, user_num)
    character = next((c for c in state["characters"] if c.get("cls") == cls and c.get("cpt", 0)), None)
    if character is None or not 1 <= grade <= 5:
        return refuse(BAD_PARAMETER, "no such character or grade")
    character["crd"] = grade
    from .lobby_character import character_of
    entered = character_of(request.app, user_num)
    if entered is not None and entered.get("cls") == cls:
        entered["crd"] = grade
    return web.json_response(envelope(results={"character": copy.deepcopy(character)}))


async def dead_character(request, user_num):
    from .lobby_character import character_of
    entered = character_of(request.app, user_num)
    if entered is None:
        return refuse(BAD_PARAMETER, "no entered character")
    now = int(time.time() * 1000)
    entered.update({"ctt": DEAD, "ddm": now})
    for character in store(request.app, user_num)["characters"]:
        if character.get("cls") == entered.get("cls"):
            character.update({"ctt": DEAD, "ddm": now})
    return web.json_response(envelope(results="killed %d" % entered.get("cls", 0)))


async def reset_tournament(request, user_num):
    from .lobby_neighbours import DEFAULT_SUMMARY
    request.app["tournament_summary"] = copy.deepcopy(DEFAULT_SUMMARY)
    request.app["tournament_summary_code"] = None
    results = dict(request.app["tournament_summary"], serverTime=int(time.time() * 1000))
    return web.json_response(envelope(results=results))


async def leave(request, user_num):
    app = request.app
    app.get("store_users", {}).pop(user_num, None)
    app.get("user_fields", {}).pop(user_num, None)
    app.get("active_characters", {}).pop(user_num, None)
    app.get("nicknames", {}).pop(user_num, None)
    return web.json_response(envelope(results={"user": user_record(user_num)}))


async def admin_calls(request):
    return web.json_response({"calls": calls(request.app)})


def setup(app):
    user = r"/users/{userNum:-?\d+}"
    app.router.add_get(user + "/edit/cancelUpgradeLeague", own_path(cancel_upgrade))
    app.router.add_get(user + "/edit/hideLeague", own_path(hide_league))
    app.router.add_get(user + r"/edit/{value:\d+}", own_path(edit))
    app.router.add_get(user + "/deadCharacter", own_path(dead_character))
    app.router.add_post(user + "/leave", own_path(leave))
    app.router.add_delete("/users/assets", own_path(empty_assets))
    app.router.add_get(r"/characters/{characterClass:\d+}/characterEdit/{grade:-?\d+}", own_path(character_edit))
    app.router.add_get("/tournament/reset", own_path(reset_tournament))
    app.router.add_get("/_dev/admin/calls", admin_calls)
