"""The mailbox, the mini league and the scenario tasks' state and clear,
with the session of a log-in.

Mailbox: each player ("snm" of the session) starts with three mails, 501
(unread, with 100 credits attached), 502 (unread) and 503 (read). "PUT
/mails/{mail}/read" marks a mail read ("sts" 2) with its read time; "PUT
/mails/{mail}/received" hands the attachment once (a second time, or for a
mail without one, the provide result is empty) and marks the mail read;
"DELETE /mails/{mail}" removes it. The read and received paths refuse a
body or a Content-Length header (HTTP 400): the client sends neither. An
unknown mail is HTTP 404. An asset attached ("1-..." goods) is added to the
player's shop balances (routes/store.py), which the received reply answers
in "X-Yv-<ASSET>" headers, as every granting reply does.

Mini league: "/miniLeague/current" tells the player's league (in no group
until "/miniLeague/join", whose group of ten runs for a week from the join:
its end "e" in epoch ms); "/miniLeague/reward" hands the group's reward once
and leaves the group (in no group: USER_NOT_IN_MINI_LEAGUE, 10100).

GET "/_dev/mail/state?userNum=n" tells a player's mailbox and mini league:
{"mails": [{"mnm", "sts", "attached"}] in the box's order, "receivedRequests"
(how often "/received" was asked), "miniLeague" (as "/miniLeague/current"
answers it)}; a userNum that is not a number is 400. POST
"/_dev/miniLeague/groupRuns" {"userNum": n, "ms": m}: that player's next
joined group runs m ms instead of a week (negative: it is over at once and
its reward due). POST "/_dev/mail/box" {"userNum": n, "mails": [...]} puts
those records, as given, in that player's box; {"userNum": n, "count": c}
fills it with c generated mails instead (at most MAX_FILLED; every third
unread, every other a gift of 10 credits, one a minute older each), for the
client's long-list tests.

Scenario tasks: "/scenario/{task}/rewardAndClearedCount" tells how often the
task was cleared, "/scenario/{task}/clear" clears it once more and hands its
reward, only for a run of the session's user that "/scenario/{task}/start"
recorded and not yet paid (routes/scenario_runs.py)."""

import time

from aiohttp import web

from .api import envelope, needs_session
from .scenario_runs import ABNORMAL_ACCESS, take_run
from . import store
from .users import note

USER_NOT_IN_MINI_LEAGUE = 10100
UNREAD, READ = 1, 2
# The client's MailType numbers: REWARD 1, ETC_NOTICE 3.
GIFT, NOTICE = 1, 3
GOODS_ASSET = 1
GROUP_RUNS_MS = 7 * 86400 * 1000


def now_ms():
    return int(time.time() * 1000)


def mailbox(request):
    return mailbox_of(request.app, request["session"]["snm"])


def mailbox_of(app, user_num):
    boxes = app["mailboxes"]
    if user_num not in boxes:
        sent = 1714521600000  # 2024-05-01T00:00:00Z
        boxes[user_num] = [
            {"mnm": 501, "typ": GIFT, "tit": "gift", "ctt": "credits", "sts": UNREAD, "snm": 0, "snk": "dev",
             "cdt": sent, "attachement": {"man": 9501, "mnm": 501, "gs": {"c": "1-CREDIT", "a": 100}}},
            {"mnm": 502, "typ": NOTICE, "tit": "hello", "ctt": "welcome", "sts": UNREAD, "snm": 0, "snk": "dev",
             "cdt": sent},
            {"mnm": 503, "typ": NOTICE, "tit": "old", "ctt": "read already", "sts": READ, "snm": 0, "snk": "dev",
             "cdt": sent, "rdt": sent},
        ]
    return boxes[user_num]


def mails_reply(request):
    return web.json_response(envelope(results={"mails": mailbox(request)}))


def refused(code, message):
    return web.json_response(envelope(code, message, 0, None))


def bad_request():
    return web.json_response(envelope(400, "no body expected"), status=400)


def no_such_mail():
    return web.json_response(envelope(404, "no such mail"), status=404)


def find_mail(request):
    num = int(request.match_info["mail"])
    return next((m for m in mailbox(request) if isinstance(m, dict) and m.get("mnm") == num), None)


async def mails(request):
    await note(request)
    return mails_reply(request)


async def delete_mail(request):
    await note(request)
    mail = find_mail(request)
    if mail is None:
        return no_such_mail()
    mailbox(request).remove(mail)
    return mails_reply(request)


async def read(request):
    if await note(request) is not None or "Content-Length" in request.headers:
        return bad_request()
    mail = find_mail(request)
    if mail is None:
        return no_such_mail()
    if mail["sts"] != READ:
        mail.update({"sts": READ, "rdt": now_ms()})
    return mails_reply(request)


async def received(request):
    if await note(request) is not None or "Content-Length" in request.headers:
        return bad_request()
    mail = find_mail(request)
    if mail is None:
        return no_such_mail()
    user_num = request["session"]["snm"]
    counts = request.app["mail_received_requests"]
    counts[user_num] = counts.get(user_num, 0) + 1
    attachment = mail.pop("attachement", None)
    if mail["sts"] != READ:
        mail.update({"sts": READ, "rdt": now_ms()})
    grants = [{"gs": attachment["gs"]}] if attachment else []
    shop = store.state_of(request.app, user_num)
    goods = attachment["gs"] if attachment else {}
    asset = store.goods_sub(goods)
    if store.goods_type(goods) == GOODS_ASSET and asset:
        shop["balances"][asset] = shop["balances"].get(asset, 0) + int(goods.get("a", 0))
    return web.json_response(envelope(results={"provideResult": {"prt": grants}}), headers=store.balance_headers(shop))


