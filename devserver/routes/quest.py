"""The quest service of each signed-in user: the user's quest records, made
on the user's first quest request from the sample content/quest/quests.json
(records in the client's short keys: "qpid", "qd", "pg", "c", "r", "rt",
"ed"), with rewards from the client's quest table
(content/metaData/quest.json, each row's "rgs").

A claim takes a record that is cleared and not yet rewarded and marks it
rewarded. An ASSET reward is added to the user's store balance
(routes/store.py). A season-pass quest (renewal 100 or 101) grants pass
points instead: its reward is the goods "24-ZOVUZA_PASS_POINT" of the row's
amount, added to the user's active pass episode (routes/zovuza_pass.py,
capped at 6000), and the reply carries the pass progress list. Refusals
change nothing:

- NO_QUEST 9111: a progress id the user does not hold;
- NOT_CLEARED 9112: a quest whose goal is not reached;
- QUEST_ALREADY_REWARDED 9113: a quest already rewarded;
- BAD_REQUEST 9703: a path number that is not a number.

- GET "/quest/all": {"isExistExpiredReward", "progressList" (every record),
  "zovuzaPassProgressList"}; the expired-reward flag is answered once.
- GET "/quest/clear/{qpid}" (64-bit): {"reward", "progress",
  "zovuzaPassProgressList"}.
- GET "/quest/allClear/{n}": claims every claimable record of renewal n
  (1 also claims 4, 100 also 101): {"isExistExpiredReward" (true when
  something was claimed), "progressList" (the claimed records),
  "zovuzaPassProgressList"}.
- GET "/quest/clear/check": the five flags "dailyQuestClear" (renewal 1),
  "weeklyQuestClear" (2), "tutorialQuestClear" (3), "dailyEventQuestClear"
  (4), "ismPassQuestClear" (100, 101): a claimable record of the kind.
- GET "/quest/gemEvent", "/quest/voteEvent", "/quest/gemAccEvent":
  {"progressList"} of renewal 11, 12, 13.
- GET "/quest/shareGameResult", "/quest/replaceProgress/{qpid}":
  {"quest": true} (false for a progress id the user does not hold).
- POST "/_dev/quest/state" {"userNum", "quests": [records], "sample": name,
  "expiredReward": bool, "fail": {path: code}}: replaces what is given; a
  path in "fail" answers that code (code 0 drops it again). "sample" takes
  the records of another sample of content/quest/ (a bare file name, such
  as "pages.json": every quest page's kinds, the weekly awards 1001 to 1003
  with four weekly quests rewarded, growth quests of four leagues and a
  herbivorous-wide one, a paid and two free pass quests); a name with a
  path in it, or one that is not there, is refused with 400.
- GET "/_dev/quest/state?userNum=n": {"quests", "requests" (count per path)}.
"""
import copy

from aiohttp import web

from .api import apply_fail_switches, content_json, envelope, needs_session
from .store import balance_headers, state_of as store_state
from .zovuza_pass import ACTIVE, MAX_POINT, state_of as pass_state

NO_QUEST = 9111
NOT_CLEARED = 9112
QUEST_ALREADY_REWARDED = 9113
BAD_REQUEST = 9703

SAMPLE = ("quest", "quests.json")
QUEST_TABLE = ("metaData", "quest.json")
PASS_KINDS = (100, 101)
ALL_CLEAR_KINDS = {1: (1, 4), 100: (100, 101)}
EVENT_KINDS = {"/quest/gemEvent": 11, "/quest/voteEvent": 12, "/quest/gemAccEvent": 13}
GOODS_ASSET = 1


def own(request):
    return request["session"]["snm"]


def refuse(code):
    return web.json_response(envelope(code, "refused", 0, None))


def number(text):
    try:
        return int(text)
    except (TypeError, ValueError):
        return None


def state_of(app, user_num):
    users = app["quest_users"]
    if user_num not in users:
        sample = content_json(app, *SAMPLE)
        users[user_num] = {"quests": copy.deepcopy(sample.get("quests", [])),
                           "expiredReward": bool(sample.get("expiredReward")), "fail": {}, "requests": {}}
    return users[user_num]


def row_of(app, quest_id):
    return next((r for r in content_json(app, *QUEST_TABLE).get("questData", []) if r.get("qid") == quest_id), None)


def pass_list(app, user_num):
    progress = pass_state(app, user_num)["progress"]
    return [copy.deepcopy(p) for _, p in sorted(progress.items())]


def grant(app, user_num, record):
    """Marks the record rewarded and grants its reward; the reward goods."""
    record["r"] = True
    row = row_of(app, record.get("qd")) or {}
    goods = copy.deepcopy(row.get("rgs") or {"c": "1-GOLD", "a": 0})
    amount = int(goods.get("a", 0))
    if record.get("rt") in PASS_KINDS:
        for progress in pass_state(app, user_num)["progress"].values():
            if progress.get("ss") == ACTIVE:
                progress["pt"] = min(MAX_POINT, progress.get("pt", 0) + amount)
        return {"c": "24-ZOVUZA_PASS_POINT", "a": amount}
    kind, _, sub = str(goods.get("c", "")).partition("-")
    if number(kind) == GOODS_ASSET:
        balances = store_state(app, user_num)["balances"]
        balances[sub] = balances.get(sub, 0) + amount
    return goods


