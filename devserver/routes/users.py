"""The user endpoints that the sign-in and the lobby's first requests call:
the guest check, the device log-in and the provider authentication (with the
provider-token check), the settings change and the nickname requests, and the
lobby's potential-skill list, event list and play counts (the free draw's
paths are routes/free_draw.py's).

A player is known by the encrypted user number "ENC-<userNum>"; any other
text is no player: code 9063 (NO_USER_EXISTS) without an error action, which
makes the client forget its stored user number and sign in afresh. The
scenario's "staleUsers" lists user numbers that the guest check and the
log-in no longer know, as a number stored by an earlier installation or
server would be; a sign-in through "/authenticate" still works for them. An
account is a guest's unless it last signed in through another provider than
GUEST ("/authenticate").

Sign-in variants, chosen by the scenario's "login" entry or by POST
"/_dev/login/variant" {"variant": name} (GET tells the current one), change
what the sign-in paths answer: "normal"; "maintenance" (the log-in replies
announce maintenance running from an hour ago to an hour from now);
"blocked" (the account is blocked for another day) and "blocked_past" (its
block ended a day ago); "machine_mismatch" and "decrypt_failed" ("/login"
answers 9022 or 9064); "sms_token_rejected" (a stored SMS access token is
refused with 9066 like a wrong code); "guest_check_error" ("/isGuest" answers
the server error 9999 without an error action); "new_player" (the log-in
replies carry an empty nickname until the player creates one, as a new
account's do, so the start scene sends the player into the prologue).

Provider sign-in: MOBTECH_SMS (22) sends the phone number as
"authorizationCode" and {"zone", "code"} as "authorizationParam"; the code
"123456" (the one the SMS kit stand-in accepts) or the access token issued
to that zone and phone at an earlier sign-in signs that phone's account in;
any other code is 9066. MOBTECH_QQ (21) signs in whatever authorisation info
it carries, GUEST (20) the device's identifier. "/dmm/sessionCheck" wants a
viewer id and a one-time token (else code 9997). The sign-in paths want a
well-formed session header (as before log-in), the others the session of a
log-in (with its key); the check is the REST module's. Nicknames: the server keeps each player's nickname once it is created
("/initNickname") or changed ("/nickname"), and a name is taken when another
player holds it or it is reserved ("taken", and the scenario's
"reservedNicknames"): the duplicate check, the creation and the change then
answer 9101 (UNAVAILABLE_NICKNAME). A player's own name is free to it. The
duplicate check of "failing" fails with the server error 9999, and so does
the creation of "failing"; the duplicate check of "declined" answers without
an error but with "purchaseResult" false (the name cannot be had). Nickname
variants, chosen by the scenario's "nickname" entry or by POST
"/_dev/nickname/variant" {"variant": name} (GET tells the current one):
"normal"; "init_failing" (every creation fails with 9999, the duplicate
check still answers); "check_failing" (every duplicate check fails with
9999). GET "/_dev/nicknames" lists the kept names by user number. Every
request is noted in the app's "requests" list with its path, its method and
its JSON body.

Kept settings: "POST /users/{userNum}" (the settings change) is taken for the
session's own account only (another account's number answers NOT_YOURS); the
push switch, the greeting, the last words and the two languages it sets are
kept per account and come back in that account's later log-in replies, so a
restarted client shows what it set. "POST /withdrawal/{userNum}" deletes the
session's own account when its body (a JSON string) is the account's
nickname: the account's kept nickname and settings go, and its stored user
number is no player any more (as "staleUsers") until a provider sign-in
makes an account under it anew, so the next start signs in afresh; a wrong nickname answers WRONG_NICKNAME, another account's number
NOT_YOURS. GET "/_dev/withdrawals" lists the deleted user numbers."""

import json
import time

from aiohttp import web

from . import statistics
from .api import envelope, needs_session, path_number
from .research import pages_of

