"""The season pass of each signed-in user: one progress record per episode
and one claim per (episode, step, track), built on the user's first pass
request with the lobby's sample progress (episode 3 at 120 points, active,
not bought). The episodes and their steps are the client's pass table
(content/metaData/zovuzaPass.json); the pass prices are the ticket products
of the client's product table (content/metaData/product.json: goods
"12-ZOVUZA_PASS_{e}", amount 1 the plain pass, more the premium one; 450 and
1470 without them), charged in EXPERIMENT_MEMORY from the user's store
balances (routes/store.py), which every spending or granting reply answers
in "X-Yv-<ASSET>" headers.

The server trusts no field of a posted progress body: the body only names
the episode (and must carry the session's user number); points, tiers, paid
flags and claims come from this state and the path. Refusals change nothing:

- ABNORMAL_ACCESS 9060: a path or body naming another user than the session's;
- NO_EPISODE 9701: an episode the pass table lacks; NO_PROGRESS 9702: an
  episode the user never opened;
- BAD_REQUEST 9703: a point count that is not a positive multiple of 100, a
  package other than 1500 points, a status other than 0 or 1, a boolean
  segment other than "True"/"False";
- ALREADY_PAID 9704: the pass bought twice; OVER_POINT 9705: steps that
  would take the episode past 6000 points (the package stops at 6000);
- NOT_REACHED 9706: a claim of a step the points do not reach, or of a paid
  reward without the pass; ALREADY_REWARDED 9707: a second claim of one
  (episode, step, track); NO_STEP 9708: a step the table lacks;
- RACK_OF_EXPERIMENT_MEMORY 9135: a price the balance does not cover.

Points cost one EXPERIMENT_MEMORY each; the 1500-point package costs 1200.

- GET "/zovuza/pass/progress/all/{u}": {"progressList"}.
- GET "/zovuza/pass/progress/{u}/{e}": {"zovuzaPassProgress" (null when never
  opened), "zovuzaPassRewardList"}; the list is left out when the episode
  has no claims.
- GET "/zovuza/pass/progress/add/{u}/{e}": opens the episode (a new one at
  0 points, expiring in 30 days) and makes it the only active one.
- POST "/zovuza/pass/progress/paid/progress/{premium}": the pass of the
  body's episode, bought.
- POST "/zovuza/pass/progress/paid/{point}/{isPackage}": points bought.
- POST "/zovuza/pass/progress/status/{status}": 1 makes the episode the only
  active one, 0 pauses it.
  Each of these answers {"zovuzaPassProgress"}.
- GET "/zovuza/pass/reward/add/{e}/{s}/{paid}": {"zovuzaPassReward"}; an
  ASSET reward is added to the store balance, a skin answered in "rs" (left
  out for any other reward).
- POST "/zovuza/pass/reward/add/Available/{e}": claims every reached reward
  not yet claimed (the paid ones only with the pass): {"zovuzaPassProgress",
  "zovuzaPassRewardList" (the new claims)}.
- POST "/_dev/zovuza_pass/state" {"userNum", "progress": [records],
  "rewards": [claims], "experimentMemory": n}: replaces what is given of
  that user's pass state (records in the client's short keys; the user
  number is set) and the EXPERIMENT_MEMORY balance.
- GET "/_dev/zovuza_pass/state?userNum=n": {"progress", "rewards",
  "requests" (count per path received), "balance"}.
"""
import copy
import json
import time

from aiohttp import web

from .api import content_json, envelope, needs_session
from .store import balance_headers, state_of as store_state

ABNORMAL_ACCESS = 9060
RACK_OF_EXPERIMENT_MEMORY = 9135
NO_EPISODE = 9701
NO_PROGRESS = 9702
BAD_REQUEST = 9703
ALREADY_PAID = 9704
OVER_POINT = 9705
NOT_REACHED = 9706
ALREADY_REWARDED = 9707
NO_STEP = 9708

