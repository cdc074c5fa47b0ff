"""The signature service ("/signature/"), over the owned goods of inven.py.

Each player starts from the sample "signature/signature.json" (a scenario's
"signature" entry may name another file under the content folder): the levels
of each character's growth signatures by character code and type number
(A_GROWTH 101, B_GROWTH 201, C_GROWTH 301, D_GROWTH 401; a type not listed is
level 0), the class names that make the DNA goods' sub types
("<class name>-<type name>", goods type 35), the DNA goods and DNA samples
("35-DNA_SAMPLE") the player owns (added to the owned goods of "/inven",
numbered from 301, by the player's first signature request), and the prices: "upgradeCost" character DNA per level up
to "maxLevel", "samplesPerDna" samples per made DNA, "samplesFromDna" samples
per decomposed DNA.

Every reply is {"characterSignatureList": the four growth signatures of the
character asked for ({"characterClass", "state", "type", "level"}; state
AVAILABLE 1 at level 0, OPEN 101 above, COMPLETE 102 at the maximum; empty for
the batch), "dnaInvenGoods": every DNA entry the player owns afterwards}. An
entry whose amount reaches 0 leaves the owned goods.

- GET "/signature/info/{c}": the state as it is.
- GET "/signature/make/{c}/{t}/{n}": spends n samples for n / samplesPerDna DNA
  of that signature; 0 makes nothing.
- GET "/signature/upgrade/{c}/{t}": spends upgradeCost DNA of that signature
  for one level.
- GET "/signature/decompose/{c}/{t}/{n}": n DNA of that signature become
  n x samplesFromDna samples.
- POST "/signature/decompose/batch" (a JSON array of owned-goods records, "c"
  and "a" the amount to decompose): the same for every entry; entries of the
  same goods add up.

POST "/_dev/signature/hold" {"count": n} holds the replies of the next n
signature requests (each is carried out at once, its reply waits) until POST
"/_dev/signature/release", so a test can make a reply arrive after a later
one.

Refused, with nothing changed (codes the client's error handler leaves to the
caller): a character or type this server does not know NO_SIGNATURE (9601);
a batch entry whose user number "un" names another player (0 or none names
nobody) NOT_OWNER (9606);
less DNA than asked for or than an upgrade costs NOT_ENOUGH_DNA (9602); fewer
samples than asked for NOT_ENOUGH_SAMPLE (9603); an upgrade at the maximum
MAX_LEVEL (9604); a count below 0 (or above 0 and not a whole number of made
DNA), an empty or malformed batch, a batch entry that is not character DNA or
asks for 0 or less BAD_COUNT (9605)."""

import asyncio
import os

from aiohttp import web

from .api import content_json, envelope, needs_session
from .users import note

NO_SIGNATURE = 9601
NOT_ENOUGH_DNA = 9602
NOT_ENOUGH_SAMPLE = 9603
MAX_LEVEL = 9604
BAD_COUNT = 9605
NOT_OWNER = 9606

DNA = 35
SAMPLE = "35-DNA_SAMPLE"
SAMPLE_FILE = os.path.join("signature", "signature.json")
GROWTH_TYPES = {101: "A_GROWTH", 201: "B_GROWTH", 301: "C_GROWTH", 401: "D_GROWTH"}
AVAILABLE, OPEN, COMPLETE = 1, 101, 102
FIRST_NUM = 301


def sample(app):
    name = app["scenario"].get("signature") if isinstance(app.get("scenario"), dict) else None
    if isinstance(name, str) and name:
        root = os.path.realpath(app["content_dir"])
        path = os.path.realpath(os.path.join(root, name))
        # Only files inside the content folder.
        if os.path.commonpath([root, path]) == root:
            return content_json(app, os.path.relpath(path, root))
    return content_json(app, SAMPLE_FILE)


