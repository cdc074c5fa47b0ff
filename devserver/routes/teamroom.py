"""The team pick's character list: GET "/characters/mode/{mode}" answers the characters of
content/characters/mode-{mode}.json, or an empty list for a mode without a file."""
import json
import os

from aiohttp import web

from .api import envelope, needs_session


async def characters_of_mode(request):
    path = os.path.join(request.app["content_dir"], "characters", "mode-%d.json" % int(request.match_info["mode"]))
    characters = []
    if os.path.isfile(path):
        with open(path, "r", encoding="utf-8") as f:
            characters = json.load(f)
    return web.json_response(envelope(results={"characters": characters}))


def setup(app):
    app.router.add_get("/characters/mode/{mode:\\d+}", needs_session(True)(characters_of_mode))
