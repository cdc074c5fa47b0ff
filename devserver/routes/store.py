"""The shop's state for each signed-in user, and the characters and skins
that state owns, so one state answers both the shop and the lobby.

Built on the user's first request from content/store/catalogue.json (the
products with their prices and purchase methods under the client's short
keys, the global and the user's promotions, the new-product markers, the
starting balances, the daily deals and what a reroll draws, the gold price
of a revival) and a roster: by default the lobby's
(content/lobby/characters.json and the two skins the lobby expects), or
content/store/roster.json (owned, trial, unowned and dead characters with
their skins; "deadInMs" puts the death that far from now) or
content/store/shop_roster.json (characters held outright at five stars, on
trial, and skins owned and not) when selected. content/store/shop_catalogue.json
joins the catalogue: the shop pages' products (packs with and without
promotions, characters and skins on sale, voice packs, potentials), their
promotions and new-product markers, and the pack and potential rows the
client's product table holds for them (the server reads none of those rows).

- GET "/products/all": {"newProduct", "promotions", "userPromotions",
  "purchaseHistories", "ownCharacters", "ownSkins", "productIds",
  "tournamentStartDtm"}; "/products/new", "/products/promotions",
  "/products/purchase/history" the matching parts.
- GET "/products/purchase/normal/{id}", POST
  "/products/purchase/promotion/{id}/{type}/{promotionId}" (no body), GET
  "/products/purchase/daily/{id}", GET "/tournament/shop/purchase/{id}" and
  GET "/vote/shop/purchase/{id}" (each id one percent-decoded segment):
  every request received is counted; the price (the promotion's when it
  names one of the product's, rounded down as the client does) is debited
  once, the goods granted (a CHARACTER product adds the character as
  PURCHASED, a skin adds the skin as owned, an announcer, lantern or voice
  pack becomes an owned entry of routes/inven.py, numbered and not in use,
  answered as the reply's "igs"), the history appended, and the
  new balances (those the sample keeps: the expedition's points are the
  expedition shop's, which charges none, so they are not answered here, lest
  a product reply zero the client's) answered in "X-Yv-<ASSET>" headers with {"userAsset",
  "provideResult"} (the tournament shop adds "titleCode" 5). Refused,
  changing nothing: an unknown id (9150), a promotion that is not the
  product's (9151), a price the balance does not cover (9401), a character
  already owned outright (9083), a skin already owned (9084), a once-only
  product or a daily deal already bought (9504).
- GET "/products/coupon/{code}" (one percent-decoded segment, so "?", "#",
  "%", "/" and ".." arrive in the code): a coupon of content/store/coupons.json
  (or of the --scenario file's "coupons", the same records) is used once per
  user, its goods mailed as an unread gift (the mailbox of routes/mail.py),
  {"couponCode", "mailNum"}; refused, changing nothing: an
  unknown code (9120), one used already (9122), an expired one (9123). Every
  code received is recorded as decoded.
- GET "/dailyProduct/all/{u}": {"allDailyProducts"}; GET
  "/dailyProduct/reroll/{u}/{productId}": the deal is replaced by the next of the
  reroll pool (9503 once the rerolls are used up, 9502 for another user's
  deal), {"allDailyProducts"}.
- GET "/characters" ({"characters", "ownCharacters"} and the product
  fields) and "/characters/skins" ({"skins", "tournamentStartDtm"} and the
  product fields); PUT "/characters/activeSkin/{skin}": the skin
  becomes its class's skin in use, {"activeCharacterNum"}; GET
  "/characters/recover/{class}": a dead character is revived (gold debited
  unless the user holds no price to pay: the free revival of a herbivore
  league) and becomes the entered one, {"character"}; GET
  "/users/{u}/freeRevival/{class}": the same without charge, {"user",
  "character"}; a path naming another user than the session's is refused
  (9060) and revives nothing. POST "/users/{u}" answers the entered character in "acn".
- POST "/_dev/store/scenario" {"userNum", "roster": "lobby"|"store"|"shop",
  "dropPurchaseReply": bool, "daily": "dna", "dailyItem": bool}: rebuilds
  that user's state from the samples; with dropPurchaseReply the purchases
  are applied and the connection is then closed without an answer; with
  "daily": "dna" the daily deals and the reroll pool are
  content/store/dna_daily.json's (a random DNA deal rerolled to other
  signatures); with "dailyItem": true the products and new-product markers
  of content/store/daily_item.json join the catalogue (the once-a-day
  character experience product for gold).
- GET "/_dev/store/state?userNum=n": {"purchaseRequests", "balances",
  "characters", "skins", "history", "daily", "couponRequests" (the codes as
  decoded), "couponsUsed"}.
"""
import copy
import math
import struct
import time

