"""The owned goods and the avatar room's labs, with the session of a log-in.

Each player ("snm" of the session) starts with a sunset background in use, a
rain music not in use, the labyrinth tickets and memberships of the labyrinth
sample (three tickets by default, see labyrinth.py) and two experience
tickets (sub type 10001), numbered 101 to 104 (the expedition's from 201), and
the labs of the lab sample (content/labs/labs.json): the theme lab 1 (NORMAL)
on the owned theme "Room_Default", which takes furniture, the avatar lab 2 with
three avatars and a bed placed, the production lab 3, and the avatars,
furniture and theme they name as owned goods numbered from 301. A lab's
components name goods by their code ("22-Cat"); each player's lab holds the
numbers of that player's entries ("cps" joined with ",", "igl" as a list).
Lab 1's production ends at once. The state changes as the client asks:
"/inven/updateActive" takes the in-use flags ("ia") of the numbered entries
it is sent (unknown numbers and entries numbered 0 are refused with
INVENGOODS_NOT_EXIST, 9221, nothing changed); "use" takes one of the goods' amount (the entry goes at
0); "sell" removes the entry (trial-skin tickets only: other goods answer
NOT_SELLABLE, 9222); the sub type of "use" and "sell" is one path segment,
decoded, so a "/" or "?" in it stays part of the name; "/lab/set/{lab}" stores the lab; "/lab/new"
adds one, charged at the price of its product in the client's product table
(content/metaData/product.json: "ALE001" an avatar lab, "ALE002" a
production lab) from the shop's balance of that currency (routes/store.py),
the new balance in an "X-Yv-<ASSET>" header; a balance short of it answers
RACK_OF_GEM (9131) for gems, NOT_ENOUGH_GOODS (9401) for another currency,
and a type that is neither INVALID_LABTYPE (9033), nothing changed; a new
production lab waits for its start with the sample production time;
"/lab/production/start" runs a waiting production for its sample
time ("nts" of the lab sample) less the placed avatars' time bonuses;
"acquire" hands a finished production's DNA once and makes the lab wait
again (a running one is refused, nothing more to collect is an empty list). Goods types travel in
paths by name; a name this server does not know answers NO_GOODS_EXIST
(9200), goods not owned NOT_OWN_INVEN_GOODS (9220), a lab not there
INVALID_LAB_NUM (9304): codes the client's error handler leaves to the
caller. A lab path naming another user than the session's ("/lab/all/{user}",
"/lab/new/{user}/{type}"), or a saved lab carrying another user's "unm",
answers ABNORMAL_ACCESS (9060) and changes nothing.

GET "/membership" answers the gems the player's research support membership
still offers today ({"ersAvailableGem": n}, 30 unless a test set it with
POST "/_dev/inven/membership" {"userNum": n, "availableGem": m}).

POST "/_dev/inven/goods" {"userNum": n, "goods": [entries]} adds the entries
(owned-goods records: "c", "a", "n", "ia") to that user's owned goods, for
tests that need goods no player starts with.

POST "/_dev/inven/production" {"userNum": n, "labNum": l, ...} sets fields
of that production (see set_production), for tests of a running or finished
production.

POST "/_dev/inven/fail" {"userNum": n, "code": c} answers that user's next
GET "/inven" with the error code c (nothing changed), for tests of a client
that must go on after a failed read of its goods.

POST "/_dev/inven/labfail" {"userNum": n, "path": p, "code": c} answers that
user's next request of the lab path p ("/lab/set/2") with the error code c,
nothing changed, for tests of a room that must not show what was never
stored."""

import time

from aiohttp import web

from .api import content_json, envelope, needs_session
from .users import note

NO_GOODS_EXIST = 9200  # a goods type name this server does not know
NOT_OWN_INVEN_GOODS = 9220
INVENGOODS_NOT_EXIST = 9221
NOT_SELLABLE = 9222
INVALID_LAB_NUM = 9304
INVALID_LABTYPE = 9033
RACK_OF_GEM = 9131
NOT_ENOUGH_GOODS = 9401
LAB_PRODUCTS = {2: "ALE001", 4: "ALE002"}  # lab type -> product id
PRODUCT_TABLE = ("metaData", "product.json")
LAB_PRODUCTION_NOT_COMPLETE = 9302  # a production to start still runs, or one to collect has not ended
ABNORMAL_ACCESS = 9060  # the path or body names another user than the session's
LAB_SAMPLE = ("labs", "labs.json")
LAB_GOODS_FROM = 301
AVATAR_BONUS_SAMPLE = ("metaData", "avatarBonus.json")
SIGNATURE_SAMPLE = ("metaData", "signature.json")
DEFAULT_PRODUCTION_SEC = 3600
PRODUCT_LAB = 4
DNA = 35
TIME_BONUS = {"DECREASE_TIME_005": 0.05, "DECREASE_TIME_010": 0.10}
TOURNAMENT_START_MS = 1714521600000  # 2024-05-01T00:00:00Z
GOODS_TYPES = {"TICKET": 12, "BACKGROUND": 17, "BGM": 26, "EXPERIENCE_TICKET": 27}


