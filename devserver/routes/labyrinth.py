"""The expedition service ("/labyrinth/"), played from the sample run of
content/expedition/labyrinth.json (or the file the scenario's "labyrinth"
entry names under content/): its stored run, the 22 areas with their
districts' statuses, the reward, the tickets and the shop. The entry may
also be an object: "sample" names the file (the usual one without), every
other key replaces that key of the sample, so {"storedRun": null} plays a
player who never played (no run until an autoStart of type 1).

Per user the server keeps the run (room key, start time, the run record text
the client last uploaded, update and expiry times), the districts' statuses
and the ticket count. The user is the session's: a path naming another user
number is refused with NOT_YOUR_RUN and changes nothing, since the results
and the run record are the client's word. The uploaded run record is logged
at debug level only.

Paths (each answers the common envelope; the records use their short keys):
- GET "/labyrinth/info/{u}": {"startDtm", "roomKey", "data"}; "data" is left
  out while the user holds no run, and while a new run has no record yet
  (the client then makes the record of a new run).
- GET "/labyrinth/autoStart/{u}/{type}/{difficulty}": type 1 starts a new run
  (new room key, empty record, the sample's districts), type 2 continues the
  stored run (the sample run on first use, none when the sample has no
  stored run; NO_RUN without one, as after a delete); the
  difficulty must be 1 to 3 (BAD_ARGUMENT); answers the info and "user".
- GET "/labyrinth/deletePlayData/{u}": forgets the run; {"user"}.
- POST "/labyrinth/update/{u}": the body must be one JSON string (the run
  record's text; BAD_ARGUMENT otherwise), stored as the run's "dat"; the info.
- GET "/labyrinth/openAllArea/{u}/{difficulty}": {"areaList"}: every district.
- GET "/labyrinth/openArea/{u}/{area}/{target}": the target area's closed
  districts become OPEN; {"selectedFieldType", "areaData"} of the target.
- GET "/labyrinth/selectArea/{u}/{area}/{district}": that open district (or a
  special district by its code) becomes SELECT; {"areaData"} of the area.
- GET "/labyrinth/clearArea/{u}/{area}/{difficulty}": the area's selected
  districts become CLEARED; {}.
- POST "/labyrinth/reward/{u}": a run result object ("wn", "df", ...); the
  sample's reward ({"score", "goods", "user"}) once per run: the run ends, a
  second claim answers NO_RUN. The client's own score is not taken.
- GET "/labyrinth/refresh/{u}", "/labyrinth/purchase/{u}" (a ticket for the
  sample's gem price; NOT_ENOUGH_GEM), "/labyrinth/useTicket/{u}" (NO_TICKET
  at 0): {"user"}.
- Tickets and memberships are owned goods ("/inven", inven.py), seeded from
  the sample's "tickets": "start" tickets (12-LABYRINTH_TICKET),
  "membership" {"expiresInMs" (negative: already expired), "tickets"}
  (11-LABYRINTH_MEMBERSHIP and 12-LABYRINTH_MEMBERSHIP_TICKET), "booster"
  {"expiresInMs"} (11-LABYRINTH_BOOSTER). A new run (autoStart type 1)
  spends a membership ticket while the membership holds and has one, else a
  ticket (NO_TICKET without either). Below 3 tickets the refill clock runs:
  the user record's "lpvd" is its last refill (epoch ms; left out at 3 or
  more), and a refresh 8 h or more after it adds a ticket per 8 h, up to 3.
- The shop: GET "/labyrinth/shop" and "/labyrinth/shop/purchase/{id}", see
  labyrinth_shop.py (the sample's "shop" is its product list).
- GET "/_dev/labyrinth/requests": every request of these paths, in order:
  {"method", "path" (raw, as sent), "segments" (decoded), "body" (text)}.
- GET "/_dev/labyrinth/state": the session user's run, districts and tickets.
- The rankings, from content/expedition/ranking.json (see the ranking block
  below): GET "/labyrinth/totalRanking" and "/labyrinth/ranking/{difficulty}",
  POST "/labyrinth/totalRankDetail" and "/labyrinth/rankDetail".
- POST "/_dev/labyrinth/script/{u}": what the next requests of user u meet
  (the client's own paths still take only the session's user):
  "districts" replaces the user's districts; "run" replaces the stored run
  ({"roomKey", "startDtm", "dat"}; null: no run); "selectInstead"
  ({"ara", "dst"}) makes the next select enter that district instead of the
  one asked for; "answer" ({route: results}) gives the next request of that
  route (the path's second segment, "openAllArea") those results as they
  stand; "fail" ({route: code}) answers the next one with that code."""

