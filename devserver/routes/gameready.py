"""What the game-ready screen asks before a match: the ping server list
("/pingServerList"), whether a mode may be entered ("/gameplay/check/{userNum}/{playMode}"),
the change of the active potential skill ("/users/{userNum}/changePotentialSkill/{skillId}")
and the start of a tutorial battle (POST "/tutorial/startBattle/{tutorialNum}", body: the
battle options), which answers the tutorial and the battle peer on this server
(ws://127.0.0.1:PORT/battle/ws) as its battle server.

Their answers come from content/gameready/gameready.json: the modes listed under
"closedModes" are not enterable, the skill ids under "unusablePotentialSkills" are
refused with NOT_USABLE_POTENTIAL_SKILL, and "pingServerList" is the list of servers.
The mode check, the potential change and the tutorial start are noted in the received
requests (the tutorial start with its body). The tutorial start wants a log-in's session:
it counts as the start of that player's tutorial (routes/tutorial.py), and a code that is
no tutorial answers 11001 TUTORIAL_NOT_EXIST."""

import os

from aiohttp import web

from . import tutorial as tutorials
from .api import content_json, envelope, needs_session, noted_json_body, path_number

RECORDS = os.path.join("gameready", "gameready.json")
NOT_USABLE_POTENTIAL_SKILL = 9153


def _records(app):
    return content_json(app, RECORDS)


_number = path_number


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


async def start_tutorial_battle(request):
    tutorial = _number(request, "tutorialNum")
    body = await noted_json_body(request)
    if body is None:
        return web.json_response(envelope(9999, "the body is not JSON", 0, None), status=400)
    if tutorial not in tutorials.KNOWN:
        return tutorials.not_exist()
    tutorials.start_battle_match(request.app, tutorial)
    port = request.transport.get_extra_info("sockname")[1]
    results = {
        "userTutorial": tutorials.mark_started(request.app, request["session"]["snm"], tutorial),
        "ingameServerInfo": {"a": f"ws://127.0.0.1:{port}/battle/ws", "t": "seat-t1", "rk": ""},
    }
    return web.json_response(envelope(results=results))


def setup(app):
    app.router.add_get("/pingServerList", ping_server_list)
    app.router.add_get("/gameplay/check/{userNum}/{playMode}", mode_check)
    app.router.add_get("/users/{userNum}/changePotentialSkill/{skillId}", change_potential_skill)
    app.router.add_post("/tutorial/startBattle/{tutorialNum}", needs_session(True)(start_tutorial_battle))
