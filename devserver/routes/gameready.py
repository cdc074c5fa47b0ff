"""What the game-ready screen asks before a match: the ping server list
("/pingServerList"), whether a mode may be entered ("/gameplay/check/{userNum}/{playMode}")
and the change of the active potential skill ("/users/{userNum}/changePotentialSkill/{skillId}").

Their answers come from content/gameready/gameready.json: the modes listed under
"closedModes" are not enterable, the skill ids under "unusablePotentialSkills" are
refused with NOT_USABLE_POTENTIAL_SKILL, and "pingServerList" is the list of servers.
The mode check and the potential change are noted in the received requests."""

import json
import os

from aiohttp import web

from .api import envelope

RECORDS = os.path.join("gameready", "gameready.json")
NOT_USABLE_POTENTIAL_SKILL = 9153


def _records(app):
    with open(os.path.join(app["content_dir"], RECORDS), "r", encoding="utf-8") as f:
        return json.load(f)


def _number(request, name):
    try:
        return int(request.match_info[name])
    except ValueError:
        raise web.HTTPBadRequest(text=name + " must be a number")


async def ping_server_list(request):
    return web.json_response(envelope(results={"serverList": _records(request.app)["pingServerList"]}))


async def mode_check(request):
    request.app["requests"].append({"path": request.path})
    _number(request, "userNum")
    mode = _number(request, "playMode")
    possible = mode not in _records(request.app)["closedModes"]
    return web.json_response(envelope(results={"isPossible": possible}))


async def change_potential_skill(request):
    request.app["requests"].append({"path": request.path})
    _number(request, "userNum")
    skill_id = _number(request, "skillId")
    if skill_id in _records(request.app)["unusablePotentialSkills"]:
        return web.json_response(envelope(NOT_USABLE_POTENTIAL_SKILL, "potential skill not usable", 0, None))
    return web.json_response(envelope(results={"activatedPotentialSkillId": skill_id}))


def setup(app):
    app.router.add_get("/pingServerList", ping_server_list)
    app.router.add_get("/gameplay/check/{userNum}/{playMode}", mode_check)
    app.router.add_get("/users/{userNum}/changePotentialSkill/{skillId}", change_potential_skill)
