"""The character popularity vote, from content/vote/vote.json (the season,
the tickets a new voter holds, the characters each phase allows, the
standings of the board's windows, the phases' results, the other voters and
the final result), with the votes of each signed-in user counted in.

Every path needs a signed-in session; a path that names a user must name the
session's own user, else it is refused with 9012 and nothing is answered or
changed.

- GET "/vote/allowedCharacter/{phase}": {"characterList"} (empty for a
  phase the sample does not list), with the user's vote tickets in the
  "X-Yv-VOTE_TICKET" header: the voting screen that this reply opens knows
  the tickets before the first vote.
- POST "/vote/selectCharacter/{phase}/{user}" with {"voteCount",
  "characterClassList"}: each listed character gets voteCount votes, paid
  with as many vote tickets each from the user's balance of the shop's state
  (routes/store.py; the sample's "tickets" when that state holds none); the
  board's live standings (schedule type 12) and the user's own ranking entry
  grow with them; {"voteCount"} is the votes counted, and the new ticket
  balance comes in the "X-Yv-VOTE_TICKET" header. Refused, changing
  nothing: a body that is not an object with a voteCount of 1 or more and a
  non-empty list of numbers (9012), a character the phase does not allow
  (9012), more votes than tickets (9141).
- GET "/vote/broadCast/{phase}/{schedule}": {"votePhaseCast"}, the phase's
  standings of that schedule type, ranked by votes.
- GET "/vote/phaseResult/{phase}": {"votePhaseResult"}, the phase's
  counted result.
- GET "/vote/rank/{phase}/{class}/{user}": {"voteAllRank", "voteMyRank"}:
  the voters of the phase for the character (0: over all characters),
  ranked by votes, and the user's own entry (none before a vote); the whole
  vote (phase 200) counts the votes of every phase.
- GET "/vote/myrank/{user}": {"voteMyRank"}, the user's entries, one per
  phase, over all characters.
- GET "/vote/shop": {"productList"}, the shop state's products paid with
  vote tickets or stamps (purchase methods 10 and 11).
- GET "/vote/finalResult": {"voteResultEffectList"}.
- GET "/_dev/vote/votes": {"votes": [{"userNum", "phase", "characterClass",
  "voteCount"}]}, every vote counted, in order.
- POST "/_dev/vote/fail" {"path": p, "code": c}: the vote path p (as
  requested) answers the server code c (default 9999) with no error action
  and changes nothing, until the switch is set again; {"path": ""} ends it.
- POST "/_dev/vote/finalResult" {"voteResultEffectList": [...]}: the final
  result "/vote/finalResult" answers from then on (an empty list included);
  {"voteResultEffectList": null} goes back to the sample's. Any other body
  is refused with 400 and changes nothing.

The schedule "/vote/phase" is one of the lobby's start-up paths
(routes/lobby_init.py) and the purchase "/vote/shop/purchase/{id}" spends
the shop's balances (routes/store.py): both live with those services."""

import copy
import json
import os

from aiohttp import web

from . import store
from .api import envelope, needs_session

VOTE_FILES = ("vote", "vote.json")
PARAMETER_VALIDATION_FAILED = 9012
RACK_OF_VOTE_TICKET = 9141
VOTE_METHODS = (10, 11)
ALL_CHARACTERS = 0
SERVER_FAULT = 9999
LIVE_CUMULATIVE = 12  # the schedule type of the board's live standings
WHOLE_VOTE = 200  # the phase type of the whole vote


def sample(app):
    if "vote_sample" not in app:
        with open(os.path.join(app["content_dir"], *VOTE_FILES), "r", encoding="utf-8") as f:
            app["vote_sample"] = json.load(f)
    return app["vote_sample"]


def own(request):
    return request["session"]["snm"]


def refuse(code, message):
    return web.json_response(envelope(code, message, 0, None))


def ok(results, headers=None):
    return web.json_response(envelope(results=results), headers=headers)


def number(request, name):
    return int(request.match_info[name])


def path_user_is_own(request):
    return number(request, "user") == own(request)


async def note(request):
    body = await request.read()
    request.app["requests"].append({"path": request.path, "method": request.method, "body": body.decode("utf-8", "replace")})
    return body