def seed(user_num):
    return [
        {"c": "17-SUNSET", "a": 1, "n": 101, "un": user_num, "ia": True},
        {"c": "26-RAIN", "a": 1, "n": 102, "un": user_num, "ia": False},
        {"c": "12-LABYRINTH_TICKET", "a": 3, "n": 103, "un": user_num, "ia": False},
        {"c": "27-10001", "a": 2, "n": 104, "un": user_num, "ia": False},
    ]


def state(request):
    return player_state(request.app, request["session"]["snm"])


def player_state(app, user_num):
    """The user's goods and labs, made on first use. The expedition's goods
    (tickets, membership, booster) come from the labyrinth sample, the labs
    and what is placed in them from the lab sample."""
    from .labyrinth import seed_goods

    players = app["inven"]
    if user_num not in players:
        goods = [g for g in seed(user_num) if g["c"] != "12-LABYRINTH_TICKET"]
        lab_goods, labs, productions = seed_labs(app, user_num)
        players[user_num] = {
            "goods": goods + seed_goods(app, user_num) + lab_goods,
            "labs": labs,
            "productions": productions,
            "next_lab": max(l["lnm"] for l in labs) + 1 if labs else 1,
        }
    return players[user_num]


def seed_labs(app, user_num):
    """The lab sample made the user's: its goods numbered from 301, the
    components' goods codes turned into those numbers."""
    sample = content_json(app, *LAB_SAMPLE)
    goods = []
    for i, entry in enumerate(sample.get("goods", [])):
        goods.append({"c": entry["c"], "a": entry.get("a", 1), "n": LAB_GOODS_FROM + i, "un": user_num, "ia": False})
    number = {g["c"]: g["n"] for g in goods}

    def numbers(codes):
        return [number[c] for c in codes if c in number]

    labs = []
    for lab in sample.get("labs", []):
        nums = numbers(lab.get("cps", []))
        labs.append({"unm": user_num, "lnm": lab["lnm"], "ltp": lab["ltp"], "sbt": lab.get("sbt", ""),
                     "acti": bool(lab.get("acti", False)), "cps": ",".join(str(n) for n in nums), "igl": nums})
    productions = []
    for production in sample.get("productions", []):
        nums = numbers(production.get("cps", []))
        productions.append({"unm": user_num, "lnm": production["lnm"], "cps": ",".join(str(n) for n in nums),
                            "sdtm": production.get("sdtm", 0), "edtm": production.get("edtm", 0),
                            "pcnt": production.get("pcnt", 0), "acq": bool(production.get("acq", False)),
                            "nts": production.get("nts", 0)})
    return goods, labs, productions


def names_other_user(request):
    """The path's user is not the session's."""
    return int(request.match_info["user"]) != request["session"]["snm"]


def inven_reply(goods, with_start):
    results = {"newRequestArrived": False, "invenGoodsList": goods}
    if with_start:
        results["tournamentStartDtm"] = TOURNAMENT_START_MS
    return web.json_response(envelope(results=results))


def refused(code, message):
    return web.json_response(envelope(code, message, 0, None))


def type_code(request):
    return GOODS_TYPES.get(request.match_info["type"])


async def inven(request):
    await note(request)
    code = request.app["inven_fail"].pop(request["session"]["snm"], None)
    if code is not None:
        return refused(code, "scripted failure")
    return inven_reply(state(request)["goods"], True)


async def set_fail(request):
    body = await request.json()
    request.app["inven_fail"][int(body["userNum"])] = int(body["code"])
    return web.json_response({"ok": True})


async def inven_of_type(request):
    await note(request)
    code = type_code(request)
    if code is None:
        return refused(NO_GOODS_EXIST, "unknown goods type")
    goods = [g for g in state(request)["goods"] if g["c"].startswith("%d-" % code)]
    return inven_reply(goods, False)