import json
import logging
import os
import time
import uuid
from urllib.parse import unquote

from aiohttp import web

from .api import content_json, envelope, needs_session
from .users import user_record

SAMPLE = os.path.join("expedition", "labyrinth.json")

NOT_YOUR_RUN = 9801
NO_RUN = 9802
BAD_ARGUMENT = 9803
NO_TICKET = 9804
NOT_ENOUGH_GEM = 9805
UNKNOWN_PRODUCT = 9806

OPEN, SELECT, CLEARED = 1, 2, 3
MAX_TICKETS = 3
REFILL_MS = 8 * 3600 * 1000
TICKET, MEMBERSHIP_TICKET = "12-LABYRINTH_TICKET", "12-LABYRINTH_MEMBERSHIP_TICKET"
MEMBERSHIP, BOOSTER = "11-LABYRINTH_MEMBERSHIP", "11-LABYRINTH_BOOSTER"
log = logging.getLogger("devserver.labyrinth")


def _now_ms():
    return int(time.time() * 1000)


def _sample_file(app, name):
    if isinstance(name, str) and name:
        # Only files inside the content folder.
        root = os.path.realpath(app["content_dir"])
        path = os.path.realpath(os.path.join(root, name))
        if os.path.commonpath([root, path]) == root:
            return content_json(app, os.path.relpath(path, root))
    return content_json(app, SAMPLE)


def _sample(app):
    entry = app["scenario"].get("labyrinth") if isinstance(app.get("scenario"), dict) else None
    if isinstance(entry, dict):
        # A sample with some of its keys replaced ("storedRun": null: a
        # player who never played).
        sample = dict(_sample_file(app, entry.get("sample")))
        sample.update({k: v for k, v in entry.items() if k != "sample"})
        return sample
    return _sample_file(app, entry)


# How long a run is kept: the stored run's, a day when the sample has none.
def _run_lifetime_ms(app):
    stored = _sample(app).get("storedRun")
    return stored["expiresInMs"] if isinstance(stored, dict) else 86400000


def _fresh_districts(sample, user_num):
    return [{"unm": user_num, "ara": area["ara"], "dst": d["dst"], "spc": d["spc"], "ars": d["ars"]}
            for area in sample["areas"] for d in area["districts"]]


def _player(app, user_num):
    """The user's state, made from the sample on first use."""
    players = app.setdefault("labyrinth_players", {})
    if user_num not in players:
        sample = _sample(app)
        stored = sample["storedRun"]
        now = _now_ms()
        players[user_num] = {
            "run": None if stored is None else {
                "roomKey": stored["roomKey"], "startDtm": stored["startDtm"], "dat": _stored_record_text(stored, user_num),
                "cdtm": now - stored["updatedMsAgo"], "edtm": now + stored["expiresInMs"]},
            "districts": _fresh_districts(sample, user_num),
            "gem": user_record(user_num)["gem"],
            "refill_ms": None,
        }
        if _amount(app, user_num, TICKET) < MAX_TICKETS:
            players[user_num]["refill_ms"] = now
    return players[user_num]


# --- the stored run before the boss ---
# A stored run's "data" is the run record's text, or the record itself as a
# JSON object: the server then writes it for the user, with that user's number
# ("un") and the stored run's room key and start time, as the client's upload
# would have left it.
STORED_RUN_SAMPLES = {"before-boss": os.path.join("expedition", "labyrinth-boss.json"),
                      "none": None}


