"""The start-up configuration GET "/init" (the version check), without a session.

The REST root a test points the client at chooses the reply: "/vcheck/{case}/init" answers
- current: the configuration with no update recommended;
- optional: the same with updateRecommended;
- forced: the envelope code 9999 with the error action FORCEUPDATE (2) and a message;
- maintenance: the envelope code 7777 (no per-code row) with the error action CHECK (9998) and the maintenance message;
- down: HTTP 503, always;
- partial: results holding only the hide flags (no content address);
- notjson: a text/html body;
- fallback, fallback_again: the configuration with fallbackUri naming "/vcheck/current"
  (fallback_again: "/vcheck/fallback") on this server, over the scheme the request came in;
- fallback_plain: fallbackUri "ftp://127.0.0.1/", an address the client must refuse.
"/init" itself (the start-up road of scripts/run and the end-to-end tests) answers current with every
content address on this server's own content host, "/cdn/game". Every request is noted in the app's
"requests" list. A scenario's "hideLabyrinth" (a bool) replaces the configuration's (true: the
game-ready screen hides its expedition tab), and its "hideContents" (a bool) the configuration's
(false: the settings page shows its coupon, transfer, community and help buttons)."""
from aiohttp import web

from .api import envelope

CHINA = "https://cdn-cn.duskwarden.net/chn/"
BASE = "https://cdn.duskwarden.net/base/"
AWS = "https://d1.cloudstore.com/aws/"


def configuration(request, **changes):
    results = {
        "assetDownloadUrlChn": CHINA,
        "assetDownloadUrlBase": BASE,
        "assetDownloadUrlAws": AWS,
        "latestAssetBundles": [{"name": "field", "version": 3, "language": "", "isCommon": True}],
        "updateRecommended": False,
        "serverCheck": False,
        "serverCheckMessage": "",
        "fallbackUri": "",
        "isSelectedAWS": False,
        "isChinaLocation": False,
        "hideContents": True,
        "hideUnpack": False,
        "hideProgress": False,
        "hideDownload": False,
        "showTransferContents": False,
        "hideLabyrinth": True,
        "exceptionAreaList": ["KR"],
        "retryRequestPopup": True,
        "url": {"cafe": "https://cafe.duskwarden.net/", "terms": "https://duskwarden.net/terms"},
    }
    scenario = request.app.get("scenario")
    if isinstance(scenario, dict) and isinstance(scenario.get("hideLabyrinth"), bool):
        results["hideLabyrinth"] = scenario["hideLabyrinth"]
    if isinstance(scenario, dict) and isinstance(scenario.get("hideContents"), bool):
        results["hideContents"] = scenario["hideContents"]
    results.update(changes)
    return results


async def init(request):
    case = request.match_info.get("case", "current")
    request.app["requests"].append({"path": request.path})
    root = "{}://{}".format(request.scheme, request.host)
    if "case" not in request.match_info:
        own = root + "/cdn/game"
        return web.json_response(envelope(results=configuration(
            request, assetDownloadUrlChn=own, assetDownloadUrlBase=own, assetDownloadUrlAws=own)))
    if case == "current":
        return web.json_response(envelope(results=configuration(request)))
    if case == "optional":
        return web.json_response(envelope(results=configuration(request, updateRecommended=True)))
    if case == "forced":
        return web.json_response(envelope(code=9999, msg="update required", action=2, results=None))
    if case == "maintenance":
        return web.json_response(envelope(code=7777, msg="점검 중입니다.", action=9998, results=None))
    if case == "down":
        raise web.HTTPServiceUnavailable(text="down")
    if case == "partial":
        return web.json_response(envelope(results={"hideContents": True, "updateRecommended": True}))
    if case == "notjson":
        return web.Response(text="<html>gateway</html>", content_type="text/html")
    if case == "fallback":
        return web.json_response(envelope(results=configuration(request, fallbackUri=root + "/vcheck/current/")))
    if case == "fallback_again":
        return web.json_response(envelope(results=configuration(request, fallbackUri=root + "/vcheck/fallback/")))
    if case == "fallback_plain":
        return web.json_response(envelope(results=configuration(request, fallbackUri="ftp://127.0.0.1/")))
    raise web.HTTPNotFound(text="no such case")


def setup(app):
    app.router.add_get("/init", init)
    app.router.add_get("/vcheck/{case}/init", init)
