"""The codex frame's personal values ("/codex/info/"), from the sample
content/codex/info.json unless a test sets others for a player. The path
changes nothing.

- GET "/codex/info/": {"codexInfo": {"accountCreateYear", "accountPeriodDays",
  "weatherKey" ("NAME|argument" or a bare "NAME")}}.
- POST "/_dev/codex/info" {"userNum", and any of the three values (null: the
  sample's again), "fail": a code answered instead (0 drops it)}.
- GET "/_dev/codex/info?userNum=n": {"requests": how often that player asked}.
"""
from aiohttp import web

from .api import content_json, envelope, needs_session

SAMPLE = ("codex", "info.json")
FIELDS = ("accountCreateYear", "accountPeriodDays", "weatherKey")


def player(app, user_num):
    return app["codex"].setdefault(user_num, {"values": {}, "fail": 0, "requests": 0})


async def info(request):
    own = player(request.app, request["session"]["snm"])
    own["requests"] += 1
    if own["fail"]:
        return web.json_response(envelope(own["fail"], "codex refused", 0, None))
    values = dict(content_json(request.app, *SAMPLE))
    values.update(own["values"])
    return web.json_response(envelope(results={"codexInfo": values}))


def user_of(value):
    if not isinstance(value, int) or isinstance(value, bool):
        raise web.HTTPBadRequest(text="userNum must be a whole number")
    return value


async def set_info(request):
    body = await request.json()
    if not isinstance(body, dict):
        raise web.HTTPBadRequest(text="a JSON object is expected")
    own = player(request.app, user_of(body.get("userNum")))
    for field in FIELDS:
        if field in body:
            if body[field] is None:
                own["values"].pop(field, None)
            else:
                own["values"][field] = body[field]
    if "fail" in body:
        own["fail"] = int(body["fail"] or 0)
    return web.json_response({"values": own["values"], "fail": own["fail"]})


async def get_state(request):
    try:
        user_num = int(request.query.get("userNum", ""))
    except ValueError:
        raise web.HTTPBadRequest(text="userNum must be a whole number")
    return web.json_response({"requests": player(request.app, user_num)["requests"]})


def setup(app):
    app["codex"] = {}
    app.router.add_get("/codex/info/", needs_session(True)(info))
    app.router.add_post("/_dev/codex/info", set_info)
    app.router.add_get("/_dev/codex/info", get_state)
