"""The lobby's start-up requests, with the session of a log-in: the lobby
record ("/lobby", from content/lobby/lobby.json, the active character given
the player's number, the favourites the player's groups of "/navpreset",
the running pass the active episode of the pass state, routes/zovuza_pass.py,
the owned goods and the labs the player's own of routes/inven.py, the
pick-up box the player's own of routes/pickup.py once that box exists),
the tutorial list (the sample's, with what the player started or
cleared on this server, routes/tutorial.py), the player's broadcast record and room and the listed
rooms and the vote phases. The attendance records are kept per player from the sample's
"attendanceEventRecords": the first lobby entry of a day (in Korea) counts
every calendar once, up to its table row's reward days, and marks it counted
now ("atv"); a later entry that day marks none. The first-purchase record
(event 3) is not counted: its count is the purchase the sample already holds.
"/event/list" answers the same records. GET "/users/firstInAppEvent/{sub type}"
grants the character of that sub type among the first-purchase row's rewards
once: the record becomes rewarded, the shop's state (routes/store.py) holds the
character as purchased and the reply holds the record with the granted goods; a record not counted or already rewarded, or a sub type the row lacks,
is refused with 9999 and no error action, changing nothing. The other start-up paths (settings, goods,
potentials, mini league, the season-pass progress of routes/zovuza_pass.py, the skin collections
"/colletions/list" of routes/collections.py, and the characters, skins and daily deals of the
shop's state, routes/store.py) live with their services.

Switches for the tests, each covering the fourteen start-up paths (the
paths above and POST "/users/{u}", "/inven", "/users/{u}/potentialSkillList",
"/miniLeague/current"):
- POST "/_dev/lobby/hold" {"ms": n, "delays": {path: ms}}: a window opens
  at the first start-up GET; no start-up path replies before n ms have
  passed since then, and a path named in "delays" (as requested, with the
  user's number) waits that much longer. A GET more than a second after the
  window's last release opens a new window. The settings POST opens none
  (the start scene sends it too): it joins a window that opens within
  max(n, 500) ms of its arrival, else it is answered unheld. Every start-up
  request is recorded with its arrival and reply times (ms since the server
  started). {"ms": 0} and no delays ends the hold; the recording goes on.
- GET "/_dev/lobby/seen": {"seen": [{"path", "arrivedMs", "repliedMs"}]}.
- POST "/_dev/lobby/fail" {"path": p, "code": c}: the start-up path p (as
  requested) answers the server code c (default 9999) with no error action
  until the switch is set again; {"path": ""} ends it.
- POST "/_dev/attendance/state" {"userNum": n, "records": [...],
  "countedToday": true}: the player's attendance records as the lobby and
  "/event/list" answer them; with "countedToday" false (the default) the
  next lobby entry counts them as a new day's.
- POST "/_dev/attendance/bare" {"path": p}: the attendance path p ("/event/list"
  or "/users/firstInAppEvent") answers a success without its record or list
  (the reward still granted) until the switch is set again; {"path": ""} ends it.
- POST "/_dev/lobby/broadcast" {"myRoomEndsInMs": n, "roomsOf": ["own", 5]}:
  the player's broadcast record and own room, which ends n ms from now
  (negative: ended; absent: no record, no room; a room the player
  registered comes back as it was sent), and the listed rooms, one for each
  user number ("own": the player's), each ending in an hour. {} puts the
  default back.
- POST "/_dev/lobby/record" {"userNum": n, "fields": {...}}: the fields
  (keys of the lobby record: "carnivorousTenPlay", ...) are merged into that
  player's "/lobby" replies from then on; {"fields": null} forgets them.
- POST "/_dev/vote/schedule" {"scenario": "afterEnd"}: "/vote/phase" answers
  content/lobby/votePhasesAfterEnd.json, a schedule whose last phase ended on
  2026-01-01 and whose vote's end runs to 2030, so the final result screen is
  reached; {} puts content/lobby/votePhases.json back."""

import asyncio
import copy
import json
import os
import re
import time

from aiohttp import web

from . import broadcast, store
from .api import envelope, needs_session
from .inven import player_state as inven_state
from .lobby_banners import banner_promotions
from .navpreset import groups_of
from .pickup import lobby_fields as pickup_fields
from .tutorial import progress_of
from .users import note
from .zovuza_pass import ACTIVE as PASS_ACTIVE, state_of as pass_state_of

