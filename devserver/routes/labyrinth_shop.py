"""The expedition shop ("/labyrinth/shop"), sold from
content/expedition/labyrinth-shop.json (its "products", the client's short
keys) unless the labyrinth sample of the scenario brings its own "shop".

- GET "/labyrinth/shop": {"productList"}.
- GET "/labyrinth/shop/purchase/{id}" (one percent-decoded segment): the
  product's goods go to the user's owned goods ("/inven") and the reply is
  {"productId", "provideResult": {"gs"}, "user"}; a product without goods
  delivers nothing and answers {"productId", "user"}. Refused, changing
  nothing: an unknown id (UNKNOWN_PRODUCT), a skin the user owns (ALREADY_OWNED), an exchange
  product the user bought on the same day in Korea time, which starts at
  midnight KST (ALREADY_BOUGHT). Prices are not charged.
- POST "/_dev/labyrinth/shopSample" {"userNum", "sample"}: "bad"
  (content/expedition/labyrinth-shop-bad.json: unknown goods types and
  missing fields) or "skins" (labyrinth-shop.json), for that user's later
  shop requests.
- POST "/_dev/labyrinth/shopClock" {"offsetMs"}: moves the shop's clock (the
  daily limit) by that much, for every user.
"""
import os
import time

from aiohttp import web

SHOP_SAMPLES = {"skins": os.path.join("expedition", "labyrinth-shop.json"),
                "bad": os.path.join("expedition", "labyrinth-shop-bad.json")}
ALREADY_OWNED = 9808
ALREADY_BOUGHT = 9809
SKIN_TYPES = (4, 5)
KST_OFFSET_MS = 9 * 3600 * 1000
DAY_MS = 24 * 3600 * 1000


def _shop_now_ms(app):
    return int(time.time() * 1000) + app.get("labyrinth_shop_clock", 0)


def _kst_day(ms):
    return (ms + KST_OFFSET_MS) // DAY_MS


def _products(app, user_num):
    from .api import content_json
    from .labyrinth import _sample
    chosen = app.get("labyrinth_shop_sample", {}).get(user_num)
    if chosen is None:
        own = _sample(app).get("shop")
        if isinstance(own, dict) and own.get("products"):
            return own["products"]
        chosen = SHOP_SAMPLES["skins"]
    products = content_json(app, chosen).get("products")
    return products if isinstance(products, list) else []


def _goods_type(goods):
    try:
        return int(str(goods.get("c", "")).split("-", 1)[0])
    except ValueError:
        return 0


async def shop(request):
    from .labyrinth import _note, _reply
    _note(request)
    return _reply({"productList": _products(request.app, request["session"]["snm"])})


async def shop_purchase(request):
    from .labyrinth import UNKNOWN_PRODUCT, _add, _amount, _note, _player, _reply, _user
    _note(request)
    app = request.app
    user_num = request["session"]["snm"]
    product_id = request.match_info["productId"]
    product = next((p for p in _products(app, user_num) if isinstance(p, dict) and p.get("pid") == product_id), None)
    if product is None:
        return _reply(code=UNKNOWN_PRODUCT, msg="no such product")
    goods = product.get("gs")
    if not isinstance(goods, dict) or not goods.get("c"):
        return _reply({"productId": product_id, "user": _user(user_num, _player(app, user_num))})
    code = goods["c"]
    bought = app.setdefault("labyrinth_shop_bought", {}).setdefault(user_num, {})
    now = _shop_now_ms(app)
    if _goods_type(goods) in SKIN_TYPES:
        if _amount(app, user_num, code) > 0:
            return _reply(code=ALREADY_OWNED, msg="the skin is owned already")
    elif product_id in bought and _kst_day(bought[product_id]) == _kst_day(now):
        return _reply(code=ALREADY_BOUGHT, msg="once a day")
    bought[product_id] = now
    _add(app, user_num, code, int(goods.get("a", 1)) if _goods_type(goods) not in SKIN_TYPES else 1)
    return _reply({"productId": product_id, "provideResult": {"gs": goods},
                   "user": _user(user_num, _player(app, user_num))})


async def choose_shop_sample(request):
    body = await request.json()
    if body.get("sample") not in SHOP_SAMPLES or not isinstance(body.get("userNum"), int):
        return web.json_response({"error": "sample is one of " + ", ".join(sorted(SHOP_SAMPLES))}, status=400)
    request.app.setdefault("labyrinth_shop_sample", {})[body["userNum"]] = SHOP_SAMPLES[body["sample"]]
    return web.json_response({"sample": body["sample"]})


async def shop_clock(request):
    body = await request.json()
    if not isinstance(body.get("offsetMs"), int):
        return web.json_response({"error": "offsetMs is a whole number"}, status=400)
    request.app["labyrinth_shop_clock"] = body["offsetMs"]
    return web.json_response({"offsetMs": body["offsetMs"]})


def setup(app):
    from .api import needs_session
    signed_in = needs_session(True)
    app.router.add_get("/labyrinth/shop", signed_in(shop))
    app.router.add_get("/labyrinth/shop/purchase/{productId}", signed_in(shop_purchase))
    app.router.add_post("/_dev/labyrinth/shopSample", choose_shop_sample)
    app.router.add_post("/_dev/labyrinth/shopClock", shop_clock)