# The code for an account the server does not know: the client's error table
# removes the stored user number on it and goes back to the start scene, so
# the next start signs in afresh instead of asking for the same account again.
UNKNOWN_USER = 9063
USER_MACHINE_NUM_NOT_MATCH = 9022
USER_KEY_DECRYPT_FAILED = 9064
MOBTECH_SMS_WRONG_NUMBER = 9066
DMM_SESSION_INVALID = 9997  # a code the client's error table leaves to the caller
NO_ACTION = 0
GUEST, MOBTECH_QQ, MOBTECH_SMS = 20, 21, 22
SMS_CODE = "123456"
VARIANTS = ("normal", "maintenance", "blocked", "blocked_past", "machine_mismatch", "decrypt_failed",
            "sms_token_rejected", "guest_check_error", "new_player")
GUEST_CHECK_FAILED = 9999
# The nickname every player already holds, and one whose duplicate check the
# server fails with another code than "taken".
TAKEN_NICKNAME, FAILING_NICKNAME = "taken", "failing"
# --- a duplicate check answered "not free" without an error ---
DECLINED_NICKNAME = "declined"
NICKNAME_VARIANTS = ("normal", "init_failing", "check_failing")
UNAVAILABLE_NICKNAME = 9101
SERVER_FAULT = 9999
HOUR_MS = 3600 * 1000
NOT_YOURS = 9012  # PARAMETER_VALIDATION_FAILED: another account's path
WRONG_NICKNAME = 9012
# The settings change's body keys and the user record's short keys they are kept under.
KEPT_SETTINGS = (("receivePushMsg", "rpm"), ("watchword", "wwd"), ("lastword", "lwd"),
                 ("appLanguageCode", "alc"), ("voiceLanguageCode", "vlc"))


def now_ms():
    return int(time.time() * 1000)


def user_record(user_num, nickname="dev"):
    """The user record under its short keys."""
    return {"unm": user_num, "nnm": nickname, "gld": 1000, "gem": 50, "vpt": 300, "rpm": True, "tag": True,
            "bgm": True, "sef": True, "lwd": "", "wwd": "", "alc": "ko", "vlc": "ko"}


async def note(request):
    body = await request.read()
    entry = {"path": request.path, "method": request.method}
    if body:
        entry["body"] = json.loads(body)
    request.app["requests"].append(entry)
    return entry.get("body")


def user_num_of(encrypted):
    if isinstance(encrypted, str) and encrypted.startswith("ENC-") and encrypted[4:].isdigit():
        return int(encrypted[4:])
    return None


def login_result(user_num, provider=7):
    return {
        "user": user_record(user_num),
        "userIdentity": {"userNum": user_num, "authProvider": provider, "id": "dev-%d" % user_num, "email": "",
                         "accessToken": "token-%d" % user_num},
        "encryptedUserNum": "ENC-%d" % user_num,
        # The session the client sends from now on, with every key the session check wants.
        "session": {"snm": user_num, "atp": provider, "bpf": 3, "otp": 1, "ovs": "1.0.0", "avs": "", "gst": False,
                    "snk": "session-%d" % user_num, "dlc": "en", "alc": "en", "mkt": 10, "atb": "XSOLLA", "dloc": ""},
        "serverCheck": False,
        "serverCheckBegin": 0,
        "serverCheckEnd": 0,
        "userStatus": "NORMAL",
        "userRestrictionEndDtm": 0,
    }


def variant(request):
    return request.app.get("login_variant", "normal")


def with_variant(request, result):
    """The log-in reply as the current variant has it, with the player's kept nickname."""
    chosen = variant(request)
    if chosen == "new_player":
        result["user"]["nnm"] = ""
    kept = request.app["nicknames"].get(result["user"]["unm"])
    if kept:
        result["user"]["nnm"] = kept
    result["user"].update(request.app["user_settings"].get(result["user"]["unm"], {}))
    now = now_ms()
    if chosen == "maintenance":
        result.update({"serverCheck": True, "serverCheckBegin": now - HOUR_MS, "serverCheckEnd": now + HOUR_MS})
    elif chosen == "blocked":
        result.update({"userStatus": "BLOCK", "userRestrictionEndDtm": now + 24 * HOUR_MS})
    elif chosen == "blocked_past":
        result.update({"userStatus": "BLOCK", "userRestrictionEndDtm": now - 24 * HOUR_MS})
    return result