SERVER_FAULT = 9999  # the server error without an error action: the caller gets it
NO_ACTION = 0
LOBBY_FILES = ("lobby", "lobby.json")
VOTE_FILES = ("lobby", "votePhases.json")
# The schedules "/_dev/vote/schedule" chooses from, by name: never a path
# from the request.
VOTE_SCENARIOS = {"afterEnd": ("lobby", "votePhasesAfterEnd.json")}
ATTENDANCE_TABLE_FILES = ("metaData", "attendanceEvent.json")
FIRST_INAPP = 3
KST_OFFSET_S = 9 * 3600

START_UP_PATHS = [re.compile(p) for p in (
    r"^/lobby$", r"^/users/\d+$", r"^/characters/skins$", r"^/characters$", r"^/inven$",
    r"^/users/\d+/potentialSkillList$", r"^/zovuza/pass/progress/all/\d+$", r"^/miniLeague/current$",
    r"^/tutorial/list$", r"^/colletions/list$", r"^/broadcast/getInfo/\d+$", r"^/broadcast/getAllRoom$",
    r"^/vote/phase$", r"^/dailyProduct/all/\d+$")]


def now_ms(app):
    return int((time.monotonic() - app["lobby_started"]) * 1000)


def is_start_up(path):
    return any(p.match(path) for p in START_UP_PATHS)


def read_content(request, parts):
    with open(os.path.join(request.app["content_dir"], *parts), "r", encoding="utf-8") as f:
        return json.load(f)


@web.middleware
async def start_up_switches(request, handler):
    app = request.app
    if not is_start_up(request.path):
        return await handler(request)
    entry = {"path": request.path, "arrivedMs": now_ms(app)}
    app["lobby_seen"].append(entry)
    await held(app, request, entry)
    fail = app["lobby_fail"]
    if fail["path"] and fail["path"] == request.path:
        await request.read()
        response = web.json_response(envelope(fail["code"], "failed on request", NO_ACTION, None))
    else:
        response = await handler(request)
    entry["repliedMs"] = now_ms(app)
    return response


async def held(app, request, entry):
    hold = app["lobby_hold"]
    if hold["ms"] <= 0 and not hold["delays"]:
        return
    longest = hold["ms"] + max(hold["delays"].values(), default=0)
    arrived = entry["arrivedMs"]
    if hold["since"] is None or arrived - hold["since"] > longest + 1000:
        if request.method == "POST":
            # The settings request is also the start scene's: it opens no
            # window, and waits a moment for the batch it may belong to.
            opened = hold["opened"]
            try:
                await asyncio.wait_for(opened.wait(), max(hold["ms"], 500) / 1000.0)
            except asyncio.TimeoutError:
                return
        else:
            hold["since"] = arrived
            hold["opened"].set()
            hold["opened"] = asyncio.Event()
    release = hold["since"] + hold["ms"] + hold["delays"].get(request.path, 0)
    wait = release - now_ms(app)
    if wait > 0:
        await asyncio.sleep(wait / 1000.0)


def own(request):
    return request["session"]["snm"]


async def lobby(request):
    await note(request)
    record = read_content(request, LOBBY_FILES)
    character = record.get("activeCharacter")
    if isinstance(character, dict):
        character["unm"] = own(request)
    record["navPresetGroups"] = groups_of(request.app, own(request))
    record["userPromotions"] = banner_promotions(request.app, record.get("userPromotions") or [])
    # The pass that runs now is the pass state's active episode, so the lobby
    # and the pass paths answer from one state.
    passes = pass_state_of(request.app, own(request))["progress"]
    active = [p for _, p in sorted(passes.items()) if p.get("ss") == PASS_ACTIVE]
    record["activeZovuzaPass"] = copy.deepcopy(active[0]) if active else None
    record["attendanceEventRecords"] = copy.deepcopy(counted_attendance(request, record))
    # The goods and labs as the goods service keeps them, so a lab saved in
    # one session is the lobby's theme in the next.
    owned = inven_state(request.app, own(request))
    record["invenGoodsList"] = copy.deepcopy(owned["goods"])
    record["labList"] = copy.deepcopy(owned["labs"])
    record.update(pickup_fields(request.app, own(request)) or {})
    record.update(copy.deepcopy(request.app["lobby_record_fields"].get(own(request), {})))
    return web.json_response(envelope(results=record))


