"""The pick-up box draw: a fixed set of prizes drawn one at a time without
replacement, each draw at the price of its index (the number of draws made).

Built for each user on first use from content/event/pickup.json: its events
(each "startInMs"/"endInMs" becomes "startDtm"/"endDtm" that far from the
user's first request) and its seed. Draws are weighted by the remaining
prizes' "prob", from a generator seeded with the seed, the user and the draw's
index, so a run repeats. The price is debited from the user's shop balances
(routes/store.py), which the reply's "X-Yv-<ASSET>" headers carry.

- GET "/event/pickup/{eventId}": {"userPickUpEvent": {"eventId",
  "rewardedIndexList"}, "provideResult": {"gs", "prt": [{"gs", "rgs"}]},
  "userPickUpLastIndex"}: "prt" holds the one grant, its "rgs" the prize's
  goods with its grade ("rgg").
  Refused, changing nothing: an unknown event (9601), an event not running
  (before its start or from its end, 9602), an empty box (9603), a balance
  below the draw's price (9401).
- POST "/_dev/pickup/scenario" {"userNum", "strayIndex": n,
  "repeatIndex": bool, "endsWithoutRecord": bool}: with "strayIndex" the
  user's next reply names the prize n instead of the one drawn (the draw is
  not applied), as a faulty server would; with "repeatIndex" the user's next
  draw is charged and applied, but its reply names the prize the user drew
  first, already drawn before (a box with no draw yet answers as usual and
  keeps the switch); with "endsWithoutRecord" the draw that empties a box
  answers "userPickUpEvent" null, as the live server ends a box.
- A user whose box this server has made (a draw or a state query) finds it
  in "/lobby" too (routes/lobby_init.py, lobby_fields below): "pickUpEvents"
  the events not yet ended, "userPickUpEvents" the user's draws of each, so
  a client reading its box back reads the one it draws from.
- GET "/_dev/pickup/state?userNum=n": {"events", "userPickUpEvents"}.
"""
import copy
import random
import time

from aiohttp import web

from . import store
from .api import content_json, envelope, needs_session, path_number

SAMPLE = ("event", "pickup.json")
NO_EVENT = 9601
NOT_RUNNING = 9602
BOX_EMPTY = 9603


def now_ms():
    return int(time.time() * 1000)


def state_of(app, user_num):
    users = app["pickup_users"]
    if user_num not in users:
        sample = content_json(app, *SAMPLE)
        start = now_ms()
        events = []
        for event in copy.deepcopy(sample["events"]):
            event["startDtm"] = start + int(event.pop("startInMs", 0))
            event["endDtm"] = start + int(event.pop("endInMs", 0))
            events.append(event)
        users[user_num] = {"seed": int(sample.get("seed", 0)), "events": events,
                           "rewarded": {e["eventId"]: [] for e in events}, "strayIndex": None,
                           "repeatIndex": False, "endsWithoutRecord": False}
    return users[user_num]


def refuse(code):
    return web.json_response(envelope(code, "refused", 0, None))


def provided(prize):
    goods = dict(prize["rewardGoods"])
    drawn = dict(goods, rgg=prize.get("grade", {}))
    return {"gs": goods, "prt": [{"gs": goods, "rgs": drawn}]}


def draw_one(state, user_num, event, remaining):
    drawn = len(state["rewarded"][event["eventId"]])
    rng = random.Random("%d-%d-%d-%d" % (state["seed"], user_num, event["eventId"], drawn))
    total = sum(max(0.0, float(g.get("prob", 0))) for g in remaining)
    if total <= 0:
        return remaining[0]
    point = rng.random() * total
    for prize in remaining:
        point -= max(0.0, float(prize.get("prob", 0)))
        if point < 0:
            return prize
    return remaining[-1]


async def pickup(request):
    await store.note(request)
    user_num = store.own(request)
    state = state_of(request.app, user_num)
    event_id = path_number(request, "eventId")
    event = next((e for e in state["events"] if e["eventId"] == event_id), None)
    if event is None:
        return refuse(NO_EVENT)
    now = now_ms()
    if not event["startDtm"] <= now < event["endDtm"]:
        return refuse(NOT_RUNNING)
    rewarded = state["rewarded"][event_id]
    remaining = [g for g in event["goodsList"] if g["index"] not in rewarded]
    if not remaining:
        return refuse(BOX_EMPTY)
    drawn = len(rewarded)
    methods, prices = event.get("purchaseMethod", []), event.get("price", [])
    method = int(methods[min(drawn, len(methods) - 1)]) if methods else 0
    price = int(prices[min(drawn, len(prices) - 1)]) if prices else 0
    shop = store.state_of(request.app, user_num)
    asset = store.ASSET_OF_METHOD.get(method)
    if asset is not None and price > 0:
        if shop["balances"].get(asset, 0) < price:
            return refuse(store.NOT_ENOUGH_GOODS)
    prize = draw_one(state, user_num, event, remaining)
    stray = state["strayIndex"]
    if stray is not None:
        # A faulty reply: it names another prize and nothing is applied.
        state["strayIndex"] = None
        user_event = {"eventId": event_id, "rewardedIndexList": rewarded + [stray]}
        results = {"userPickUpEvent": user_event, "provideResult": provided(prize),
                   "userPickUpLastIndex": stray}
        return store.answer(shop, results)
    if asset is not None and price > 0:
        shop["balances"][asset] = shop["balances"].get(asset, 0) - price
    last = prize["index"]
    if state["repeatIndex"] and rewarded:
        # A faulty reply after the charge: it names a prize drawn before.
        state["repeatIndex"] = False
        last = rewarded[0]
    rewarded.append(prize["index"])
    user_event = {"eventId": event_id, "rewardedIndexList": list(rewarded)}
    if state["endsWithoutRecord"] and len(rewarded) == len(event["goodsList"]):
        user_event = None
    results = {"userPickUpEvent": user_event, "provideResult": provided(prize),
               "userPickUpLastIndex": last}
    return store.answer(shop, results)


async def set_scenario(request):
    body = await request.json()
    state = state_of(request.app, int(body.get("userNum", 0)))
    stray = body.get("strayIndex")
    state["strayIndex"] = int(stray) if stray is not None else None
    if "repeatIndex" in body:
        state["repeatIndex"] = bool(body["repeatIndex"])
    if "endsWithoutRecord" in body:
        state["endsWithoutRecord"] = bool(body["endsWithoutRecord"])
    return web.json_response({"ok": True})


async def get_state(request):
    try:
        user_num = int(request.query.get("userNum", "0"))
    except ValueError:
        return web.json_response({"error": "userNum"}, status=400)
    state = state_of(request.app, user_num)
    return web.json_response({"events": state["events"],
                              "userPickUpEvents": [{"eventId": k, "rewardedIndexList": v}
                                                   for k, v in state["rewarded"].items()]})


def lobby_fields(app, user_num):
    """The "/lobby" record's pick-up fields for a user whose box exists, else None."""
    state = app["pickup_users"].get(user_num)
    if state is None:
        return None
    now = now_ms()
    events = [copy.deepcopy(e) for e in state["events"] if now < e["endDtm"]]
    records = [{"eventId": e["eventId"], "rewardedIndexList": list(state["rewarded"][e["eventId"]])}
               for e in events]
    return {"pickUpEvents": events, "userPickUpEvents": records}


def setup(app):
    app["pickup_users"] = {}
    app.router.add_route("GET", "/event/pickup/{eventId}", needs_session(True)(pickup))
    app.router.add_post("/_dev/pickup/scenario", set_scenario)
    app.router.add_get("/_dev/pickup/state", get_state)