def sms_user_num(zone, phone):
    """A stable account number per zone and phone."""
    return 50000 + sum((i + 1) * ord(c) for i, c in enumerate(str(zone) + "-" + str(phone))) % 40000


def sms_token(zone, phone):
    return "sms-token-%s-%s" % (zone, phone)


def unknown():
    return web.json_response(envelope(UNKNOWN_USER, "NO_USER_EXISTS", NO_ACTION, None))


def known_user_num(request, encrypted):
    """The user number of a stored sign-in, None when the server does not know it."""
    user_num = user_num_of(encrypted)
    if user_num in request.app["stale_users"] or user_num in request.app["withdrawn"]:
        return None
    return user_num


async def is_guest(request):
    body = await note(request) or {}
    user_num = known_user_num(request, body.get("encryptedUserNum"))
    if user_num is None or not body.get("machineNum"):
        return unknown()
    if variant(request) == "guest_check_error":
        return web.json_response(envelope(GUEST_CHECK_FAILED, "GUEST_CHECK_FAILED", NO_ACTION, None))
    provider = request.app["accounts"].get(user_num, GUEST)
    return web.json_response(envelope(results={"isGuest": provider == GUEST,
                                               "userIdentity": {"userNum": user_num, "authProvider": provider}}))


async def login(request):
    body = await note(request) or {}
    user_num = known_user_num(request, body.get("encryptedUserNum"))
    if user_num is None or not body.get("machineNum"):
        return unknown()
    chosen = variant(request)
    if chosen == "machine_mismatch":
        return web.json_response(envelope(USER_MACHINE_NUM_NOT_MATCH, "USER_MACHINE_NUM_NOT_MATCH", NO_ACTION, None))
    if chosen == "decrypt_failed":
        return web.json_response(envelope(USER_KEY_DECRYPT_FAILED, "USER_KEY_DECRYPT_FAILED", NO_ACTION, None))
    return web.json_response(envelope(results=with_variant(request, login_result(user_num))))


def wrong_sms_code():
    return web.json_response(envelope(MOBTECH_SMS_WRONG_NUMBER, "MOBTECH_SMS_WRONG_NUMBER", NO_ACTION, None))


async def authenticate(request):
    body = await note(request) or {}
    if not body.get("machineNum") or "authProvider" not in body:
        return unknown()
    provider = body["authProvider"]
    if provider == MOBTECH_SMS:
        phone = body.get("authorizationCode")
        param = body.get("authorizationParam") or {}
        zone, code = param.get("zone"), param.get("code")
        if not phone or not zone or not code:
            return wrong_sms_code()
        token = sms_token(zone, phone)
        if code != SMS_CODE and (code != token or variant(request) == "sms_token_rejected"):
            return wrong_sms_code()
        result = login_result(sms_user_num(zone, phone), provider)
        result["userIdentity"]["accessToken"] = token
        request.app["accounts"][result["user"]["unm"]] = provider
        return web.json_response(envelope(results=with_variant(request, result)))
    if provider == MOBTECH_QQ and not body.get("authorizationCode"):
        return unknown()
    user_num = body.get("userNum") or {GUEST: 8001, MOBTECH_QQ: 8021}.get(provider, 8001)
    request.app["withdrawn"].discard(user_num)
    request.app["accounts"][user_num] = provider
    return web.json_response(envelope(results=with_variant(request, login_result(user_num, provider))))


async def dmm_session_check(request):
    body = await note(request) or {}
    if not body.get("viewer_id") or not body.get("onetime_token"):
        return web.json_response(envelope(DMM_SESSION_INVALID, "DMM_SESSION_INVALID", NO_ACTION, None))
    return web.json_response(envelope(results={"viewerId": body["viewer_id"]}))