def kst_day():
    return int((time.time() + KST_OFFSET_S) // 86400)


def attendance_rows(request):
    table = read_content(request, ATTENDANCE_TABLE_FILES)
    return {row["eid"]: row for row in table.get("attendanceEvent", [])}


def attendance_of(request, sample=None):
    """The player's records, made from the lobby sample on first use."""
    states = request.app["attendance"]
    user = own(request)
    if user not in states:
        if sample is None:
            sample = read_content(request, LOBBY_FILES)
        states[user] = {"records": copy.deepcopy(sample.get("attendanceEventRecords") or []), "countedDay": None}
    return states[user]


def counted_attendance(request, sample):
    state = attendance_of(request, sample)
    today = kst_day()
    first_today = state["countedDay"] != today
    state["countedDay"] = today
    rows = attendance_rows(request)
    for rec in state["records"]:
        if rec.get("eid") == FIRST_INAPP:
            continue
        days = len((rows.get(rec.get("eid")) or {}).get("rwd") or {})
        counts = first_today and rec.get("cnt", 0) < days
        if counts:
            rec["cnt"] = rec.get("cnt", 0) + 1
            rec["lad"] = int(time.time() * 1000)
        if first_today:
            rec["atv"] = counts
        else:
            rec["atv"] = False
    return state["records"]


def bare(request, path):
    return request.app["attendance_bare"] and path.startswith(request.app["attendance_bare"])


async def event_list(request):
    await note(request)
    if bare(request, "/event/list"):
        return web.json_response(envelope(results={}))
    records = attendance_of(request)["records"]
    return web.json_response(envelope(results={"attendanceEventRecords": copy.deepcopy(records)}))


async def first_in_app_reward(request):
    await note(request)
    sub_type = request.match_info["subType"]
    state = attendance_of(request)
    rec = next((r for r in state["records"] if r.get("eid") == FIRST_INAPP), None)
    row = attendance_rows(request).get(FIRST_INAPP) or {}
    goods = next((g for g in (row.get("rwd") or {}).values() if g.get("c") == "2-" + sub_type), None)
    if rec is None or rec.get("cnt", 0) < 1 or rec.get("rwd"):
        return web.json_response(envelope(SERVER_FAULT, "the first-purchase reward is not open", NO_ACTION, None))
    if goods is None:
        return web.json_response(envelope(SERVER_FAULT, "no such first-purchase reward", NO_ACTION, None))
    rec["rwd"] = True
    # The character is the player's from now on: "/characters" lists it as
    # the shop's purchases are listed (one already held outright stays as it is).
    shop = store.state_of(request.app, own(request))
    plan, _ = store.grant(shop, goods)
    if plan is not None:
        store.apply_grant(shop, own(request), plan, dict(goods))
    if bare(request, "/users/firstInAppEvent"):
        return web.json_response(envelope(results={"provideResult": {"gs": dict(goods)}}))
    return web.json_response(envelope(results={
        "attendanceEventRecord": copy.deepcopy(rec), "provideResult": {"gs": dict(goods)}, "userPromotion": None}))


async def set_attendance(request):
    body = await request.json()
    request.app["attendance"][int(body["userNum"])] = {
        "records": list(body.get("records") or []),
        "countedDay": kst_day() if body.get("countedToday") else None}
    return web.json_response({"ok": True})


async def set_attendance_bare(request):
    body = await request.json()
    request.app["attendance_bare"] = str(body.get("path", ""))
    return web.json_response({"ok": True})


async def tutorials(request):
    await note(request)
    listed = [{"unm": own(request), "ttn": 101, "clr": True}, {"unm": own(request), "ttn": 201, "clr": False}]
    # What the player started or cleared on this server tells over the sample.
    for code, cleared in sorted(progress_of(request.app, own(request)).items()):
        entry = next((e for e in listed if e["ttn"] == code), None)
        if entry is None:
            listed.append({"unm": own(request), "ttn": code, "clr": cleared})
        else:
            entry["clr"] = cleared
    return web.json_response(envelope(results={"userTutorialList": listed}))


def epoch_ms():
    return int(time.time() * 1000)


def room_of(user_num, ends_in_ms):
    return {"unm": user_num, "nnm": "streamer-%d" % user_num, "ttl": "live", "stdtm": epoch_ms() - 3600000,
            "eddtm": epoch_ms() + ends_in_ms}


async def my_broadcast(request):
    await note(request)
    # Without the switch the players stream nothing: no record, no own room.
    ends_in = request.app["lobby_broadcast"].get("myRoomEndsInMs")
    if ends_in is None:
        return web.json_response(envelope(results={}))
    room = room_of(own(request), int(ends_in))
    # A registered room comes back as it was sent, with the switch's times.
    sent = broadcast.registered_room(request.app, own(request))
    if sent is not None:
        sent.update({"stdtm": room["stdtm"], "eddtm": room["eddtm"]})
        room = sent
    return web.json_response(envelope(results={
        "broadcastRoom": room,
        "broadcastInfo": {"userNum": own(request), "grade": 1}}))


async def broadcast_rooms(request):
    await note(request)
    users = [own(request) if u == "own" else int(u) for u in request.app["lobby_broadcast"].get("roomsOf", [])]
    rooms = []
    for u in users:
        # A registered room is listed as it was sent (without times: from now for two hours).
        sent = broadcast.registered_room(request.app, u)
        if sent is None:
            rooms.append(room_of(u, 3600000))
        else:
            sent.setdefault("stdtm", epoch_ms())
            sent.setdefault("eddtm", sent["stdtm"] + 2 * 3600000)
            rooms.append(sent)
    rooms.extend(broadcast.live_rooms(request.app))
    return web.json_response(envelope(results={"broadcastRoomList": rooms}))


async def vote_phase(request):
    await note(request)
    files = VOTE_SCENARIOS.get(request.app["vote_schedule"], VOTE_FILES)
    return web.json_response(envelope(results={"votePhaseInfo": read_content(request, files)}))


async def set_vote_schedule(request):
    body = await request.json()
    scenario = body.get("scenario") if isinstance(body, dict) else None
    if scenario is not None and scenario not in VOTE_SCENARIOS:
        raise web.HTTPBadRequest(text="scenarios: " + ", ".join(sorted(VOTE_SCENARIOS)))
    request.app["vote_schedule"] = scenario
    return web.json_response({"scenario": scenario})


async def set_hold(request):
    body = await request.json()
    hold = request.app["lobby_hold"]
    hold["ms"] = int(body.get("ms", 0))
    hold["delays"] = {str(k): int(v) for k, v in (body.get("delays") or {}).items()}
    hold["since"] = None
    return web.json_response({"ok": True})


async def seen(request):
    return web.json_response({"seen": request.app["lobby_seen"]})


async def set_broadcast(request):
    request.app["lobby_broadcast"] = await request.json()
    return web.json_response({"ok": True})


async def set_fail(request):
    body = await request.json()
    request.app["lobby_fail"] = {"path": str(body.get("path", "")), "code": int(body.get("code", SERVER_FAULT))}
    return web.json_response({"ok": True})


async def set_record_fields(request):
    body = await request.json()
    user_num = body.get("userNum") if isinstance(body, dict) else None
    given = body.get("fields", {}) if isinstance(body, dict) else {}
    if not isinstance(user_num, int) or isinstance(user_num, bool) or not (given is None or isinstance(given, dict)):
        raise web.HTTPBadRequest(text='wants {"userNum": n, "fields": {...} or null}')
    kept = request.app["lobby_record_fields"]
    if given is None:
        kept.pop(user_num, None)
    else:
        kept.setdefault(user_num, {}).update(given)
    return web.json_response({"fields": kept.get(user_num)})


def setup(app):
    app["lobby_started"] = time.monotonic()
    app["lobby_record_fields"] = {}
    app["lobby_seen"] = []
    app["lobby_hold"] = {"ms": 0, "delays": {}, "since": None, "opened": asyncio.Event()}
    app["lobby_fail"] = {"path": "", "code": SERVER_FAULT}
    app["lobby_broadcast"] = {}
    app["attendance"] = {}  # userNum -> {"records", "countedDay"}
    app["attendance_bare"] = ""
    app["vote_schedule"] = None
    app.middlewares.append(start_up_switches)
    signed_in = needs_session(True)
    routes = [
        ("GET", "/lobby", lobby),
        ("GET", "/tutorial/list", tutorials),
        ("GET", "/broadcast/getInfo/{userNum:\\d+}", my_broadcast),
        ("GET", "/broadcast/getAllRoom", broadcast_rooms),
        ("GET", "/vote/phase", vote_phase),
        ("GET", "/event/list", event_list),
        ("GET", "/users/firstInAppEvent/{subType}", first_in_app_reward),
    ]
    for method, path, handler in routes:
        app.router.add_route(method, path, signed_in(handler))
    app.router.add_post("/_dev/lobby/hold", set_hold)
    app.router.add_get("/_dev/lobby/seen", seen)
    app.router.add_post("/_dev/lobby/fail", set_fail)
    app.router.add_post("/_dev/lobby/broadcast", set_broadcast)
    app.router.add_post("/_dev/lobby/record", set_record_fields)
    app.router.add_post("/_dev/attendance/state", set_attendance)
    app.router.add_post("/_dev/attendance/bare", set_attendance_bare)
    app.router.add_post("/_dev/vote/schedule", set_vote_schedule)