def ranked(rows):
    """The rows by votes, most first (ties keep their order), ranked from 1."""
    out = sorted((copy.deepcopy(r) for r in rows), key=lambda r: -r["voteCount"])
    for i, row in enumerate(out):
        row["rank"] = i + 1
    return out


def voters_of(app, phase, character):
    """The sample's voters and the counted votes, one entry per user, for a
    phase and a character (0: summed over all characters)."""
    season = sample(app)["season"]
    entries = {}
    rows = [dict(v) for v in sample(app)["voters"]] + [
        {"userNum": v["userNum"], "nickname": v["nickname"], "season": season, "characterClass": v["characterClass"],
         "phase": v["phase"], "voteCount": v["voteCount"]} for v in app["vote_votes"]]
    for row in rows:
        if (phase != WHOLE_VOTE and row["phase"] != phase) or \
                (character != ALL_CHARACTERS and row["characterClass"] != character):
            continue
        entry = entries.setdefault(row["userNum"], {"userNum": row["userNum"], "nickname": row["nickname"],
                                                    "season": season, "characterClass": character, "phase": phase,
                                                    "voteCount": 0})
        entry["voteCount"] += row["voteCount"]
    return ranked(entries.values())


def tickets_of(request):
    """The user's vote tickets, the sample's "tickets" until a vote spends some."""
    balances = store.state_of(request.app, own(request))["balances"]
    return balances.setdefault("VOTE_TICKET", sample(request.app)["tickets"])


async def allowed_character(request):
    await note(request)
    allowed = sample(request.app)["allowedCharacters"].get(str(number(request, "phase")), [])
    return ok({"characterList": list(allowed)}, headers={"X-Yv-VOTE_TICKET": str(int(tickets_of(request)))})


def valid_vote(body):
    if not isinstance(body, dict):
        return None
    count, classes = body.get("voteCount"), body.get("characterClassList")
    if not isinstance(count, int) or isinstance(count, bool) or count < 1:
        return None
    if not isinstance(classes, list) or not classes:
        return None
    if not all(isinstance(c, int) and not isinstance(c, bool) for c in classes):
        return None
    return count, classes


async def select_character(request):
    raw = await note(request)
    if not path_user_is_own(request):
        return refuse(PARAMETER_VALIDATION_FAILED, "not the signed-in user")
    try:
        vote = valid_vote(json.loads(raw.decode("utf-8")))
    except (UnicodeDecodeError, ValueError):
        vote = None
    if vote is None:
        return refuse(PARAMETER_VALIDATION_FAILED, "malformed vote")
    count, classes = vote
    phase = number(request, "phase")
    allowed = sample(request.app)["allowedCharacters"].get(str(phase), [])
    if any(c not in allowed for c in classes):
        return refuse(PARAMETER_VALIDATION_FAILED, "character not allowed in the phase")
    state = store.state_of(request.app, own(request))
    balances = state["balances"]
    tickets_of(request)
    total = count * len(classes)
    if total > balances["VOTE_TICKET"]:
        return refuse(RACK_OF_VOTE_TICKET, "not enough vote tickets")
    balances["VOTE_TICKET"] -= total
    nickname = "user-%d" % own(request)
    for character in classes:
        request.app["vote_votes"].append({"userNum": own(request), "nickname": nickname, "phase": phase,
                                          "characterClass": character, "voteCount": count})
    return ok({"voteCount": total}, headers=store.balance_headers(state))


def live_standings(app, phase, schedule):
    rows = [dict(r) for r in sample(app)["standings"] if r["phase"] == phase and r["scheduleType"] == schedule]
    if schedule == LIVE_CUMULATIVE:
        for vote in app["vote_votes"]:
            if vote["phase"] != phase:
                continue
            row = next((r for r in rows if r["characterClass"] == vote["characterClass"]), None)
            if row is None:
                row = {"season": sample(app)["season"], "phase": phase, "characterClass": vote["characterClass"],
                       "voteCount": 0, "scheduleType": schedule, "rank": 0}
                rows.append(row)
            row["voteCount"] += vote["voteCount"]
    return ranked(rows)