from aiohttp import web

from . import mail, roulette
from .api import content_json, envelope, needs_session
from .lobby_banners import banner_promotions

CATALOGUE = ("store", "catalogue.json")
SHOP_CATALOGUE = ("store", "shop_catalogue.json")
ROSTER = ("store", "roster.json")
SHOP_ROSTER = ("store", "shop_roster.json")
DNA_DAILY = ("store", "dna_daily.json")
DAILY_ITEM = ("store", "daily_item.json")
COUPONS = ("store", "coupons.json")
LOBBY_ROSTER = ("lobby", "characters.json")
TOURNAMENT_START_MS = 1714521600000

NO_PRODUCT_ID = 9150
INVALID_PROMOTION = 9151
NOT_ENOUGH_GOODS = 9401
ALREADY_OWN_CHARACTER = 9083
ALREADY_OWN_SKIN = 9084
NOT_OWN_DAILY = 9502
NO_MORE_REROLL = 9503
ALREADY_PURCHASED = 9504
ABNORMAL_ACCESS = 9060  # the path names another user than the session's
COUPON_CODE_MISSMATCHED = 9120
ALREADY_USED_COUPON = 9122
EXPIRE_COUPON = 9123

GOODS_CHARACTER = 2
GOODS_SKIN = 4
OWNED_COSMETICS = (18, 19, 20)  # ANNOUNCE, LANTERN, CHARACTER_VOICE: held in the goods service, put on by the player
ONLY_ONCE = 1
TRIAL, FREE, PURCHASED = 1, 2, 3
NORMAL, DEAD = 1, 3
ASSET_OF_METHOD = {2: "GOLD", 3: "GEM", 4: "VORNPOINT", 6: "CREDIT", 7: "MILEAGE", 8: "EXPERIMENT_MEMORY",
                   9: "TOURNAMENT_POINT", 10: "VOTE_TICKET", 11: "VOTE_STAMP", 12: "LABYRINTH_POINT"}
USER_ASSET_KEYS = {"GOLD": "gld", "GEM": "gem", "VORNPOINT": "vpt", "CREDIT": "cd", "MILEAGE": "ma",
                   "EXPERIMENT_MEMORY": "em", "TOURNAMENT_POINT": "tp", "TOURNAMENT_TICKET": "tt",
                   "VOTE_TICKET": "vt", "VOTE_STAMP": "vs", "LABYRINTH_POINT": "lp"}


def now_ms():
    return int(time.time() * 1000)


def own(request):
    return request["session"]["snm"]


async def note(request):
    body = await request.read()
    request.app["requests"].append({"path": request.path, "method": request.method, "bodyLength": len(body)})
    return body


def lobby_roster(app, user_num):
    characters = content_json(app, *LOBBY_ROSTER)
    skins = [{"cls": 1, "ckt": 101, "own": True}, {"cls": 2, "ckt": 201, "own": True}]
    return characters, skins


def shop_catalogue(app):
    """The catalogue with the shop pages' part joined to each of its lists."""
    catalogue = content_json(app, *CATALOGUE)
    for key, entries in content_json(app, *SHOP_CATALOGUE).items():
        catalogue[key] = catalogue.get(key, []) + entries
    return catalogue


def build_state(app, user_num, roster="lobby"):
    catalogue = shop_catalogue(app)
    if roster in ("store", "shop"):
        sample = content_json(app, *(ROSTER if roster == "store" else SHOP_ROSTER))
        characters, skins = sample["characters"], sample["skins"]
    else:
        characters, skins = lobby_roster(app, user_num)
    characters = copy.deepcopy(characters)
    for c in characters:
        c["unm"] = user_num
        dead_in = c.pop("deadInMs", None)
        if dead_in is not None:
            c["ddm"] = now_ms() + int(dead_in)
    skins = [dict(s, unm=user_num) for s in copy.deepcopy(skins)]
    daily = [dict(d, un=user_num, rdtm=now_ms(), edtm=now_ms() + 86400000)
             for d in copy.deepcopy(catalogue.get("dailyProducts", []))]
    entered = next((c["cnm"] for c in characters if c.get("cpt") in (FREE, PURCHASED)), 0)
    return {"catalogue": catalogue, "balances": dict(catalogue.get("balances", {})), "characters": characters,
            "skins": skins, "history": [], "daily": daily, "rerolled": 0, "entered": entered,
            "purchaseRequests": 0, "dropPurchaseReply": False, "couponRequests": [], "couponsUsed": []}