def _stored_record_text(stored, user_num):
    record = stored["data"]
    if not isinstance(record, dict):
        return record
    record = dict(record, un=user_num, rky=stored["roomKey"], sdt=stored["startDtm"])
    return json.dumps(record, ensure_ascii=False, separators=(",", ":"))


async def choose_stored_run(request):
    """POST "/_dev/labyrinth/storedRun" {"userNum", "sample"}: that user's stored
    run and districts become those of the sample ("before-boss":
    content/expedition/labyrinth-boss.json, the laboratory's boss district one
    step away; "none": no run, the districts left as they are)."""
    try:
        body = await request.json()
    except ValueError:
        body = None
    if (not isinstance(body, dict) or body.get("sample") not in STORED_RUN_SAMPLES
            or not isinstance(body.get("userNum"), int) or isinstance(body.get("userNum"), bool)):
        return web.json_response({"error": "userNum and a sample: " + ", ".join(sorted(STORED_RUN_SAMPLES))},
                                 status=400)
    user_num = body["userNum"]
    player = _player(request.app, user_num)
    name = STORED_RUN_SAMPLES[body["sample"]]
    if name is None:
        player["run"] = None
        return web.json_response({"sample": body["sample"]})
    sample = content_json(request.app, name)
    stored = sample["storedRun"]
    now = _now_ms()
    player["run"] = {"roomKey": stored["roomKey"], "startDtm": stored["startDtm"],
                     "dat": _stored_record_text(stored, user_num), "cdtm": now - stored["updatedMsAgo"],
                     "edtm": now + stored["expiresInMs"]}
    player["districts"] = _fresh_districts(sample, user_num)
    return web.json_response({"sample": body["sample"]})


def seed_goods(app, user_num):
    """The expedition's owned goods of a new user, numbered from 201."""
    tickets = _sample(app)["tickets"]
    now = _now_ms()
    goods = [{"c": TICKET, "a": tickets["start"]}]
    membership = tickets.get("membership")
    if isinstance(membership, dict):
        goods.append({"c": MEMBERSHIP, "a": 1, "ed": now + membership["expiresInMs"]})
        goods.append({"c": MEMBERSHIP_TICKET, "a": membership["tickets"]})
    booster = tickets.get("booster")
    if isinstance(booster, dict):
        goods.append({"c": BOOSTER, "a": 1, "ed": now + booster["expiresInMs"]})
    for i, g in enumerate(goods):
        g.update({"n": 201 + i, "un": user_num, "ia": False})
    return goods


def _goods(app, user_num, code):
    from .inven import player_state
    for g in player_state(app, user_num)["goods"]:
        if g["c"] == code:
            return g
    return None


def _amount(app, user_num, code):
    entry = _goods(app, user_num, code)
    return entry["a"] if entry else 0


def _add(app, user_num, code, n):
    entry = _goods(app, user_num, code)
    if entry is None:
        from .inven import player_state
        goods = player_state(app, user_num)["goods"]
        entry = {"c": code, "a": 0, "n": max(g["n"] for g in goods) + 1, "un": user_num, "ia": False}
        goods.append(entry)
    entry["a"] += n


def _membership_holds(app, user_num):
    entry = _goods(app, user_num, MEMBERSHIP)
    return entry is not None and entry.get("ed", 0) > _now_ms()


def _refill(app, user_num, player):
    """A ticket per 8 h since the last refill, up to 3; the clock stops at 3."""
    tickets = _amount(app, user_num, TICKET)
    if tickets >= MAX_TICKETS:
        player["refill_ms"] = None
        return
    now = _now_ms()
    if player["refill_ms"] is None:
        player["refill_ms"] = now
        return
    due = (now - player["refill_ms"]) // REFILL_MS
    if due > 0:
        _add(app, user_num, TICKET, min(due, MAX_TICKETS - tickets))
        player["refill_ms"] += due * REFILL_MS
        if _amount(app, user_num, TICKET) >= MAX_TICKETS:
            player["refill_ms"] = None


