"""The promoted packs of the lobby's banner strip and dimmed popups. "/lobby" (routes/lobby_init.py)
answers its sample's "userPromotions" until a test or a developer asks for the banner sample:
- POST "/_dev/lobby/promotions" {"endsInMs": n}: from then on "/lobby" also lists the promotions of
  content/lobby/bannerPromotions.json (a league-up pack of content/metaData/product.json), each begun
  an hour ago and ending n ms from now (negative: already over). {} puts the default back: none.
  The shop's replies that carry the user's promotions (routes/store.py: "/characters",
  "/characters/skins", "/products/all", "/products/promotions") list them too, since the client
  takes each such list in place of the one it held.
Off by default, so a lobby entry opens no dimmed popup unless asked."""

import json
import os
import time

from aiohttp import web

BANNER_FILES = ("lobby", "bannerPromotions.json")
HOUR_MS = 3600 * 1000


def banner_promotions(app, listed):
    """The lobby record's user promotions: the sample's, then the banner sample's while asked for."""
    ends_in = app["lobby_banner_promotions"].get("endsInMs")
    if ends_in is None:
        return listed
    with open(os.path.join(app["content_dir"], *BANNER_FILES), "r", encoding="utf-8") as f:
        promotions = json.load(f)
    now = int(time.time() * 1000)
    for promotion in promotions:
        promotion["bgd"] = now - HOUR_MS
        promotion["edt"] = now + int(ends_in)
    return list(listed) + promotions


async def set_promotions(request):
    body = await request.json()
    request.app["lobby_banner_promotions"] = body if isinstance(body, dict) else {}
    return web.json_response({"ok": True})


def setup(app):
    app["lobby_banner_promotions"] = {}
    app.router.add_post("/_dev/lobby/promotions", set_promotions)