def state_of(app, user_num):
    users = app["store_users"]
    if user_num not in users:
        users[user_num] = build_state(app, user_num)
    return users[user_num]


def product_of(state, product_id):
    return next((p for p in state["catalogue"]["products"] if p.get("pid") == product_id), None)


def goods_type(goods):
    try:
        return int(str(goods.get("c", "")).split("-", 1)[0])
    except ValueError:
        return 0


def goods_sub(goods):
    parts = str(goods.get("c", "")).split("-", 1)
    return parts[1] if len(parts) == 2 else ""


def single(value):
    """The value as the client's single-precision float holds it."""
    return struct.unpack("f", struct.pack("f", float(value)))[0]


def sale_price(product, promotion):
    price = single(product.get("pri", 0.0))
    percent = int(promotion.get("dpc", 0)) if promotion else 0
    if percent < 1:
        return int(price)
    return int(math.floor(single(price * single(1.0 - percent / 100.0))))


def owned_outright(character):
    return character.get("cpt") in (FREE, PURCHASED)


def balance_headers(state):
    return {"X-Yv-" + name: str(int(value)) for name, value in state["balances"].items()}


def user_asset(state):
    return {USER_ASSET_KEYS[name]: int(value) for name, value in state["balances"].items() if name in USER_ASSET_KEYS}


def refuse(code):
    return web.json_response(envelope(code, "refused", 0, None))


def product_fields(state, app):
    catalogue = state["catalogue"]
    owned = [c for c in state["characters"] if c.get("cpt", 0) != 0]
    # The user's promotions are the ones "/lobby" lists: the client takes each
    # of these replies' list in place of the one it held.
    return {"newProduct": catalogue.get("newProduct", []), "promotions": catalogue.get("promotions", []),
            "userPromotions": banner_promotions(app, catalogue.get("userPromotions", [])),
            "purchaseHistories": state["history"],
            "ownCharacters": copy.deepcopy(owned), "ownSkins": [s for s in state["skins"] if s.get("own")],
            "productIds": [p["pid"] for p in catalogue.get("products", [])] + state.get("openDraws", [])}


def grant(state, goods):
    """What the goods give; None when the user may not take them."""
    kind = goods_type(goods)
    if kind == GOODS_CHARACTER:
        cls = int(goods_sub(goods) or 0)
        held = next((c for c in state["characters"] if c.get("cls") == cls), None)
        if held is not None and owned_outright(held):
            return None, ALREADY_OWN_CHARACTER
        return {"kind": kind, "cls": cls, "held": held}, None
    if kind == GOODS_SKIN:
        skin = int(goods_sub(goods) or 0)
        held = next((s for s in state["skins"] if s.get("ckt") == skin), None)
        if held is not None and held.get("own") and held.get("setp", 1) != 2:
            return None, ALREADY_OWN_SKIN
        return {"kind": kind, "skin": skin, "held": held}, None
    return {"kind": kind}, None


def owned_cosmetic(app, user_num, goods):
    """The bought cosmetic as an owned entry of the goods service (routes/inven.py),
    numbered there and not yet in use, so the client may put it on."""
    from . import inven

    owned = inven.player_state(app, user_num)
    inven.credit(owned, [{"c": goods["c"], "a": int(goods.get("a", 1))}], user_num)
    return copy.deepcopy(next(g for g in owned["goods"] if g["c"] == goods["c"]))