async def broadcast(request):
    await note(request)
    return ok({"votePhaseCast": live_standings(request.app, number(request, "phase"), number(request, "schedule"))})


async def phase_result(request):
    await note(request)
    phase = number(request, "phase")
    return ok({"votePhaseResult": [copy.deepcopy(r) for r in sample(request.app)["phaseResults"]
                                   if r["phase"] == phase]})


async def rank(request):
    await note(request)
    if not path_user_is_own(request):
        return refuse(PARAMETER_VALIDATION_FAILED, "not the signed-in user")
    everyone = voters_of(request.app, number(request, "phase"), number(request, "class"))
    mine = [e for e in everyone if e["userNum"] == own(request)]
    return ok({"voteAllRank": everyone, "voteMyRank": mine})


async def my_rank(request):
    await note(request)
    if not path_user_is_own(request):
        return refuse(PARAMETER_VALIDATION_FAILED, "not the signed-in user")
    phases = sorted({v["phase"] for v in request.app["vote_votes"] if v["userNum"] == own(request)})
    mine = []
    for phase in phases:
        mine += [e for e in voters_of(request.app, phase, ALL_CHARACTERS) if e["userNum"] == own(request)]
    return ok({"voteMyRank": mine})


async def shop(request):
    await note(request)
    state = store.state_of(request.app, own(request))
    products = [copy.deepcopy(p) for p in state["catalogue"]["products"] if p.get("pm") in VOTE_METHODS]
    return ok({"productList": products})


async def final_result(request):
    await note(request)
    override = request.app["vote_final_result"]
    records = override if override is not None else sample(request.app)["finalResult"]
    return ok({"voteResultEffectList": copy.deepcopy(records)})


def failing(handler):
    async def checked(request):
        fail = request.app["vote_fail"]
        if fail["path"] and fail["path"] == request.path:
            await note(request)
            return refuse(fail["code"], "failed on request")
        return await handler(request)
    return checked


async def dev_fail(request):
    body = await request.json()
    request.app["vote_fail"] = {"path": str(body.get("path", "")), "code": int(body.get("code", SERVER_FAULT))}
    return web.json_response({"ok": True})


async def dev_final_result(request):
    try:
        body = await request.json()
    except ValueError:
        body = None
    if not isinstance(body, dict) or "voteResultEffectList" not in body:
        return web.json_response({"ok": False, "error": "voteResultEffectList is missing"}, status=400)
    records = body["voteResultEffectList"]
    if records is not None and (not isinstance(records, list) or not all(isinstance(r, dict) for r in records)):
        return web.json_response({"ok": False, "error": "voteResultEffectList must be a list of records"}, status=400)
    request.app["vote_final_result"] = copy.deepcopy(records)
    return web.json_response({"ok": True})


async def dev_votes(request):
    return web.json_response({"votes": request.app["vote_votes"]})


def setup(app):
    app["vote_votes"] = []
    app["vote_fail"] = {"path": "", "code": SERVER_FAULT}
    app["vote_final_result"] = None
    signed_in = needs_session(True)
    n = r"{%s:\d+}"
    routes = [
        ("GET", "/vote/allowedCharacter/" + n % "phase", allowed_character),
        ("POST", "/vote/selectCharacter/" + n % "phase" + "/" + n % "user", select_character),
        ("GET", "/vote/broadCast/" + n % "phase" + "/" + n % "schedule", broadcast),
        ("GET", "/vote/phaseResult/" + n % "phase", phase_result),
        ("GET", "/vote/rank/" + n % "phase" + "/" + n % "class" + "/" + n % "user", rank),
        ("GET", "/vote/myrank/" + n % "user", my_rank),
        ("GET", "/vote/shop", shop),
        ("GET", "/vote/finalResult", final_result),
    ]
    for method, path, handler in routes:
        app.router.add_route(method, path, signed_in(failing(handler)))
    app.router.add_get("/_dev/vote/votes", dev_votes)
    app.router.add_post("/_dev/vote/fail", dev_fail)
    app.router.add_post("/_dev/vote/finalResult", dev_final_result)
