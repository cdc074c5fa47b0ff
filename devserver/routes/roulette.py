"""The research draws: what buying a draw product (goods type ROULETTE, 15)
gives, drawn on the server from the draw rows of the game-data table the
client reads too (content/metaData/product.json, "roulettes": each kind's
probability list), so the client only shows what the server decided.

store.py's purchase calls in here for a draw product (the products are those
of the same table, found when the shop's catalogue does not name them): the
price is debited there as for any product, then each of the product's
"a" draws picks an entry of the kind's list by its probability (entries of
probability 0 or less are never drawn) with the user's own generator, a
64-bit linear congruential generator seeded from content/store/roulette.json
("seed") or by the control path below, so a seed gives the same results on
every run and in every language.

- A drawn skin (4, 5) or character (2) the user already owns, from the shop's
  state or an earlier draw of the same purchase, is a duplicate ("rdp"); it
  pays back the grade's credit times the kind's bonus rate ("cbr",
  "creditBonusRate" of the sample, else "defaultBonusRate"; rounded up, the
  credit itself at a rate of 1) in CREDIT. A new one joins the user's skins
  or characters. A drawn currency (1) is added to that balance. Other goods
  are answered and not kept.
- The kinds of "fixedCreditPerDraw" (the season and Zovuza draws, whose
  result shows a credit total) also pay that many credits a draw.
- The reply's provideResult: {"gs": the product's goods, "prt": one record a
  draw, in draw order: {"gs": the goods, "rgs": the drawn entry with its
  grade, "rdp", "cbr", and "cs" or "cha" for a new skin or character}}.
- A kind without a draw row, or whose list draws nothing, is refused (9155)
  before anything is debited.
- The store's "dropPurchaseReply" loses a draw's reply as any purchase's:
  drawn, debited and recorded, then the connection closed unanswered.

Control paths (JSON):
- POST "/_dev/roulette/scenario" {"userNum", "seed", "balances"}: with a
  seed the user's generator restarts from it and the recorded draws are
  forgotten; the balances given are set in the shop's state of the user.
  With "open": [kinds] ("SEASON_ROULETTE") those kinds' draw rows are served
  in the game-data table open from a day ago for 30 days (the sample's
  windows are fixed dates a run's clock passes), and the user's product list
  ("productIds") names those kinds' draw products, so the client offers them.
- GET "/_dev/roulette/state?userNum=n": {"seed", "draws": one list a
  purchase, each entry {"c", "a", "grade", "duplicate", "credit"}},
  "balances"}.
"""
import copy
import math
import time

from aiohttp import web

from .api import content_json

GOODS_ASSET = 1
GOODS_CHARACTER = 2
GOODS_SKINS = (4, 5)
GOODS_ROULETTE = 15
UNABLE_TO_PURCHASE_ROULETTE = 9155
PURCHASED = 3
TABLE = ("metaData", "product.json")
SAMPLE = ("store", "roulette.json")

MASK = (1 << 64) - 1
MULTIPLIER = 6364136223846793005
INCREMENT = 1442695040888963407


def code_of(goods):
    parts = str(goods.get("c", "")).split("-", 1)
    try:
        kind = int(parts[0])
    except ValueError:
        kind = 0
    return kind, parts[1] if len(parts) == 2 else ""


def sample(app):
    if "roulette_sample" not in app:
        app["roulette_sample"] = content_json(app, *SAMPLE)
    return app["roulette_sample"]


def table(app):
    if "roulette_table" not in app:
        app["roulette_table"] = content_json(app, *TABLE)
    return app["roulette_table"]


def product_of(app, product_id):
    """A draw product of the game-data table, or None."""
    return next((p for p in table(app).get("products", [])
                 if p.get("pid") == product_id and code_of(p.get("gs") or {})[0] == GOODS_ROULETTE), None)


DAY_MS = 86400000
OPEN_DAYS = 30


def open_schedules(app, model):
    """The game-data table `model` with the draw rows of the opened kinds
    open around now (in place)."""
    kinds = app.get("roulette_open") or set()
    if not kinds:
        return model
    now = int(time.time() * 1000)
    for row in model.get("roulettes", []):
        if row.get("t") in kinds:
            row["sd"] = now - DAY_MS
            row["ed"] = now + OPEN_DAYS * DAY_MS
    return model


def products_of_kinds(app, kinds):
    return [p["pid"] for p in table(app).get("products", [])
            if code_of(p.get("gs") or {})[0] == GOODS_ROULETTE and code_of(p.get("gs") or {})[1] in kinds]


def user_of(app, user_num):
    users = app["roulette_users"]
    if user_num not in users:
        seed = int(sample(app).get("seed", 1))
        users[user_num] = {"seed": seed, "rng": seed & MASK, "draws": []}
    return users[user_num]


def next_unit(user):
    """The next number in [0, 1) of the user's generator."""
    user["rng"] = (user["rng"] * MULTIPLIER + INCREMENT) & MASK
    return (user["rng"] >> 11) / float(1 << 53)