PASS_TABLE = ("metaData", "zovuzaPass.json")
PRODUCT_TABLE = ("metaData", "product.json")
MAX_POINT = 6000
STEP_POINT = 100
PACKAGE_POINT = 1500
PACKAGE_PRICE = 1200
STANDARD_PRICE, PLUS_STANDARD_PRICE = 450, 1470
EPISODE_DAYS_MS = 30 * 86400000
DISABLE, ACTIVE = 0, 1
GOODS_ASSET, GOODS_SKIN, GOODS_LIVE2D_SKIN, GOODS_TICKET = 1, 4, 5, 12
SAMPLE_EXPIRY_MS = 1893456000000


def now_ms():
    return int(time.time() * 1000)


def own(request):
    return request["session"]["snm"]


def refuse(code):
    return web.json_response(envelope(code, "refused", 0, None))


def rows(app):
    return content_json(app, *PASS_TABLE).get("zovuzaPass", [])


def episode_rows(app, episode):
    return [r for r in rows(app) if r.get("ep") == episode]


def state_of(app, user_num):
    users = app["zovuza_pass_users"]
    if user_num not in users:
        started = now_ms()
        sample = {"un": user_num, "es": 3, "pt": 120, "ss": ACTIVE, "pa": False, "cd": started, "ud": started,
                  "ed": SAMPLE_EXPIRY_MS}
        users[user_num] = {"progress": {3: sample}, "premium": {}, "rewards": [], "requests": {}}
    return users[user_num]


async def counted(state, request):
    """Counts the request by path and notes it in the server's request log."""
    state["requests"][request.path] = state["requests"].get(request.path, 0) + 1
    body = await request.read()
    entry = {"path": request.path, "method": request.method}
    if body:
        try:
            entry["body"] = json.loads(body)
        except ValueError:
            entry["body"] = None
    request.app["requests"].append(entry)


def boolean(text):
    return {"True": True, "False": False}.get(text)


def number(text):
    try:
        return int(text)
    except (TypeError, ValueError):
        return None


def answer(request, results):
    return web.json_response(envelope(results=results), headers=balance_headers(store_state(request.app, own(request))))


async def posted_episode(request):
    """The episode a posted progress names, or the refusal: a body that is
    not a progress record, or one carrying another user's number."""
    try:
        body = await request.json()
    except ValueError:
        return None, refuse(BAD_REQUEST)
    if not isinstance(body, dict) or number(body.get("es")) is None:
        return None, refuse(BAD_REQUEST)
    if body.get("un") != own(request):
        return None, refuse(ABNORMAL_ACCESS)
    return int(body["es"]), None


def ticket_price(app, episode, premium):
    code = "12-ZOVUZA_PASS_%d" % episode
    for product in content_json(app, *PRODUCT_TABLE).get("products", []):
        goods = product.get("gs") or {}
        if goods.get("c") != code:
            continue
        amount = int(goods.get("a", 0))
        if (amount > 1) == premium:
            return int(product.get("pri", 0))
    return PLUS_STANDARD_PRICE if premium else STANDARD_PRICE


def charge(app, user_num, price):
    balances = store_state(app, user_num)["balances"]
    if balances.get("EXPERIMENT_MEMORY", 0) < price:
        return False
    balances["EXPERIMENT_MEMORY"] = balances.get("EXPERIMENT_MEMORY", 0) - price
    return True


def activate(state, episode):
    for ep, progress in state["progress"].items():
        if ep != episode and progress["ss"] == ACTIVE:
            progress["ss"] = DISABLE
            progress["ud"] = now_ms()
    state["progress"][episode]["ss"] = ACTIVE


def claim(app, user_num, state, episode, row):
    """Grants one reward of the table and records its claim."""
    goods = row.get("gs") or {}
    kind, _, sub = str(goods.get("c", "")).partition("-")
    record = {"un": user_num, "ep": episode, "st": row["st"], "pa": bool(row["pa"]), "re": True, "cd": now_ms()}
    if number(kind) == GOODS_ASSET:
        balances = store_state(app, user_num)["balances"]
        balances[sub] = balances.get(sub, 0) + int(goods.get("a", 0))
    elif number(kind) in (GOODS_SKIN, GOODS_LIVE2D_SKIN) and number(sub) is not None:
        record["rs"] = {"ckt": int(sub), "unm": user_num, "own": True}
    state["rewards"].append(record)
    return record


def claimed(state, episode, step, paid):
    return any(r["ep"] == episode and r["st"] == step and r["pa"] == paid for r in state["rewards"])