def seed_goods(request):
    """The sample's DNA and samples join the user's owned goods, numbered from
    301 (an entry of the same code already owned is left as it is)."""
    goods = goods_of(request)
    held = {g["c"] for g in goods}
    user_num = request["session"]["snm"]
    for i, (sub, count) in enumerate(sample(request.app).get("goods", {}).items()):
        code = "%d-%s" % (DNA, sub)
        if code not in held:
            goods.append({"c": code, "a": count, "n": FIRST_NUM + i, "un": user_num, "ia": False})


def levels(request):
    """The user's levels by (character code, type number), made on first use."""
    players = request.app["signature"]
    user_num = request["session"]["snm"]
    if user_num not in players:
        players[user_num] = {(int(c), int(t)): level
                             for c, types in sample(request.app).get("levels", {}).items()
                             for t, level in types.items()}
        seed_goods(request)
    return players[user_num]


def goods_of(request):
    from .inven import state
    return state(request)["goods"]


def dna_code(request, code, type_num):
    name = sample(request.app).get("names", {}).get(str(code))
    if name is None or type_num not in GROWTH_TYPES:
        return None
    return "%d-%s-%s" % (DNA, name, GROWTH_TYPES[type_num])


def amount(request, code):
    entry = next((g for g in goods_of(request) if g["c"] == code), None)
    return entry["a"] if entry else 0


def add(request, code, delta):
    goods = goods_of(request)
    entry = next((g for g in goods if g["c"] == code), None)
    if entry is None:
        if delta <= 0:
            return
        num = max([g.get("n", 0) for g in goods] + [FIRST_NUM - 1]) + 1
        entry = {"c": code, "a": 0, "n": num, "un": request["session"]["snm"], "ia": False}
        goods.append(entry)
    entry["a"] += delta
    if entry["a"] <= 0:
        goods.remove(entry)


def signatures(request, code):
    if code is None:
        return []
    top = sample(request.app).get("maxLevel", 10)
    own = levels(request)
    listed = []
    for type_num in GROWTH_TYPES:
        level = own.get((code, type_num), 0)
        state = COMPLETE if level >= top else OPEN if level > 0 else AVAILABLE
        listed.append({"characterClass": code, "state": state, "type": type_num, "level": level})
    return listed


async def reply(request, code):
    dna = [dict(g) for g in goods_of(request) if g["c"].startswith("%d-" % DNA)]
    body = envelope(results={"characterSignatureList": signatures(request, code), "dnaInvenGoods": dna})
    hold = request.app["signature_hold"]
    if hold["count"] > 0:
        hold["count"] -= 1
        await hold["released"].wait()
    return web.json_response(body)


def refused(code, message):
    return web.json_response(envelope(code, message, 0, None))


def numbers(request, *names):
    try:
        return [int(request.match_info[n]) for n in names]
    except ValueError:
        return None


async def info(request):
    await note(request)
    levels(request)
    found = numbers(request, "c")
    if found is None or str(found[0]) not in sample(request.app).get("names", {}):
        return refused(NO_SIGNATURE, "no such character")
    return await reply(request, found[0])


