"""Everything the client sent, in arrival order, for a road or a test to compare:
every request but the control paths ("/_dev/") and the content files ("/cdn",
"/cdn-hits"), whatever route answers it (also one a switch fails or holds).

- GET "/_dev/received": [{"method", "path" (decoded, without the query),
  "query" ({name: value}, the last of a repeated name), "body"}] where "body" is
  the parsed JSON body, its text when it is not JSON (the first 4,096
  characters), or null without one.

The route modules' own notes ("/_dev/requests") stay as they are: they hold
what each module chose to keep, this holds the requests as they came."""

import json

from aiohttp import web

SKIPPED = ("/_dev/", "/cdn/", "/cdn-hits/")
TEXT_CAP = 4096


def _body(raw):
    if not raw:
        return None
    text = raw.decode("utf-8", errors="replace")
    try:
        return json.loads(text)
    except ValueError:
        return text[:TEXT_CAP]


@web.middleware
async def note_received(request, handler):
    if not request.path.startswith(SKIPPED):
        # aiohttp keeps the body it read, so the route reads it again.
        raw = await request.read() if request.can_read_body else b""
        request.app["received"].append({"method": request.method, "path": request.path,
                                        "query": {k: v for k, v in request.query.items()}, "body": _body(raw)})
    return await handler(request)


async def received(request):
    return web.json_response(request.app["received"])


def setup(app):
    app["received"] = []
    # Outermost, so a middleware that answers on its own is still seen.
    app.middlewares.insert(0, note_received)
    app.router.add_get("/_dev/received", received)
