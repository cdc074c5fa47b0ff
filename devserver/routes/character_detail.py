"""The character detail screen's own paths.

GET "/characters/info/{code}" answers, for a player and class a test has set
with POST "/_dev/characters/info" {"userNum": n, "characterClass": c,
"character": {...}, "characterSkins": [...]}, that character and those skins
(short keys, as the client reads them) with no signatures; classes not set
fall back to the lobby's entered character (routes/lobby_character.py). The
character and its skins also join the player's shop state (routes/store.py), which
answers the entry with a skin (PUT "/characters/activeSkin/{skin}").

POST "/_dev/characters/fail" {"paths": [...]} makes each listed path (as
requested, with its numbers) answer the server code 9999 with no error
action until the list is set again; {"paths": []} ends it. It covers every
path, so a test can fail the settings POST "/users/{n}" as well.

GET "/characters/purchaseExp/{class}/{count}" feeds the player's character of
that class (owned or on trial, from the shop state) count experience tickets
of 25 points: the owned tickets ("12-CHARACTER_EXP_25" of routes/inven.py)
go first, the rest is bought for the ticket's gold price each (100, or what
POST "/_dev/characters/expTicketPrice" {"price": p} set). It answers
{"character" (its "ehx" raised by 25 per ticket), "invenGoods" (the ticket
entry with what is left, amount 0 when none is)} and the balances in the
"X-Yv-<ASSET>" headers. Refused, nothing changed: a count below 1 BAD_COUNT
(9605), a class the player does not hold NOT_ENOUGH_GOODS (9401), gold
short of the price NOT_ENOUGH_GOODS (9401).

GET "/characters/enhance/{class}" promotes the player's character of that
class (held outright: free or bought) by one star once its "ehx" has reached
the grade's maximum (100 x the grade, or what POST
"/_dev/characters/gradeExp" {"maxExp": {"<grade>": n, ...}} set), the
experience starting again from 0: {"character"}. Refused, nothing changed:
a class not held outright NOT_ENOUGH_GOODS (9401), five stars MAX_LEVEL
(9604), experience short of the maximum NOT_ENOUGH_EXP (9607)."""

from aiohttp import web

from .api import envelope
from .api import needs_session
from .store import adopt_character, balance_headers, owned_outright, refuse, state_of, NOT_ENOUGH_GOODS
from .users import note

SERVER_FAULT = 9999
NO_ACTION = 0


def stored_info(app, user_num, code):
    """The test's reply for that player's class, or None."""
    return app["detail_infos"].get((user_num, code))


@web.middleware
async def failing_paths(request, handler):
    if request.path in request.app["detail_fail"]:
        await note(request)
        return web.json_response(envelope(SERVER_FAULT, "failed on request", NO_ACTION, None))
    return await handler(request)


async def set_info(request):
    body = await request.json()
    if not isinstance(body, dict) or not isinstance(body.get("userNum"), int) or \
            not isinstance(body.get("characterClass"), int) or not isinstance(body.get("character"), dict):
        raise web.HTTPBadRequest(text='wants {"userNum": n, "characterClass": c, "character": {...}, '
                                      '"characterSkins": [...]}')
    skins = body.get("characterSkins", [])
    if not isinstance(skins, list):
        raise web.HTTPBadRequest(text="characterSkins must be a list")
    request.app["detail_infos"][(body["userNum"], body["characterClass"])] = {
        "character": body["character"], "characterSkins": skins,
        "characterSignatureList": [], "characterDocument": {}}
    adopt_character(request.app, body["userNum"], body["character"], skins)
    return web.json_response({"ok": True})


async def set_fail(request):
    body = await request.json()
    paths = body.get("paths") if isinstance(body, dict) else None
    if not isinstance(paths, list) or not all(isinstance(p, str) for p in paths):
        raise web.HTTPBadRequest(text='wants {"paths": ["/path", ...]}')
    request.app["detail_fail"] = set(paths)
    return web.json_response({"ok": True})


EXP_TICKET = "12-CHARACTER_EXP_25"
EXP_PER_TICKET = 25
BAD_COUNT = 9605