async def update_active(request):
    body = await note(request)
    goods = state(request)["goods"]
    by_num = {g["n"]: g for g in goods}
    entries = body if isinstance(body, list) else []
    if any(not isinstance(e, dict) or e.get("n") not in by_num for e in entries):
        return refused(INVENGOODS_NOT_EXIST, "unknown inventory number")
    for entry in entries:
        by_num[entry["n"]]["ia"] = bool(entry.get("ia", False))
    return inven_reply(goods, False)


def find_goods(request):
    code = type_code(request)
    if code is None:
        return None
    wanted = "%d-%s" % (code, request.match_info["sub"])
    for g in state(request)["goods"]:
        if g["c"] == wanted:
            return g
    return None


async def use(request):
    await note(request)
    entry = find_goods(request)
    if entry is None:
        return refused(NOT_OWN_INVEN_GOODS, "not owned")
    entry["a"] -= 1
    if entry["a"] <= 0:
        state(request)["goods"].remove(entry)
    return inven_reply(state(request)["goods"], False)


async def sell(request):
    await note(request)
    entry = find_goods(request)
    if entry is None:
        return refused(NOT_OWN_INVEN_GOODS, "not owned")
    if request.match_info["type"] != "EXPERIENCE_TICKET":
        return refused(NOT_SELLABLE, "not sellable")
    state(request)["goods"].remove(entry)
    return inven_reply(state(request)["goods"], False)


def lab_failure(request):
    """The scripted failure of this user's request of this path, taken once."""
    key = (request["session"]["snm"], request.path)
    code = request.app["inven_lab_fail"].pop(key, None)
    return None if code is None else refused(code, "scripted failure")


async def set_lab_fail(request):
    body = await request.json()
    request.app["inven_lab_fail"][(int(body["userNum"]), str(body["path"]))] = int(body["code"])
    return web.json_response({"ok": True})


def find_lab(request):
    num = int(request.match_info["lab"])
    own = state(request)
    lab = next((l for l in own["labs"] if l["lnm"] == num), None)
    production = next((p for p in own["productions"] if p["lnm"] == num), None)
    return lab, production


async def lab_all(request):
    await note(request)
    failed = lab_failure(request)
    if failed is not None:
        return failed
    if names_other_user(request):
        return refused(ABNORMAL_ACCESS, "the path names another user")
    own = state(request)
    return web.json_response(envelope(results={"labList": own["labs"], "labProductList": own["productions"]}))


async def lab_set(request):
    body = await note(request)
    failed = lab_failure(request)
    if failed is not None:
        return failed
    lab, _ = find_lab(request)
    if lab is None or not isinstance(body, dict):
        return refused(INVALID_LAB_NUM, "no such lab")
    if "unm" in body and body["unm"] != request["session"]["snm"]:
        return refused(ABNORMAL_ACCESS, "the lab names another user")
    lab.update({k: body[k] for k in ("ltp", "sbt", "acti", "cps", "igl") if k in body})
    return inven_reply(state(request)["goods"], False)


async def lab_main(request):
    await note(request)
    failed = lab_failure(request)
    if failed is not None:
        return failed
    lab, _ = find_lab(request)
    if lab is None:
        return refused(INVALID_LAB_NUM, "no such lab")
    for other in state(request)["labs"]:
        other["acti"] = other is lab
    return web.json_response(envelope(results={}))


async def lab_new(request):
    await note(request)
    failed = lab_failure(request)
    if failed is not None:
        return failed
    if names_other_user(request):
        return refused(ABNORMAL_ACCESS, "the path names another user")
    own = state(request)
    num = own["next_lab"]
    own["next_lab"] += 1
    lab = {"unm": request["session"]["snm"], "lnm": num, "ltp": int(request.match_info["labType"]), "sbt": "",
           "acti": False, "cps": "", "igl": []}
    # "nts" 0 reads as a finished production: a new production lab must wait
    # for its first start instead.
    waits = production_time(request.app, num) if lab["ltp"] == PRODUCT_LAB else 0
    production = {"unm": lab["unm"], "lnm": num, "cps": "", "sdtm": 0, "edtm": 0, "pcnt": 0, "acq": False,
                  "nts": waits}
    own["labs"].append(lab)
    own["productions"].append(production)
    return web.json_response(envelope(results={"labInfo": lab, "labProductionInfo": production}))