def _spend_ticket(app, user_num, player):
    """A new run's ticket: the membership's while it holds and has one."""
    if _membership_holds(app, user_num) and _amount(app, user_num, MEMBERSHIP_TICKET) > 0:
        _add(app, user_num, MEMBERSHIP_TICKET, -1)
        return True
    if _amount(app, user_num, TICKET) < 1:
        return False
    _add(app, user_num, TICKET, -1)
    _refill(app, user_num, player)
    return True


def _user(user_num, player):
    record = user_record(user_num)
    record["gem"] = player["gem"]
    if player.get("refill_ms") is not None:
        record["lpvd"] = player["refill_ms"]
    return record


def _reply(results=None, code=200, msg=""):
    return web.json_response(envelope(code=code, msg=msg, results=results if code == 200 else None))


def _note(request, body_text=None):
    request.app.setdefault("labyrinth_requests", []).append({
        "method": request.method,
        "path": request.raw_path,
        "segments": [unquote(s) for s in request.raw_path.split("?")[0].split("/")[1:]],
        "body": body_text,
    })


def _int(request, name):
    try:
        return int(request.match_info[name])
    except ValueError:
        return None


def _info(user_num, player):
    run = player["run"]
    if run is None:
        return {"startDtm": 0, "roomKey": ""}
    return {"startDtm": run["startDtm"], "roomKey": run["roomKey"],
            "data": {"unm": user_num, "rky": run["roomKey"], "dat": run["dat"], "cdtm": run["cdtm"],
                     "edtm": run["edtm"]}}


def _script(app, user_num):
    return app.setdefault("labyrinth_scripts", {}).setdefault(user_num, {})


def own(handler):
    """Wraps a handler of a path that names a user: only the session's own
    number passes; the handler gets the user number and the user's state.
    A scripted answer or failure of the route is given once, after the
    check."""
    async def checked(request):
        body_text = (await request.text()) if request.method == "POST" else None
        _note(request, body_text)
        named = _int(request, "u")
        user_num = request["session"]["snm"]
        if named != user_num:
            return _reply(code=NOT_YOUR_RUN, msg="the path names another user")
        player = _player(request.app, user_num)
        route = request.raw_path.split("?")[0].split("/")[2]
        script = _script(request.app, user_num)
        if route in script.get("fail", {}):
            return _reply(code=script["fail"].pop(route), msg="scripted failure")
        if route in script.get("answer", {}):
            return _reply(script["answer"].pop(route))
        return await handler(request, user_num, player, body_text)
    return checked


async def info(request, user_num, player, _body):
    result = _info(user_num, player)
    if player["run"] is not None and player["run"]["dat"] == "":
        result.pop("data", None)
    return _reply(result)


async def auto_start(request, user_num, player, _body):
    start_type, difficulty = _int(request, "type"), _int(request, "difficulty")
    if start_type not in (1, 2) or difficulty not in (1, 2, 3):
        return _reply(code=BAD_ARGUMENT, msg="start type 1 or 2, difficulty 1 to 3")
    if start_type == 1:
        if not _spend_ticket(request.app, user_num, player):
            return _reply(code=NO_TICKET, msg="no ticket left")
        now = _now_ms()
        player["run"] = {"roomKey": uuid.uuid4().hex, "startDtm": now, "dat": "", "cdtm": now,
                         "edtm": now + _run_lifetime_ms(request.app)}
        player["districts"] = _fresh_districts(_sample(request.app), user_num)
    elif player["run"] is None:
        return _reply(code=NO_RUN, msg="no stored run")
    result = _info(user_num, player)
    result["user"] = _user(user_num, player)
    return _reply(result)


async def delete_play_data(request, user_num, player, _body):
    player["run"] = None
    return _reply({"user": _user(user_num, player)})


