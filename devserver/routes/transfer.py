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
an expired code. Every transfer request is noted in the received requests."""

import secrets
import time

from aiohttp import web

from .api import envelope
from .users import note

TRANSFER_CODE_SECONDS = 600.0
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


def setup(app):
    app["transfer_codes"] = {}  # code -> issuer and expiry (monotonic seconds)
    app.router.add_post(r"/transferAccount/create/{userNum:-?\d+}", create)
    app.router.add_get(r"/transferAccount/enter/{userNum:-?\d+}/{code}", enter)
    app.router.add_get(r"/transferAccount/confirm/{chosen:-?\d+}/{old:-?\d+}", confirm)
    app.router.add_post("/_dev/transfer/expire", expire)