def lab_price(app, lab_type):
    """The (currency name, price) of a lab of that type; none for a type no
    product sells."""
    from .store import ASSET_OF_METHOD

    product_id = LAB_PRODUCTS.get(lab_type)
    products = content_json(app, *PRODUCT_TABLE).get("products", [])
    product = next((p for p in products if p.get("pid") == product_id), None) if product_id else None
    if product is None:
        return None
    return ASSET_OF_METHOD.get(int(product.get("pm", 0))), int(product.get("pri", 0))


async def lab_purchase(request):
    """"/lab/new/{user}/{type}" paid for: the price taken from the shop's
    balance before the lab is made."""
    from . import store

    if names_other_user(request):
        return await lab_new(request)
    # A scripted failure is a refusal: nothing is charged for it.
    failed = lab_failure(request)
    if failed is not None:
        await note(request)
        return failed
    price = lab_price(request.app, int(request.match_info["labType"]))
    if price is None or price[0] is None:
        await note(request)
        return refused(INVALID_LABTYPE, "no lab of that type is sold")
    asset, amount = price
    balances = store.state_of(request.app, request["session"]["snm"])["balances"]
    if balances.get(asset, 0) < amount:
        await note(request)
        return refused(RACK_OF_GEM if asset == "GEM" else NOT_ENOUGH_GOODS, "not enough " + asset.lower())
    balances[asset] = balances.get(asset, 0) - amount
    reply = await lab_new(request)
    reply.headers["X-Yv-" + asset] = str(int(balances[asset]))
    return reply


async def lab_get(request):
    await note(request)
    failed = lab_failure(request)
    if failed is not None:
        return failed
    lab, production = find_lab(request)
    if lab is None:
        return refused(INVALID_LAB_NUM, "no such lab")
    return web.json_response(envelope(results={"labInfo": lab, "labProductionInfo": production}))


def production_time(app, lab_num):
    """The seconds a production of that lab needs, from the lab sample; a lab
    the sample does not name needs DEFAULT_PRODUCTION_SEC."""
    for production in content_json(app, *LAB_SAMPLE).get("productions", []):
        if production["lnm"] == lab_num and production.get("nts", 0) > 0:
            return production["nts"]
    return DEFAULT_PRODUCTION_SEC


def production_share(app, own, lab):
    """The share of the time the lab's avatars take off: each placed avatar's
    DNA_PRODUCTION bonuses of the avatar bonus sample, 0.05 for
    DECREASE_TIME_005 and 0.10 for DECREASE_TIME_010."""
    bonuses = {row.get("avt"): row.get("bgl", {}) for row in content_json(app, *AVATAR_BONUS_SAMPLE)["avatarBonus"]}
    codes = {g["n"]: g["c"] for g in own["goods"]}
    share = 0.0
    for num in lab.get("igl") or []:
        code = codes.get(num, "")
        if not code.startswith("22-"):
            continue
        for goods in bonuses.get(code[3:], {}).get("DNA_PRODUCTION", []):
            share += TIME_BONUS.get(goods["c"].split("-", 1)[-1], 0.0)
    return share


def production_rewards(app, count):
    """count DNA goods, one of each signature of the signature sample in turn."""
    kinds = [s["gs"] for s in content_json(app, *SIGNATURE_SAMPLE)["signatureList"]]
    return [{"c": "%d-%s" % (DNA, kinds[i % len(kinds)]), "a": 1} for i in range(count)] if kinds else []


def credit(own, goods, user_num):
    """Adds the amounts to the user's owned entries of the same code, numbering new ones."""
    held = {g["c"]: g for g in own["goods"]}
    for entry in goods:
        if entry["c"] in held:
            held[entry["c"]]["a"] += entry["a"]
            continue
        number = max((g["n"] for g in own["goods"]), default=0) + 1
        added = {"c": entry["c"], "a": entry["a"], "n": number, "un": user_num, "ia": False}
        own["goods"].append(added)
        held[entry["c"]] = added


async def production_start(request):
    """Starts a waiting production of a production lab: it runs from now for
    its sample time shortened by the placed avatars' bonuses. A lab of
    another kind answers INVALID_LABTYPE, a production already running or
    not yet collected LAB_PRODUCTION_NOT_COMPLETE; nothing changes then."""
    await note(request)
    failed = lab_failure(request)
    if failed is not None:
        return failed
    lab, production = find_lab(request)
    if lab is None:
        return refused(INVALID_LAB_NUM, "no such lab")
    if lab["ltp"] != PRODUCT_LAB or production is None:
        return refused(INVALID_LABTYPE, "not a production lab")
    if production["nts"] <= 0:
        return refused(LAB_PRODUCTION_NOT_COMPLETE, "a production is running or waits to be collected")
    share = production_share(request.app, state(request), lab)
    start = now_ms()
    need_ms = round(production["nts"] * max(0.0, 1.0 - share)) * 1000
    production.update({"sdtm": start, "edtm": start + need_ms, "nts": 0, "acq": False, "cps": lab.get("cps", "")})
    return web.json_response(envelope(results={}))