async def update(request, user_num, player, body_text):
    try:
        record = json.loads(body_text or "")
    except ValueError:
        record = None
    if not isinstance(record, str):
        return _reply(code=BAD_ARGUMENT, msg="the body must be the run record as one JSON string")
    if player["run"] is None:
        return _reply(code=NO_RUN, msg="no run to update")
    log.debug("run record of %s: %s", user_num, record)
    player["run"]["dat"] = record
    player["run"]["cdtm"] = _now_ms()
    return _reply(_info(user_num, player))


async def open_all_area(request, user_num, player, _body):
    if _int(request, "difficulty") not in (1, 2, 3):
        return _reply(code=BAD_ARGUMENT, msg="difficulty 1 to 3")
    return _reply({"areaList": player["districts"]})


def _of_area(player, area):
    return [d for d in player["districts"] if d["ara"] == area]


async def open_area(request, user_num, player, _body):
    target = _int(request, "target")
    districts = _of_area(player, target)
    if _int(request, "area") is None or not districts:
        return _reply(code=BAD_ARGUMENT, msg="no such area")
    for d in districts:
        if d["ars"] == 0 or d["ars"] == 4:
            d["ars"] = OPEN
    return _reply({"selectedFieldType": target, "areaData": districts})


async def select_area(request, user_num, player, _body):
    area, district = _int(request, "area"), _int(request, "district")
    instead = _script(request.app, user_num).pop("selectInstead", None)
    if isinstance(instead, dict):
        area, district = instead.get("ara"), instead.get("dst")
    chosen = next((d for d in player["districts"]
                   if d["dst"] == district and (d["spc"] >= 1 or d["ara"] == area)), None)
    if chosen is None:
        return _reply(code=BAD_ARGUMENT, msg="no such district")
    chosen["ars"] = SELECT
    return _reply({"areaData": _of_area(player, chosen["ara"])})


async def clear_area(request, user_num, player, _body):
    for d in _of_area(player, _int(request, "area")):
        if d["ars"] == SELECT:
            d["ars"] = CLEARED
    return _reply({})


async def reward(request, user_num, player, body_text):
    try:
        param = json.loads(body_text or "")
    except ValueError:
        param = None
    if not isinstance(param, dict) or not isinstance(param.get("wn"), bool):
        return _reply(code=BAD_ARGUMENT, msg="the body must be a run result")
    if player["run"] is None:
        return _reply(code=NO_RUN, msg="no run to reward")
    player["run"] = None
    sample = _sample(request.app)["reward"]
    return _reply({"score": sample["score"], "goods": sample["goods"], "user": _user(user_num, player)})


async def refresh(request, user_num, player, _body):
    _refill(request.app, user_num, player)
    return _reply({"user": _user(user_num, player)})


async def purchase_ticket(request, user_num, player, _body):
    price = _sample(request.app)["tickets"]["priceGem"]
    if player["gem"] < price:
        return _reply(code=NOT_ENOUGH_GEM, msg="not enough gems")
    player["gem"] -= price
    _add(request.app, user_num, TICKET, 1)
    _refill(request.app, user_num, player)
    return _reply({"user": _user(user_num, player)})


async def use_ticket(request, user_num, player, _body):
    if _amount(request.app, user_num, TICKET) < 1:
        return _reply(code=NO_TICKET, msg="no ticket left")
    _add(request.app, user_num, TICKET, -1)
    _refill(request.app, user_num, player)
    return _reply({"user": _user(user_num, player)})


