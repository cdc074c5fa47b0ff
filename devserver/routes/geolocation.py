"""The IP-geolocation service the client's IP locator asks once a day:
GET /geo/{country}/check?access_key=KEY answers for the caller's own address
with `country_code` {country}, `ip` (the caller's address) and
`connection`.`isp`; GET /geo/{country}/{address} answers about another
address. A request without access_key gets the service's error object
(no country_code) with status 401. Fault variants for the fallback tests:
/geo-fault/notjson/check answers text that is not JSON, /geo-fault/status/{code}/check
answers with that status, /geo-fault/nocode/check answers an object without
country_code. /_dev/geo/hits counts the lookups each path received."""

from aiohttp import web


def _count(request):
    hits = request.app.setdefault("geo_hits", {})
    hits[request.path] = hits.get(request.path, 0) + 1


def _reply(request, country, address):
    _count(request)
    if not request.query.get("access_key"):
        return web.json_response(
            {"success": False, "error": {"code": 101, "type": "missing_access_key"}}, status=401)
    return web.json_response({
        "ip": address,
        "type": "ipv4",
        "country_code": country,
        "connection": {"asn": 64512, "isp": "Loopback Networks"},
    })


async def check(request):
    return _reply(request, request.match_info["country"], request.remote or "127.0.0.1")


async def lookup(request):
    return _reply(request, request.match_info["country"], request.match_info["address"])


async def not_json(request):
    _count(request)
    return web.Response(text="<html>service unavailable</html>", content_type="text/html")


async def status(request):
    _count(request)
    code = int(request.match_info["code"])
    if code < 200 or code > 599:
        raise web.HTTPBadRequest(text="status out of range")
    return web.json_response({"success": False}, status=code)


async def no_code(request):
    _count(request)
    return web.json_response({"ip": request.remote or "127.0.0.1", "connection": {"isp": "Loopback Networks"}})


async def hits(request):
    return web.json_response({"hits": request.app.get("geo_hits", {}).get(request.query.get("path", ""), 0)})


def setup(app):
    app.router.add_get("/geo-fault/notjson/check", not_json)
    app.router.add_get("/geo-fault/status/{code:\\d+}/check", status)
    app.router.add_get("/geo-fault/nocode/check", no_code)
    app.router.add_get("/geo/{country:[A-Za-z]{2}}/check", check)
    app.router.add_get("/geo/{country:[A-Za-z]{2}}/{address}", lookup)
    app.router.add_get("/_dev/geo/hits", hits)