def claimable(record):
    return record.get("c") and not record.get("r")


def quest_route(handler):
    """Counts the request, notes it in the server's request log and answers a
    failure set for its path before the handler runs."""
    async def counted(request):
        user_num = own(request)
        state = state_of(request.app, user_num)
        state["requests"][request.path] = state["requests"].get(request.path, 0) + 1
        request.app["requests"].append({"path": request.path, "method": request.method})
        code = state["fail"].get(request.path)
        if code:
            return refuse(code)
        return await handler(request, user_num, state)
    return counted


def answer(request, user_num, results):
    return web.json_response(envelope(results=results), headers=balance_headers(store_state(request.app, user_num)))


async def quest_all(request, user_num, state):
    expired = state["expiredReward"]
    state["expiredReward"] = False
    return web.json_response(envelope(results={"isExistExpiredReward": expired,
                                               "progressList": copy.deepcopy(state["quests"]),
                                               "zovuzaPassProgressList": pass_list(request.app, user_num)}))


async def quest_clear(request, user_num, state):
    progress_id = number(request.match_info["progressId"])
    if progress_id is None:
        return refuse(BAD_REQUEST)
    record = next((q for q in state["quests"] if q.get("qpid") == progress_id), None)
    if record is None:
        return refuse(NO_QUEST)
    if record.get("r"):
        return refuse(QUEST_ALREADY_REWARDED)
    if not record.get("c"):
        return refuse(NOT_CLEARED)
    reward = grant(request.app, user_num, record)
    return answer(request, user_num, {"reward": reward, "progress": copy.deepcopy(record),
                                      "zovuzaPassProgressList": pass_list(request.app, user_num)})


async def quest_all_clear(request, user_num, state):
    kind = number(request.match_info["renewalType"])
    if kind is None:
        return refuse(BAD_REQUEST)
    kinds = ALL_CLEAR_KINDS.get(kind, (kind,))
    claimed = []
    for record in state["quests"]:
        if record.get("rt") in kinds and claimable(record):
            grant(request.app, user_num, record)
            claimed.append(copy.deepcopy(record))
    return answer(request, user_num, {"isExistExpiredReward": bool(claimed), "progressList": claimed,
                                      "zovuzaPassProgressList": pass_list(request.app, user_num)})


async def clear_check(request, user_num, state):
    def any_of(*kinds):
        return any(q.get("rt") in kinds and claimable(q) for q in state["quests"])
    return web.json_response(envelope(results={"dailyQuestClear": any_of(1), "weeklyQuestClear": any_of(2),
                                               "tutorialQuestClear": any_of(3), "dailyEventQuestClear": any_of(4),
                                               "ismPassQuestClear": any_of(*PASS_KINDS)}))


async def event_list(request, user_num, state):
    kind = EVENT_KINDS[request.path]
    listed = [copy.deepcopy(q) for q in state["quests"] if q.get("rt") == kind]
    return web.json_response(envelope(results={"progressList": listed}))


async def share_game_result(request, user_num, state):
    return web.json_response(envelope(results={"quest": True}))


async def replace_progress(request, user_num, state):
    progress_id = number(request.match_info["progressId"])
    held = any(q.get("qpid") == progress_id for q in state["quests"])
    return web.json_response(envelope(results={"quest": held}))


def sample_quests(app, name):
    """The records of a sample of content/quest/, or None for a name that is
    not a bare file name there."""
    if not isinstance(name, str) or not name.endswith(".json") or "/" in name or "\\" in name or name.startswith("."):
        return None
    try:
        return copy.deepcopy(content_json(app, "quest", name).get("quests", []))
    except (OSError, ValueError):
        return None


async def set_state(request):
    body = await request.json()
    state = state_of(request.app, int(body.get("userNum", 0)))
    if "sample" in body:
        quests = sample_quests(request.app, body["sample"])
        if quests is None:
            return web.json_response({"error": "sample"}, status=400)
        state["quests"] = quests
    if "quests" in body:
        state["quests"] = copy.deepcopy(body["quests"])
    if "expiredReward" in body:
        state["expiredReward"] = bool(body["expiredReward"])
    apply_fail_switches(state["fail"], body)
    return web.json_response({"ok": True})


async def get_state(request):
    user_num = number(request.query.get("userNum"))
    if user_num is None:
        return web.json_response({"error": "userNum"}, status=400)
    state = state_of(request.app, user_num)
    return web.json_response({"quests": state["quests"], "requests": state["requests"]})


def setup(app):
    app["quest_users"] = {}
    signed_in = needs_session(True)
    routes = [
        ("/quest/all", quest_all),
        ("/quest/clear/check", clear_check),
        ("/quest/clear/{progressId}", quest_clear),
        ("/quest/allClear/{renewalType}", quest_all_clear),
        ("/quest/gemEvent", event_list),
        ("/quest/voteEvent", event_list),
        ("/quest/gemAccEvent", event_list),
        ("/quest/shareGameResult", share_game_result),
        ("/quest/replaceProgress/{progressId}", replace_progress),
    ]
    for path, handler in routes:
        app.router.add_get(path, signed_in(quest_route(handler)))
    app.router.add_post("/_dev/quest/state", set_state)
    app.router.add_get("/_dev/quest/state", get_state)