async def script(request):
    try:
        user_num = int(request.match_info["u"])
        body = await request.json()
    except ValueError:
        return web.json_response({"error": "a user number and a JSON object"}, status=400)
    if not isinstance(body, dict):
        return web.json_response({"error": "a JSON object"}, status=400)
    player = _player(request.app, user_num)
    if "districts" in body:
        player["districts"] = [{"unm": user_num, "ara": d["ara"], "dst": d["dst"], "spc": d.get("spc", 0),
                                "ars": d["ars"]} for d in body["districts"]]
    if "run" in body:
        run = body["run"]
        now = _now_ms()
        player["run"] = None if run is None else {
            "roomKey": run["roomKey"], "startDtm": run["startDtm"], "dat": run["dat"], "cdtm": now,
            "edtm": now + _run_lifetime_ms(request.app)}
    script_of = _script(request.app, user_num)
    if "selectInstead" in body:
        script_of["selectInstead"] = body["selectInstead"]
    for key in ("answer", "fail"):
        if isinstance(body.get(key), dict):
            script_of.setdefault(key, {}).update(body[key])
    return web.json_response({"ok": True})


async def recorded(request):
    return web.json_response(request.app.get("labyrinth_requests", []))


async def state(request):
    user_num = request["session"]["snm"]
    player = dict(_player(request.app, user_num))
    player["tickets"] = _amount(request.app, user_num, TICKET)
    player["membershipTickets"] = _amount(request.app, user_num, MEMBERSHIP_TICKET)
    return web.json_response(player)


# --- rankings ---
# The sample's "lists" hold each ranking category's lines ("0" the total
# ranking over all difficulties, "1" to "3" the difficulties), "units" the
# ranked runs' units by category and nickname. The session user's own line is
# the line carrying the user's nickname; a category without one answers no
# "myRank". The details of a nickname not on the category's list answer no
# "info". "remainTime" is the end of the ranking week: the next Monday 00:00
# Korea Standard Time after the current day, in milliseconds since the epoch.
# POST "/_dev/labyrinth/ranking" {"userNum", "closed"} closes (or opens) the
# rankings for that user: the four paths then answer RANKING_CLOSED.
RANKING_SAMPLE = os.path.join("expedition", "ranking.json")
RANKING_CLOSED = 9807
KST_OFFSET_MS = 9 * 3600 * 1000
DAY_MS = 24 * 3600 * 1000


def _week_end_ms(now_ms):
    kst_midnight = (now_ms + KST_OFFSET_MS) // DAY_MS * DAY_MS
    sunday_based = (time.gmtime(kst_midnight / 1000).tm_wday + 1) % 7
    return kst_midnight + ((7 - sunday_based) % 7) * DAY_MS + DAY_MS - KST_OFFSET_MS


def _ranking(request, category):
    # --- the rank-band sample ---
    name = request.app.setdefault("labyrinth_ranking_sample", {}).get(request["session"]["snm"], RANKING_SAMPLE)
    sample = content_json(request.app, name)
    return sample["lists"].get(str(category), []), sample["units"].get(str(category), {})


# --- the rank-band sample ---
# POST "/_dev/labyrinth/rankingSample" {"userNum", "sample"}: "bands"
# (content/expedition/ranking-bands.json: ranks 1, 30, 31, 1000 and the
# user's "dev" line at 1001, lines and units with fields left out or unknown)
# or "default" answers that user's four ranking paths from that sample.
RANKING_SAMPLES = {"default": RANKING_SAMPLE, "bands": os.path.join("expedition", "ranking-bands.json")}


async def choose_ranking_sample(request):
    body = await request.json()
    if body.get("sample") not in RANKING_SAMPLES or not isinstance(body.get("userNum"), int):
        return web.json_response({"error": "sample is one of " + ", ".join(sorted(RANKING_SAMPLES))}, status=400)
    request.app.setdefault("labyrinth_ranking_sample", {})[body["userNum"]] = RANKING_SAMPLES[body["sample"]]
    return web.json_response({"sample": body["sample"]})


def _ranking_closed(request):
    return request["session"]["snm"] in request.app.setdefault("labyrinth_ranking_closed", set())


def _closed_reply():
    return _reply(code=RANKING_CLOSED, msg="the ranking is being tallied")