def league(request):
    return league_of(request.app, request["session"]["snm"])


def league_of(app, user_num):
    return app["mini_leagues"].setdefault(user_num, {"u": {"t": 1}, "e": []})


async def current_league(request):
    await note(request)
    return web.json_response(envelope(results={"miniLeague": league(request)}))


async def join_league(request):
    await note(request)
    own = league(request)
    user_num = request["session"]["snm"]
    if "gi" not in own["u"]:
        runs = request.app["mini_league_runs_ms"].get(user_num, GROUP_RUNS_MS)
        entry = {"n": "player%d" % user_num, "r": 1, "p": 0, "w": 0}
        own.update({"u": {"t": own["u"]["t"], "gi": 1000 + user_num},
                    "g": {"c": 10, "t": own["u"]["t"], "e": now_ms() + runs}, "m": entry, "e": [entry]})
    return web.json_response(envelope(results={"miniLeague": own}))


async def league_reward(request):
    await note(request)
    own = league(request)
    if "gi" not in own["u"]:
        return refused(USER_NOT_IN_MINI_LEAGUE, "in no group")
    reward = {"c": "1-CREDIT", "a": 50}
    tier = own["u"]["t"]
    own.clear()
    own.update({"u": {"t": tier}, "e": []})
    return web.json_response(envelope(results={"miniLeague": own, "reward": reward}))


def cleared(request):
    user_num = request["session"]["snm"]
    return request.app["task_clears"].setdefault(user_num, {})


async def task_status(request):
    await note(request)
    task = int(request.match_info["task"])
    count = cleared(request).get(task, 0)
    return web.json_response(envelope(results={"clearedTask": {"tsn": task, "gld": 100, "gem": 5, "rpt": 10, "cct": count}}))


async def task_clear(request):
    await note(request)
    task = int(request.match_info["task"])
    if not take_run(request, task):
        return web.json_response(envelope(ABNORMAL_ACCESS, "ABNORMAL_ACCESS", 0, None))
    counts = cleared(request)
    counts[task] = counts.get(task, 0) + 1
    return web.json_response(envelope(results={"taskReward": {"tsn": task, "gld": 100, "gem": 5, "rpt": 10},
                                               "serverCheck": False}))


async def dev_state(request):
    try:
        user_num = int(request.query.get("userNum"))
    except (TypeError, ValueError):
        return web.json_response({"error": "userNum"}, status=400)
    app = request.app
    mails = [{"mnm": m.get("mnm"), "sts": m.get("sts"), "attached": "attachement" in m}
             for m in mailbox_of(app, user_num) if isinstance(m, dict)]
    return web.json_response({"mails": mails, "receivedRequests": app["mail_received_requests"].get(user_num, 0),
                              "miniLeague": league_of(app, user_num)})


MAX_FILLED = 200000


def filled_mails(count):
    sent = 1714521600000  # 2024-05-01T00:00:00Z
    out = []
    for i in range(count):
        num = 100000 + i
        mail = {"mnm": num, "typ": GIFT if i % 2 == 0 else NOTICE, "tit": "mail %d" % i, "ctt": "filled",
                "sts": UNREAD if i % 3 == 0 else READ, "snm": 0, "snk": "dev", "cdt": sent - i * 60000}
        if i % 2 == 0:
            mail["attachement"] = {"man": num, "mnm": num, "gs": {"c": "1-CREDIT", "a": 10}}
        out.append(mail)
    return out


async def set_box(request):
    body = await request.json()
    body = body if isinstance(body, dict) else {}
    user_num, mails, count = body.get("userNum"), body.get("mails"), body.get("count")
    if not isinstance(user_num, int) or isinstance(user_num, bool):
        return web.json_response({"error": "userNum"}, status=400)
    if isinstance(mails, list):
        box = mails
    elif isinstance(count, int) and not isinstance(count, bool) and 0 <= count <= MAX_FILLED:
        box = filled_mails(count)
    else:
        return web.json_response({"error": "mails or count (0 to %d)" % MAX_FILLED}, status=400)
    request.app["mailboxes"][user_num] = box
    return web.json_response({"mails": len(box)})


async def set_group_runs(request):
    body = await request.json()
    user_num = body.get("userNum") if isinstance(body, dict) else None
    runs = body.get("ms") if isinstance(body, dict) else None
    if not all(isinstance(v, int) and not isinstance(v, bool) for v in (user_num, runs)):
        raise web.HTTPBadRequest(text='wants {"userNum": n, "ms": m}')
    request.app["mini_league_runs_ms"][user_num] = runs
    return web.json_response({"ms": runs})


def setup(app):
    app["mailboxes"] = {}
    app["mini_league_runs_ms"] = {}
    app["mail_received_requests"] = {}
    app["mini_leagues"] = {}
    app["task_clears"] = {}
    signed_in = needs_session(True)
    mail = "{mail:\\d+}"
    routes = [
        ("GET", "/mails", mails),
        ("DELETE", "/mails/" + mail, delete_mail),
        ("PUT", "/mails/%s/read" % mail, read),
        ("PUT", "/mails/%s/received" % mail, received),
        ("GET", "/miniLeague/current", current_league),
        ("GET", "/miniLeague/join", join_league),
        ("GET", "/miniLeague/reward", league_reward),
        ("GET", "/scenario/{task:\\d+}/rewardAndClearedCount", task_status),
        ("GET", "/scenario/{task:\\d+}/clear", task_clear),
    ]
    for method, path, handler in routes:
        app.router.add_route(method, path, signed_in(handler))
    app.router.add_get("/_dev/mail/state", dev_state)
    app.router.add_post("/_dev/miniLeague/groupRuns", set_group_runs)
    app.router.add_post("/_dev/mail/box", set_box)