async def purchase_exp(request):
    await note(request)
    user_num = request["session"]["snm"]
    cls = int(request.match_info["characterClass"])
    count = int(request.match_info["count"])
    if count < 1:
        return refuse(BAD_COUNT)
    state = state_of(request.app, user_num)
    character = next((c for c in state["characters"] if c.get("cls") == cls and c.get("cpt", 0) != 0), None)
    if character is None:
        return refuse(NOT_ENOUGH_GOODS)
    from .inven import player_state
    goods = player_state(request.app, user_num)["goods"]
    ticket = next((g for g in goods if g.get("c") == EXP_TICKET), None)
    owned = max(int(ticket.get("a", 0)), 0) if ticket else 0
    used = min(count, owned)
    cost = (count - used) * request.app["exp_ticket_price"]
    if state["balances"].get("GOLD", 0) < cost:
        return refuse(NOT_ENOUGH_GOODS)
    state["balances"]["GOLD"] = state["balances"].get("GOLD", 0) - cost
    entry = {"c": EXP_TICKET, "a": 0, "n": 0, "un": user_num, "ia": False}
    if ticket is not None:
        ticket["a"] = owned - used
        entry = dict(ticket)
        if ticket["a"] <= 0:
            goods.remove(ticket)
    character["ehx"] = int(character.get("ehx", 0)) + EXP_PER_TICKET * count
    return web.json_response(envelope(results={"character": dict(character), "invenGoods": entry}),
                             headers=balance_headers(state))


MAX_GRADE = 5
MAX_LEVEL = 9604
NOT_ENOUGH_EXP = 9607


def grade_max_exp(app, grade):
    return app["grade_max_exp"].get(grade, 100 * grade)


async def enhance(request):
    await note(request)
    user_num = request["session"]["snm"]
    cls = int(request.match_info["characterClass"])
    state = state_of(request.app, user_num)
    character = next((c for c in state["characters"] if c.get("cls") == cls and owned_outright(c)), None)
    if character is None:
        return refuse(NOT_ENOUGH_GOODS)
    grade = int(character.get("crd", 1))
    if grade >= MAX_GRADE:
        return refuse(MAX_LEVEL)
    if int(character.get("ehx", 0)) < grade_max_exp(request.app, grade):
        return refuse(NOT_ENOUGH_EXP)
    character["crd"] = grade + 1
    character["ehx"] = 0
    return web.json_response(envelope(results={"character": dict(character)}))


async def set_grade_exp(request):
    body = await request.json()
    table = body.get("maxExp") if isinstance(body, dict) else None
    if not isinstance(table, dict) or not all(k.isdigit() and isinstance(v, int) for k, v in table.items()):
        raise web.HTTPBadRequest(text='wants {"maxExp": {"<grade>": n, ...}}')
    request.app["grade_max_exp"] = {int(k): v for k, v in table.items()}
    return web.json_response({"ok": True})


async def set_exp_ticket_price(request):
    body = await request.json()
    price = body.get("price") if isinstance(body, dict) else None
    if not isinstance(price, int) or price < 0:
        raise web.HTTPBadRequest(text='wants {"price": n}')
    request.app["exp_ticket_price"] = price
    return web.json_response({"ok": True})


def setup(app):
    app["detail_infos"] = {}  # (userNum, class) -> the info reply's results
    app["detail_fail"] = set()
    app.middlewares.append(failing_paths)
    app.router.add_post("/_dev/characters/info", set_info)
    app.router.add_post("/_dev/characters/fail", set_fail)
    app["exp_ticket_price"] = 100
    app.router.add_get("/characters/purchaseExp/{characterClass:\\d+}/{count:-?\\d+}",
                       needs_session(True)(purchase_exp))
    app.router.add_post("/_dev/characters/expTicketPrice", set_exp_ticket_price)
    app["grade_max_exp"] = {}  # grade -> the experience it needs; 100 x the grade when not set
    app.router.add_get("/characters/enhance/{characterClass:\\d+}", needs_session(True)(enhance))
    app.router.add_post("/_dev/characters/gradeExp", set_grade_exp)