async def close_ranking(request):
    body = await request.json()
    closed = request.app.setdefault("labyrinth_ranking_closed", set())
    if body.get("closed"):
        closed.add(body["userNum"])
    else:
        closed.discard(body["userNum"])
    return web.json_response({"closed": sorted(closed)})


def _rank_list(request, category):
    lines, _units = _ranking(request, category)
    nickname = user_record(request["session"]["snm"])["nnm"]
    result = {"rankList": lines}
    mine = next((line for line in lines if line["nn"] == nickname), None)
    if mine is not None:
        result["myRank"] = mine
    return result


async def total_ranking(request):
    _note(request)
    if _ranking_closed(request):
        return _closed_reply()
    result = _rank_list(request, 0)
    result["remainTime"] = _week_end_ms(_now_ms())
    return _reply(result)


async def difficulty_ranking(request):
    _note(request)
    if _ranking_closed(request):
        return _closed_reply()
    difficulty = _int(request, "difficulty")
    if difficulty not in (1, 2, 3):
        return _reply(code=BAD_ARGUMENT, msg="difficulty 1 to 3")
    return _reply(_rank_list(request, difficulty))


def _rank_detail(categories):
    async def handler(request):
        body_text = await request.text()
        _note(request, body_text)
        if _ranking_closed(request):
            return _closed_reply()
        try:
            param = json.loads(body_text or "")
        except ValueError:
            param = None
        if (not isinstance(param, dict) or not isinstance(param.get("nn"), str)
                or param.get("dif") not in categories):
            return _reply(code=BAD_ARGUMENT, msg="the body must be {nn, dif} of this ranking")
        lines, units = _ranking(request, param["dif"])
        line = next((line for line in lines if line["nn"] == param["nn"]), None)
        if line is None:
            return _reply({})
        return _reply({"info": {"rnk": line["rnk"], "nn": line["nn"], "scr": line["scr"],
                                "lci": units.get(line["nn"], [])}})
    return handler


def setup_ranking(app, signed_in):
    app.router.add_get("/labyrinth/totalRanking", signed_in(total_ranking))
    app.router.add_get("/labyrinth/ranking/{difficulty}", signed_in(difficulty_ranking))
    app.router.add_post("/labyrinth/totalRankDetail", signed_in(_rank_detail((0,))))
    app.router.add_post("/labyrinth/rankDetail", signed_in(_rank_detail((1, 2, 3))))
    app.router.add_post("/_dev/labyrinth/ranking", close_ranking)
    # --- the rank-band sample ---
    app.router.add_post("/_dev/labyrinth/rankingSample", choose_ranking_sample)
# --- end of rankings ---


def setup(app):
    signed_in = needs_session(True)
    for path, handler in (
        ("/labyrinth/info/{u}", info),
        ("/labyrinth/autoStart/{u}/{type}/{difficulty}", auto_start),
        ("/labyrinth/deletePlayData/{u}", delete_play_data),
        ("/labyrinth/openAllArea/{u}/{difficulty}", open_all_area),
        ("/labyrinth/openArea/{u}/{area}/{target}", open_area),
        ("/labyrinth/selectArea/{u}/{area}/{district}", select_area),
        ("/labyrinth/clearArea/{u}/{area}/{difficulty}", clear_area),
        ("/labyrinth/refresh/{u}", refresh),
        ("/labyrinth/purchase/{u}", purchase_ticket),
        ("/labyrinth/useTicket/{u}", use_ticket),
    ):
        app.router.add_get(path, signed_in(own(handler)))
    app.router.add_post("/labyrinth/update/{u}", signed_in(own(update)))
    app.router.add_post("/labyrinth/reward/{u}", signed_in(own(reward)))
    app.router.add_get("/_dev/labyrinth/requests", recorded)
    app.router.add_post("/_dev/labyrinth/script/{u}", script)
    app.router.add_get("/_dev/labyrinth/state", signed_in(state))
    # --- the stored run before the boss ---
    app.router.add_post("/_dev/labyrinth/storedRun", choose_stored_run)
    setup_ranking(app, signed_in)