async def set_variant(request):
    body = await request.json()
    chosen = body.get("variant") if isinstance(body, dict) else None
    if chosen not in VARIANTS:
        raise web.HTTPBadRequest(text="unknown variant; one of " + ", ".join(VARIANTS))
    request.app["login_variant"] = chosen
    return web.json_response({"variant": chosen})


async def get_variant(request):
    return web.json_response({"variant": variant(request)})


async def provider_token(request):
    body = await note(request) or {}
    return web.json_response(envelope(results={"userIdentity": {"userNum": body.get("userNum", 0),
                                                                "authProvider": body.get("authProvider", 0)}}))


def other_account(request):
    """The refusal of a path whose "userNum" is another account than the
    session's; None for the session's own."""
    if path_number(request, "userNum") != request["session"]["snm"]:
        return web.json_response(envelope(NOT_YOURS, "not the session's account", NO_ACTION, None))
    return None


async def modify(request):
    body = await note(request)
    body = body if isinstance(body, dict) else {}
    refused = other_account(request)
    if refused is not None:
        return refused
    user_num = request["session"]["snm"]
    kept = request.app["user_settings"].setdefault(user_num, {})
    for key, field in KEPT_SETTINGS:
        value = body.get(key)
        # An empty language code leaves the language as it was.
        if value is None or (field in ("alc", "vlc") and not value):
            continue
        kept[field] = value
    user = user_record(user_num)
    kept_nickname = request.app["nicknames"].get(user_num)
    if kept_nickname:
        user["nnm"] = kept_nickname
    user.update(kept)
    from .store import entered_character
    entered = entered_character(request.app, user_num)
    if entered is not None:
        user["acn"] = entered
    return web.json_response(envelope(results={"user": user}))


async def withdrawal(request):
    body = await note(request)
    refused = other_account(request)
    if refused is not None:
        return refused
    user_num = request["session"]["snm"]
    if not isinstance(body, str) or body != (request.app["nicknames"].get(user_num) or user_record(user_num)["nnm"]):
        return web.json_response(envelope(WRONG_NICKNAME, "not the account's nickname", NO_ACTION, None))
    request.app["nicknames"].pop(user_num, None)
    request.app["user_settings"].pop(user_num, None)
    request.app["accounts"].pop(user_num, None)
    request.app["withdrawn"].add(user_num)
    request.app["withdrawals"].append(user_num)
    return web.json_response(envelope(results={}))


async def withdrawals(request):
    return web.json_response(envelope(results={"userNums": request.app["withdrawals"]}))


def nickname_variant(request):
    return request.app.get("nickname_variant", "normal")


def is_taken(request, name, user_num):
    """Reserved, or held by another player than `user_num`."""
    if name in request.app["reserved_nicknames"]:
        return True
    return any(holder != user_num and held == name for holder, held in request.app["nicknames"].items())


def taken():
    return web.json_response(envelope(code=UNAVAILABLE_NICKNAME, msg="nickname already exists"))


async def nickname(request):
    """The change ("/nickname") and the creation ("/initNickname") of the path's player's nickname."""
    body = await note(request)
    user_num = int(request.match_info["userNum"])
    creating = request.path.endswith("/initNickname")
    if not isinstance(body, str) or not body:
        return web.json_response(envelope(code=SERVER_FAULT, msg="no nickname"))
    if creating and (nickname_variant(request) == "init_failing" or body == FAILING_NICKNAME):
        return web.json_response(envelope(code=SERVER_FAULT, msg="nickname creation failed"))
    if is_taken(request, body, user_num):
        return taken()
    request.app["nicknames"][user_num] = body
    return web.json_response(envelope(results={"nickname": body}))


