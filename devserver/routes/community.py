"""The community paths: friends, friend requests and invitations into a
private room, with the session of a log-in.

Each player ("snm" of the session) starts with two friends (7001, added
2024-04-01 and without a last log-in, and 7002, added 2024-05-01, last in
2024-05-02 09:05 UTC) and one friend request received from 7003. Requests change the state for both players: "add" sends a request the
target receives, "accept" makes both friends and takes the request away,
"reject", "cancel" and "clearReceiveList" take requests away, "delete"
ends friendships. The request lists answer with the path user's received
requests ("sendList" with the sent ones and, as suggested users, the friends,
the seeded sender 7003 and the stranger 7005: the client leaves out who it
must not recommend). "find" answers the user of a nickname "player" and a
number, and FAILED_FIND_USER (10151) for any other. An invitation
("/community/game/invite/", its body a game invitation under its short keys)
becomes a received request of type GAME carrying the room key ("rstr") and
mode; a request names its receiver ("nnm") and its sender ("snnm"); the same
invitation twice answers CANNOT_SEND_SAME_REQUEST (10159), as does a friend
request sent again; a request to oneself answers CANNOT_ADD_MYSELF (10162), to a friend
ALREADY_REGISTED_FRIEND (10152).
"accept" and "reject" of a room take that invitation away. A path user other
than the session's is refused (9014, log in again).
GET "/_dev/community/state?userNum=n" tells a player's state: {"friends": [user
numbers], "received": [senders], "sent": [receivers]}, each sorted."""

from aiohttp import web

from .api import envelope, needs_session
from .users import note

CANNOT_SEND_SAME_REQUEST = 10159
ALREADY_REGISTED_FRIEND = 10152
CANNOT_ADD_MYSELF = 10162
MALFORMED_SESSION = 9014
LOGIN_AGAIN = 1
FAILED_FIND_USER = 10151
TOURNAMENT_START_MS = 1714521600000  # 2024-05-01T00:00:00Z
FRIEND, GAME = 1, 2
SEED_FRIENDS = {7001: 1711929600000, 7002: 1714521600000}  # 2024-04-01, 2024-05-01
# Only 7002 tells a last log-in (2024-05-02T09:05:00Z); 7001's record has none.
SEED_LAST_LOGIN = {7002: 1714640700000}
SEED_REQUEST_FROM = 7003
SEED_REQUEST_MS = 1714608000000  # 2024-05-02
SEED_SUGGESTED = {SEED_REQUEST_FROM: 1714694400000, 7005: 1714780800000}  # 2024-05-03, 2024-05-04


def nickname_of(user_num):
    return "player%d" % user_num


def player(app, user_num):
    """The community state of a player, made on first use."""
    players = app["community"]
    if user_num not in players:
        players[user_num] = {"friends": dict(SEED_FRIENDS), "requests": []}
        players[user_num]["requests"].append(
            {"idx": next_index(app), "sun": SEED_REQUEST_FROM, "run": user_num, "rtyp": FRIEND, "rval": 0,
             "rstr": "", "nnm": nickname_of(user_num), "snnm": nickname_of(SEED_REQUEST_FROM),
             "adtm": SEED_REQUEST_MS})
    return players[user_num]


def next_index(app):
    app["community_index"] += 1
    return app["community_index"]


def friend_record(friend_num, added_ms):
    record = {"funm": friend_num, "nnm": nickname_of(friend_num), "leg": 0, "lrp": 1000, "adtm": added_ms}
    if friend_num in SEED_LAST_LOGIN:
        record["lldtm"] = SEED_LAST_LOGIN[friend_num]
    return record


def friend_list(app, user_num):
    return [friend_record(n, ms) for n, ms in player(app, user_num)["friends"].items()]


def received(app, user_num):
    return [r for r in player(app, user_num)["requests"] if r["run"] == user_num]


def sent(app, user_num):
    return [r for n, p in app["community"].items() for r in p["requests"] if r["sun"] == user_num and n != user_num]


