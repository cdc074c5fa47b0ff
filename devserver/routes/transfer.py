"""The account transfer from the older distribution, before log-in.

"POST /transferAccount/create/{userNum}" issues a transfer code for the old
identity in the body (its "userNum" must be the path's, its "authProvider" a
number): eight letters and digits, valid for TRANSFER_CODE_SECONDS
("validationCode", "validTimeLeft"). A body that is not such an identity
gets BAD_IDENTITY.

"GET /transferAccount/enter/{userNum}/{code}" moves the account that issued
the code to the old identity: "success" is true once for a code that was
issued and has not expired (letters compared without case), false for any
other code.

"GET /transferAccount/confirm/{chosen}/{old}" joins the old identity to one
of its accounts in the current distribution ("transferSuccess"): true only
for an account OLD_ACCOUNTS lists for that old identity.

"POST /_dev/transfer/expire" lets every issued code run out, for the tests of
an expired code. Every transfer request is noted in the received requests.

The old-account check ("results" in the OldAuthCheckResult form):
"POST /oldAuthCheck/login" {"encryptedUserNum", "machineNum"} answers the old
identity OLD_IDENTITIES keeps for that user number (7101: an SMS account with
the two accounts of OLD_ACCOUNTS[7001]); OLD_AUTH_FAILING (7103) gets the
server error 9999 without an error action; any other number the GUEST
identity. "POST /oldAuthCheck" {"authProvider", "userNum", "machineNum", then
the token's attributes} answers for MOBTECH_SMS (22) the phone's old identity
when the code is SMS_CODE or the phone's access token (OLD_SMS_PHONES; the
phone OLD_SMS_FAILING gets 9999), for MOBTECH_QQ (21) with authorisation info
the QQ identity 7102; anything else the GUEST identity.
"POST /_dev/transfer/player" {"userNum", "authProvider"} makes "/isGuest"
take that account as last signed in through that provider.
"GET /_dev/transfer/init" is the "/init" configuration with
showTransferContents set (exception area "KR"), for the tests of the check.

The transfer between devices of a signed-in player (the settings page):
"GET /users/{userNum}/sendValidationCode" issues a code for the session's
own account ("validationCode", "validTimeLeft": DEVICE_CODE_SECONDS, or what
"POST /_dev/transfer/deviceCodeSeconds" {"seconds"} set); a path number
that is not the session's is refused with NOT_YOURS. "GET
/users/{userNum}/receiveValidationCode/{code}" (the code one percent-decoded
segment) answers "success" true once for a code another account issued
that has not expired, and notes the move in "/_dev/transfer/moves"; any
other code, the account's own included, answers false."""

import secrets
import time

from aiohttp import web

from .api import envelope, needs_session
from .startup_init import configuration
from .users import GUEST, MOBTECH_QQ, MOBTECH_SMS, NO_ACTION, SMS_CODE, note, other_account, sms_token

TRANSFER_CODE_SECONDS = 600.0
DEVICE_CODE_SECONDS = 300.0
CODE_LENGTH = 8
CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"
BAD_IDENTITY = 9012  # PARAMETER_VALIDATION_FAILED

# The accounts of the current distribution behind an old identity, as
# "/oldAuthCheck" lists them ("wholeNicknameList").
OLD_ACCOUNTS = {
    7001: [
        {"nickname": "dusk", "userNum": 8001, "lastLogin": 1714521600000},
        {"nickname": "warden", "userNum": 8002, "lastLogin": 1714608000000},
    ],
}


# --- the old-account check ---
OLD_AUTH_FAILED = 9999
OLD_AUTH_FAILING = 7103
OLD_SMS_PHONES = {"13800000001": 7101}
OLD_SMS_FAILING = "13800009999"
OLD_QQ_USER = 7102
LINKS = {"pandrelDetail": "https://duskwarden.net/transfer", "pandrelDownloadIos": "https://apps.example/ios",
         "pandrelDownloadAndroid": "https://apps.example/android", "pandrelCs": "https://duskwarden.net/cs"}


def old_identity(user_num, provider):
    return {"userNum": user_num, "authProvider": provider, "id": "old-%d" % user_num, "email": "",
            "accessToken": "old-token-%d" % user_num}


OLD_IDENTITIES = {7101: (7101, MOBTECH_SMS)}


def old_auth_result(identity, nicknames):
    return dict(LINKS, userIdentity=identity, wholeNicknameList=nicknames)


def guest_result():
    return old_auth_result(old_identity(0, GUEST), [])


def old_auth_failed():
    return web.json_response(envelope(OLD_AUTH_FAILED, "OLD_AUTH_CHECK_FAILED", NO_ACTION, None))


async def old_auth_login(request):
    body = await note(request) or {}
    encrypted = body.get("encryptedUserNum") if isinstance(body, dict) else None
    user_num = None
    if isinstance(encrypted, str) and encrypted.startswith("ENC-") and encrypted[4:].isdigit():
        user_num = int(encrypted[4:])
    if user_num == OLD_AUTH_FAILING:
        return old_auth_failed()
    known = OLD_IDENTITIES.get(user_num)
    if known is None or not body.get("machineNum"):
        return web.json_response(envelope(results=guest_result()))
    identity = old_identity(*known)
    return web.json_response(envelope(results=old_auth_result(identity, OLD_ACCOUNTS[7001])))


