"""REST envelope replies for the request runner's tests: success (also with a balance header), server codes
with each error action, malformed and non-JSON bodies, HTTP failures, and a
path that fails once before it succeeds; the start-up server check, with
variants under /api/ for maintenance announced, running, and a server that
answers the check with its maintenance error action (the mode-entry check
and the potential change are routes/gameready.py's); the session header's check, on the server checks
(any well-formed session, as before log-in) and on two paths that answer
with the session they read: "/api/session" (any well-formed session) and
"/api/session/signedIn" (a session with a session key); a log-in reply.

The envelope's keys are the short ones: "cod" (200 is success), "msg",
"eac" (the error action) and "rst" (the results)."""

import base64
import binascii
import json
import os

from aiohttp import web

# Server codes of the session check, and the error action that sends the
# client back to its log-in.
SESSION_HEADER_REQUIRED = 9013
MALFORMED_SESSION = 9014
SESSION_EXPIRED = 9061
ACTION_LOGIN = 1
SESSION_KEYS = ("snm", "atp", "bpf", "otp", "ovs", "avs", "gst", "snk", "dlc", "alc", "mkt", "atb", "dloc")


def envelope(code=200, msg="", action=0, results=None, with_results=True):
    body = {"cod": code, "msg": msg, "eac": action}
    if with_results:
        body["rst"] = results
    return body


def read_session(request):
    """The decoded session of the request, or the (code, message) that refuses it."""
    value = request.headers.get("X-Yv-Session")
    if not value:
        return None, (SESSION_HEADER_REQUIRED, "session header required")
    try:
        session = json.loads(base64.b64decode(value, validate=True).decode("utf-8"))
    except (binascii.Error, UnicodeDecodeError, ValueError):
        return None, (MALFORMED_SESSION, "malformed session")
    if not isinstance(session, dict) or list(session) != list(SESSION_KEYS) or not isinstance(session["snm"], int):
        return None, (MALFORMED_SESSION, "malformed session")
    return session, None


def needs_session(signed_in):
    """Wraps a handler: a request without a usable session gets the refusing
    code with the LOGIN action; signed_in also asks for a session key."""
    def wrap(handler):
        async def checked(request):
            session, refusal = read_session(request)
            if refusal is None and signed_in and not session.get("snk"):
                refusal = (SESSION_EXPIRED, "session expired")
            if refusal is not None:
                return web.json_response(envelope(refusal[0], refusal[1], ACTION_LOGIN, None))
            request["session"] = session
            return await handler(request)
        return checked
    return wrap


async def login(request):
    # A log-in reply: the session the client sends from now on.
    session = {"snm": 3, "atp": 20, "bpf": 3, "otp": 1, "ovs": "1.0.0", "avs": "", "gst": False, "snk": "key-3",
               "dlc": "en", "alc": "en", "mkt": 10, "atb": "XSOLLA", "dloc": ""}
    return web.json_response(envelope(results={"session": session, "encryptedUserNum": "ENC-3"}))


async def session_echo(request):
    return web.json_response(envelope(results=request["session"]))


async def ok(request):
    return web.json_response(envelope(results={"isPossible": True, "extra": [1, 2]}))


async def ok_with_balance(request):
    # The same success with a new gold balance in its reply header, as the server reports a change.
    gold = request.match_info["gold"]
    return web.json_response(envelope(results={"isPossible": True, "extra": [1, 2]}), headers={"X-Yv-GOLD": gold})


async def no_results(request):
    return web.json_response(envelope(with_results=False))


async def server_code(request):
    code = int(request.match_info["code"])
    action = int(request.match_info["action"])
    return web.json_response(envelope(code, "server says", action, {"isPossible": True}))


async def malformed(request):
    return web.Response(text='{"cod": 200, "rst": {', content_type="application/json")


async def html(request):
    return web.Response(text="<html>maintenance</html>", content_type="text/html")


async def null_body(request):
    return web.Response(text="null", content_type="application/json")


async def fail(request):
    status = int(request.match_info["status"])
    return web.json_response(envelope(status, "failed"), status=status)


async def flaky(request):
    key = request.match_info["key"]
    seen = request.app.setdefault("api_flaky", {})
    seen[key] = seen.get(key, 0) + 1
    if seen[key] == 1:
        return web.json_response(envelope(500, "first try fails"), status=500)
    return web.json_response(envelope(results={"isPossible": True}))


async def plain(request):
    return web.json_response({"isPossible": True})


async def no_code(request):
    # JSON, but not the envelope: no "cod".
    return web.json_response({"msg": "", "eac": 0, "rst": {"isPossible": True}})


async def server_check(request):
    return web.json_response(envelope(results={"beforeServerCheck": False, "serverCheck": False}))


async def server_check_maintenance(request):
    state = request.match_info["state"]
    if state not in ("soon", "now"):
        raise web.HTTPNotFound()
    results = {"beforeServerCheck": state == "soon", "serverCheck": state == "now"}
    return web.json_response(envelope(results=results))


async def server_check_closed(request):
    # 9998 is the CHECK error action: the client shows the server's message.
    return web.json_response(envelope(503, "maintenance until 06:00 UTC", 9998, None))


def setup(app):
    # The start-up's first request: before log-in, but with a session.
    app.router.add_get("/serverCheck", needs_session(False)(server_check))
    app.router.add_get("/api/maintenance/{state}/serverCheck", needs_session(False)(server_check_maintenance))
    app.router.add_get("/api/closed/serverCheck", needs_session(False)(server_check_closed))
    app.router.add_get("/api/ok", ok)
    app.router.add_get("/api/ok/balance/{gold}", ok_with_balance)
    app.router.add_get("/api/noresults", no_results)
    app.router.add_get("/api/server/{code}/{action}", server_code)
    app.router.add_get("/api/malformed", malformed)
    app.router.add_get("/api/html", html)
    app.router.add_get("/api/null", null_body)
    app.router.add_get("/api/fail/{status}", fail)
    app.router.add_get("/api/flaky/{key}", flaky)
    app.router.add_get("/api/plain", plain)
    app.router.add_get("/api/nocode", no_code)
    app.router.add_get("/api/login", login)
    app.router.add_get("/api/session", needs_session(False)(session_echo))
    app.router.add_get("/api/session/signedIn", needs_session(True)(session_echo))


def content_json(app, *parts):
    """A JSON file under the server's content directory."""
    with open(os.path.join(app["content_dir"], *parts), "r", encoding="utf-8") as f:
        return json.load(f)


def apply_fail_switches(fails, body):
    """A test switch's "fail": {path: code}: a code makes that path fail with it, 0 or none
    lets it answer again."""
    for path, code in (body.get("fail") or {}).items():
        if code:
            fails[path] = int(code)
        else:
            fails.pop(path, None)


def path_number(request, name):
    """The path parameter as a number; refuses the request when it is none."""
    try:
        return int(request.match_info[name])
    except ValueError:
        raise web.HTTPBadRequest(text=name + " must be a number")


async def noted_json_body(request):
    """The request's JSON body (None when it is not JSON), noted with the path in the
    server's request log."""
    try:
        body = json.loads(await request.text())
    except ValueError:
        body = None
    request.app["requests"].append({"path": request.path, "body": body})
    return body
