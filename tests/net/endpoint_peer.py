#!/usr/bin/python3
"""A REST peer for the endpoint tests: answers every path and tells what it received.

The first path segment chooses the reply, the rest is the endpoint's path:
  /ok/<path>                   envelope with code 200
  /code/<code>/<action>/<path> envelope with that server code and error action
  /status/<n>/<path>           HTTP status n (an HTTP failure)
The results hold what arrived: the method, the raw request target, each path
segment of <path> percent-decoded by Python (not by the client's code), the
query and the body; plus, for the paths whose wrappers change the client's
state, a few fields those wrappers read.

Binds 127.0.0.1 on a free port, prints it on the first line, and stops when
its standard input closes (the test's end).
"""
import asyncio
import sys
from urllib.parse import unquote

from aiohttp import web

START = "2024-05-01T00:00:00Z"
PRODUCT_FIELDS = {
    "newProduct": [{"pid": "new-1"}],
    "promotions": [{"pid": "promo-1"}],
    "userPromotions": [],
    "purchaseHistories": [{}],
    "ownCharacters": [{"cnm": 1}],
    "ownSkins": [{"skinType": 101}],
    "productIds": ["p-1", "p-2"],
}
PRESET = {"num": 7, "userNum": 42, "name": "set", "category": 101, "baseFirst": 102, "baseSecond": 103}


def canned(segments):
    """Fields the wrappers read, by the endpoint's path."""
    path = "/" + "/".join(segments)
    if path == "/characters/skins" or (len(segments) == 3 and segments[0] == "characters" and segments[2] == "skins"):
        return dict(PRODUCT_FIELDS, skins=[{"skinType": 101}, {"skinType": 102}], tournamentStartDtm=START)
    if path == "/characters" or path.startswith("/characters/mode/"):
        return dict(PRODUCT_FIELDS, characters=[{"cnm": 1}, {"cnm": 2}])
    if path.startswith("/characters/info/"):
        return {"character": {"cnm": int(segments[2])}, "characterSkins": [{"skinType": 101}]}
    if path.startswith("/perk/"):
        return {"perkList": [PRESET, dict(PRESET, num=8)], "tournamentStartDtm": START}
    if len(segments) >= 3 and segments[0] == "users" and segments[2] == "changePerk":
        return {"perkList": PRESET}
    if len(segments) == 4 and segments[0] == "users" and segments[2] == "changePotentialSkill":
        return {"activatedPotentialSkillId": int(segments[3])}
    if path == "/users/authProvider/token":
        return {"userIdentity": {"userNum": 8002, "authProvider": 8}}
    if path == "/authenticate":
        return {"user": {"unm": 8002, "nnm": "nick"}, "encryptedUserNum": "ENC-8002", "userStatus": "NORMAL"}
    if path.endswith("/users/freeVpRoulette"):
        # Under "/ok/nodraw/" a draw without a single grant.
        grants = [] if segments[0] == "nodraw" else [
            {"gs": {"c": "1-VORNPOINT", "a": 30}, "igs": {"c": "12-LABYRINTH_TICKET", "a": 2, "n": 31}}]
        return {"ProvideResult": {"prt": grants, "igs": {"c": "12-OTHER", "a": 9, "n": 32}},
                "lastFreeVpRouletteDtm": 1714521600000}
    if len(segments) == 3 and segments[0] == "users" and segments[2] == "potentialSkillList":
        return {"list": [{"si": 6001, "rt": 1000}, {"si": 6002}], "perkList": [PRESET]}
    if path.startswith("/rankings/honor/"):
        return {"honor": [{"rank": 1}]}
    if path == "/pingServerList":
        return {"serverList": [{"region": "GO"}, {"region": "SG"}]}
    if segments[-3:] == ["battle", "running", "request"]:
        # "/ok/matched/battle/running/request": a battle matched but not started yet.
        return {"isChatRestricted": True, "battleHost": "battle.example:7000", "isStarted": "matched" not in segments,
                "battleSeatKey": "seat-1", "roomKey": "room-9"}
    if path.startswith("/rankings/top/"):
        return {"region": segments[2]}
    return {}


async def answer(request):
    target = request.raw_path  # the request target as it came on the wire
    raw_path, _, query = target.partition("?")
    parts = raw_path.split("/")[1:]
    mode = parts[0] if parts else ""
    if mode == "ok":
        code, action, rest = 200, 0, parts[1:]
    elif mode == "code" and len(parts) >= 3:
        code, action, rest = int(parts[1]), int(parts[2]), parts[3:]
    elif mode == "status" and len(parts) >= 2:
        return web.json_response({"cod": int(parts[1]), "msg": "failed"}, status=int(parts[1]))
    else:
        raise web.HTTPNotFound()
    body = await request.read()
    segments = [unquote(s, errors="strict") for s in rest]
    results = canned(segments)
    results.update({
        "method": request.method,
        "target": target,
        "path": "/" + "/".join(rest),
        "segments": segments,
        "query": query,
        "body": body.decode("utf-8"),
    })
    return web.json_response({"cod": code, "msg": "server says", "eac": action, "rst": results})


async def main():
    app = web.Application()
    app.router.add_route("*", "/{tail:.*}", answer)
    runner = web.AppRunner(app, access_log=None)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", 0)
    await site.start()
    print(site._server.sockets[0].getsockname()[1], flush=True)
    loop = asyncio.get_running_loop()
    stop = asyncio.Event()

    def on_stdin():
        if not sys.stdin.buffer.read1(4096):
            loop.remove_reader(sys.stdin.fileno())
            stop.set()

    loop.add_reader(sys.stdin.fileno(), on_stdin)
    await stop.wait()
    await runner.cleanup()


if __name__ == "__main__":
    asyncio.run(main())