async def old_auth_check(request):
    body = await note(request) or {}
    provider = body.get("authProvider") if isinstance(body, dict) else None
    if provider == MOBTECH_SMS:
        phone = body.get("authorizationCode")
        param = body.get("authorizationParam") or {}
        zone, code = param.get("zone"), param.get("code")
        if phone == OLD_SMS_FAILING:
            return old_auth_failed()
        user_num = OLD_SMS_PHONES.get(phone)
        if user_num is not None and zone and code in (SMS_CODE, sms_token(zone, phone)):
            identity = old_identity(user_num, MOBTECH_SMS)
            identity["accessToken"] = sms_token(zone, phone)
            return web.json_response(envelope(results=old_auth_result(identity, OLD_ACCOUNTS[7001])))
    elif provider == MOBTECH_QQ and body.get("authorizationCode"):
        return web.json_response(envelope(results=old_auth_result(old_identity(OLD_QQ_USER, MOBTECH_QQ), [])))
    return web.json_response(envelope(results=guest_result()))


async def old_player(request):
    body = await request.json()
    request.app["accounts"][int(body["userNum"])] = int(body["authProvider"])
    return web.json_response(envelope(results={}))


async def transfer_init(request):
    request.app["requests"].append({"path": request.path})
    return web.json_response(envelope(results=configuration(request, showTransferContents=True)))


def codes(app):
    return app["transfer_codes"]


def new_code():
    return "".join(secrets.choice(CODE_ALPHABET) for _ in range(CODE_LENGTH))


async def create(request):
    body = await note(request)
    user_num = int(request.match_info["userNum"])
    if (not isinstance(body, dict) or body.get("userNum") != user_num
            or not isinstance(body.get("authProvider"), int) or isinstance(body.get("authProvider"), bool)):
        return web.json_response(envelope(BAD_IDENTITY, "not the old identity", 0, None))
    code = new_code()
    codes(request.app)[code] = {"userNum": user_num, "expires": time.monotonic() + TRANSFER_CODE_SECONDS}
    return web.json_response(envelope(results={"validationCode": code, "validTimeLeft": TRANSFER_CODE_SECONDS}))


async def enter(request):
    await note(request)
    code = request.match_info["code"].upper()
    issued = codes(request.app).pop(code, None)
    success = issued is not None and issued["expires"] > time.monotonic()
    return web.json_response(envelope(results={"success": success}))


async def confirm(request):
    await note(request)
    chosen = int(request.match_info["chosen"])
    old = int(request.match_info["old"])
    success = any(account["userNum"] == chosen for account in OLD_ACCOUNTS.get(old, []))
    return web.json_response(envelope(results={"transferSuccess": success}))


async def expire(request):
    for issued in codes(request.app).values():
        issued["expires"] = 0
    return web.json_response(envelope(results={}))


# --- between devices, signed in ---

@needs_session(True)
async def send_device_code(request):
    await note(request)
    refused = other_account(request)
    if refused is not None:
        return refused
    user_num = request["session"]["snm"]
    seconds = request.app["device_code_seconds"]
    code = new_code()
    request.app["device_codes"][code] = {"userNum": user_num, "expires": time.monotonic() + seconds}
    return web.json_response(envelope(results={"validationCode": code, "validTimeLeft": seconds}))


@needs_session(True)
async def receive_device_code(request):
    await note(request)
    refused = other_account(request)
    if refused is not None:
        return refused
    user_num = request["session"]["snm"]
    code = request.match_info["code"]
    issued = request.app["device_codes"].get(code)
    success = (issued is not None and issued["userNum"] != user_num and issued["expires"] > time.monotonic())
    if success:
        del request.app["device_codes"][code]
        request.app["device_moves"].append({"from": issued["userNum"], "to": user_num})
    return web.json_response(envelope(results={"success": success}))


async def device_code_seconds(request):
    body = await request.json()
    seconds = body.get("seconds") if isinstance(body, dict) else None
    if not isinstance(seconds, (int, float)) or isinstance(seconds, bool) or seconds < 0:
        raise web.HTTPBadRequest(text='wants {"seconds": n >= 0}')
    request.app["device_code_seconds"] = float(seconds)
    return web.json_response(envelope(results={"seconds": float(seconds)}))


async def device_moves(request):
    return web.json_response(envelope(results={"moves": request.app["device_moves"]}))


def setup(app):
    app["transfer_codes"] = {}  # code -> issuer and expiry (monotonic seconds)
    app["device_codes"] = {}  # the same, for the transfer between devices
    app["device_code_seconds"] = DEVICE_CODE_SECONDS
    app["device_moves"] = []
    app.router.add_get(r"/users/{userNum:-?\d+}/sendValidationCode", send_device_code)
    app.router.add_get(r"/users/{userNum:-?\d+}/receiveValidationCode/{code}", receive_device_code)
    app.router.add_post("/_dev/transfer/deviceCodeSeconds", device_code_seconds)
    app.router.add_get("/_dev/transfer/moves", device_moves)
    app.router.add_post(r"/transferAccount/create/{userNum:-?\d+}", create)
    app.router.add_get(r"/transferAccount/enter/{userNum:-?\d+}/{code}", enter)
    app.router.add_get(r"/transferAccount/confirm/{chosen:-?\d+}/{old:-?\d+}", confirm)
    app.router.add_post("/_dev/transfer/expire", expire)
    app.router.add_post("/oldAuthCheck/login", old_auth_login)
    app.router.add_post("/oldAuthCheck", old_auth_check)
    app.router.add_post("/_dev/transfer/player", old_player)
    app.router.add_get("/_dev/transfer/init", transfer_init)
