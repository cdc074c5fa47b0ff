"""The tutorial service's start and clear: GET "/tutorial/start/{tutorialNum}" and GET
"/tutorial/clear/{tutorialNum}" (the list is routes/lobby_init.py's, the battle start
routes/gameready.py's, which marks its tutorial started through `mark_started`).

Per user (the session's) the server keeps which tutorials were started and which cleared.
A start answers {"userTutorial": {"unm", "ttn", "clr"}, "ingameServerInfo": null}; a clear
of a started tutorial answers {"reward": true} the first time and {"reward": false} after.
A clear of a tutorial the player never started answers 11000 TUTORIAL_IS_NOT_STARTED, and
a code that is no tutorial ("KNOWN") 11001 TUTORIAL_NOT_EXIST, both without an error
action. Tutorial variants, chosen by the scenario's "tutorial" entry or by POST
"/_dev/tutorial/variant" {"variant": name} (GET tells the current one): "normal";
"clear_not_started" (every clear of a known tutorial answers 11000, as a server that lost
the start would). GET "/_dev/tutorials" lists the kept state by user number. Every
request is noted in the app's "requests" list with its path and method."""

from aiohttp import web

from . import battlepeer
from .api import envelope, needs_session, path_number
from .users import note

TUTORIAL_IS_NOT_STARTED = 11000
TUTORIAL_NOT_EXIST = 11001
NO_ACTION = 0
# The prologue's battle, the two class battles and the combat training.
KNOWN = (101, 201, 202, 301)
VARIANTS = ("normal", "clear_not_started")


def progress_of(app, user_num):
    """tutorialNum -> cleared, for the tutorials the player started."""
    return app["tutorial_progress"].setdefault(user_num, {})


def mark_started(app, user_num, tutorial_num):
    """Notes the start; a cleared tutorial stays cleared (it may be played again)."""
    return {"unm": user_num, "ttn": tutorial_num, "clr": progress_of(app, user_num).setdefault(tutorial_num, False)}


# The class battle tutorials whose matches the battle peer plays from a sample.
BATTLE_MATCHES = (201, 202)


def start_battle_match(app, tutorial_num):
    """Loads the tutorial's match into the battle peer; a scenario a test loaded is kept."""
    peer = app.get("battle_peer")
    if tutorial_num not in BATTLE_MATCHES or peer is None or peer.loaded_by_test:
        return
    peer.reset(peer.compile({"extends": f"tutorial-{tutorial_num}"}))


def refusal(code, msg):
    return web.json_response(envelope(code, msg, NO_ACTION, None))


def not_exist():
    return refusal(TUTORIAL_NOT_EXIST, "TUTORIAL_NOT_EXIST")


async def start(request):
    await note(request)
    tutorial = path_number(request, "tutorialNum")
    if tutorial not in KNOWN:
        return not_exist()
    entry = mark_started(request.app, request["session"]["snm"], tutorial)
    return web.json_response(envelope(results={"userTutorial": entry, "ingameServerInfo": None}))


async def clear(request):
    await note(request)
    tutorial = path_number(request, "tutorialNum")
    if tutorial not in KNOWN:
        return not_exist()
    progress = progress_of(request.app, request["session"]["snm"])
    if request.app["tutorial_variant"] == "clear_not_started" or tutorial not in progress:
        return refusal(TUTORIAL_IS_NOT_STARTED, "TUTORIAL_IS_NOT_STARTED")
    first = not progress[tutorial]
    progress[tutorial] = True
    return web.json_response(envelope(results={"reward": first}))


async def set_variant(request):
    body = await request.json()
    chosen = body.get("variant") if isinstance(body, dict) else None
    if chosen not in VARIANTS:
        raise web.HTTPBadRequest(text="unknown variant; one of " + ", ".join(VARIANTS))
    request.app["tutorial_variant"] = chosen
    return web.json_response({"variant": chosen})


async def get_variant(request):
    return web.json_response({"variant": request.app["tutorial_variant"]})


async def kept(request):
    return web.json_response({str(user): {str(t): c for t, c in listed.items()}
                              for user, listed in request.app["tutorial_progress"].items()})


def setup(app):
    signed_in = needs_session(True)
    chosen = (app.get("scenario") or {}).get("tutorial", "normal")
    app["tutorial_variant"] = chosen if chosen in VARIANTS else "normal"
    app["tutorial_progress"] = {}  # userNum -> {tutorialNum: cleared}
    app.router.add_post("/_dev/tutorial/variant", set_variant)
    app.router.add_get("/_dev/tutorial/variant", get_variant)
    app.router.add_get("/_dev/tutorials", kept)
    app.router.add_get("/tutorial/start/{tutorialNum}", signed_in(start))
    app.router.add_get("/tutorial/clear/{tutorialNum}", signed_in(clear))
