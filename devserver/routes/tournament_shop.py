"""The tournament's point shop: GET "/tournament/shop" answers {"productList",
"showList"}: the products of the signed-in user's shop catalogue (routes/store.py)
that are paid in tournament points (purchase method 9), under the client's
short keys, and the ids to feature, by default none; POST
"/_dev/tournament/shop" {"showList": [...]} sets the featured ids (any ids:
the client skips those its product table lacks), {"code": n} fails every
following shop request with that server code until a list is set again.
The purchase itself, GET "/tournament/shop/purchase/{id}", is the store's:
it debits the user's tournament points ("TOURNAMENT_POINT", answered in the
"X-Yv-TOURNAMENT_POINT" header) once per request. Every shop request is
noted in "requests"."""

from aiohttp import web

from .api import envelope, needs_session
from .store import state_of
from .users import note

TOURNAMENT_POINT = 9


async def shop(request):
    await note(request)
    code = request.app["tournament_shop_code"]
    if code is not None:
        return web.json_response(envelope(code, "tournament shop refused", 0, None))
    state = state_of(request.app, request["session"]["snm"])
    products = [p for p in state["catalogue"]["products"] if p.get("pm") == TOURNAMENT_POINT]
    return web.json_response(envelope(results={"productList": products,
                                               "showList": list(request.app["tournament_shop_show"])}))


async def set_shop(request):
    body = await request.json()
    if not isinstance(body, dict) or ("showList" in body) == ("code" in body):
        raise web.HTTPBadRequest(text='wants {"showList": [...]} or {"code": n}')
    if "code" in body:
        if not isinstance(body["code"], int):
            raise web.HTTPBadRequest(text="code must be an integer")
        request.app["tournament_shop_code"] = body["code"]
    else:
        if not isinstance(body["showList"], list) or not all(isinstance(i, str) for i in body["showList"]):
            raise web.HTTPBadRequest(text="showList must be a list of ids")
        request.app["tournament_shop_show"] = list(body["showList"])
        request.app["tournament_shop_code"] = None
    return web.json_response({"showList": request.app["tournament_shop_show"],
                              "code": request.app["tournament_shop_code"]})


def setup(app):
    app["tournament_shop_show"] = []
    app["tournament_shop_code"] = None
    app.router.add_get("/tournament/shop", needs_session(True)(shop))
    app.router.add_post("/_dev/tournament/shop", set_shop)