async def progress_all(request):
    state = state_of(request.app, own(request))
    await counted(state, request)
    if number(request.match_info["userNum"]) != own(request):
        return refuse(ABNORMAL_ACCESS)
    listed = [copy.deepcopy(p) for _, p in sorted(state["progress"].items())]
    return web.json_response(envelope(results={"progressList": listed}))


async def progress_one(request):
    state = state_of(request.app, own(request))
    await counted(state, request)
    if number(request.match_info["userNum"]) != own(request):
        return refuse(ABNORMAL_ACCESS)
    episode = number(request.match_info["episode"])
    if not episode_rows(request.app, episode):
        return refuse(NO_EPISODE)
    results = {"zovuzaPassProgress": copy.deepcopy(state["progress"].get(episode))}
    claims = [copy.deepcopy(r) for r in state["rewards"] if r["ep"] == episode]
    if claims:
        results["zovuzaPassRewardList"] = claims
    return web.json_response(envelope(results=results))


async def progress_add(request):
    user_num = own(request)
    state = state_of(request.app, user_num)
    await counted(state, request)
    if number(request.match_info["userNum"]) != user_num:
        return refuse(ABNORMAL_ACCESS)
    episode = number(request.match_info["episode"])
    if not episode_rows(request.app, episode):
        return refuse(NO_EPISODE)
    if episode not in state["progress"]:
        started = now_ms()
        state["progress"][episode] = {"un": user_num, "es": episode, "pt": 0, "ss": DISABLE, "pa": False,
                                      "cd": started, "ud": started, "ed": started + EPISODE_DAYS_MS}
    activate(state, episode)
    return answer(request, {"zovuzaPassProgress": copy.deepcopy(state["progress"][episode])})


async def paid_progress(request):
    user_num = own(request)
    state = state_of(request.app, user_num)
    await counted(state, request)
    premium = boolean(request.match_info["premium"])
    episode, refusal = await posted_episode(request)
    if refusal is not None:
        return refusal
    if premium is None:
        return refuse(BAD_REQUEST)
    progress = state["progress"].get(episode)
    if progress is None:
        return refuse(NO_PROGRESS)
    if progress["pa"]:
        return refuse(ALREADY_PAID)
    if not charge(request.app, user_num, ticket_price(request.app, episode, premium)):
        return refuse(RACK_OF_EXPERIMENT_MEMORY)
    progress["pa"] = True
    progress["ud"] = now_ms()
    state["premium"][episode] = premium
    return answer(request, {"zovuzaPassProgress": copy.deepcopy(progress)})


async def paid_point(request):
    user_num = own(request)
    state = state_of(request.app, user_num)
    await counted(state, request)
    point = number(request.match_info["point"])
    package = boolean(request.match_info["isPackage"])
    episode, refusal = await posted_episode(request)
    if refusal is not None:
        return refusal
    if point is None or package is None or point <= 0:
        return refuse(BAD_REQUEST)
    if package and point != PACKAGE_POINT:
        return refuse(BAD_REQUEST)
    if not package and point % STEP_POINT != 0:
        return refuse(BAD_REQUEST)
    progress = state["progress"].get(episode)
    if progress is None:
        return refuse(NO_PROGRESS)
    if not package and progress["pt"] + point > MAX_POINT:
        return refuse(OVER_POINT)
    if not charge(request.app, user_num, PACKAGE_PRICE if package else point):
        return refuse(RACK_OF_EXPERIMENT_MEMORY)
    progress["pt"] = min(MAX_POINT, progress["pt"] + point)
    progress["ud"] = now_ms()
    return answer(request, {"zovuzaPassProgress": copy.deepcopy(progress)})


async def progress_status(request):
    state = state_of(request.app, own(request))
    await counted(state, request)
    status = number(request.match_info["status"])
    episode, refusal = await posted_episode(request)
    if refusal is not None:
        return refusal
    if status not in (DISABLE, ACTIVE):
        return refuse(BAD_REQUEST)
    progress = state["progress"].get(episode)
    if progress is None:
        return refuse(NO_PROGRESS)
    if status == ACTIVE:
        activate(state, episode)
    else:
        progress["ss"] = DISABLE
    progress["ud"] = now_ms()
    return answer(request, {"zovuzaPassProgress": copy.deepcopy(progress)})