async def production_acquire(request):
    """Hands a finished production's DNA once (its product count, one goods
    each, credited to the owned goods) and makes the lab wait for the next
    production with its sample time. A production still running answers
    LAB_PRODUCTION_NOT_COMPLETE; one that waits or was collected answers an
    empty list. Nothing changes then."""
    await note(request)
    failed = lab_failure(request)
    if failed is not None:
        return failed
    lab, production = find_lab(request)
    if lab is None or production is None:
        return refused(INVALID_LAB_NUM, "no such lab")
    if production["nts"] > 0 or production["acq"]:
        return web.json_response(envelope(results={"goodsList": []}))
    if now_ms() < production["edtm"]:
        return refused(LAB_PRODUCTION_NOT_COMPLETE, "the production still runs")
    goods = production_rewards(request.app, max(1, production["pcnt"]))
    credit(state(request), goods, request["session"]["snm"])
    production.update({"sdtm": 0, "edtm": 0, "acq": False, "cps": "",
                       "nts": production_time(request.app, production["lnm"])})
    return web.json_response(envelope(results={"goodsList": goods}))


async def set_production(request):
    """Sets fields of a user's production for tests ({"userNum", "labNum"} and
    any of "sdtm", "edtm" (epoch ms), "nts", "acq", "pcnt"); "endInMs" puts
    the end that many milliseconds from the server's now."""
    body = await request.json()
    own = player_state(request.app, int(body["userNum"]))
    production = next((p for p in own["productions"] if p["lnm"] == int(body["labNum"])), None)
    if production is None:
        return web.json_response({"ok": False})
    production.update({k: body[k] for k in ("sdtm", "edtm", "nts", "acq", "pcnt") if k in body})
    if "endInMs" in body:
        production["edtm"] = now_ms() + int(body["endInMs"])
    return web.json_response({"ok": True, "production": production})


def now_ms():
    return int(time.time() * 1000)


async def add_goods(request):
    body = await request.json()
    user_num = int(body["userNum"])
    goods = player_state(request.app, user_num)["goods"]
    for entry in body.get("goods", []):
        goods.append(dict(entry, un=user_num))
    return web.json_response({"goods": len(goods)})


async def membership(request):
    await note(request)
    gems = request.app["inven_membership"].get(request["session"]["snm"], 30)
    return web.json_response(envelope(results={"ersAvailableGem": gems}))


async def set_membership(request):
    body = await request.json()
    request.app["inven_membership"][int(body["userNum"])] = int(body["availableGem"])
    return web.json_response({"ok": True})


def setup(app):
    app["inven"] = {}
    app["inven_membership"] = {}
    app["inven_fail"] = {}
    app["inven_lab_fail"] = {}
    signed_in = needs_session(True)
    lab = "{lab:\\d+}"
    routes = [
        ("GET", "/inven", inven),
        ("GET", "/inven/{type}", inven_of_type),
        ("POST", "/inven/updateActive", update_active),
        ("GET", "/inven/use/{type}/{sub}", use),
        ("GET", "/inven/sell/{type}/{sub}", sell),
        ("GET", "/membership", membership),
        ("GET", "/lab/all/{user:\\d+}", lab_all),
        ("POST", "/lab/set/" + lab, lab_set),
        ("GET", "/lab/main/" + lab, lab_main),
        ("GET", "/lab/new/{user:\\d+}/{labType:\\d+}", lab_purchase),
        ("GET", "/lab/get/" + lab, lab_get),
        ("GET", "/lab/production/start/" + lab, production_start),
        ("GET", "/lab/production/acquire/" + lab, production_acquire),
    ]
    for method, path, handler in routes:
        app.router.add_route(method, path, signed_in(handler))
    app.router.add_post("/_dev/inven/goods", add_goods)
    app.router.add_post("/_dev/inven/membership", set_membership)
    app.router.add_post("/_dev/inven/fail", set_fail)
    app.router.add_post("/_dev/inven/labfail", set_lab_fail)
    app.router.add_post("/_dev/inven/production", set_production)
