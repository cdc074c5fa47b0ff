"""The outside services the publishers' bridges reach, and the device-model list.

- GET "/trustSpace" (signed in): {"trustSpaceList"} from content/bridges/trust_space.json,
  whose entries include one without "deviceModel" and one with it null.

The publisher's customer-service web service (plain text and a page, not the REST envelope):

- GET "/mobile1/identity/get_token?userId&gameId": a new one-time token as plain text (with a
  line break after it, as a text service may send). Only for the signed-in user: the request's
  session (X-Yv-Session, with a session key) must name userId, and gameId must be the game's (11);
  anything else is 403 with an empty body. The token replaces the user's earlier one.
- GET "/mobile1/identity/login?userId&gameId&areaId&nickName&level&password": 200 and a small page
  naming the nickname when password is the MD5 of token + "-" + key in 32 upper-case hex digits for
  the user's unused token (then used up); 403 otherwise.
- POST "/_dev/customer_service/scenario" {"key", "tokenText", "stall"}: the service key (default
  "a9K3"); "tokenText" answers the next token requests with this text as it is (blank, or padded
  with white space) and remembers its trimmed form as the token; "stall": true leaves token
  requests unanswered until the scenario is replaced. Forgets tokens and the log.
- GET "/_dev/customer_service/log": {"requests": [{"path", "query" (decoded, in order), "status"}]}.
"""
import asyncio
import hashlib
import secrets

from aiohttp import web

from .api import content_json, envelope, needs_session, read_session

GAME_ID = "11"
DEFAULT_KEY = "a9K3"
TRUST_SPACE = ("bridges", "trust_space.json")


def service(app):
    return app["customer_service"]


def fresh_state():
    return {"key": DEFAULT_KEY, "tokenText": None, "stall": None, "tokens": {}, "log": []}


def record(request, status):
    service(request.app)["log"].append(
        {"path": request.path, "query": [[k, v] for k, v in request.query.items()], "status": status})


def signed_in_as(request, user_id):
    session, refusal = read_session(request)
    return refusal is None and bool(session.get("snk")) and str(session["snm"]) == user_id


async def get_token(request):
    state = service(request.app)
    user_id = request.query.get("userId", "")
    if request.query.get("gameId") != GAME_ID or not signed_in_as(request, user_id):
        record(request, 403)
        return web.Response(status=403, text="")
    if state["stall"] is not None:
        record(request, 0)
        await state["stall"].wait()
        return web.Response(status=503, text="")
    text = state["tokenText"] if state["tokenText"] is not None else secrets.token_hex(16) + "\n"
    state["tokens"][user_id] = {"token": text.strip(), "used": False}
    record(request, 200)
    return web.Response(text=text, content_type="text/plain")


async def login(request):
    state = service(request.app)
    query = request.query
    issued = state["tokens"].get(query.get("userId", ""))
    ok = (issued is not None and not issued["used"] and issued["token"] != "" and query.get("gameId") == GAME_ID
          and query.get("password") == hashlib.md5((issued["token"] + "-" + state["key"]).encode("utf-8"))
          .hexdigest().upper())
    if not ok:
        record(request, 403)
        return web.Response(status=403, text="")
    issued["used"] = True
    record(request, 200)
    return web.Response(text="<html><body>signed in: " + query.get("nickName", "") + "</body></html>",
                        content_type="text/html")


async def set_scenario(request):
    body = await request.json()
    old = service(request.app)
    if old["stall"] is not None:
        old["stall"].set()
    state = fresh_state()
    state["key"] = str(body.get("key", DEFAULT_KEY))
    if body.get("tokenText") is not None:
        state["tokenText"] = str(body["tokenText"])
    if body.get("stall"):
        state["stall"] = asyncio.Event()
    request.app["customer_service"] = state
    return web.json_response({"ok": True})


async def get_log(request):
    return web.json_response({"requests": service(request.app)["log"]})


async def trust_space(request):
    return web.json_response(envelope(results=content_json(request.app, *TRUST_SPACE)))


async def release_stall(app):
    if app["customer_service"]["stall"] is not None:
        app["customer_service"]["stall"].set()


def setup(app):
    app["customer_service"] = fresh_state()
    app.on_shutdown.append(release_stall)
    app.router.add_get("/trustSpace", needs_session(True)(trust_space))
    app.router.add_get("/mobile1/identity/get_token", get_token)
    app.router.add_get("/mobile1/identity/login", login)
    app.router.add_post("/_dev/customer_service/scenario", set_scenario)
    app.router.add_get("/_dev/customer_service/log", get_log)
