"""Fields a test gives one player's user record: the league, the advert
revivals left ("rvn"), their number per period ("mrn") and the last advert
revival ("let", epoch ms), or any other short key of the record.

POST "/_dev/users/fields" {"userNum": n, "fields": {...}} merges the fields
into every user record the server answers for that player from then on (the
"user" of a reply's results whose "unm" is n: the log-in, the settings change
and whatever else carries the record); {"fields": null} forgets them. GET
tells the fields by user number.
"""
import json

from aiohttp import web


def fields_of(app):
    return app.setdefault("user_fields", {})


@web.middleware
async def merge_user_fields(request, handler):
    response = await handler(request)
    kept = fields_of(request.app)
    if not kept or not isinstance(response, web.Response) or response.content_type != "application/json":
        return response
    try:
        body = json.loads(response.body)
    except (TypeError, ValueError):
        return response
    results = body.get("rst") if isinstance(body, dict) else None
    user = results.get("user") if isinstance(results, dict) else None
    if not isinstance(user, dict) or user.get("unm") not in kept:
        return response
    user.update(kept[user["unm"]])
    merged = web.json_response(body, status=response.status)
    for name, value in response.headers.items():
        if name.lower().startswith("x-yv-"):
            merged.headers[name] = value
    return merged


async def set_fields(request):
    body = await request.json()
    user_num = body.get("userNum") if isinstance(body, dict) else None
    if not isinstance(user_num, int) or isinstance(user_num, bool) or "fields" not in body:
        raise web.HTTPBadRequest(text='wants {"userNum": n, "fields": {...} or null}')
    given = body["fields"]
    if given is None:
        fields_of(request.app).pop(user_num, None)
    elif isinstance(given, dict):
        fields_of(request.app).setdefault(user_num, {}).update(given)
    else:
        raise web.HTTPBadRequest(text="fields must be an object or null")
    return web.json_response({"fields": fields_of(request.app).get(user_num)})


async def get_fields(request):
    return web.json_response({str(k): v for k, v in fields_of(request.app).items()})


def setup(app):
    fields_of(app)
    app.middlewares.append(merge_user_fields)
    app.router.add_post("/_dev/users/fields", set_fields)
    app.router.add_get("/_dev/users/fields", get_fields)