def take_requests(app, user_num, match):
    """Removes the matching requests from the player's received list."""
    state = player(app, user_num)
    state["requests"] = [r for r in state["requests"] if not match(r)]


def path_user(request):
    return int(request.match_info["user"])


def own(handler):
    """Refuses a path user other than the session's."""
    async def checked(request):
        if path_user(request) != request["session"]["snm"]:
            await note(request)
            return web.json_response(envelope(MALFORMED_SESSION, "not your user", LOGIN_AGAIN, None))
        return await handler(request)
    return checked


def request_list(app, user_num):
    return web.json_response(envelope(results={"userRequestList": received(app, user_num)}))


async def friends(request):
    await note(request)
    user = path_user(request)
    return web.json_response(envelope(results={"userFriendList": friend_list(request.app, user),
                                               "tournamentStartDtm": TOURNAMENT_START_MS}))


async def receive_list(request):
    await note(request)
    return request_list(request.app, path_user(request))


async def send_list(request):
    await note(request)
    user = path_user(request)
    suggested = friend_list(request.app, user) + [friend_record(n, ms) for n, ms in SEED_SUGGESTED.items()]
    return web.json_response(envelope(results={"userRequestList": sent(request.app, user),
                                               "userFriendList": suggested}))


def add_refusal(app, user, target):
    """The error code the server refuses a friend request with, or None."""
    if target == user:
        return CANNOT_ADD_MYSELF
    if target in player(app, user)["friends"]:
        return ALREADY_REGISTED_FRIEND
    if any(r["sun"] == user and r["rtyp"] == FRIEND for r in received(app, target)):
        return CANNOT_SEND_SAME_REQUEST
    return None


async def add(request):
    await note(request)
    app, user, target = request.app, path_user(request), int(request.match_info["other"])
    refusal = add_refusal(app, user, target)
    if refusal is not None:
        return web.json_response(envelope(refusal, "friend request refused", 0, None))
    if not any(r["sun"] == user and r["rtyp"] == FRIEND for r in received(app, target)):
        player(app, target)["requests"].append(
            {"idx": next_index(app), "sun": user, "run": target, "rtyp": FRIEND, "rval": 0, "rstr": "",
             "nnm": nickname_of(target), "snnm": nickname_of(user), "adtm": app["now_ms"]()})
    return web.json_response(envelope(results={"userRequestList": sent(app, user)}))


async def cancel(request):
    await note(request)
    app, user, target = request.app, path_user(request), int(request.match_info["other"])
    take_requests(app, target, lambda r: r["sun"] == user and r["rtyp"] == FRIEND)
    return web.json_response(envelope(results={"userRequestList": sent(app, user)}))


async def accept(request):
    await note(request)
    app, user, other = request.app, path_user(request), int(request.match_info["other"])
    if not any(r["sun"] == other and r["rtyp"] == FRIEND for r in received(app, user)):
        return request_list(app, user)
    take_requests(app, user, lambda r: r["sun"] == other and r["rtyp"] == FRIEND)
    now = app["now_ms"]()
    player(app, user)["friends"][other] = now
    player(app, other)["friends"][user] = now
    return request_list(app, user)


async def reject(request):
    await note(request)
    app, user, other = request.app, path_user(request), int(request.match_info["other"])
    take_requests(app, user, lambda r: r["sun"] == other and r["rtyp"] == FRIEND)
    return request_list(app, user)


async def clear_received(request):
    await note(request)
    app, user = request.app, path_user(request)
    take_requests(app, user, lambda r: r["rtyp"] == FRIEND)
    return request_list(app, user)


async def receive_check(request):
    await note(request)
    return web.json_response(envelope(results={"isReceived": bool(received(request.app, path_user(request)))}))


async def delete(request):
    body = await note(request)
    app, user = request.app, path_user(request)
    for other in body if isinstance(body, list) else []:
        player(app, user)["friends"].pop(other, None)
        if other in app["community"]:
            app["community"][other]["friends"].pop(user, None)
    return await friends_reply(app, user)


