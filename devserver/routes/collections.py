"""The skin collections of each player, with the session of a log-in.

Each player ("snm" of the session) starts with two collections of the table
content/metaData/collection.json: collection 1 with both its skins counted
(its reward waits) and collection 2 already rewarded. The records travel
under the short keys ("unm", "scd", "vl", "rwd", "cdtm", "udtm", "rdtm").

- GET "/colletions/list" (the server's spelling): {"userCollectionList": the
  player's records}. A start-up path: lobby_init.py's hold and fail switches
  cover it.
- GET "/colletions/reward/{userNum}/{code}": claims the reward of a complete
  collection ("vl" at least the number of the row's skins) once: the record
  is marked rewarded and the reply is {"userCollectionCode", "goods"}; a
  currency reward is added to the player's balance of the shop's state
  (routes/store.py). Refused, with nothing changed: a path naming another
  user (NOT_YOUR_COLLECTION, 9701), a code the player has no record of or
  the table no row of (NO_COLLECTION, 9702), a collection not complete
  (COLLECTION_NOT_COMPLETE, 9703), one already rewarded (ALREADY_REWARDED,
  9704).

Switch for the tests:
- POST "/_dev/collections" {"userNum": n, "collections": [{"scd", "vl",
  "rwd"}]}: that player's records from now on (an empty list: none).
- GET "/_dev/collections?userNum=n": {"collections": the records, "claims":
  how many claims were granted, "claimRequests": how many claims arrived}."""

import time

from aiohttp import web

from .api import content_json, envelope, needs_session
from .users import note

NOT_YOUR_COLLECTION = 9701
NO_COLLECTION = 9702
COLLECTION_NOT_COMPLETE = 9703
ALREADY_REWARDED = 9704
TABLE = ("metaData", "collection.json")


def now_ms():
    return int(time.time() * 1000)


def record(user_num, code, value, rewarded):
    at = now_ms()
    return {"unm": user_num, "scd": int(code), "vl": int(value), "rwd": bool(rewarded), "cdtm": at, "udtm": at,
            "rdtm": at if rewarded else 0}


def player(app, user_num):
    players = app["collections"]
    if user_num not in players:
        players[user_num] = {"records": [record(user_num, 1, 2, False), record(user_num, 2, 3, True)], "claims": 0, "claimRequests": 0}
    return players[user_num]


def table_row(app, code):
    rows = content_json(app, *TABLE).get("skinCollectionList", [])
    return next((r for r in rows if r.get("cod") == code), None)


def refused(code, message):
    return web.json_response(envelope(code, message, 0, None))


def credit(app, user_num, goods):
    """Adds a currency reward to the shop state's balance the player has."""
    from .store import state_of

    kind, _, name = str(goods.get("c", "")).partition("-")
    balances = state_of(app, user_num)["balances"]
    if kind == "1" and name in balances:
        balances[name] += int(goods.get("a", 0))


async def collection_list(request):
    await note(request)
    own = player(request.app, request["session"]["snm"])
    return web.json_response(envelope(results={"userCollectionList": own["records"]}))


async def reward(request):
    await note(request)
    user_num = request["session"]["snm"]
    if int(request.match_info["userNum"]) != user_num:
        return refused(NOT_YOUR_COLLECTION, "not your collection")
    code = int(request.match_info["code"])
    own = player(request.app, user_num)
    own["claimRequests"] += 1
    entry = next((r for r in own["records"] if r["scd"] == code), None)
    row = table_row(request.app, code)
    if entry is None or row is None:
        return refused(NO_COLLECTION, "no such collection")
    if entry["rwd"]:
        return refused(ALREADY_REWARDED, "already rewarded")
    if entry["vl"] < len(row.get("csts", [])):
        return refused(COLLECTION_NOT_COMPLETE, "collection not complete")
    entry["rwd"] = True
    entry["rdtm"] = entry["udtm"] = now_ms()
    own["claims"] += 1
    credit(request.app, user_num, row["gds"])
    # The balances travel in the reply's headers, as with every shop reply, so
    # the client's counters follow the reward.
    from .store import balance_headers, state_of

    return web.json_response(envelope(results={"userCollectionCode": code, "goods": row["gds"]}),
                             headers=balance_headers(state_of(request.app, user_num)))


async def set_collections(request):
    body = await request.json()
    user_num = int(body["userNum"])
    own = player(request.app, user_num)
    own["records"] = [record(user_num, c["scd"], c.get("vl", 0), c.get("rwd", False))
                      for c in body.get("collections", [])]
    return web.json_response({"ok": True})


async def get_collections(request):
    own = player(request.app, int(request.query["userNum"]))
    return web.json_response({"collections": own["records"], "claims": own["claims"],
                              "claimRequests": own["claimRequests"]})


def setup(app):
    app["collections"] = {}
    signed_in = needs_session(True)
    app.router.add_route("GET", "/colletions/list", signed_in(collection_list))
    app.router.add_route("GET", "/colletions/reward/{userNum:\\d+}/{code:\\d+}", signed_in(reward))
    app.router.add_post("/_dev/collections", set_collections)
    app.router.add_get("/_dev/collections", get_collections)