async def duplication_check(request):
    body = await note(request)
    user_num = int(request.match_info["userNum"])
    if nickname_variant(request) == "check_failing" or body == FAILING_NICKNAME:
        return web.json_response(envelope(code=SERVER_FAULT, msg="duplicate check failed"))
    if isinstance(body, str) and is_taken(request, body, user_num):
        return taken()
    return web.json_response(envelope(results={"purchaseResult": body != DECLINED_NICKNAME}))


async def set_nickname_variant(request):
    body = await request.json()
    chosen = body.get("variant") if isinstance(body, dict) else None
    if chosen not in NICKNAME_VARIANTS:
        raise web.HTTPBadRequest(text="unknown variant; one of " + ", ".join(NICKNAME_VARIANTS))
    request.app["nickname_variant"] = chosen
    return web.json_response({"variant": chosen})


async def get_nickname_variant(request):
    return web.json_response({"variant": nickname_variant(request)})


async def kept_nicknames(request):
    return web.json_response({str(user_num): name for user_num, name in request.app["nicknames"].items()})


async def potential_skill_list(request):
    await note(request)
    return web.json_response(envelope(results={
        "list": [{"si": 6001, "rt": 3600000, "fi": True, "bmd": 20}, {"si": 6002, "rt": 0}],
        "perkList": pages_of(request.app, int(request.match_info["userNum"])),
    }))


async def play_count(request):
    await note(request)
    counts = statistics.play_count_for(request.app, request["session"]["snm"])
    return web.json_response(envelope(results={"characterPlayCount": {"1": 3, "7": 12} if counts is None else counts}))


def setup(app):
    before_login = needs_session(False)
    signed_in = needs_session(True)
    chosen = (app.get("scenario") or {}).get("login", "normal")
    app["login_variant"] = chosen if chosen in VARIANTS else "normal"
    app["accounts"] = {}  # userNum -> the provider of its last sign-in
    app["stale_users"] = {int(n) for n in (app.get("scenario") or {}).get("staleUsers", [])}
    chosen_nickname = (app.get("scenario") or {}).get("nickname", "normal")
    app["nickname_variant"] = chosen_nickname if chosen_nickname in NICKNAME_VARIANTS else "normal"
    app["nicknames"] = {}  # userNum -> the nickname the player holds
    app["user_settings"] = {}  # userNum -> the kept settings under the record's short keys
    app["withdrawals"] = []
    app["withdrawn"] = set()  # deleted accounts until a provider sign-in makes the number anew
    app.router.add_post("/withdrawal/{userNum:-?\\d+}", signed_in(withdrawal))
    app.router.add_get("/_dev/withdrawals", withdrawals)
    app["reserved_nicknames"] = {TAKEN_NICKNAME} | set((app.get("scenario") or {}).get("reservedNicknames", []))
    app.router.add_post("/_dev/nickname/variant", set_nickname_variant)
    app.router.add_get("/_dev/nickname/variant", get_nickname_variant)
    app.router.add_get("/_dev/nicknames", kept_nicknames)
    app.router.add_post("/_dev/login/variant", set_variant)
    app.router.add_get("/_dev/login/variant", get_variant)
    app.router.add_post("/dmm/sessionCheck", before_login(dmm_session_check))
    app.router.add_post("/isGuest", before_login(is_guest))
    app.router.add_post("/login", before_login(login))
    app.router.add_post("/authenticate", before_login(authenticate))
    app.router.add_post("/users/authProvider/token", before_login(provider_token))
    app.router.add_post("/users/{userNum:\\d+}", signed_in(modify))
    app.router.add_post("/users/{userNum:\\d+}/nickname", signed_in(nickname))
    app.router.add_post("/users/{userNum:\\d+}/initNickname", signed_in(nickname))
    app.router.add_post("/users/{userNum:\\d+}/nickname/duplicationCheck", signed_in(duplication_check))
    app.router.add_get("/users/{userNum:\\d+}/potentialSkillList", signed_in(potential_skill_list))
    app.router.add_get("/users/playCount", signed_in(play_count))