async def make(request):
    await note(request)
    levels(request)
    found = numbers(request, "c", "t", "n")
    code = found and dna_code(request, found[0], found[1])
    if code is None:
        return refused(NO_SIGNATURE, "no such signature")
    per = sample(request.app).get("samplesPerDna", 1)
    count = found[2]
    if count < 0 or count % per:
        return refused(BAD_COUNT, "bad sample count")
    if amount(request, SAMPLE) < count:
        return refused(NOT_ENOUGH_SAMPLE, "not enough samples")
    add(request, SAMPLE, -count)
    add(request, code, count // per)
    return await reply(request, found[0])


async def upgrade(request):
    await note(request)
    levels(request)
    found = numbers(request, "c", "t")
    code = found and dna_code(request, found[0], found[1])
    if code is None:
        return refused(NO_SIGNATURE, "no such signature")
    settings = sample(request.app)
    own = levels(request)
    key = (found[0], found[1])
    if own.get(key, 0) >= settings.get("maxLevel", 10):
        return refused(MAX_LEVEL, "already at the maximum level")
    cost = settings.get("upgradeCost", 1)
    if amount(request, code) < cost:
        return refused(NOT_ENOUGH_DNA, "not enough DNA")
    add(request, code, -cost)
    own[key] = own.get(key, 0) + 1
    return await reply(request, found[0])


async def decompose(request):
    await note(request)
    levels(request)
    found = numbers(request, "c", "t", "n")
    code = found and dna_code(request, found[0], found[1])
    if code is None:
        return refused(NO_SIGNATURE, "no such signature")
    count = found[2]
    if count < 0:
        return refused(BAD_COUNT, "bad count")
    if amount(request, code) < count:
        return refused(NOT_ENOUGH_DNA, "not enough DNA")
    add(request, code, -count)
    add(request, SAMPLE, count * sample(request.app).get("samplesFromDna", 1))
    return await reply(request, found[0])


async def decompose_batch(request):
    try:
        body = await note(request)
    except ValueError:
        body = None
    levels(request)
    if not isinstance(body, list) or not body:
        return refused(BAD_COUNT, "the batch is not a list of goods")
    wanted = {}
    for entry in body:
        code = entry.get("c") if isinstance(entry, dict) else None
        count = entry.get("a") if isinstance(entry, dict) else None
        if (not isinstance(code, str) or not code.startswith("%d-" % DNA) or "SAMPLE" in code
                or not isinstance(count, int) or isinstance(count, bool) or count <= 0):
            return refused(BAD_COUNT, "not character DNA, or a bad amount")
        # The records are the client's copies: only the amount is read, and
        # only from the player's own goods; one claiming another owner is
        # refused rather than taken for the player's (0: a record the client
        # made itself, which names no owner).
        owner = entry.get("un")
        if owner not in (None, 0) and owner != request["session"]["snm"]:
            return refused(NOT_OWNER, "another player's goods")
        wanted[code] = wanted.get(code, 0) + count
    if any(amount(request, code) < count for code, count in wanted.items()):
        return refused(NOT_ENOUGH_DNA, "not enough DNA")
    per = sample(request.app).get("samplesFromDna", 1)
    for code, count in wanted.items():
        add(request, code, -count)
        add(request, SAMPLE, count * per)
    return await reply(request, None)


async def hold_replies(request):
    body = await request.json()
    count = body.get("count") if isinstance(body, dict) else None
    if not isinstance(count, int) or isinstance(count, bool) or count < 0:
        raise web.HTTPBadRequest(text="count must be a whole number")
    hold = request.app["signature_hold"]
    hold["count"] = count
    hold["released"] = asyncio.Event()
    return web.json_response({"count": count})


async def release_replies(request):
    hold = request.app["signature_hold"]
    hold["count"] = 0
    hold["released"].set()
    return web.json_response({"count": 0})


def setup(app):
    app["signature"] = {}
    app["signature_hold"] = {"count": 0, "released": asyncio.Event()}
    signed_in = needs_session(True)
    number = "{%s:-?\\d+}"
    routes = [
        ("GET", "/signature/info/" + number % "c", info),
        ("GET", "/signature/make/%s/%s/%s" % (number % "c", number % "t", number % "n"), make),
        ("GET", "/signature/upgrade/%s/%s" % (number % "c", number % "t"), upgrade),
        ("GET", "/signature/decompose/%s/%s/%s" % (number % "c", number % "t", number % "n"), decompose),
        ("POST", "/signature/decompose/batch", decompose_batch),
    ]
    for method, path, handler in routes:
        app.router.add_route(method, path, signed_in(handler))
    app.router.add_post("/_dev/signature/hold", hold_replies)
    app.router.add_post("/_dev/signature/release", release_replies)