async def reward_add(request):
    user_num = own(request)
    state = state_of(request.app, user_num)
    await counted(state, request)
    episode = number(request.match_info["episode"])
    step = number(request.match_info["step"])
    paid = boolean(request.match_info["paid"])
    if paid is None:
        return refuse(BAD_REQUEST)
    if not episode_rows(request.app, episode):
        return refuse(NO_EPISODE)
    row = next((r for r in episode_rows(request.app, episode) if r.get("st") == step and bool(r.get("pa")) == paid),
               None)
    if row is None:
        return refuse(NO_STEP)
    progress = state["progress"].get(episode)
    if progress is None:
        return refuse(NO_PROGRESS)
    if progress["pt"] < int(row.get("pt", 0)) or (paid and not progress["pa"]):
        return refuse(NOT_REACHED)
    if claimed(state, episode, step, paid):
        return refuse(ALREADY_REWARDED)
    record = claim(request.app, user_num, state, episode, row)
    return answer(request, {"zovuzaPassReward": copy.deepcopy(record)})


async def reward_available(request):
    user_num = own(request)
    state = state_of(request.app, user_num)
    await counted(state, request)
    episode = number(request.match_info["episode"])
    posted, refusal = await posted_episode(request)
    if refusal is not None:
        return refusal
    if posted != episode:
        return refuse(BAD_REQUEST)
    if not episode_rows(request.app, episode):
        return refuse(NO_EPISODE)
    progress = state["progress"].get(episode)
    if progress is None:
        return refuse(NO_PROGRESS)
    granted = []
    for row in episode_rows(request.app, episode):
        paid = bool(row.get("pa"))
        if progress["pt"] < int(row.get("pt", 0)) or (paid and not progress["pa"]):
            continue
        if claimed(state, episode, row["st"], paid):
            continue
        granted.append(copy.deepcopy(claim(request.app, user_num, state, episode, row)))
    return answer(request, {"zovuzaPassProgress": copy.deepcopy(progress), "zovuzaPassRewardList": granted})


async def set_state(request):
    body = await request.json()
    user_num = int(body.get("userNum", 0))
    state = state_of(request.app, user_num)
    if "progress" in body:
        state["progress"] = {int(p["es"]): dict(p, un=user_num) for p in body["progress"]}
        state["premium"] = {}
    if "rewards" in body:
        state["rewards"] = [dict(r, un=user_num) for r in body["rewards"]]
    if "experimentMemory" in body:
        store_state(request.app, user_num)["balances"]["EXPERIMENT_MEMORY"] = int(body["experimentMemory"])
    return web.json_response({"ok": True})


async def get_state(request):
    user_num = number(request.query.get("userNum"))
    if user_num is None:
        return web.json_response({"error": "userNum"}, status=400)
    state = state_of(request.app, user_num)
    return web.json_response({"progress": [p for _, p in sorted(state["progress"].items())],
                              "rewards": state["rewards"], "requests": state["requests"],
                              "balance": store_state(request.app, user_num)["balances"].get("EXPERIMENT_MEMORY", 0)})


def setup(app):
    app["zovuza_pass_users"] = {}
    signed_in = needs_session(True)
    routes = [
        ("GET", "/zovuza/pass/progress/all/{userNum}", progress_all),
        ("GET", "/zovuza/pass/progress/add/{userNum}/{episode}", progress_add),
        ("POST", "/zovuza/pass/progress/paid/progress/{premium}", paid_progress),
        ("POST", "/zovuza/pass/progress/paid/{point}/{isPackage}", paid_point),
        ("POST", "/zovuza/pass/progress/status/{status}", progress_status),
        ("GET", "/zovuza/pass/progress/{userNum}/{episode}", progress_one),
        ("GET", "/zovuza/pass/reward/add/{episode}/{step}/{paid}", reward_add),
        ("POST", "/zovuza/pass/reward/add/Available/{episode}", reward_available),
    ]
    for method, path, handler in routes:
        app.router.add_route(method, path, signed_in(handler))
    app.router.add_post("/_dev/zovuza_pass/state", set_state)
    app.router.add_get("/_dev/zovuza_pass/state", get_state)