def entries_of(app, kind):
    row = next((r for r in table(app).get("roulettes", []) if r.get("t") == kind), None)
    if row is None:
        return []
    return [e for e in row.get("pmf", []) if float(e.get("value", 0)) > 0]


def plan(app, goods):
    """(the draw's plan, None), or (None, the refusing code) before any debit."""
    _, kind = code_of(goods)
    entries = entries_of(app, kind)
    if not entries:
        return None, UNABLE_TO_PURCHASE_ROULETTE
    return {"kind": kind, "count": max(1, int(goods.get("a", 1))), "entries": entries}, None


def pick(user, entries):
    roll = next_unit(user) * sum(float(e["value"]) for e in entries)
    for entry in entries:
        roll -= float(entry["value"])
        if roll < 0:
            return entry["key"]
    return entries[-1]["key"]


def credit_of(credit, rate):
    return int(credit) if abs(rate - 1.0) < 1e-9 else int(math.ceil(credit * rate))


def owns(state, kind, sub):
    if kind in GOODS_SKINS:
        return any(s.get("ckt") == int(sub) and s.get("own") for s in state["skins"])
    if kind == GOODS_CHARACTER:
        return any(c.get("cls") == int(sub) and c.get("cpt") in (2, PURCHASED) for c in state["characters"])
    return False


def keep(state, user_num, kind, sub, amount, record):
    """Adds what a new draw gives to the shop's state; the record gets it."""
    if kind == GOODS_ASSET:
        state["balances"][sub] = state["balances"].get(sub, 0) + int(amount)
    elif kind in GOODS_SKINS:
        code = int(sub)
        skin = next((s for s in state["skins"] if s.get("ckt") == code), None)
        if skin is None:
            skin = {"unm": user_num, "cls": code // 10000 if code >= 10000 else 0, "ckt": code}
            state["skins"].append(skin)
        skin["own"] = True
        skin["setp"] = 1
        record["cs"] = copy.deepcopy(skin)
    elif kind == GOODS_CHARACTER:
        cls = int(sub)
        character = next((c for c in state["characters"] if c.get("cls") == cls), None)
        if character is None:
            character = {"cnm": 100 + cls, "unm": user_num, "cls": cls, "crd": 1, "ast": cls * 10000 + 101,
                         "ctt": 1, "leg": 5}
            state["characters"].append(character)
        character["cpt"] = PURCHASED
        record["cha"] = copy.deepcopy(character)


def draw(app, state, user_num, product_goods, draw_plan):
    """Draws the plan's items into the shop's state; the provideResult."""
    user = user_of(app, user_num)
    config = sample(app)
    kind = draw_plan["kind"]
    rate = float(config.get("creditBonusRate", {}).get(kind, config.get("defaultBonusRate", 1.0)))
    credits = int(config.get("fixedCreditPerDraw", {}).get(kind, 0)) * draw_plan["count"]
    results, recorded = [], []
    for _ in range(draw_plan["count"]):
        key = copy.deepcopy(pick(user, draw_plan["entries"]))
        goods_kind, sub = code_of(key)
        amount = key.get("a", 1)
        duplicate = owns(state, goods_kind, sub)
        record = {"gs": {"c": key.get("c"), "a": amount}, "rgs": key, "rdp": duplicate, "cbr": rate}
        grade = key.get("rgg", {})
        paid = credit_of(int(grade.get("crd", 0)), rate) if duplicate else 0
        credits += paid
        if not duplicate:
            keep(state, user_num, goods_kind, sub, amount, record)
        results.append(record)
        recorded.append({"c": key.get("c"), "a": amount, "grade": grade.get("grd"), "duplicate": duplicate,
                         "credit": paid})
    if credits:
        state["balances"]["CREDIT"] = state["balances"].get("CREDIT", 0) + credits
    user["draws"].append(recorded)
    return {"gs": product_goods, "prt": results}


async def set_scenario(request):
    from .store import state_of
    body = await request.json()
    user_num = int(body.get("userNum", 0))
    if "seed" in body:
        seed = int(body["seed"])
        request.app["roulette_users"][user_num] = {"seed": seed, "rng": seed & MASK, "draws": []}
    balances = body.get("balances") or {}
    state_of(request.app, user_num)["balances"].update({k: int(v) for k, v in balances.items()})
    if "open" in body:
        kinds = set(str(k) for k in body["open"] or [])
        request.app["roulette_open"] = kinds
        state_of(request.app, user_num)["openDraws"] = products_of_kinds(request.app, kinds)
    return web.json_response({"ok": True})


async def get_state(request):
    from .store import state_of
    try:
        user_num = int(request.query.get("userNum", "0"))
    except ValueError:
        return web.json_response({"error": "userNum"}, status=400)
    user = user_of(request.app, user_num)
    return web.json_response({"seed": user["seed"], "draws": user["draws"],
                              "balances": state_of(request.app, user_num)["balances"]})


def setup(app):
    app["roulette_users"] = {}
    app.router.add_post("/_dev/roulette/scenario", set_scenario)
    app.router.add_get("/_dev/roulette/state", get_state)