async def friends_reply(app, user):
    return web.json_response(envelope(results={"userFriendList": friend_list(app, user),
                                               "tournamentStartDtm": TOURNAMENT_START_MS}))


async def find(request):
    body = await note(request)
    prefix = "player"
    if isinstance(body, str) and body.startswith(prefix) and body[len(prefix):].isdigit():
        return web.json_response(envelope(results={"userFriend": friend_record(int(body[len(prefix):]), 0)}))
    return web.json_response(envelope(FAILED_FIND_USER, "no such user", 0, None))


async def invite(request):
    body = await note(request) or {}
    app, host = request.app, request["session"]["snm"]
    target, room = int(body.get("tunm", 0)), str(body.get("rk", ""))
    if any(r["sun"] == host and r["rtyp"] == GAME and r["rstr"] == room for r in received(app, target)):
        return web.json_response(envelope(CANNOT_SEND_SAME_REQUEST, "already invited", 0, {"invited": target}))
    player(app, target)["requests"].append(
        {"idx": next_index(app), "sun": host, "run": target, "rtyp": GAME, "rval": int(body.get("bm", 0)),
         "rstr": room, "nnm": nickname_of(target), "snnm": nickname_of(host), "adtm": app["now_ms"](),
         "rg": body.get("ts")})
    return web.json_response(envelope(results={"invited": target, "room": room, "server": body.get("ts")}))


async def room_answer(request):
    await note(request)
    app, user, room = request.app, path_user(request), request.match_info["room"]
    take_requests(app, user, lambda r: r["rtyp"] == GAME and r["rstr"] == room)
    return request_list(app, user)


async def cancel_invite(request):
    await note(request)
    app, host, room = request.app, path_user(request), request.match_info["room"]
    for other in list(app["community"]):
        take_requests(app, other, lambda r: r["sun"] == host and r["rtyp"] == GAME and r["rstr"] == room)
    return web.json_response(envelope(results={}))


async def domain(request):
    await note(request)
    return web.json_response(envelope(results={}))


async def dev_state(request):
    try:
        user = int(request.query.get("userNum"))
    except (TypeError, ValueError):
        return web.json_response({"error": "userNum"}, status=400)
    app = request.app
    return web.json_response({"friends": sorted(player(app, user)["friends"]),
                              "received": sorted(r["sun"] for r in received(app, user)),
                              "sent": sorted(r["run"] for r in sent(app, user))})


def setup(app):
    import time
    app["community"] = {}
    app["community_index"] = 0
    app.setdefault("now_ms", lambda: int(time.time() * 1000))
    signed_in = needs_session(True)
    user = "{user:\\d+}"
    other = "{other:\\d+}"
    routes = [
        ("GET", "/community/friend/list/" + user, own(friends)),
        ("GET", "/community/request/receiveList/" + user, own(receive_list)),
        ("GET", "/community/request/sendList/" + user, own(send_list)),
        ("GET", "/community/friend/add/%s/%s" % (user, other), own(add)),
        ("GET", "/community/friend/cancel/%s/%s" % (user, other), own(cancel)),
        ("GET", "/community/friend/accept/%s/%s" % (user, other), own(accept)),
        ("GET", "/community/friend/reject/%s/%s" % (user, other), own(reject)),
        ("GET", "/community/request/clearReceiveList/" + user, own(clear_received)),
        ("GET", "/community/request/receiveCheck/" + user, own(receive_check)),
        ("POST", "/community/friend/delete/" + user, own(delete)),
        ("POST", "/community/friend/find/" + user, own(find)),
        ("POST", "/community/game/invite/", invite),
        ("GET", "/community/game/invite/{room}/" + user, own(cancel_invite)),
        ("GET", "/community/game/accept/{room}/" + user, own(room_answer)),
        ("GET", "/community/game/reject/{room}/" + user, own(room_answer)),
        ("POST", "/ombrel/domain/" + user, own(domain)),
    ]
    for method, path, handler in routes:
        app.router.add_route(method, path, signed_in(handler))
    app.router.add_get("/_dev/community/state", dev_state)