def apply_grant(state, user_num, plan, goods):
    provide = {"gs": goods}
    if plan["kind"] == GOODS_CHARACTER:
        character = plan["held"]
        if character is None:
            character = {"cnm": 100 + plan["cls"], "unm": user_num, "cls": plan["cls"], "crd": 1,
                         "ast": plan["cls"] * 10000 + 101, "ctt": NORMAL, "leg": 5}
            state["characters"].append(character)
        character["cpt"] = PURCHASED
        character.setdefault("ctt", NORMAL)
        provide["cha"] = copy.deepcopy(character)
        provide["prt"] = [{"gs": goods, "cha": copy.deepcopy(character)}]
    elif plan["kind"] == GOODS_SKIN:
        skin = plan["held"]
        if skin is None:
            skin = {"unm": user_num, "cls": plan["skin"] // 10000 if plan["skin"] >= 10000 else 0, "ckt": plan["skin"]}
            state["skins"].append(skin)
        skin["own"] = True
        skin["setp"] = 1
        provide["cs"] = copy.deepcopy(skin)
    return provide


async def purchase(request, product_id, promotion=None, daily=False, extra=None):
    await note(request)
    user_num = own(request)
    state = state_of(request.app, user_num)
    state["purchaseRequests"] += 1
    if daily:
        deal = next((d for d in state["daily"] if d.get("pid") == product_id), None)
        if deal is None:
            return refuse(NO_PRODUCT_ID)
        if deal.get("pcs"):
            return refuse(ALREADY_PURCHASED)
        price, asset = int(deal.get("pam", 0)), ASSET_OF_METHOD.get(int(deal.get("pst", 0)))
        goods = {"c": "%s-%s" % (deal.get("bgt"), deal.get("bst")), "a": deal.get("bam", 1)}
        once = False
    else:
        product = product_of(state, product_id) or roulette.product_of(request.app, product_id)
        if product is None:
            return refuse(NO_PRODUCT_ID)
        chosen = None
        if promotion is not None:
            promotions = state["catalogue"].get("promotions", []) + state["catalogue"].get("userPromotions", [])
            chosen = next((p for p in promotions if p.get("pid") == product_id and p.get("pt") == promotion[0]
                           and p.get("pmd") == promotion[1]), None)
            if chosen is None:
                return refuse(INVALID_PROMOTION)
        price, asset = sale_price(product, chosen), ASSET_OF_METHOD.get(int(product.get("pm", 0)))
        goods = product.get("gs") or {}
        once = int(product.get("pc", 0)) == ONLY_ONCE
        if once and any(h["pid"] == product_id for h in state["history"]):
            return refuse(ALREADY_PURCHASED)
    plan, refusal = grant(state, goods)
    if refusal is None and goods_type(goods) == roulette.GOODS_ROULETTE:
        plan, refusal = roulette.plan(request.app, goods)
    if refusal:
        return refuse(refusal)
    if asset is not None and price > 0:
        if state["balances"].get(asset, 0) < price:
            return refuse(NOT_ENOUGH_GOODS)
        state["balances"][asset] = state["balances"].get(asset, 0) - price
    provide = (roulette.draw(request.app, state, user_num, goods, plan) if goods_type(goods) == roulette.GOODS_ROULETTE
               else apply_grant(state, user_num, plan, goods))
    if goods_type(goods) in OWNED_COSMETICS:
        provide["igs"] = owned_cosmetic(request.app, user_num, goods)
    state["history"].append({"usn": user_num, "pid": product_id, "ldt": now_ms()})
    if daily:
        deal["pcs"] = True
    result = {"userAsset": user_asset(state), "provideResult": provide}
    result.update(extra or {})
    if state["dropPurchaseReply"]:
        # Carried out, then the answer is lost on the way.
        request.transport.close()
        return web.Response(status=200)
    return web.json_response(envelope(results=result), headers=balance_headers(state))


def segment(request, name="productId"):
    # aiohttp hands the segment decoded already; decoding it again would
    # turn an id holding "%41" into another id.
    return request.match_info[name]


async def purchase_normal(request):
    return await purchase(request, segment(request))


async def purchase_promotion(request):
    try:
        chosen = (int(request.match_info["type"]), int(request.match_info["promotionId"]))
    except ValueError:
        await note(request)
        return refuse(INVALID_PROMOTION)
    return await purchase(request, segment(request), promotion=chosen)


async def purchase_daily(request):
    return await purchase(request, segment(request), daily=True)


async def purchase_tournament(request):
    return await purchase(request, segment(request), extra={"titleCode": 5})


async def purchase_vote(request):
    return await purchase(request, segment(request))


def answer(state, results):
    return web.json_response(envelope(results=results), headers=balance_headers(state))


async def products_all(request):
    await note(request)
    state = state_of(request.app, own(request))
    return answer(state, dict(product_fields(state, request.app), tournamentStartDtm=TOURNAMENT_START_MS))


async def products_new(request):
    await note(request)
    state = state_of(request.app, own(request))
    return answer(state, {"newProduct": state["catalogue"].get("newProduct", [])})


async def products_promotions(request):
    await note(request)
    state = state_of(request.app, own(request))
    catalogue = state["catalogue"]
    return answer(state, {"promotions": catalogue.get("promotions", []),
                          "userPromotions": banner_promotions(request.app, catalogue.get("userPromotions", []))})


async def products_history(request):
    await note(request)
    state = state_of(request.app, own(request))
    return answer(state, {"purchaseHistories": state["history"]})


async def daily_all(request):
    await note(request)
    state = state_of(request.app, own(request))
    return answer(state, {"allDailyProducts": state["daily"]})


async def daily_reroll(request):
    await note(request)
    user_num = own(request)
    state = state_of(request.app, user_num)
    if int(request.match_info["userNum"]) != user_num:
        return refuse(NOT_OWN_DAILY)
    product_id = segment(request)
    deal = next((d for d in state["daily"] if d.get("pid") == product_id), None)
    if deal is None:
        return refuse(NOT_OWN_DAILY)
    if deal.get("rrc", 0) >= deal.get("rmc", 0):
        return refuse(NO_MORE_REROLL)
    pool = state["catalogue"].get("rerollPool", [])
    if pool:
        drawn = pool[state["rerolled"] % len(pool)]
        state["rerolled"] += 1
        deal.update(copy.deepcopy(drawn))
    deal["rrc"] = deal.get("rrc", 0) + 1
    deal["pcs"] = False
    return answer(state, {"allDailyProducts": state["daily"]})


async def coupon(request):
    await note(request)
    state = state_of(request.app, own(request))
    code = request.match_info["code"]
    state["couponRequests"].append(code)
    coupons = content_json(request.app, *COUPONS)["coupons"] + request.app["scenario"].get("coupons", [])
    entry = next((c for c in coupons if c["code"] == code), None)
    if entry is None:
        return refuse(COUPON_CODE_MISSMATCHED)
    if entry.get("expired"):
        return refuse(EXPIRE_COUPON)
    if code in state["couponsUsed"]:
        return refuse(ALREADY_USED_COUPON)
    state["couponsUsed"].append(code)
    box = mail.mailbox(request)
    number = max((m["mnm"] for m in box), default=500) + 1
    box.append({"mnm": number, "typ": mail.GIFT, "tit": "coupon", "ctt": code, "sts": mail.UNREAD, "snm": 0,
                "snk": "dev", "cdt": now_ms(),
                "attachement": {"man": 9000 + number, "mnm": number, "gs": copy.deepcopy(entry["goods"])}})
    return answer(state, {"couponCode": code, "mailNum": number})


async def characters(request):
    await note(request)
    state = state_of(request.app, own(request))
    results = dict(product_fields(state, request.app), characters=copy.deepcopy(state["characters"]))
    return web.json_response(envelope(results=results))


async def skins(request):
    await note(request)
    state = state_of(request.app, own(request))
    # The client takes the product fields from this reply as from "/characters":
    # a reply without them would empty its promotions and markers.
    results = dict(product_fields(state, request.app), skins=copy.deepcopy(state["skins"]), tournamentStartDtm=TOURNAMENT_START_MS)
    return web.json_response(envelope(results=results))


async def active_skin(request):
    await note(request)
    state = state_of(request.app, own(request))
    skin = int(request.match_info["skin"])
    held = next((s for s in state["skins"] if s.get("ckt") == skin and s.get("own")), None)
    if held is None:
        return refuse(NOT_ENOUGH_GOODS)
    character = next((c for c in state["characters"] if c.get("cls") == held.get("cls")), None)
    if character is not None:
        character["ast"] = skin
    return web.json_response(envelope(results={"activeCharacterNum": character["cnm"] if character else 0}))


def revive(state, cls):
    character = next((c for c in state["characters"] if c.get("cls") == cls), None)
    if character is None or character.get("cpt", 0) == 0:
        return None
    character["ctt"] = NORMAL
    character.pop("ddm", None)
    state["entered"] = character["cnm"]
    return character


async def recover(request):
    await note(request)
    state = state_of(request.app, own(request))
    cls = int(request.match_info["characterClass"])
    character = next((c for c in state["characters"] if c.get("cls") == cls), None)
    if character is None or character.get("cpt", 0) == 0:
        return refuse(NOT_ENOUGH_GOODS)
    price = int(state["catalogue"].get("revivalGold", 0))
    if character.get("ctt") == DEAD and price > 0:
        if state["balances"].get("GOLD", 0) < price:
            return refuse(NOT_ENOUGH_GOODS)
        state["balances"]["GOLD"] -= price
    revived = revive(state, cls)
    return web.json_response(envelope(results={"character": copy.deepcopy(revived)}), headers=balance_headers(state))


async def free_revival(request):
    await note(request)
    user_num = own(request)
    if int(request.match_info["userNum"]) != user_num:
        return refuse(ABNORMAL_ACCESS)
    state = state_of(request.app, user_num)
    revived = revive(state, int(request.match_info["characterClass"]))
    if revived is None:
        return refuse(NOT_ENOUGH_GOODS)
    from .users import user_record
    user = user_record(user_num)
    user.update(user_asset(state))
    user["acn"] = state["entered"]
    return web.json_response(envelope(results={"user": user, "character": copy.deepcopy(revived)}))


def adopt_character(app, user_num, character, skins):
    """A character and its skins that a test set for the detail screen join the
    player's state (replacing the entries of that class and those skin codes),
    so the entry, the revivals and the lists answer from one state."""
    state = state_of(app, user_num)
    cls = character.get("cls")
    state["characters"] = [c for c in state["characters"] if c.get("cls") != cls] + [copy.deepcopy(character)]
    codes = {s.get("ckt") for s in skins}
    state["skins"] = [s for s in state["skins"] if s.get("ckt") not in codes] + \
        [dict(copy.deepcopy(s), cls=cls) for s in skins]


def entered_character(app, user_num):
    """The entered character's number, for the user record of POST "/users/{u}"."""
    users = app.get("store_users", {})
    return users[user_num]["entered"] if user_num in users else None


async def set_scenario(request):
    body = await request.json()
    user_num = int(body.get("userNum", 0))
    roster = body.get("roster") if body.get("roster") in ("store", "shop") else "lobby"
    state = build_state(request.app, user_num, roster)
    state["dropPurchaseReply"] = bool(body.get("dropPurchaseReply", False))
    if body.get("daily") == "dna":
        # The random DNA deal in place of the plain one, and a pool of other
        # signatures for its rerolls.
        sample = content_json(request.app, *DNA_DAILY)
        state["catalogue"] = dict(state["catalogue"], rerollPool=copy.deepcopy(sample["rerollPool"]))
        state["daily"] = [dict(d, un=user_num, rdtm=now_ms(), edtm=now_ms() + 86400000)
                          for d in copy.deepcopy(sample["dailyProducts"])]
    if body.get("dailyItem"):
        # A once-a-day product for gold on sale and marked new.
        for key, entries in content_json(request.app, *DAILY_ITEM).items():
            state["catalogue"][key] = state["catalogue"].get(key, []) + entries
    request.app["store_users"][user_num] = state
    return web.json_response({"ok": True})


async def get_state(request):
    try:
        user_num = int(request.query.get("userNum", "0"))
    except ValueError:
        return web.json_response({"error": "userNum"}, status=400)
    state = state_of(request.app, user_num)
    return web.json_response({key: state[key] for key in
                              ("purchaseRequests", "balances", "characters", "skins", "history", "daily",
                               "couponRequests", "couponsUsed")})


def setup(app):
    app["store_users"] = {}
    signed_in = needs_session(True)
    pid = "{productId:[^/]+}"
    routes = [
        ("GET", "/products/all", products_all),
        ("GET", "/products/new", products_new),
        ("GET", "/products/promotions", products_promotions),
        ("GET", "/products/purchase/history", products_history),
        ("GET", "/products/purchase/normal/" + pid, purchase_normal),
        ("POST", "/products/purchase/promotion/" + pid + "/{type}/{promotionId}", purchase_promotion),
        ("GET", "/products/purchase/daily/" + pid, purchase_daily),
        ("GET", "/tournament/shop/purchase/" + pid, purchase_tournament),
        ("GET", "/vote/shop/purchase/" + pid, purchase_vote),
        ("GET", "/products/coupon/{code:[^/]+}", coupon),
        ("GET", "/dailyProduct/all/{userNum:\\d+}", daily_all),
        ("GET", "/dailyProduct/reroll/{userNum:\\d+}/{productId}", daily_reroll),
        ("GET", "/characters", characters),
        ("GET", "/characters/skins", skins),
        ("PUT", "/characters/activeSkin/{skin:\\d+}", active_skin),
        ("GET", "/characters/recover/{characterClass:\\d+}", recover),
        ("GET", "/users/{userNum:\\d+}/freeRevival/{characterClass:\\d+}", free_revival),
    ]
    for method, path, handler in routes:
        app.router.add_route(method, path, signed_in(handler))
    app.router.add_post("/_dev/store/scenario", set_scenario)
    app.router.add_get("/_dev/store/state", get_state)
