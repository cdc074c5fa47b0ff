"""The research screen's perk pages: the purchase of one more page
(GET "/perk/new/{userNum}"), the save of an edited page (POST
"/perk/set/{userNum}", body: the page record) and the list of all pages
(GET "/perk/all/{userNum}"). Each answers "perkList" (all the user's pages in
purchase order) and "tournamentStartDtm".

Every user starts with one page, "DEFAULT" with the first main perk and its two
normal perks, and owns eight pages at most: a purchase beyond that answers
MAX_PERK_PAGES. A save names its page by "num"; a page of another user or one
not bought answers UNKNOWN_PERK_PAGE, a body that is no page record answers
BAD_PERK_PAGE. A saved page keeps its number, its owner and whether it is the
active one; its name and perks are the body's. The potential-skill list
(routes/users.py) answers the same pages through pages_of. Purchases and saves
are noted in the received requests (saves with their body)."""

import json

from aiohttp import web

from .api import envelope, needs_session

MAX_PAGES = 8
MAX_PERK_PAGES = 9301
UNKNOWN_PERK_PAGE = 9302
BAD_PERK_PAGE = 9303
FIRST_PAGE = {"name": "DEFAULT", "category": 10001, "baseFirst": 10101, "baseSecond": 10201}


def pages_of(app, user_num):
    """The user's pages, made with the starting page on first use."""
    books = app.setdefault("perk_pages", {})
    if user_num not in books:
        books[user_num] = [dict(FIRST_PAGE, num=user_num * 10 + 1, userNum=user_num, activated=True)]
    return books[user_num]


def _user(request):
    try:
        return int(request.match_info["userNum"])
    except ValueError:
        raise web.HTTPBadRequest(text="userNum must be a number")


def _reply(pages, code=200, msg=""):
    results = {"perkList": pages, "tournamentStartDtm": 0}
    return web.json_response(envelope(code=code, msg=msg, results=results if code == 200 else None))


async def all_pages(request):
    return _reply(pages_of(request.app, _user(request)))


async def new_page(request):
    request.app["requests"].append({"path": request.path, "method": request.method})
    user = _user(request)
    pages = pages_of(request.app, user)
    if len(pages) >= MAX_PAGES:
        return _reply(pages, MAX_PERK_PAGES, "no more perk pages")
    number = max(page["num"] for page in pages) + 1 if pages else user * 10 + 1
    pages.append({"num": number, "userNum": user, "name": "PAGE " + str(len(pages) + 1),
                  "category": 0, "baseFirst": 0, "baseSecond": 0, "activated": False})
    return _reply(pages)


def _int_field(body, key):
    value = body.get(key)
    if not isinstance(value, int) or isinstance(value, bool):
        raise ValueError(key)
    return value


async def set_page(request):
    user = _user(request)
    raw = await request.read()
    entry = {"path": request.path, "method": request.method}
    try:
        body = json.loads(raw)
        entry["body"] = body
        fields = {key: _int_field(body, key) for key in ("num", "category", "baseFirst", "baseSecond")}
        if not isinstance(body.get("name"), str):
            raise ValueError("name")
    except (ValueError, AttributeError, TypeError):
        request.app["requests"].append(entry)
        return _reply(None, BAD_PERK_PAGE, "not a perk page")
    request.app["requests"].append(entry)
    pages = pages_of(request.app, user)
    page = next((p for p in pages if p["num"] == fields["num"]), None)
    if page is None:
        return _reply(None, UNKNOWN_PERK_PAGE, "no such perk page")
    page.update(fields, name=body["name"])
    return _reply(pages)


def setup(app):
    signed_in = needs_session(True)
    app.router.add_get("/perk/all/{userNum}", signed_in(all_pages))
    app.router.add_get("/perk/new/{userNum}", signed_in(new_page))
    app.router.add_post("/perk/set/{userNum}", signed_in(set_page))
